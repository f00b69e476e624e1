#pragma once
// What a kitchen's screen shows at one frame, as the planning test player
// reads it: the heroine's stop point and what her hands hold, each unit's
// state, dish and timer, the customers' orders and patience bars, the tea
// machine, the targets panel, the clock and the star bar. Nothing here comes
// from the game's own state; the screen reader fills it from the nodes.
#include <array>
#include <vector>

#include "game/kitchen/KitchenVocabulary.h"

namespace sim {

struct HeldItem {
  kitchen::DishId dish = kitchen::kNoDish;
  kitchen::FoodStage stage = kitchen::FoodStage::STAGE_RAW;
  bool empty() const { return dish == kitchen::kNoDish; }
};

struct SeenUnit {
  kitchen::UnitState state = kitchen::UnitState::UNIT_EMPTY;
  kitchen::DishId dish = kitchen::kNoDish;  // the dish its picture shows
  float timer = 0;                          // the timer bubble's percent
};

struct SeenCustomer {
  int character = 0;
  int seat = 0;
  // Seconds until the customer takes taps (0: waiting, its order served on
  // a visit); while greeting the bubble is still opening.
  float servableIn = 0;
  std::array<kitchen::DishId, 3> open{};  // [1..2] the slots still wanted
  float patience = 100;                   // the bar's percent
  float patienceRate = 0;                 // percent lost a second; 0 when not measured yet
  // Served in full or out of patience: the hit box has gone, the bubble is
  // closing. Open slots left mean the customer was lost.
  bool leaving = false;
};

enum class TeaState { None, Idle, Brewing, Ready };

// A target of the level as its panel shows it: the kind (1 coins,
// 2 customers, 3 the level's dish, 4 no dustbin, 5 no lost customer) and,
// for the first three, how many are still missing.
struct SeenTarget {
  int kind = 0;
  int missing = 0;
};

struct KitchenSnapshot {
  double now = 0;       // seconds since the player started
  int girlPoint = 0;    // the stop point she stands on, 0 while she walks
  bool queued = false;  // a tap tick shows: an action waits or runs
  std::array<HeldItem, 3> hands{};  // [1], [2]
  std::vector<SeenUnit> units;      // [unit index]; [0] unused
  std::vector<SeenCustomer> customers;
  TeaState tea = TeaState::None;
  float teaReadyIn = 0;  // seconds, while brewing
  std::vector<SeenTarget> targets;
  kitchen::DishId targetDish = kitchen::kNoDish;
  int clockSeconds = 0;
  float starPercent = 0;

  bool hasTarget(int kind) const {
    for (const SeenTarget& t : targets) {
      if (t.kind == kind) return true;
    }
    return false;
  }
  int missing(int kind) const {
    for (const SeenTarget& t : targets) {
      if (t.kind == kind) return t.missing;
    }
    return 0;
  }
};

}  // namespace sim
