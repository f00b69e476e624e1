/*
 * Plays a kitchen forward from a snapshot and puts a number on where it ends up. The constructor
 * turns the snapshot into units, customers, hands and tea with times in seconds from now; act()
 * and waitUntil() then move the clock through advance(), which settles what happened on the way
 * before an arrival takes effect. Finished events are counted in the tally, and value() adds to it
 * what coverage() finds under way for the open orders. Helpers that read the kitchen's tables
 * answer which station a dish needs next and how far it is from being served.
 */
#include "sim/plan/KitchenModel.h"

#include <algorithm>

#include "game/kitchen/Prices.h"
#include "game/kitchen/Serving.h"
#include "game/kitchen/Walking.h"

namespace sim {
namespace {

using kitchen::ActionCode;
using kitchen::DishId;
using kitchen::FoodStage;
using kitchen::TapTargetKind;
using kitchen::UnitState;

constexpr double kFrame = 1.0 / 60;  // a tap lands one frame after the last arrival
// The model draws no random tip; it counts on the middle of the range.
constexpr double kExpectedTip = (kitchen::kTipMin + kitchen::kTipMax) / 2.0;
// Coins taken off for each item thrown away, on top of the setback weights below.
constexpr int kDustbinPenalty = 5;

// What finishing an order is worth beyond its coins, by what the level asks.
constexpr double kCustomerAimed = 12;
// The aimed weights apply while the level still misses customers or the target dish; a finished
// customer then counts 12 instead of 2.
constexpr double kCustomerPlain = 2;
constexpr double kTargetDishAimed = 10;
// What a setback costs beyond the coins it loses.
constexpr double kLostCustomerForbidden = 400;
constexpr double kLostCustomer = 12;
constexpr double kBurntForbiddenBin = 25;  // it stays on its unit for the rest of the level
constexpr double kBurnt = 6;
// Far above what coins and the other weights normally add up to, so a plan that uses the bin where
// it is forbidden loses to one that doesn't.
constexpr double kThrownForbidden = 1e5;
constexpr double kThrown = 3;
constexpr double kBurntHeldForbiddenBin = 60;  // a hand lost for the rest of the level
constexpr double kBurntHeld = 6;
constexpr double kSpareCookedHeld = 1;
constexpr double kSpareFetchedHeld = -4;  // served as picked up: only a hand taken
constexpr double kSpareRawHeld = -2;
constexpr double kSpareRawHeldForbiddenBin = -8;
// Share of its worth an order loses for each second it is finished later.
constexpr double kLaterWorthLess = 0.01;
// A partly served order's bill is nearly earned while the rest is under way.
constexpr double kBillKept = 0.8;
// Rough seconds a station pass takes, for telling whether an order can
// still be made in time.
constexpr double kPassSeconds = 6;
constexpr double kServeWalkSeconds = 2;

// Share of a dish's price already earned by how far it has come.
double progressShare(int passes, bool onUnit) {
  // Ready food on a unit still has to be fetched, so it counts less than food in the hand: of a
  // price of 20, 17 is earned in the hand and 13 on the unit. One pass to go gives 9, more give 6,
  // wherever the item is.
  if (passes == 0) return onUnit ? 0.65 : 0.85;
  return passes == 1 ? 0.45 : 0.3;
}

}  // namespace

// The bar stands still until drainFrom, then falls evenly and stops at 0. From 100 at 2.5 a second
// it is at 75 after ten seconds of draining.
float ModelCustomer::patienceAt(double t) const {
  const double p = patience0 - rate * std::max(0.0, t - drainFrom);
  return static_cast<float>(std::max(0.0, p));
}

// The moment patienceAt reaches 0: 100 at 2.5 a second lasts 40 seconds past drainFrom. A rate of
// 0 means the customer never leaves, and the test also avoids a division by zero.
double ModelCustomer::leavesAt() const { return rate > 0 ? drainFrom + patience0 / rate : kNever; }

// --- recipe knowledge ---

CookStep cookStepFor(const kitchen::KitchenTables& tables, DishId dish, FoodStage stage) {
  // The first station in table order that loads the dish at this stage is the answer, so the order
  // of the table matters if two stations accept it.
  for (const kitchen::StationDef& s : tables.stations) {
    for (const kitchen::StationFood& f : s.StationFoods) {
      if (f.dish == dish && f.loadStage == stage) return {&s, f.readyStage};
    }
  }
  return {};
}

// Follows the dish from station to station until it can be served, counting the steps. A raw dish
// that one station makes servable gives 1, and one servable as picked up gives 0.
int passesLeft(const kitchen::KitchenTables& tables, DishId dish, FoodStage stage) {
  int passes = 0;
  for (; !kitchen::servesAt(tables, dish, stage); ++passes) {
    const CookStep step = cookStepFor(tables, dish, stage);
    // The limit ends the walk if the tables send a dish round in a circle; a dish still not
    // servable after four passes counts as impossible.
    if (!step.station || passes > 3) return -1;
    stage = step.leavesAt;
  }
  return passes;
}

ActionCode sourceOf(const kitchen::KitchenTables& tables, DishId dish) {
  for (const kitchen::CodeTarget& c : tables.codes) {
    const bool source = c.kind == TapTargetKind::FoodPanel || c.kind == TapTargetKind::ButterMilkTray ||
                        c.kind == TapTargetKind::TeaMachine;
    if (source && c.number == dish) return c.code;
  }
  return 0;
}

FoodStage leavesStation(const kitchen::StationDef& station, DishId dish) {
  for (const kitchen::StationFood& f : station.StationFoods) {
    if (f.dish == dish) return f.readyStage;
  }
  // Reached when the station doesn't list the dish.
  return FoodStage::STAGE_COOKED;
}

// Without normal timing for the station the result is a default timeline, so callers get no sign
// that the timing was absent.
kitchen::CookTimeline normalCycle(const kitchen::StationDef& station) {
  const kitchen::CookTiming* times = kitchen::cookTiming(station, kitchen::CookMode::COOK_NORMAL);
  return times ? kitchen::cookTimeline(*times) : kitchen::CookTimeline{};
}

double walkSeconds(const kitchen::KitchenTables& tables, int from, int to) {
  if (from == to) return 0;
  const kitchen::WalkRoute* route = kitchen::findRoute(tables.walk, from, to);
  // Points with no route between them count as no walk at all, the same answer as for one point.
  if (!route) return 0;
  double t = 0;
  for (float leg : route->legSeconds) t += leg;
  return t;
}

// --- the model ---

KitchenModel::KitchenModel(const kitchen::KitchenTables& tables, const KitchenSnapshot& seen, const LevelAims& aims,
                           const std::vector<bool>& usableUnits)
    : tables_(&tables), aims_(aims), point_(seen.girlPoint) {
  // HeroineHands fills hand 1 first: a lone item in hand 2 goes in behind a
  // stand-in that is let go again.
  if (seen.hands[1].empty() && !seen.hands[2].empty()) {
    hands_.put(seen.hands[2].dish, seen.hands[2].stage);
    hands_.put(seen.hands[2].dish, seen.hands[2].stage);
    hands_.empty(1);
  } else {
    for (int h = 1; h <= 2; ++h) {
      if (!seen.hands[h].empty()) hands_.put(seen.hands[h].dish, seen.hands[h].stage);
    }
  }

  units_.resize(tables.units.size());
  // Units are numbered from 1, so entry 0 stays a blank placeholder. A unit the snapshot doesn't
  // reach keeps its defaults, with no station, and arrivals there do nothing.
  for (std::size_t u = 1; u < units_.size() && u < seen.units.size(); ++u) {
    ModelUnit& m = units_[u];
    const SeenUnit& s = seen.units[u];
    m.station = tables.stationOfUnit(static_cast<int>(u));
    m.usable = u < usableUnits.size() ? usableUnits[u] : true;
    m.state = s.state;
    m.dish = s.dish;
    // Already past cooking, so it is ready from the start of the model's time.
    if (s.state != UnitState::UNIT_COOKING && s.state != UnitState::UNIT_EMPTY) m.readyAt = 0;
    if (!m.station) continue;
    const kitchen::CookTiming* times = kitchen::cookTiming(*m.station, kitchen::CookMode::COOK_NORMAL);
    if (!times) continue;
    const kitchen::CookTimeline cycle = kitchen::cookTimeline(*times);
    if (s.state == UnitState::UNIT_COOKING) {
      // The timer starts half a second after the load and reaches its mark
      // in T.
      const double elapsed =
          s.timer <= 0 ? 0 : cycle.timerStart + std::min(1.0, double(s.timer) / cycle.mark) * times->T;
      // Turns the shown timer into seconds since loading, then into seconds left. With a start at
      // 0.5, a mark of 50 and T of 8, a timer at 25 means 0.5 + 0.5 * 8 = 4.5 seconds gone; a
      // cycle ready at 8.5 has 4 left.
      m.readyAt = std::max(0.0, cycle.readyAt - elapsed);
      if (cycle.burntAt) m.burnAt = std::max(0.0, *cycle.burntAt - elapsed);
    } else if (s.state == UnitState::UNIT_READY && times->burnPhase) {
      // Past the mark the timer's remaining way to 100 is the burn phase. With a mark of 50, a
      // timer at 75 is halfway, so a burn phase of 6 seconds leaves 3. Without a burn phase burnAt
      // stays at kNever.
      const double burning = std::clamp((double(s.timer) - cycle.mark) / (100.0 - cycle.mark), 0.0, 1.0);
      m.burnAt = (1.0 - burning) * *times->burnPhase;
    }
  }

  for (const SeenCustomer& c : seen.customers) {
    if (c.leaving) continue;
    ModelCustomer m;
    m.character = c.character;
    m.seat = c.seat;
    m.servableFrom = c.servableIn;
    m.drainFrom = c.servableIn;
    m.patience0 = c.patience;
    // A rate measured from the customer's own bar comes first; the level's assumed rate fills in
    // where none is known.
    m.rate = c.patienceRate > 0 ? c.patienceRate : aims.patienceRate;
    m.slot = c.open;
    customers_.push_back(m);
  }

  for (const kitchen::CodeTarget& c : tables.codes) {
    if (c.kind == TapTargetKind::TeaMachine) teaDish_ = c.number;
  }
  tea_ = seen.tea;
  if (tea_ == TeaState::Brewing) teaReadyAt_ = seen.teaReadyIn;
  // Default cook flags give the plain brewing time, which act() uses for the next cup.
  const kitchen::TeaTiming* brew = kitchen::teaTiming(tables, kitchen::CookFlags{});
  teaBrewSeconds_ = brew ? brew->readyAfter : 0;
}

int KitchenModel::pointOf(ActionCode code) const {
  const kitchen::CodeTarget* target = tables_->target(code);
  if (!target) return point_;
  // A customer's code has no fixed place: the stop point comes from the seat the character holds
  // in this model. A character who isn't seated, like an unknown code, gives the present point, so
  // the walk takes no time.
  if (target->kind != TapTargetKind::Customer) return target->wayPoint;
  for (const ModelCustomer& c : customers_) {
    if (c.character == target->number) return tables_->customers.seatWayPoint[static_cast<std::size_t>(c.seat)];
  }
  return point_;
}

double KitchenModel::walkTo(ActionCode code) const { return walkSeconds(*tables_, point_, pointOf(code)); }

// Time moves before the arrival, so food may burn and customers may leave during the walk, and the
// action meets the kitchen as it is then. An unknown code changes nothing, not even the time. An
// arrival that finds nothing to do still costs its walk and one frame.
void KitchenModel::act(ActionCode code) {
  const kitchen::CodeTarget* target = tables_->target(code);
  if (!target) return;
  const int goal = pointOf(code);
  advance(t_ + walkSeconds(*tables_, point_, goal) + kFrame);
  point_ = goal;
  switch (target->kind) {
    case TapTargetKind::FoodPanel:
    case TapTargetKind::ButterMilkTray: pickUp(target->number); break;
    case TapTargetKind::TeaMachine:
      if (tea_ == TeaState::Ready && freeHands() > 0) {
        hands_.put(target->number, FoodStage::STAGE_RAW);
        // The player brews the next cup as soon as the machine is idle.
        tea_ = TeaState::Brewing;
        // The next cup starts one frame after this one is taken, so with a brewing time of 5 it is
        // ready 5 seconds and a frame from now.
        teaReadyAt_ = t_ + kFrame + teaBrewSeconds_;
      }
      break;
    case TapTargetKind::StationUnit: arriveAtUnit(target->number); break;
    case TapTargetKind::Dustbin: throwAway(); break;
    case TapTargetKind::Customer: arriveAtCustomer(target->number); break;
  }
}

void KitchenModel::waitUntil(double t) {
  // A moment already past is ignored, so the model's time never runs backwards through this call.
  if (t > t_) advance(t);
}

// Brings each unit, customer and the tea up to time t. The change to ready is tested before the
// change to burnt, so one long step can take a unit through both. Each burn or lost customer is
// counted once, as the change of state or flag keeps it from matching again; units already burnt
// in the snapshot are not counted.
void KitchenModel::advance(double t) {
  for (ModelUnit& u : units_) {
    if (u.state == UnitState::UNIT_COOKING && u.readyAt <= t) u.state = UnitState::UNIT_READY;
    if (u.state == UnitState::UNIT_READY && u.burnAt <= t) {
      u.state = UnitState::UNIT_BURNT;
      ++tally_.burnt;
    }
  }
  for (ModelCustomer& c : customers_) {
    if (!c.done && !c.gone && c.leavesAt() <= t) {
      c.gone = true;
      ++tally_.lost;
    }
  }
  if (tea_ == TeaState::Brewing && teaReadyAt_ <= t) tea_ = TeaState::Ready;
  t_ = t;
}

// Looks for things worth waiting for: food getting ready, a customer becoming servable, the tea.
// Burning and leaving are not among them, though advance() still applies them when the wait passes
// over them.
double KitchenModel::nextEvent() const {
  double next = kNever;
  for (const ModelUnit& u : units_) {
    if (u.state == UnitState::UNIT_COOKING) next = std::min(next, u.readyAt);
  }
  for (const ModelCustomer& c : customers_) {
    if (!c.done && !c.gone && c.servableFrom > t_) next = std::min(next, c.servableFrom);
  }
  if (tea_ == TeaState::Brewing) next = std::min(next, teaReadyAt_);
  return next;
}

void KitchenModel::pickUp(DishId dish) {
  // With both hands full the pick is lost, but the walk has already been paid for.
  if (freeHands() > 0) hands_.put(dish, FoodStage::STAGE_RAW);
}

// One arrival does one thing: it takes finished food, or loads an empty unit. Swapping food on a
// unit therefore needs two arrivals.
void KitchenModel::arriveAtUnit(int unitIndex) {
  if (unitIndex < 1 || unitIndex >= static_cast<int>(units_.size())) return;
  ModelUnit& u = units_[static_cast<std::size_t>(unitIndex)];
  if (!u.station) return;
  // Burnt food can be lifted only at a station marked as burning.
  const bool burntTakes = u.state == UnitState::UNIT_BURNT && u.station->burns;
  if ((u.state == UnitState::UNIT_READY || burntTakes) && freeHands() > 0) {
    const FoodStage taken =
        u.state == UnitState::UNIT_READY ? leavesStation(*u.station, u.dish) : FoodStage::STAGE_BURNT;
    hands_.put(u.dish, taken);
    // Resets the unit but keeps its station and whether it is usable. This has to follow the put
    // above, which still reads the dish.
    u = ModelUnit{u.station, UnitState::UNIT_EMPTY, kitchen::kNoDish, kNever, kNever, u.usable};
    return;
  }
  // Still cooking, or finished with no hand free: nothing happens.
  if (u.state != UnitState::UNIT_EMPTY) return;
  const std::optional<kitchen::LoadChoice> load = kitchen::chooseLoad(*u.station, hands_);
  if (!load) return;
  hands_.empty(load->hand);
  const kitchen::CookTimeline cycle = normalCycle(*u.station);
  u.state = UnitState::UNIT_COOKING;
  u.dish = load->dish;
  u.readyAt = t_ + cycle.readyAt;
  u.burnAt = cycle.burntAt ? t_ + *cycle.burntAt : kNever;
}

void KitchenModel::arriveAtCustomer(int character) {
  for (ModelCustomer& c : customers_) {
    if (c.character != character || !c.present(t_) || t_ < c.servableFrom) continue;
    // Read once, so both dishes handed over in this visit are priced by the same patience, and the
    // tip is decided by it too.
    const float p = c.patienceAt(t_);
    for (int k = 1; k <= 2; ++k) {
      const DishId want = c.slot[static_cast<std::size_t>(k)];
      if (want == kitchen::kNoDish) continue;
      // Each open slot takes at most one matching item that is ready to serve. The hand is emptied
      // at once, so two slots wanting the same dish need two items.
      for (int h = 1; h <= 2; ++h) {
        if (!hands_.busy(h) || hands_.food(h) != want || !kitchen::servesAt(*tables_, want, hands_.stage(h))) continue;
        c.bill += kitchen::GetPrice(*tables_, want, kitchen::patienceBand(p));
        if (want == aims_.targetDish) ++tally_.targetDishes;
        hands_.empty(h);
        c.slot[static_cast<std::size_t>(k)] = kitchen::kNoDish;
        break;
      }
    }
    // Coins enter the tally only when nothing is wanted any more; until then they wait in the
    // customer's bill, which value() counts in part.
    if (c.slot[1] == kitchen::kNoDish && c.slot[2] == kitchen::kNoDish) {
      c.done = true;
      // Sooner is better: what comes later is less sure.
      tally_.coins += (c.bill + (p > kitchen::kTipAbovePercent ? kExpectedTip : 0)) * (1 - kLaterWorthLess * t_);
      ++tally_.served;
    }
    return;
  }
}

void KitchenModel::throwAway() {
  // Hand 0 means there is nothing the bin would take, and then no penalty is charged.
  const int hand = kitchen::dustbinHand(hands_);
  if (hand == 0) return;
  hands_.empty(hand);
  tally_.coins -= kDustbinPenalty;
  ++tally_.thrown;
}

// Hands out the kitchen's items to the open slots greedily: the customer who leaves first chooses
// first, and an item once claimed is closed to the rest. A slot that nothing reaches in time is
// still listed, with kind None, which is how value() learns that an order is short.
Coverage KitchenModel::coverage() const {
  Coverage cover;
  cover.unitUsed.assign(units_.size(), false);
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < customers_.size(); ++i) {
    if (customers_[i].present(t_)) order.push_back(i);
  }
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return customers_[a].leavesAt() < customers_[b].leavesAt(); });
  for (std::size_t i : order) {
    const ModelCustomer& c = customers_[i];
    const double left = c.leavesAt() - t_;
    for (int k = 1; k <= 2; ++k) {
      const DishId want = c.slot[static_cast<std::size_t>(k)];
      if (want == kitchen::kNoDish) continue;
      // The item nearest to being served that can still make it in time.
      SlotCover slot{i, want, SupplyKind::None, 0};
      // Both the deadline and the best offer so far. With 15 seconds left, a held item needing one
      // pass takes 6 + 2 = 8 and is accepted; a unit ready in 3 seconds with no pass after it
      // takes 5 and replaces it. With 7 seconds left the held item would not count.
      double soonest = left;
      const auto offer = [&](SupplyKind kind, int index, double eta) {
        if (eta + kServeWalkSeconds <= soonest) {
          soonest = eta + kServeWalkSeconds;
          slot.kind = kind;
          slot.index = index;
        }
      };
      for (int h = 1; h <= 2; ++h) {
        if (cover.handUsed[static_cast<std::size_t>(h)] || !hands_.busy(h) || hands_.food(h) != want) continue;
        const int passes = passesLeft(*tables_, want, hands_.stage(h));
        if (passes >= 0) offer(SupplyKind::Hand, h, passes * kPassSeconds);
      }
      for (std::size_t u = 1; u < units_.size(); ++u) {
        const ModelUnit& unit = units_[u];
        const bool holds = unit.state == UnitState::UNIT_COOKING || unit.state == UnitState::UNIT_READY;
        if (cover.unitUsed[u] || !holds || unit.dish != want) continue;
        const int after = passesLeft(*tables_, want, leavesStation(*unit.station, want));
        // Food that is already ready gives a negative wait, which is raised to 0.
        offer(SupplyKind::Unit, static_cast<int>(u), std::max(0.0, unit.readyAt - t_) + after * kPassSeconds);
      }
      const bool teaComing = tea_ == TeaState::Ready || tea_ == TeaState::Brewing;
      if (want == teaDish_ && teaComing && !cover.teaUsed) {
        offer(SupplyKind::Tea, 0, tea_ == TeaState::Ready ? 0 : std::max(0.0, teaReadyAt_ - t_));
      }
      switch (slot.kind) {
        case SupplyKind::Hand: cover.handUsed[static_cast<std::size_t>(slot.index)] = true; break;
        case SupplyKind::Unit: cover.unitUsed[static_cast<std::size_t>(slot.index)] = true; break;
        case SupplyKind::Tea: cover.teaUsed = true; break;
        case SupplyKind::None: break;
      }
      cover.slots.push_back(slot);
    }
  }
  return cover;
}

