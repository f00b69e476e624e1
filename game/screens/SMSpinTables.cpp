/*
 * Holds one constant record of wheel data for each of two prisons and turns segment numbers into
 * stop angles, and stop angles back into prizes. A caller can take a segment's angle and read the
 * dish or tool from that same angle, so the angle tables and the bands must change together.
 * Nothing here keeps state between calls.
 */
#include "game/screens/SMSpinTables.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/screens/MenuScreenParts.h"

namespace game {
namespace {

// k * 360 / 14 as single-precision constants (179.99998, not 180).
constexpr std::array<float, 14> kFirstPrisonDishAngles{25.714285f, 51.42857f,  77.14285f,  102.85714f, 128.57143f,
                                                       154.28571f, 179.99998f, 205.71426f, 231.42854f, 257.14282f,
                                                       282.85712f, 308.5714f,  334.2857f,  360.0f};
constexpr std::array<float, 10> kSecondPrisonDishAngles{36, 72, 108, 144, 180, 216, 252, 288, 324, 360};
// These are wheel segments, not dish numbers: read through the bands below, levels 1 to 5 of the
// first prison give dishes 13, 9, 12, 8 and 5.
constexpr std::array<int, kScriptedLevelCount> kFirstPrisonScripted{2, 6, 3, 7, 10};
constexpr std::array<int, kScriptedLevelCount> kSecondPrisonScripted{2, 4, 8, 3, 5};

const UnlockMachineWheels kFirstPrison{
    "25_6_19_VKT_SMSpin_I-Food.png",  "25_6_19_VKT_SMSpin_I-Tools.png",  "25_6_19_VKT_SMSpin_ClaimFood%d.png",
    "25_6_19_VKT_SMSpin_ClaimTool%d.png", kFirstPrisonDishAngles, 5, kFirstPrisonScripted};
const UnlockMachineWheels kSecondPrison{
    "25_6_19_VKT_SMSpin_C-Food.png",  "25_6_19_VKT_SMSpin_C-Tool.png",  "25_6_19_VKT_SMSpin_CHClaimFood%d.png",
    "25_6_19_VKT_SMSpin_CHClaimTool%d.png", kSecondPrisonDishAngles, 4, kSecondPrisonScripted};

// Dish bands: from `lowest` on, one dish less every `width` degrees, the
// first band giving the highest dish and the last ending at `end`; outside
// them (the full turn) it is dish 1.
struct DishBands {
  float lowest;
  float width;
  float end;
  int highestDish;
};
constexpr DishBands kFirstPrisonBands{13.7f, 25.7f, 348.0f, 14};
constexpr DishBands kSecondPrisonBands{36.0f, 36.0f, 360.0f, 10};

}  // namespace

const UnlockMachineWheels& UnlockWheelsOf(int prison) { return prison == 2 ? kSecondPrison : kFirstPrison; }

int DishCount(const UnlockMachineWheels& wheels) { return static_cast<int>(wheels.dishStopAngles.size()); }

float DishStopAngle(const UnlockMachineWheels& wheels, int segment) {
  return wheels.dishStopAngles[static_cast<std::size_t>(std::clamp(segment, 1, DishCount(wheels)) - 1)];
}

float ToolStopAngle(const UnlockMachineWheels& wheels, int segment) {
  return 360.0f / static_cast<float>(wheels.toolCount) * static_cast<float>(std::clamp(segment, 1, wheels.toolCount));
}

// 0 is no segment, and DishStopAngle would clamp it to 1, so a caller must test for it before
// asking for an angle.
int ScriptedDishSegment(const UnlockMachineWheels& wheels, int level) {
  if (level < 1 || level > kScriptedLevelCount) return 0;
  return wheels.scriptedSegments[static_cast<std::size_t>(level - 1)];
}

int DishAtAngle(int prison, float stopAngle) {
  const DishBands& bands = prison == 2 ? kSecondPrisonBands : kFirstPrisonBands;
  // The negated test also sends a NaN to dish 1.
  if (!(stopAngle >= bands.lowest) || stopAngle >= bands.end) return 1;
  // Band edges are sums of the width from the lowest one (39.4, 65.1, ...).
  // The last band (dish 2) runs on to the end.
  const int lastBand = bands.highestDish - 2;
  // On the first wheel 51.43 passes the edge 39.4 but not 65.1, so band 1 gives dish 13. On the
  // second wheel the stop angles sit exactly on the edges, so >= matters: 72 gives dish 9, where >
  // would give 10.
  int band = 0;
  while (band < lastBand && stopAngle >= bands.lowest + static_cast<float>(band + 1) * bands.width) ++band;
  return bands.highestDish - band;
}

int ToolAtAngle(const UnlockMachineWheels& wheels, float stopAngle) {
  const float width = 360.0f / static_cast<float>(wheels.toolCount);
  if (!(stopAngle >= 0) || stopAngle >= 360) return 1;
  // With 5 tools the width is 72, so a stop at 144 gives 144 / 72 + 1 = tool 3.
  return static_cast<int>(std::floor(stopAngle / width)) + 1;
}

std::string DishResultPicture(const UnlockMachineWheels& wheels, int dish) {
  return Numbered(wheels.dishResultFormat, dish);
}
std::string ToolResultPicture(const UnlockMachineWheels& wheels, int tool) {
  return Numbered(wheels.toolResultFormat, tool);
}

}  // namespace game
