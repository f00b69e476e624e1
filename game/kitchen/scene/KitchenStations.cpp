// The station units: the visit at the end of a walk (take or load), the
// cooking cycle on the unit's bubble and timer, the ready and burnt
// moments, and the take. A station's own parts are its StationArt's.
#include "engine/content/ProgressBar.h"
#include "engine/core/Action.h"
#include "engine/core/Ease.h"
#include "engine/core/Engine.h"
#include "game/kitchen/scene/KitchenScene.h"
#include "game/shell/GameState.h"

namespace kitchen {
namespace {

// The low point of the ready blink; each pulse goes from full size to 0.9 and back.
constexpr float kBlinkScale = 0.9f;

}  // namespace

// Collects what a StationArt needs to know about a unit at this moment. A unit without a cooking
// mode gets default timing and COOK_NORMAL, so the times mean something only after a load has set
// the mode.
UnitView KitchenScene::viewOf(int u) const {
  const StationUnit& unit = units_.at(static_cast<std::size_t>(u));
  const UnitDef* def = tables_.unit(u);
  const CookTiming* times = unit.mode() ? cookTiming(unit.station(), *unit.mode()) : nullptr;
  return UnitView{.tables = tables_,
                  .nodes = nodes_,
                  .packPath = packPath_,
                  .station = unit.station(),
                  .unitIndex = u,
                  .unitInStation = def ? def->unit : 0,
                  .dish = unit.food(),
                  .times = times ? *times : CookTiming{},
                  .mode = unit.mode().value_or(CookMode::COOK_NORMAL)};
}

// The unit's state decides what an arrival does: a unit that can be taken from is emptied into the
// hands, an empty one is loaded, and in any other state the visit does nothing.
void KitchenScene::VisitStation(int u) {
  if (!tables_.unit(u)) return;
  StationUnit& unit = units_[static_cast<std::size_t>(u)];
  if (unit.canTake()) {
    const VisitResult taken = takeFromUnit(unit, Hands);
    if (taken.kind == VisitKind::Took) PresentTake(u, taken);
  } else if (unit.state() == UnitState::UNIT_EMPTY) {
    LoadUnit(u);
    // Called whether or not the load succeeded.
    afterLoadAttempt(u);
  }
}

void KitchenScene::LoadUnit(int u) {
  if (!tables_.unit(u)) return;
  const VisitResult loaded = loadUnit(units_[static_cast<std::size_t>(u)], Hands, cookFlags());
  // A refused load leaves the screen untouched.
  if (loaded.kind == VisitKind::Loaded) PresentLoad(u, loaded);
}

// The state is passed in rather than read from the unit. When there is no picture for this
// station, food and state, the dish keeps the one it has.
void KitchenScene::ShowUnitDish(int u, UnitState state) {
  const StationUnit& unit = units_[static_cast<std::size_t>(u)];
  auto* dish = nodes_.get<engine::Sprite>("UnitDish", u);
  if (!dish) return;
  const std::string picture = unitDishPicture(unit.station(), unit.food(), state);
  if (picture.empty()) return;
  const LayoutRow* row = tables_.layoutRow("UnitDish", u);
  dish->setPicture(row && row->fromPack ? packPath_ + picture : picture);
}

// Shows a load that loadUnit has already made, and starts the cooking cycle. Dish, smoke and body
// nodes are numbered by the unit u, but bubble and timer by the unit's UnitSlot; the two numbers
// must not be mixed up.
void KitchenScene::PresentLoad(int u, const VisitResult& loaded) {
  const UnitDef& def = *tables_.unit(u);
  const StationUnit& unit = units_[static_cast<std::size_t>(u)];
  // Kept for later, because ReadyStep reads the blink and the tutorial hint from it when the food
  // is done.
  cycles_[static_cast<std::size_t>(u)] = loaded.timeline;
  const UnitView view = viewOf(u);
  SyncUnitTag(u);

  if (engine::Node* dish = node("UnitDish", u)) {
    // A place is looked up by unit within the station and by dish. Without a matching entry the
    // dish node stays where it was.
    for (const StationDef::DishPlace& place : unit.station().dishPlaces) {
      if (place.unit == def.unit && place.dish == loaded.dish) dish->setPosition(place.pos);
    }
    ShowUnitDish(u, UnitState::UNIT_COOKING);
    dish->setVisible(true);
  }
  if (engine::Node* smoke = node("UnitSmoke", u)) smoke->setVisible(true);
  const StationArt& art = stationArt(unit.station().kind);
  art.loaded(view);

  const CookTiming& times = view.times;
  if (engine::Node* bubble = node("UnitBubble", def.UnitSlot)) {
    bubble->setScale(0);
    bubble->setVisible(true);
    bubble->runAction(engine::sequence(engine::easeBackOut(engine::scaleTo(kBubbleScaleSeconds, 1.0f)),
                                       engine::delayTime(times.D),
                                       engine::easeBackIn(engine::scaleTo(kBubbleScaleSeconds, 0.0f)), engine::hide()));
  }
  // The timer carries the cooking cycle and not just its picture: the callbacks in its sequence
  // move the unit on to ready and burnt, so stopping the timer's actions also stops those steps.
  if (auto* timer = nodes_.get<engine::ProgressBar>("UnitTimer", def.UnitSlot)) {
    timer->setPercentage(0);
    std::vector<engine::FiniteActionPtr> cycle;
    cycle.push_back(engine::delayTime(kTimerDelay));
    // The art is captured by reference, so the object that stationArt returns has to outlive the
    // cooking. The view is built afresh when the callback runs.
    cycle.push_back(engine::callFunc([this, u, &art] {
      if (!LevelEnding) art.started(viewOf(u));
    }));
    if (times.readyAfter) {
      // The ready moment is the station's own (the soup's ladle); the timer
      // only shows how far it is.
      cycle.push_back(engine::progressTo(times.T, 100.0f));
      // This wait runs on the body and counts from the load itself, while the timer first waits
      // kTimerDelay.
      if (engine::Node* body = node("UnitNode", u)) {
        body->runAction(engine::sequence(engine::delayTime(*times.readyAfter),
                                         engine::callFunc([this, u] { ReadyStep(u); })));
      }
    } else {
      // Ready comes when the fill reaches the mark, kTimerDelay + T after the load. With a mark
      // of, say, 70, the burn phase then fills from 70 to 100 and ends in BurntStep; without a
      // burn phase the timer rests at the mark.
      cycle.push_back(engine::progressTo(times.T, times.mark));
      cycle.push_back(engine::callFunc([this, u] { ReadyStep(u); }));
      if (times.burnPhase) {
        cycle.push_back(engine::progressFromTo(*times.burnPhase, times.mark, 100.0f));
        cycle.push_back(engine::callFunc([this, u] { BurntStep(u); }));
      }
    }
    timer->runAction(engine::sequence(std::move(cycle)));
  }
  HideHandItems(loaded.hand);
  RefreshPose();
}

// Mirrors the unit's state in the body's tag. It has to be called after each change of state, as
// the load, AdvanceUnit and the take do.
void KitchenScene::SyncUnitTag(int u) {
  if (engine::Node* body = node("UnitNode", u)) body->setTag(toInt(units_[static_cast<std::size_t>(u)].state()));
}

// Moves the unit on by the given step, markReady or markBurnt. The unit may refuse; then, as after
// the level end, false is returned and tag and picture stay unchanged.
bool KitchenScene::AdvanceUnit(int u, bool (StationUnit::*advance)()) {
  if (LevelEnding) return false;  // the level end froze the kitchen
  StationUnit& unit = units_[static_cast<std::size_t>(u)];
  if (!(unit.*advance)()) return false;
  SyncUnitTag(u);
  ShowUnitDish(u, unit.state());
  return true;
}

void KitchenScene::ReadyStep(int u) {
  // Art, beep, blink and tutorial hint all depend on the step being accepted, so a refused one
  // passes silently.
  if (!AdvanceUnit(u, &StationUnit::markReady)) return;
  stationArt(units_[static_cast<std::size_t>(u)].station().kind).ready(viewOf(u));
  engine::Engine::get().audio().playEffect(std::string(tables_.assets.readyBeep), false);
  const CookTimeline& cycle = cycles_[static_cast<std::size_t>(u)];
  if (cycle.readyBlink) {
    if (engine::Node* bubble = node("UnitBubble", tables_.unit(u)->UnitSlot)) {
      bubble->runAction(engine::repeat(engine::sequence(engine::scaleTo(kReadyBlinkHalfPulse, kBlinkScale),
                                                        engine::scaleTo(kReadyBlinkHalfPulse, 1.0f)),
                                       kReadyBlinkPulses));
    }
  }
  if (cycle.tutorialHint) onTutorialReady(u);
}

void KitchenScene::BurntStep(int u) { AdvanceUnit(u, &StationUnit::markBurnt); }

void KitchenScene::PresentTake(int u, const VisitResult& taken) {
  const UnitDef& def = *tables_.unit(u);
  const StationDef& station = units_[static_cast<std::size_t>(u)].station();
  UnitView view = viewOf(u);
  // The view was built after the take had changed the unit, so the dish comes from the result of
  // the take and not from the unit.
  view.dish = taken.dish;
  stationArt(station.kind).taken(view);
  if (engine::Node* dish = node("UnitDish", u)) dish->setVisible(false);
  // For these stations the take ends the timer's sequence, and with it a burnt step still waiting
  // there, and hides the bubble before its own closing animation is through.
  if (station.takeStopsBubble) {
    if (engine::Node* timer = node("UnitTimer", def.UnitSlot)) timer->stopAllActions();
    if (engine::Node* bubble = node("UnitBubble", def.UnitSlot)) {
      bubble->stopAllActions();
      bubble->setVisible(false);
    }
  }
  if (engine::Node* smoke = node("UnitSmoke", u)) smoke->setVisible(false);
  // The hand is optional in the result; without one no item is shown.
  if (taken.hand) ShowHandItem(taken.hand, taken.dish, taken.stage);
  RefreshPose();
  SyncUnitTag(u);
  if (game::ISHINTACTIVE) onTutorialTake(u, taken.dish);
}

}  // namespace kitchen
