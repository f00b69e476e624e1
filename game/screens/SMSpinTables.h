#pragma once
// The unlock machine's data for each prison: its two wheels, the stop angle
// of every dish segment, the dish and tool read back from a stop angle, the
// result pictures, and the dish segments that the first five levels always
// give. The wheel art puts dish N + 1 - s under the pointer after a
// clockwise turn by segment s's stop angle, and tool t + 1 (tool 1 for
// t = M) after a counter-clockwise turn of 360 / M * t degrees.
#include <span>
#include <string>

namespace game {

inline constexpr int kUnlockSpinPrice = 300;
inline constexpr int kScriptedLevelCount = 5;

struct UnlockMachineWheels {
  const char* dishWheel;
  const char* toolWheel;
  const char* dishResultFormat;  // takes the dish number
  const char* toolResultFormat;  // takes the tool number
  std::span<const float> dishStopAngles;  // segment s = 1..N at index s - 1
  int toolCount;                          // M
  std::span<const int> scriptedSegments;  // levels 1..5 at index level - 1
};

// Prison 2 has its own wheels; every other prison number reads as prison 1.
const UnlockMachineWheels& UnlockWheelsOf(int prison);

int DishCount(const UnlockMachineWheels& wheels);
float DishStopAngle(const UnlockMachineWheels& wheels, int segment);
// Degrees the tool wheel turns counter-clockwise for tool segment t.
float ToolStopAngle(const UnlockMachineWheels& wheels, int segment);
// The dish segment the level always gives, or 0 when it is drawn at random.
int ScriptedDishSegment(const UnlockMachineWheels& wheels, int level);

// What comes to rest under the pointer, read from the turn by bands.
int DishAtAngle(int prison, float stopAngle);
int ToolAtAngle(const UnlockMachineWheels& wheels, float stopAngle);

std::string DishResultPicture(const UnlockMachineWheels& wheels, int dish);
std::string ToolResultPicture(const UnlockMachineWheels& wheels, int tool);

}  // namespace game
