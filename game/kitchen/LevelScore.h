#pragma once
// What a level has earned and counted so far, the star bar that follows its
// coins, and how much each counted target still misses.
#include "game/kitchen/KitchenLevel.h"
#include "game/kitchen/StarBar.h"

namespace kitchen {

struct LevelScore {
  int LevelCoins = 0;  // prices and tips, less the dustbin's penalties
  int LevelServed = 0;
  int LevelTips = 0;
  int RecipeServed = 0;  // dishes of the food target's kind served
  int WasteCount = 0;    // items thrown away on a no-dustbin level
  int LostCount = 0;     // customers lost on a no-lost-customer level
  StarBarState star;
};

// The target panel's counter of a counted target (coins, customers, the
// dish): the goal less the count, never below 0. 0 for the other kinds.
int targetStillMissing(const KitchenLevel& level, const LevelScore& score, TargetKind kind);

}  // namespace kitchen
