#include "game/kitchen/scene/PlayArea.h"

#include "game/shell/GameState.h"
#include "game/shell/ScreenFactory.h"

namespace kitchen {
namespace {

// The counter's front pieces at the level end, by field and index range
// (the tray's lock exists only while butter milk is locked).
struct RaisedPiece {
  std::string_view field;
  int first = 0, last = 0;
  int depth = 0;
};
constexpr RaisedPiece kRaisedAtFinale[] = {
    {"KitchenTable", 4, 4, 5}, {"TrayPlate", 0, 0, 7}, {"TrayGlass", 1, 5, 7}, {"TrayLock", 0, 0, 8}};

}  // namespace

engine::Scene* PlayArea::createScene() { return game::ScreenFactory::SceneOf<PlayArea>(); }

PlayArea::PlayArea() : KitchenScene(firstKitchenTables()) { setName("PlayArea"); }

bool PlayArea::init() { return BuildKitchen(); }

void PlayArea::afterLoadAttempt(int unitIndex) {
  // The fryer's visit ends the wait for it, whether or not it loaded.
  if (unitIndex == unitIndexOf(StationKind::STATION_DEEPFRY, 1)) {
    game::HINTTOUCHNO = toInt(TutorialStep::STEP_WAIT);
  }
}

void PlayArea::raiseCounterForFinale() {
  for (const RaisedPiece& piece : kRaisedAtFinale) {
    for (int i = piece.first; i <= piece.last; ++i) {
      if (engine::Node* n = node(piece.field, i)) n->setLocalDepth(piece.depth);
    }
  }
}

}  // namespace kitchen