double KitchenModel::itemWorth(DishId dish, FoodStage stage, bool onUnit) const {
  const int passes = passesLeft(*tables_, dish, stage);
  // Burnt food, or a dish no station can finish, is worth nothing to an order.
  if (passes < 0) return 0;
  // The customer's patience at serving time isn't known yet, so the middle price band stands for
  // it.
  return progressShare(passes, onUnit) * kitchen::GetPrice(*tables_, dish, kitchen::PatienceBand::BAND_MID);
}

// Scores a state for comparing plans, in coins plus weights. Finished results come from the tally,
// then come claimed items, partly served bills, and last what the hands hold for nobody. The
// level's aims change the weights, so the same state can score differently on another level.
double KitchenModel::value() const {
  const bool forbidBin = aims_.noDustbin;
  double v = tally_.coins;
  v += tally_.served * (aims_.customersMissing > 0 ? kCustomerAimed : kCustomerPlain);
  if (aims_.dishMissing > 0) v += tally_.targetDishes * kTargetDishAimed;
  v -= tally_.lost * (aims_.noLostCustomer ? kLostCustomerForbidden : kLostCustomer);
  v -= tally_.burnt * (forbidBin ? kBurntForbiddenBin : kBurnt);
  v -= tally_.thrown * (forbidBin ? kThrownForbidden : kThrown);

  // What is under way for the orders shown.
  const Coverage cover = coverage();
  std::vector<bool> short_(customers_.size(), false);
  for (const SlotCover& slot : cover.slots) {
    switch (slot.kind) {
      case SupplyKind::Hand: v += itemWorth(slot.dish, hands_.stage(slot.index), false); break;
      case SupplyKind::Unit: {
        const ModelUnit& unit = units_[static_cast<std::size_t>(slot.index)];
        v += itemWorth(slot.dish, leavesStation(*unit.station, slot.dish), true);
        break;
      }
      case SupplyKind::Tea: v += itemWorth(slot.dish, FoodStage::STAGE_RAW, true); break;
      // One slot without supply marks the whole order short, so its bill is left out below even if
      // the other slot is covered.
      case SupplyKind::None: short_[slot.customer] = true; break;
    }
  }
  for (std::size_t i = 0; i < customers_.size(); ++i) {
    const ModelCustomer& c = customers_[i];
    // A bill of 20 on an order whose remaining slots are covered adds 16. The rest comes only with
    // the full serving, so finishing stays the better choice.
    if (c.present(t_) && !short_[i]) v += kBillKept * c.bill;
  }

  // What the hands hold for nobody.
  for (int h = 1; h <= 2; ++h) {
    if (!hands_.busy(h) || cover.handUsed[static_cast<std::size_t>(h)]) continue;
    const FoodStage stage = hands_.stage(h);
    if (stage == FoodStage::STAGE_BURNT) {
      v -= forbidBin ? kBurntHeldForbiddenBin : kBurntHeld;
    } else if (kitchen::servesAt(*tables_, hands_.food(h), stage)) {
      // Asks whether the dish needed cooking when raw. A spare cooked dish holds work already done
      // and gains 1, while one servable as picked up only blocks a hand and loses 4.
      const bool cooked = passesLeft(*tables_, hands_.food(h), FoodStage::STAGE_RAW) > 0;
      v += cooked ? kSpareCookedHeld : kSpareFetchedHeld;
    } else {
      v += forbidBin ? kSpareRawHeldForbiddenBin : kSpareRawHeld;
    }
  }
  return v;
}

}  // namespace sim
