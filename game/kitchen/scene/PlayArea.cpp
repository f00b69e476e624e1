#include "game/kitchen/scene/PlayArea.h"

#include "game/shell/GameState.h"

namespace kitchen {
namespace {

// Dish 10 is chopped on the board and then fried: the guided cooking sends
// the heroine from the board to the fryer.
constexpr DishId kChoppedThenFried = 10;

int step(TutorialStep s) { return toInt(s); }

// The counter's front pieces at the level end, by field and index range
// (the tray's lock exists only while butter milk is locked).
struct RaisedPiece {
  std::string_view field;
  int first = 0, last = 0;
  int depth = 0;
};
constexpr RaisedPiece kRaisedAtFinale[] = {
    {"KitchenTable", 4, 4, 5}, {"TrayPlate", 0, 0, 7}, {"TrayGlass", 1, 5, 7}, {"TrayLock", 0, 0, 8}};

// Where the pointer shows the source of the taught dish: its food panel,
// the butter-milk tray's plate or the tea machine.
constexpr DishId kButterMilk = 13;
constexpr DishId kTea = 14;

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

void PlayArea::onTutorialOrderShown() {
  game::HINTTOUCHNO = step(TutorialStep::STEP_TAP_FOOD);
  const DishId dish = game::HINTACTIVENO;
  MoveHintTo(dish == kButterMilk ? node("TrayPlate") : dish == kTea ? node("TeaMachine") : node("FoodPanel", dish));
}

void PlayArea::raiseCounterForFinale() {
  for (const RaisedPiece& piece : kRaisedAtFinale) {
    for (int i = piece.first; i <= piece.last; ++i) {
      if (engine::Node* n = node(piece.field, i)) n->setLocalDepth(piece.depth);
    }
  }
}

void PlayArea::afterLoadAttempt(int unitIndex) {
  // In the guided cooking the fryer's first visit ends the wait for it.
  if (unitIndex == unitIndexOf(StationKind::STATION_DEEPFRY, 1)) game::HINTTOUCHNO = step(TutorialStep::STEP_WAIT);
}

}  // namespace kitchen
