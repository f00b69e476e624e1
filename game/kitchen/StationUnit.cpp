/*
 * Keeps the state of one cooking unit and works out the times of its cycle. A visit either takes a
 * finished dish into a free hand or loads a held one, and the load fixes the cook mode and hands
 * back a timeline. The unit has no clock: the caller must report markReady and then markBurnt, and
 * a report out of order is refused. Checks come before changes, so a refused visit leaves unit and
 * hands as they were.
 */
#include "game/kitchen/StationUnit.h"

#include <algorithm>
#include <array>

#include "game/kitchen/NamePattern.h"

namespace kitchen {
namespace {

using CM = CookMode;

// Order is priority: with noBurning and quickCooking both set, no-burning wins where it has times,
// otherwise quick is tried. COOK_NORMAL must stay last, because its flag always holds and would
// hide the modes after it.
constexpr std::array<CM, 4> kPrecedence = {CM::COOK_TUTORIAL, CM::COOK_NO_BURNING, CM::COOK_QUICK, CM::COOK_NORMAL};

bool flagHolds(CM mode, const CookFlags& flags) {
  switch (mode) {
    case CM::COOK_TUTORIAL: return flags.hintActive;
    case CM::COOK_NO_BURNING: return flags.noBurning;
    case CM::COOK_QUICK: return flags.quickCooking;
    case CM::COOK_NORMAL: return true;
  }
  return false;
}

template <class Has>
CM firstMode(const CookFlags& flags, Has has) {
  for (CM mode : kPrecedence) {
    if (flagHolds(mode, flags) && has(mode)) return mode;
  }
  // Reached when not even the normal mode has times, so the result alone does not prove that a
  // timing row exists.
  return CM::COOK_NORMAL;
}

}  // namespace

// The pointer leads into the station's own CookTimes, so it lasts only as long as that list is
// unchanged; null means the mode has no row.
const CookTiming* cookTiming(const StationDef& station, CookMode mode) {
  const auto it = std::find_if(station.CookTimes.begin(), station.CookTimes.end(),
                               [&](const CookRow& r) { return r.mode == mode; });
  return it == station.CookTimes.end() ? nullptr : &it->times;
}

CookMode chooseCookMode(const StationDef& station, const CookFlags& flags) {
  return firstMode(flags, [&](CM m) { return cookTiming(station, m) != nullptr; });
}

const TeaTiming* teaTiming(const KitchenTables& tables, const CookFlags& flags) {
  const auto find = [&](CM m) {
    const auto it =
        std::find_if(tables.TeaTimes.begin(), tables.TeaTimes.end(), [&](const TeaTiming& t) { return t.mode == m; });
    return it == tables.TeaTimes.end() ? nullptr : &*it;
  };
  // Searches again because firstMode can fall back to a mode without a row, and then the result is
  // null.
  return find(firstMode(flags, [&](CM m) { return find(m) != nullptr; }));
}

UnitState CookTimeline::stateAt(float t) const {
  // Each boundary belongs to the later state: with readyAt 5.5 and burntAt 9.5, the unit is ready
  // at 5.5 and burnt at 9.5. Without burntAt it stays ready.
  if (t < readyAt) return UnitState::UNIT_COOKING;
  if (burntAt && t >= *burntAt) return UnitState::UNIT_BURNT;
  return UnitState::UNIT_READY;
}

CookTimeline cookTimeline(const CookTiming& times) {
  CookTimeline tl;
  // readyAfter already counts from the load, so the timer delay is not added to it. Otherwise a T
  // of 5 is ready at 5.5.
  tl.readyAt = times.readyAfter ? *times.readyAfter : kTimerDelay + times.T;
  if (times.burnPhase) tl.burntAt = tl.readyAt + *times.burnPhase;
  tl.bubbleFullUntil = kTimerDelay + times.D;
  tl.bubbleGoneAt = tl.bubbleFullUntil + kBubbleScaleSeconds;
  tl.mark = times.mark;
  tl.readyBlink = times.readyBlink;
  // 17 pulses of two 0.2 s halves last 6.8 s, so a unit ready at 5.5 blinks until 12.3.
  if (tl.readyBlink) tl.blinkEndsAt = tl.readyAt + kReadyBlinkPulses * 2 * kReadyBlinkHalfPulse;
  tl.tutorialHint = times.tutorialHint;
  tl.workFrameSeconds = times.workFrameSeconds;
  return tl;
}

std::optional<LoadChoice> chooseLoad(const StationDef& station, const HeroineHands& hands) {
  for (const StationFood& f : station.StationFoods) {
    for (int hand = 1; hand <= 2; ++hand) {
      if (hands.busy(hand) && hands.food(hand) == f.dish && hands.stage(hand) == f.loadStage) {
        return LoadChoice{f.dish, hand};
      }
    }
  }
  return std::nullopt;
}

const StationFood* StationUnit::loadedFood() const {
  const auto& foods = station_->StationFoods;
  const auto it = std::find_if(foods.begin(), foods.end(), [&](const StationFood& f) { return f.dish == food_; });
  return it == foods.end() ? nullptr : &*it;
}

bool StationUnit::load(DishId dish, CookMode mode) {
  // Refusing a mode without times here is what lets loadUnit dereference the timing afterwards.
  if (state_ != UnitState::UNIT_EMPTY || !cookTiming(*station_, mode)) return false;
  const auto& foods = station_->StationFoods;
  if (std::none_of(foods.begin(), foods.end(), [&](const StationFood& f) { return f.dish == dish; })) return false;
  state_ = UnitState::UNIT_COOKING;
  food_ = dish;
  mode_ = mode;
  return true;
}

bool StationUnit::markReady() {
  if (state_ != UnitState::UNIT_COOKING) return false;
  state_ = UnitState::UNIT_READY;
  return true;
}

bool StationUnit::markBurnt() {
  // Both the station's burns flag and a burn phase in the loaded mode are needed; a mode without
  // one stays READY.
  if (state_ != UnitState::UNIT_READY || !station_->burns || !mode_) return false;
  const CookTiming* times = cookTiming(*station_, *mode_);
  if (!times || !times->burnPhase) return false;
  state_ = UnitState::UNIT_BURNT;
  return true;
}

bool StationUnit::canTake() const {
  return state_ == UnitState::UNIT_READY || (state_ == UnitState::UNIT_BURNT && station_->burns);
}

std::optional<TakenDish> StationUnit::take() {
  if (!canTake()) return std::nullopt;
  const StationFood* f = loadedFood();
  // Must be built before the reset below, which clears the dish and the state it is read from.
  // Burnt overrides the dish's own ready stage.
  TakenDish taken{food_, state_ == UnitState::UNIT_BURNT ? FoodStage::STAGE_BURNT
                         : f                             ? f->readyStage
                                                         : FoodStage::STAGE_COOKED};
  state_ = UnitState::UNIT_EMPTY;
  food_ = kNoDish;
  mode_.reset();
  return taken;
}

std::string unitDishPicture(const StationDef& station, DishId dish, UnitState state) {
  switch (state) {
    case UnitState::UNIT_EMPTY: return {};
    case UnitState::UNIT_COOKING: return fillNumbers(station.art.raw, {dish});
    case UnitState::UNIT_READY: return fillNumbers(station.art.ready, {dish});
    case UnitState::UNIT_BURNT: return fillNumbers(station.art.burnt, {dish});
  }
  return {};
}

VisitResult takeFromUnit(StationUnit& unit, HeroineHands& hands) {
  VisitResult r;
  // Full hands are checked before take(), which empties the unit; the other way round the dish
  // would be lost.
  if (!unit.canTake() || hands.girlHands() == HandsState::HANDS_BOTH) return r;
  const std::optional<TakenDish> taken = unit.take();
  r.kind = VisitKind::Took;
  r.dish = taken->dish;
  r.stage = taken->stage;
  r.hand = hands.put(taken->dish, taken->stage);
  return r;
}

VisitResult loadUnit(StationUnit& unit, HeroineHands& hands, const CookFlags& flags) {
  VisitResult r;
  if (unit.state() != UnitState::UNIT_EMPTY) return r;
  const std::optional<LoadChoice> choice = chooseLoad(unit.station(), hands);
  if (!choice) return r;
  const CookMode mode = chooseCookMode(unit.station(), flags);
  // The hand is emptied only after the unit has accepted the dish, so a refused load leaves it
  // held.
  if (!unit.load(choice->dish, mode)) return r;
  hands.empty(choice->hand);
  r.kind = VisitKind::Loaded;
  r.hand = choice->hand;
  r.dish = choice->dish;
  r.mode = mode;
  r.timeline = cookTimeline(*cookTiming(unit.station(), mode));
  return r;
}

VisitResult visitUnit(StationUnit& unit, HeroineHands& hands, const CookFlags& flags) {
  if (unit.canTake()) return takeFromUnit(unit, hands);
  return loadUnit(unit, hands, flags);
}

}  // namespace kitchen
