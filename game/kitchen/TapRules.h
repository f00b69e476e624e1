#pragma once
// The pure half of the kitchens' taps: which code a target makes, its
// unlock gate, the per-target tap lock, the hit-test order over the
// targets a touch lies in, the action queue, the stop point of a code and
// the tick that shows it waits. The buttons, the tutorial's own list and
// the node boxes stay with the scene.
#include <functional>
#include <optional>
#include <vector>

#include "game/kitchen/KitchenFlags.h"
#include "game/kitchen/KitchenTables.h"

namespace kitchen {

// The target's dish or tool is unlocked (targets without a gate always pass).
bool passesGate(const KitchenTables& tables, ActionCode code, const UnlockState& unlocks);

// One lock byte per code: set while the target is queued (and while a
// customer greets or leaves, or the tea machine brews).
class TapLocks {
 public:
  // Customers start locked: a character stays locked from its arrival until
  // its order shows, whichever character it is.
  explicit TapLocks(const KitchenTables& tables);
  bool isLocked(ActionCode code) const;
  void lock(ActionCode code);
  void unlock(ActionCode code);

 private:
  std::vector<bool> locked_;  // [code]
};

// The codes a touch queues, in order, given which targets' boxes contain
// it. A target that is hit but locked or gated does not stop the test: the
// next one is tried. Each kitchen's hit groups decide whether one or every
// hit target of a group is taken and whether the test ends there. A taken
// tea-machine code may brew instead of queueing; the caller decides.
// `helpTapped`: the same touch has just opened the help sheet.
std::vector<ActionCode> tapTargets(const KitchenTables& tables, const UnlockState& unlocks, const TapLocks& locks,
                                   const std::function<bool(ActionCode)>& isHit, bool helpTapped = false);

// First in, first out; the front code is the one running.
class ActionQueue {
 public:
  // Appends; true when the code is now the only entry and starts at once.
  bool push(ActionCode code);
  // The finish step of an action: nothing moves once the level end has
  // begun; otherwise every entry of the code goes and the new front (if
  // any) is the next to start.
  std::optional<ActionCode> finish(ActionCode code, bool levelEnding);

  bool empty() const { return codes_.empty(); }
  std::size_t size() const { return codes_.size(); }
  std::optional<ActionCode> front() const;
  const std::vector<ActionCode>& codes() const { return codes_; }

 private:
  std::vector<ActionCode> codes_;
};

// Queueing a target: its lock set, its code appended. True when the walk to
// it starts at once.
bool queueTarget(TapLocks& locks, ActionQueue& queue, ActionCode code);

// An action's finish part: the target is free again (lock cleared) before
// the queue moves on; returns the next code to start, if any.
std::optional<ActionCode> finishAction(TapLocks& locks, ActionQueue& queue, ActionCode code, bool levelEnding);

// The code a tap on a target makes: food panel or drink source by dish,
// station unit by unit index, customer by character; nothing when the
// kitchen has no such target.
std::optional<ActionCode> codeOf(const KitchenTables& tables, TapTargetKind kind, int number);

// The stop point a code walks to (CodeWayPoint); a customer's is that of
// the seat it sits on when the action starts. 0 for an unknown code or seat.
int wayPointFor(const KitchenTables& tables, ActionCode code, int custSeat);

// The TapTick that shows a queued code: its own, or for a customer the
// tick of its seat. 0 for an unknown code or seat.
int tickIndex(const KitchenTables& tables, ActionCode code, int custSeat);

}  // namespace kitchen
