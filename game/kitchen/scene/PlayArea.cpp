#include "game/kitchen/scene/PlayArea.h"

#include "game/shell/GameState.h"

namespace kitchen {
namespace {

// Dish 10 is chopped on the board and then fried: the guided cooking sends
// the heroine from the board to the fryer.
constexpr DishId kChoppedThenFried = 10;

int step(TutorialStep s) { return toInt(s); }

}  // namespace

engine::Scene* PlayArea::createScene() {
  engine::Scene* scene = engine::Scene::create();
  PlayArea* layer = engine::make<PlayArea>();
  if (layer->init()) scene->addChild(layer);
  return scene;
}

PlayArea::PlayArea() : KitchenScene(firstKitchenTables()) { setName("PlayArea"); }

bool PlayArea::init() { return BuildKitchen(); }

void PlayArea::onTutorialReady(int unitIndex) {
  const StationDef& station = unit(unitIndex).station();
  const bool fryerAfterBoard =
      station.kind == StationKind::STATION_DEEPFRY && game::HINTACTIVENO == kChoppedThenFried;
  game::HINTTOUCHNO = step(fryerAfterBoard ? TutorialStep::STEP_TAP_FRYER : TutorialStep::STEP_TAP_STATION);
  MoveHintTo(node("UnitNode", unitIndexOf(station.kind, station.tutorialUnit)));
}

void PlayArea::onTutorialTake(int unitIndex, DishId /*dish*/) {
  if (unit(unitIndex).station().kind == StationKind::STATION_CHOPB && game::HINTACTIVENO == kChoppedThenFried) {
    game::HINTTOUCHNO = step(TutorialStep::STEP_TAP_FRYER);
    MoveHintTo(node("UnitNode", unitIndexOf(StationKind::STATION_DEEPFRY, 1)));
    return;
  }
  game::HINTTOUCHNO = step(TutorialStep::STEP_TAP_CUSTOMER);
  MoveHintTo(node("CustHitBox", 1));
}

void PlayArea::afterLoadAttempt(int unitIndex) {
  // In the guided cooking the fryer's first visit ends the wait for it.
  if (unitIndex == unitIndexOf(StationKind::STATION_DEEPFRY, 1)) game::HINTTOUCHNO = step(TutorialStep::STEP_WAIT);
}

}  // namespace kitchen
