#include "sim/plan/KitchenPlanner.h"

#include <algorithm>

#include "game/kitchen/Prices.h"

namespace sim {
namespace {

using kitchen::ActionCode;
using kitchen::DishId;
using kitchen::FoodStage;
using kitchen::TapTargetKind;
using kitchen::UnitState;

// How far ahead each first action is played out.
constexpr double kHorizon = 40;
constexpr int kMostRolloutActions = 60;
// A dish is rescued when it would burn within this long after she arrives.
constexpr double kRescueMargin = 3;
// Without a measured patience bar the customers are taken to wait 40 s.
constexpr float kDefaultPatienceRate = 100.0f / 40.0f;
// How long a plan to wait holds before the next look.
constexpr double kLongestWait = 0.5;
constexpr double kShortestWait = 1.0 / 30;

ActionCode customerCode(const kitchen::KitchenTables& tables, int character) {
  return tables.firstCustomerCode + character - 1;
}

ActionCode unitCode(const kitchen::KitchenTables& tables, std::size_t unit) {
  return tables.units[unit].code;
}

bool servable(const kitchen::KitchenTables& tables, const kitchen::HeroineHands& hands, int h) {
  return hands.busy(h) && kitchen::servesAt(tables, hands.food(h), hands.stage(h));
}

// The source of a dish can be tapped for a pick-up now.
bool sourceReady(const KitchenModel& m, ActionCode source) {
  const kitchen::CodeTarget* target = m.tables().target(source);
  if (!target) return false;
  return target->kind != TapTargetKind::TeaMachine || m.tea() == TeaState::Ready;
}

// The nearest empty unit she may use that takes a dish she holds.
ActionCode unitToLoad(const KitchenModel& m) {
  ActionCode best = 0;
  double bestWalk = kNever;
  for (std::size_t u = 1; u < m.units().size(); ++u) {
    const ModelUnit& unit = m.units()[u];
    if (!unit.station || !unit.usable || unit.state != UnitState::UNIT_EMPTY) continue;
    if (!kitchen::chooseLoad(*unit.station, m.hands())) continue;
    const ActionCode code = unitCode(m.tables(), u);
    const double walk = m.walkTo(code);
    if (walk < bestWalk) {
      best = code;
      bestWalk = walk;
    }
  }
  return best;
}

// Where to pick up what the most pressing order still lacks, or 0.
ActionCode pickFor(const KitchenModel& m, const Coverage& cover) {
  if (m.freeHands() == 0) return 0;
  for (const SlotCover& slot : cover.slots) {
    if (slot.kind != SupplyKind::None) continue;
    const ActionCode source = sourceOf(m.tables(), slot.dish);
    if (source && sourceReady(m, source)) return source;
  }
  return 0;
}

// The unit's dish can be taken when she gets there.
bool takeable(const KitchenModel& m, std::size_t u) {
  const ModelUnit& unit = m.units()[u];
  if (unit.state == UnitState::UNIT_READY) return true;
  return unit.state == UnitState::UNIT_COOKING &&
         unit.readyAt <= m.now() + m.walkTo(unitCode(m.tables(), u));
}

// Serving the dish of a Unit-covered slot as soon as it is ready leaves its
// customer less than this margin (in mean walks) to spare.
constexpr double kUrgentWalks = 2;

bool customerWaitsOnUnit(const KitchenModel& m, const Coverage& cover) {
  for (const SlotCover& slot : cover.slots) {
    if (slot.kind != SupplyKind::Unit) continue;
    const auto u = static_cast<std::size_t>(slot.index);
    const ModelCustomer& c = m.customers()[slot.customer];
    const ActionCode unit = unitCode(m.tables(), u);
    const double readyIn = std::max(0.0, m.units()[u].readyAt - m.now());
    const int seatPoint = m.tables().customers.seatWayPoint[static_cast<std::size_t>(c.seat)];
    const double served =
        std::max(readyIn, m.walkTo(unit)) + walkSeconds(m.tables(), m.pointOf(unit), seatPoint);
    if (c.leavesAt() - m.now() - served < kUrgentWalks * m.aims().meanWalk) return true;
  }
  return false;
}

}  // namespace

KitchenPlanner::KitchenPlanner(const kitchen::KitchenTables& tables)
    : tables_(tables), usable_(tables.units.size(), true) {
  for (const kitchen::CodeTarget& c : tables.codes) {
    if (c.kind == TapTargetKind::TeaMachine) teaCode_ = c.code;
  }
  dustbinCode_ = tables.dustbinCode;
  double total = 0;
  for (const kitchen::WalkRoute& route : tables.walk.RouteTable) {
    for (float leg : route.legSeconds) total += leg;
  }
  if (!tables.walk.RouteTable.empty()) meanWalk_ = total / static_cast<double>(tables.walk.RouteTable.size());
}

void KitchenPlanner::refused(ActionCode code) {
  const kitchen::CodeTarget* target = tables_.target(code);
  if (target && target->kind == TapTargetKind::StationUnit &&
      target->number < static_cast<int>(usable_.size())) {
    usable_[static_cast<std::size_t>(target->number)] = false;
  }
  if (code == teaCode_) teaCode_ = 0;
}

LevelAims KitchenPlanner::aimsOf(const KitchenSnapshot& seen) const {
  LevelAims aims;
  aims.meanWalk = meanWalk_;
  aims.noDustbin = seen.hasTarget(4);
  aims.noLostCustomer = seen.hasTarget(5);
  aims.coinsMissing = seen.missing(1);
  aims.customersMissing = seen.missing(2);
  aims.dishMissing = seen.missing(3);
  aims.targetDish = seen.targetDish;
  aims.patienceRate = kDefaultPatienceRate;
  for (const SeenCustomer& c : seen.customers) {
    if (c.patienceRate > 0 && !c.leaving) aims.patienceRate = c.patienceRate;
  }
  return aims;
}

ActionCode KitchenPlanner::ruleOfThumb(const KitchenModel& m) const {
  const Coverage cover = m.coverage();
  const kitchen::HeroineHands& hands = m.hands();
  const auto& customers = m.customers();

  // Serve the least patient customer a held dish is for.
  ActionCode serve = 0;
  double soonest = kNever;
  for (const SlotCover& slot : cover.slots) {
    const ModelCustomer& c = customers[slot.customer];
    if (slot.kind != SupplyKind::Hand || !servable(tables_, hands, slot.index) || m.now() < c.servableFrom) continue;
    if (c.leavesAt() < soonest) {
      soonest = c.leavesAt();
      serve = customerCode(tables_, c.character);
    }
  }
  if (serve) return serve;

  if (m.freeHands() > 0) {
    // A dish an order waits for, ready when she gets there.
    for (const SlotCover& slot : cover.slots) {
      if (slot.kind == SupplyKind::Unit && takeable(m, static_cast<std::size_t>(slot.index))) {
        return unitCode(tables_, static_cast<std::size_t>(slot.index));
      }
      if (slot.kind == SupplyKind::Tea && m.tea() == TeaState::Ready && teaCode_) return teaCode_;
    }
    // A customer about to leave waits for a dish that is nearly cooked: she
    // stays to take it the moment it is ready rather than start anything
    // that takes her away.
    if (customerWaitsOnUnit(m, cover)) return 0;
    // Any dish, before it burns.
    for (std::size_t u = 1; u < m.units().size(); ++u) {
      const ModelUnit& unit = m.units()[u];
      const ActionCode code = unitCode(tables_, u);
      if (unit.state == UnitState::UNIT_READY && unit.burnAt - m.now() < m.walkTo(code) + kRescueMargin) return code;
    }
  }

  // Both hands go to the stations full, unless a dish an order waits for
  // is cooking: then one stays free to take it.
  const bool takeWaits = std::any_of(cover.slots.begin(), cover.slots.end(),
                                     [](const SlotCover& slot) { return slot.kind == SupplyKind::Unit; });
  const bool pickFirst = m.freeHands() == 2 || (m.freeHands() == 1 && !takeWaits);
  const ActionCode pick = pickFor(m, cover);
  if (pick && pickFirst) return pick;
  if (const ActionCode load = unitToLoad(m)) return load;
  if (pick && m.freeHands() > 0) return pick;

  // What nobody wants goes when the hands are needed and the level allows it.
  if (!m.aims().noDustbin && dustbinCode_) {
    for (int h = 1; h <= 2; ++h) {
      if (!hands.busy(h)) continue;
      const bool burnt = hands.stage(h) == FoodStage::STAGE_BURNT;
      const bool spare = !cover.handUsed[static_cast<std::size_t>(h)] && m.freeHands() == 0;
      if (burnt || spare) return dustbinCode_;
    }
  }
  return 0;
}

std::vector<ActionCode> KitchenPlanner::candidates(const KitchenModel& m) const {
  std::vector<ActionCode> out;
  const auto add = [&out](ActionCode code) {
    if (code && std::find(out.begin(), out.end(), code) == out.end()) out.push_back(code);
  };
  const kitchen::HeroineHands& hands = m.hands();
  for (const ModelCustomer& c : m.customers()) {
    if (!c.present(m.now()) || m.now() < c.servableFrom) continue;
    for (int h = 1; h <= 2; ++h) {
      if (servable(tables_, hands, h) && c.wants(hands.food(h))) add(customerCode(tables_, c.character));
    }
  }
  for (std::size_t u = 1; u < m.units().size(); ++u) {
    const ModelUnit& unit = m.units()[u];
    if (!unit.station || !unit.usable) continue;
    const bool burntGoes = unit.state == UnitState::UNIT_BURNT && unit.station->burns && !m.aims().noDustbin;
    if (m.freeHands() > 0 && (takeable(m, u) || burntGoes)) add(unitCode(tables_, u));
    if (unit.state == UnitState::UNIT_EMPTY && kitchen::chooseLoad(*unit.station, hands)) add(unitCode(tables_, u));
  }
  if (m.freeHands() > 0) {
    for (const SlotCover& slot : m.coverage().slots) {
      if (slot.kind == SupplyKind::Tea && m.tea() == TeaState::Ready) add(teaCode_);
      if (slot.kind != SupplyKind::None) continue;
      const ActionCode source = sourceOf(tables_, slot.dish);
      if (source && sourceReady(m, source)) add(source);
    }
  }
  if (!m.aims().noDustbin && m.freeHands() < 2) add(dustbinCode_);
  return out;
}

double KitchenPlanner::rollout(KitchenModel model, ActionCode first) const {
  const double end = model.now() + kHorizon;
  if (first) {
    model.act(first);
  } else {
    model.waitUntil(std::min(model.nextEvent(), model.now() + kLongestWait));
  }
  for (int n = 0; n < kMostRolloutActions && model.now() < end; ++n) {
    if (const ActionCode code = ruleOfThumb(model)) {
      model.act(code);
      continue;
    }
    const double next = model.nextEvent();
    if (next >= end) break;
    model.waitUntil(next + 1.0 / 60);
  }
  model.waitUntil(end);
  return model.value();
}

ActionCode KitchenPlanner::choose(const KitchenSnapshot& seen) const {
  if (seen.tea == TeaState::Idle && teaCode_) return teaCode_;
  if (seen.queued || seen.girlPoint == 0) return 0;
  const KitchenModel model(tables_, seen, aimsOf(seen), usable_);
  ActionCode best = 0;
  double bestValue = rollout(model, 0);
  for (const ActionCode code : candidates(model)) {
    const double v = rollout(model, code);
    // Acting wins a tie with waiting: a plan delayed is no better.
    if (v > bestValue || (best == 0 && v >= bestValue)) {
      bestValue = v;
      best = code;
    }
  }
  if (!best) {
    const double next = model.nextEvent();
    lookAgainAt_ = seen.now + std::clamp(next - model.now(), kShortestWait, kLongestWait);
  }
  return best;
}

}  // namespace sim
