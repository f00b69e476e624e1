/*
 * Decides which action codes a tap reaches and keeps them in line until they are done. Codes from
 * tapTargets go through queueTarget, which locks and queues them, and finishAction unlocks one and
 * names the next. The lock keeps a waiting code from being tapped again, so lock and queue should
 * change together through these two functions.
 */
#include "game/kitchen/TapRules.h"

#include <algorithm>

namespace kitchen {
namespace {

bool validSeat(const KitchenTables& tables, int seat) { return seat >= 1 && seat <= tables.seatCount; }

}  // namespace

bool passesGate(const KitchenTables& tables, ActionCode code, const UnlockState& unlocks) {
  const CodeTarget* t = tables.target(code);
  // A row that does not carry the code asked for counts as no target.
  if (!t || t->code != code) return false;
  switch (t->gate.kind) {
    case TapGate::Kind::None: return true;
    case TapGate::Kind::FoodUnlocked: return unlocks.isFoodUnlocked(t->gate.number);
    case TapGate::Kind::ToolUnlocked: return unlocks.isToolUnlocked(t->gate.number);
  }
  return false;
}

TapLocks::TapLocks(const KitchenTables& tables) : locked_(tables.codes.size(), false) {
  // Customer codes start locked, so they take no taps until something unlocks them.
  for (int c = 0; c < tables.customerCount; ++c) lock(tables.firstCustomerCode + c);
}

bool TapLocks::isLocked(ActionCode code) const {
  return code >= 1 && code < static_cast<int>(locked_.size()) && locked_[static_cast<std::size_t>(code)];
}

void TapLocks::lock(ActionCode code) {
  if (code >= 1 && code < static_cast<int>(locked_.size())) locked_[static_cast<std::size_t>(code)] = true;
}

void TapLocks::unlock(ActionCode code) {
  if (code >= 1 && code < static_cast<int>(locked_.size())) locked_[static_cast<std::size_t>(code)] = false;
}

std::vector<ActionCode> tapTargets(const KitchenTables& tables, const UnlockState& unlocks, const TapLocks& locks,
                                   const std::function<bool(ActionCode)>& isHit, bool helpTapped) {
  std::vector<ActionCode> taken;
  for (const HitGroup& group : tables.hitOrder) {
    if (helpTapped && group.skippedAfterHelp) continue;
    bool took = false;
    for (ActionCode code : group.codes) {
      if (!isHit(code) || locks.isLocked(code) || !passesGate(tables, code, unlocks)) continue;
      taken.push_back(code);
      took = true;
      // The first code that passes every check ends the group, not the first one hit: a locked
      // code lets the next one have the tap.
      if (!group.takesEvery) break;
    }
    // A group ends the tap only if it took something; when its hits were all locked or gated,
    // later groups still get their turn.
    if (took && group.endsTap) break;
  }
  return taken;
}

bool ActionQueue::push(ActionCode code) {
  codes_.push_back(code);
  // True means the queue was empty and this code is now at the front; otherwise it waits until
  // finish() returns it.
  return codes_.size() == 1;
}

std::optional<ActionCode> ActionQueue::finish(ActionCode code, bool levelEnding) {
  // While the level ends no next action is given and the queue keeps its codes, although
  // finishAction has already unlocked this one.
  if (levelEnding) return std::nullopt;
  codes_.erase(std::remove(codes_.begin(), codes_.end(), code), codes_.end());
  return front();
}

std::optional<ActionCode> ActionQueue::front() const {
  if (codes_.empty()) return std::nullopt;
  return codes_.front();
}

bool queueTarget(TapLocks& locks, ActionQueue& queue, ActionCode code) {
  locks.lock(code);
  return queue.push(code);
}

std::optional<ActionCode> finishAction(TapLocks& locks, ActionQueue& queue, ActionCode code, bool levelEnding) {
  locks.unlock(code);
  return queue.finish(code, levelEnding);
}

std::optional<ActionCode> codeOf(const KitchenTables& tables, TapTargetKind kind, int number) {
  for (const CodeTarget& t : tables.codes) {
    // Rows with code 0 are skipped, and a dustbin matches whatever number is asked for.
    if (t.code != 0 && t.kind == kind && (kind == TapTargetKind::Dustbin || t.number == number)) return t.code;
  }
  return std::nullopt;
}

int wayPointFor(const KitchenTables& tables, ActionCode code, int custSeat) {
  const CodeTarget* t = tables.target(code);
  if (!t) return 0;
  if (t->kind != TapTargetKind::Customer) return t->wayPoint;
  // A customer's way point comes from the seat, not the code; a seat outside 1..seatCount gives 0.
  return validSeat(tables, custSeat) ? tables.customers.seatWayPoint[static_cast<std::size_t>(custSeat)] : 0;
}

int tickIndex(const KitchenTables& tables, ActionCode code, int custSeat) {
  const CodeTarget* t = tables.target(code);
  if (!t) return 0;
  if (t->kind != TapTargetKind::Customer) return code;
  // Customer ticks are numbered by seat after seatTickBase: with a base of 20, seat 2 gives 22.
  return validSeat(tables, custSeat) ? tables.seatTickBase + custSeat : 0;
}

}  // namespace kitchen
