/*
 * Reads the dish and stage before emptying the hand, then settles coins, star bar and waste count;
 * with 4 coins nothing is deducted, yet the throw still counts on a no-dustbin level.
 */
#include "game/kitchen/Dustbin.h"

namespace kitchen {

DustbinResult throwAway(HeroineHands& hands, const KitchenLevel& level, float perCoin, LevelScore& score) {
  DustbinResult r;
  r.hand = dustbinHand(hands);
  if (r.hand == 0) return r;
  r.dish = hands.food(r.hand);
  r.stage = hands.stage(r.hand);
  hands.empty(r.hand);
  if (score.LevelCoins >= kDustbinPenalty) {
    score.LevelCoins -= kDustbinPenalty;
    score.star = starBarFor(score.LevelCoins, perCoin);
    r.penalty = true;
  }
  r.star = score.star;
  if (level.targetOn(TargetKind::TARGET_NO_DUSTBIN)) {
    ++score.WasteCount;
    r.counted = true;
  }
  return r;
}

}  // namespace kitchen
