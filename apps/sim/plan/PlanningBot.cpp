#include "sim/plan/PlanningBot.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Engine.h"
#include "game/kitchen/StarBar.h"
#include "game/kitchen/scene/KitchenScene.h"

namespace sim {
namespace {

using kitchen::ActionCode;

// A unit whose taps are refused this often is taken to be locked.
constexpr int kRefusalsForLocked = 2;
constexpr const char* kKindNames[] = {"", "coins", "customers", "dish", "no-dustbin", "no-lost-customer"};

bool countedKind(int kind) { return kind >= 1 && kind <= 3; }

// Whether two looks show the same kitchen, as far as the planner cares.
bool sameKitchen(const KitchenSnapshot& a, const KitchenSnapshot& b) {
  if (a.girlPoint != b.girlPoint || a.tea != b.tea || a.customers.size() != b.customers.size()) return false;
  for (int h = 1; h <= 2; ++h) {
    if (a.hands[h].dish != b.hands[h].dish || a.hands[h].stage != b.hands[h].stage) return false;
  }
  for (std::size_t u = 0; u < a.units.size() && u < b.units.size(); ++u) {
    if (a.units[u].state != b.units[u].state) return false;
  }
  for (std::size_t i = 0; i < a.customers.size(); ++i) {
    const SeenCustomer& x = a.customers[i];
    const SeenCustomer& y = b.customers[i];
    if (x.character != y.character || x.open != y.open || (x.servableIn == 0) != (y.servableIn == 0)) return false;
  }
  return true;
}

}  // namespace

std::string PlanReport::line() const {
  std::ostringstream out;
  out << "level-time " << levelSeconds << " targets";
  for (const SeenTarget& t : goals) {
    out << " " << kKindNames[t.kind];
    if (countedKind(t.kind)) out << ":" << t.missing;
  }
  out << " dish-served " << targetDishServed << " lost-customers " << lostCustomers;
  out << " first-lost " << (firstLostAt ? std::to_string(*firstLostAt) : "-") << " wanted-then " << openAtFirstLoss;
  out << " secured " << (securedAt ? std::to_string(*securedAt) : "-");
  out << " star-percent " << static_cast<int>(starPercent) << " taps " << taps << " refused " << refusedTaps;
  return out.str();
}

PlanningBot::PlanningBot(kitchen::KitchenScene& kitchen, Tap tap, double frameSeconds)
    : screen_(kitchen), planner_(kitchen.tables()), levelDone_(kitchen), tap_(std::move(tap)),
      frameSeconds_(frameSeconds) {}

void PlanningBot::step() {
  result_ = levelDone_.read();
  if (result_) return;
  if (started_) now_ += frameSeconds_;
  const KitchenSnapshot seen = screen_.look(now_);
  if (!started_) {
    started_ = true;
    report_.goals = seen.targets;
  }
  // The second kitchen's clock shows 00:00 until its first tick.
  report_.levelSeconds = std::max(report_.levelSeconds, seen.clockSeconds);
  note(seen);
  if (pending_) {
    checkPending(seen);
    return;  // one tap a frame, and a look at what the last one did first
  }
  // The idle tea machine is set brewing at any moment; anything else waits
  // until the heroine stands idle.
  const bool brew = seen.tea == TeaState::Idle && planner_.teaCode() != 0;
  if (!brew) {
    if (seen.queued || seen.girlPoint == 0) return;
    if (now_ < lookAgainAt_ && lastLook_ && sameKitchen(*lastLook_, seen)) return;
  }
  lastLook_ = seen;
  const ActionCode code = planner_.choose(seen);
  if (!code) {
    lookAgainAt_ = planner_.lookAgainAt();
    return;
  }
  lookAgainAt_ = 0;
  const auto p = screen_.tapPoint(code);
  if (!p) {
    planner_.refused(code);
    return;
  }
  tap_(*p);
  pending_ = PendingTap{code, brew && code == planner_.teaCode()};
  ++report_.taps;
}

void PlanningBot::checkPending(const KitchenSnapshot& seen) {
  const PendingTap tap = *pending_;
  pending_.reset();
  // An action whose walk is nil may be over by the next look: its change
  // shows instead of its tick.
  const bool changed = lastLook_ && !sameKitchen(*lastLook_, seen);
  const bool taken = tap.brew ? screen_.teaBusy() : screen_.tickShown(tap.code) || changed;
  if (taken) {
    if (tap.brew) screen_.brewStarted(now_ - frameSeconds_);
    return;
  }
  ++report_.refusedTaps;
  if (++refusals_[tap.code] >= kRefusalsForLocked) planner_.refused(tap.code);
}

void PlanningBot::note(const KitchenSnapshot& seen) {
  // Slots of the level's dish that got their tick since the last look, and
  // customers who left with slots still open.
  for (const SeenCustomer& before : lastCustomers_) {
    const SeenCustomer* after = nullptr;
    for (const SeenCustomer& c : seen.customers) {
      if (c.character == before.character) after = &c;
    }
    if (!after) continue;
    for (std::size_t k = 1; k <= 2; ++k) {
      if (before.open[k] != kitchen::kNoDish && before.open[k] == seen.targetDish && after->open[k] == kitchen::kNoDish) {
        ++report_.targetDishServed;
      }
    }
    const bool unserved = after->open[1] != kitchen::kNoDish || after->open[2] != kitchen::kNoDish;
    if (after->leaving && !before.leaving && unserved) {
      ++report_.lostCustomers;
      if (!report_.firstLostAt) {
        report_.firstLostAt = seen.clockSeconds;
        // How much the customers wanted at that moment, the one lost included.
        for (const SeenCustomer& c : seen.customers) {
          report_.openAtFirstLoss += (c.open[1] != kitchen::kNoDish) + (c.open[2] != kitchen::kNoDish);
        }
      }
    }
  }
  lastCustomers_ = seen.customers;

  bool met = seen.starPercent >= kitchen::kWinPercent;
  for (const SeenTarget& t : seen.targets) met = met && (!countedKind(t.kind) || t.missing == 0);
  if (met && !report_.securedAt) report_.securedAt = seen.clockSeconds;
  report_.starPercent = seen.starPercent;
}

PlanningBot::Tap tapAt(engine::Engine& engine) {
  return [&engine](engine::Vec2 p) {
    engine.input().touchBegan(1, p);
    engine.input().touchEnded(1, p);
  };
}

}  // namespace sim
