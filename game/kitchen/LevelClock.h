#pragma once
// The level clock, counting down from the level time once a second, and the
// count of seconds played. A minute boundary takes two ticks: mm:00 turns
// into (mm-1) with 60 seconds and the label keeps showing mm:00, so the
// next tick shows (mm-1):59. The tick after 00:00 is time-up.
#include <optional>
#include <string>

#include "game/kitchen/KitchenTables.h"

namespace kitchen {

inline constexpr float kClockTickSeconds = 1.0f;

struct ClockTick {
  bool ticked = false;                 // false once time is up: the clock is no longer scheduled
  std::optional<std::string> label;    // the label's new text; none when it is not redrawn
  bool timeUp = false;                 // this tick reached 00:00
  bool endRequested = false;           // set by KitchenShift: nobody was present, the level ends
};

class LevelClock {
 public:
  LevelClock(const KitchenTables& tables, int levelSeconds);

  // LevelTimer: one tick.
  ClockTick tick();
  // TotalPlayTimer: one second more played.
  void countPlaySecond() { ++PlaySeconds_; }

  int ClockMin() const { return ClockMin_; }
  int ClockSec() const { return ClockSec_; }
  bool TimeUp() const { return TimeUp_; }
  int PlaySeconds() const { return PlaySeconds_; }
  // What the label shows from the build until the first tick: the level
  // time, or "00:00" in a kitchen whose table says so.
  const std::string& startLabel() const { return startLabel_; }

 private:
  int ClockMin_;
  int ClockSec_;
  bool TimeUp_ = false;
  int PlaySeconds_ = 0;
  std::string startLabel_;
};

// "%02d:%02d".
std::string clockLabel(int minutes, int seconds);

}  // namespace kitchen
