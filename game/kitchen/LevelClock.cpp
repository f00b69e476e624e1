/*
 * Splits a level time into minutes and seconds, counts them down one tick at a time and formats
 * them as text.
 */
#include "game/kitchen/LevelClock.h"

#include <algorithm>

namespace kitchen {
namespace {

std::string twoDigits(int v) {
  const std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}

}  // namespace

// Negative level times count as 0. startLabel_ is built from ClockMin_ and ClockSec_, so the class
// must keep declaring it after them.
LevelClock::LevelClock(const KitchenTables& tables, int levelSeconds)
    : ClockMin_(std::max(levelSeconds, 0) / 60),
      ClockSec_(std::max(levelSeconds, 0) % 60),
      startLabel_(tables.clockShowsZeroUntilFirstTick ? clockLabel(0, 0) : clockLabel(ClockMin_, ClockSec_)) {}

ClockTick LevelClock::tick() {
  if (TimeUp_) return {};
  if (ClockSec_ > 0) {
    --ClockSec_;
    return {true, clockLabel(ClockMin_, ClockSec_), false};
  }
  if (ClockMin_ >= 1) {
    --ClockMin_;
    ClockSec_ = 60;
    return {true, std::nullopt, false};
  }
  TimeUp_ = true;
  return {true, clockLabel(0, 0), true};
}

std::string clockLabel(int minutes, int seconds) { return twoDigits(minutes) + ":" + twoDigits(seconds); }

}  // namespace kitchen
