#pragma once
// The star bar: the level's coins as a percent of the coins that fill it,
// in 32-bit float and truncated, and the stars that percent earns (65, 75
// and 85 % give one, two and three).
#include <string_view>

#include "game/kitchen/KitchenTables.h"

namespace kitchen {

inline constexpr float kStarBarRunSeconds = 0.3f;
inline constexpr int kWinPercent = 65;

// StarPerCoin = 100 / INCTARGET as a float division; 0 when the level has no
// coin mark (a level outside the tables), so the bar stays empty instead of
// being divided by zero.
float starPerCoin(int coinMark);

struct StarBarState {
  int percent = 0;     // where the bar runs to, 0..100
  int LevelStars = 0;  // 0..3
  // At 100 % the icon and the stars change at once; below, when the bar's
  // run of kStarBarRunSeconds ends.
  bool full = false;
};

StarBarState starBarFor(int levelCoins, float starPerCoin);

// Stars by the bar's percent.
int starsForPercent(int percent);

// StarIcon's picture for a star count.
std::string_view starIcon(const KitchenTables& tables, int stars);

}  // namespace kitchen
