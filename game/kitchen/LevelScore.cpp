/*
 * Subtracts the matching count from a target's goal and stops at 0: a goal of 10 leaves 3 after 7
 * served and 0 after 12.
 */
#include "game/kitchen/LevelScore.h"

#include <algorithm>

namespace kitchen {

int targetStillMissing(const KitchenLevel& level, const LevelScore& score, TargetKind kind) {
  int count = 0;
  switch (kind) {
    case TargetKind::TARGET_COINS: count = score.LevelCoins; break;
    case TargetKind::TARGET_CUSTOMERS: count = score.LevelServed; break;
    case TargetKind::TARGET_FOOD: count = score.RecipeServed; break;
    case TargetKind::TARGET_NO_DUSTBIN:
    case TargetKind::TARGET_NO_LOST_CUSTOMER: return 0;
  }
  return std::max(level.goal(kind) - count, 0);
}

}  // namespace kitchen
