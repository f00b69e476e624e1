#pragma once
// The planning test player's mind: from one look at the screen it picks the
// next target to tap. Every sensible next action (serve a customer, take a
// dish off a unit, load a unit, pick up a dish an order wants, throw
// something away, or wait) is played ahead in the kitchen model, followed
// by a plain rule of thumb for the next seconds, and the one whose future
// the model values most wins. The rule of thumb: serve what the hands hold
// to the customer with the least patience left, take wanted dishes off
// their units, load what the hands hold, fetch what the most pressing order
// still lacks, rescue a dish before it burns, and throw away only where the
// level allows the dustbin.
#include <vector>

#include "sim/plan/KitchenModel.h"
#include "sim/plan/KitchenSnapshot.h"
#include "game/kitchen/KitchenTables.h"

namespace sim {

class KitchenPlanner {
 public:
  explicit KitchenPlanner(const kitchen::KitchenTables& tables);

  // The target to tap now, or 0. The idle tea machine is set brewing at
  // any moment; any other target only while no action is queued and the
  // heroine stands on a stop point.
  kitchen::ActionCode choose(const KitchenSnapshot& seen) const;
  // The next moment worth another look when choose() chose to wait, in
  // the snapshot's seconds.
  double lookAgainAt() const { return lookAgainAt_; }

  // A tap on the target was refused: a unit whose tool is locked is left
  // alone from now on.
  void refused(kitchen::ActionCode code);

  // The tea machine's code, or 0 in a kitchen without one (or once its taps
  // were refused).
  kitchen::ActionCode teaCode() const { return teaCode_; }

  // What the level asks, as the snapshot's targets panel shows it.
  LevelAims aimsOf(const KitchenSnapshot& seen) const;

  // --- exposed for the tests ---
  // The rule of thumb's next action in a model, or 0.
  kitchen::ActionCode ruleOfThumb(const KitchenModel& model) const;
  // Every action worth trying first.
  std::vector<kitchen::ActionCode> candidates(const KitchenModel& model) const;

 private:
  double rollout(KitchenModel model, kitchen::ActionCode first) const;

  const kitchen::KitchenTables& tables_;
  std::vector<bool> usable_;  // [unit index]: not known to be locked
  kitchen::ActionCode teaCode_ = 0;
  kitchen::ActionCode dustbinCode_ = 0;
  double meanWalk_ = 2;
  mutable double lookAgainAt_ = 0;
};

}  // namespace sim
