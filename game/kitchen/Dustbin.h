#pragma once
// The dustbin visit: one carried item goes (the only one, or the worse of
// two), 5 coins go with it while the level has 5 or more, and on a
// no-dustbin level the throw is counted.
#include "game/kitchen/HeroineHands.h"
#include "game/kitchen/KitchenLevel.h"
#include "game/kitchen/LevelScore.h"

namespace kitchen {

inline constexpr int kDustbinPenalty = 5;

struct DustbinResult {
  int hand = 0;  // the hand emptied; 0: empty hands, nothing happened
  DishId dish = kNoDish;
  FoodStage stage{};
  bool penalty = false;  // 5 coins taken: the star bar moves and "-5" shows
  StarBarState star;     // after the penalty
  bool counted = false;       // WasteCount went up: the level end is asked for
  bool endRequested = false;  // set by KitchenShift for the request that started the end

  bool threw() const { return hand != 0; }
};

DustbinResult throwAway(HeroineHands& hands, const KitchenLevel& level, float starPerCoin, LevelScore& score);

}  // namespace kitchen
