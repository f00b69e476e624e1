// The guided first cooking of a new dish, as both kitchens run it: one
// customer orders the dish, the pointer sits on the one thing to tap next
// and only that tap counts. Its whole state is the step HINTTOUCHNO, which
// the kitchen's own steps move on; the hooks below make those moves.
//
// Which unit teaches a dish comes from the station table: the station that
// loads the dish raw (its tutorial unit), and for a dish chopped first, the
// station that loads it chopped (the fryer) at the fryer step.
#include <optional>

#include "game/kitchen/scene/KitchenScene.h"
#include "game/shell/GameState.h"

namespace kitchen {
namespace {

int step(TutorialStep s) { return toInt(s); }

// The step at which a unit loading the dish at this stage is the target.
std::optional<TutorialStep> loadStep(FoodStage stage) {
  switch (stage) {
    case FoodStage::STAGE_RAW: return TutorialStep::STEP_TAP_STATION;
    case FoodStage::STAGE_CHOPPED: return TutorialStep::STEP_TAP_FRYER;
    default: return std::nullopt;
  }
}

bool isSource(TapTargetKind kind) {
  return kind == TapTargetKind::FoodPanel || kind == TapTargetKind::ButterMilkTray ||
         kind == TapTargetKind::TeaMachine;
}

}  // namespace

const CodeTarget* KitchenScene::sourceOf(DishId dish) const {
  for (const CodeTarget& t : tables_.codes) {
    if (isSource(t.kind) && t.number == dish) return &t;
  }
  return nullptr;
}

const StationDef* KitchenScene::stationLoading(DishId dish, FoodStage stage) const {
  for (const StationDef& station : tables_.stations) {
    for (const StationFood& food : station.StationFoods) {
      if (food.dish == dish && food.loadStage == stage) return &station;
    }
  }
  return nullptr;
}

void KitchenScene::MoveHintToUnit(const StationDef& station) {
  engine::Node* hint = node("HintHand");
  if (!hint) return;
  if (station.tutorialHintPoint) return hint->setPosition(*station.tutorialHintPoint);
  MoveHintTo(node("UnitNode", unitIndexOf(station.kind, station.tutorialUnit)));
}

bool KitchenScene::tutorialUnitWanted(const StationDef& station) const {
  for (const StationFood& food : station.StationFoods) {
    const std::optional<TutorialStep> wanted = loadStep(food.loadStage);
    if (food.dish == game::HINTACTIVENO && wanted && step(*wanted) == game::HINTTOUCHNO) return true;
  }
  return false;
}

void KitchenScene::onTutorialTap() {
  if (!TakeTutorialTap()) return;
  // Nothing to tap while she walks or the dish cooks.
  game::HINTTOUCHNO = step(TutorialStep::STEP_WAIT);
  MoveHintTo(nullptr);
}

bool KitchenScene::TakeTutorialTap() {
  const UnlockState unlocks = currentUnlocks();
  const auto free = [&](ActionCode code) {
    return isTargetHit(code) && !TapLock.isLocked(code) && passesGate(tables_, code, unlocks);
  };
  const DishId dish = game::HINTACTIVENO;

  // 1. The tutorial unit of the station the dish goes to now.
  for (const StationDef& station : tables_.stations) {
    const UnitDef* unitDef = tables_.unit(unitIndexOf(station.kind, station.tutorialUnit));
    if (unitDef && tutorialUnitWanted(station) && free(unitDef->code)) {
      QueueTarget(unitDef->code);
      return true;
    }
  }
  // 2 and 3. The dish's source: its panel, the tray or the tea machine.
  const CodeTarget* source = sourceOf(dish);
  if (source && unlocks.isFoodUnlocked(dish)) {
    if (source->kind == TapTargetKind::TeaMachine) {
      if (isTargetHit(source->code) && onTutorialTeaTap()) return true;
    } else if (game::HINTTOUCHNO == step(TutorialStep::STEP_TAP_FOOD) && free(source->code)) {
      QueueTarget(source->code);
      return true;
    }
  }
  // The customer, by its hit box only.
  const ActionCode customer = tables_.firstCustomerCode;
  if (game::HINTTOUCHNO == step(TutorialStep::STEP_TAP_CUSTOMER) && isHit(node("CustHitBox", 1)) &&
      !TapLock.isLocked(customer)) {
    QueueTarget(customer, tables_.tutorialCustomerTicked);
    return true;
  }
  return false;
}

void KitchenScene::onTutorialArrival(ActionCode code) {
  const CodeTarget* t = tables_.target(code);
  if (!t) return;
  // A dish that cooks goes to its station's tutorial unit; one served as
  // picked up goes straight to the customer.
  if (const StationDef* station = stationLoading(t->number, FoodStage::STAGE_RAW)) {
    game::HINTTOUCHNO = step(TutorialStep::STEP_TAP_STATION);
    MoveHintToUnit(*station);
    return;
  }
  PointToCustomer();
}

void KitchenScene::onTutorialOrderShown() {
  game::HINTTOUCHNO = step(TutorialStep::STEP_TAP_FOOD);
  const CodeTarget* source = sourceOf(game::HINTACTIVENO);
  MoveHintTo(source ? node(source->tapArea, source->tapAreaIndex()) : nullptr);
}

void KitchenScene::onTutorialReady(int unitIndex) {
  const StationDef& station = unit(unitIndex).station();
  // The fryer finishing the chopped dish waits for the fryer step.
  const bool chopped = stationLoading(game::HINTACTIVENO, FoodStage::STAGE_CHOPPED) == &station;
  game::HINTTOUCHNO = step(chopped ? TutorialStep::STEP_TAP_FRYER : TutorialStep::STEP_TAP_STATION);
  MoveHintToUnit(station);
}

void KitchenScene::onTutorialTake(int unitIndex, DishId dish) {
  // A dish taken chopped goes on to the station that loads it chopped.
  if (unit(unitIndex).station().kind == StationKind::STATION_CHOPB) {
    if (const StationDef* next = stationLoading(dish, FoodStage::STAGE_CHOPPED)) {
      game::HINTTOUCHNO = step(TutorialStep::STEP_TAP_FRYER);
      MoveHintToUnit(*next);
      return;
    }
  }
  PointToCustomer();
}

void KitchenScene::PointToCustomer() {
  game::HINTTOUCHNO = step(TutorialStep::STEP_TAP_CUSTOMER);
  MoveHintTo(node("CustHitBox", 1));
}

}  // namespace kitchen
