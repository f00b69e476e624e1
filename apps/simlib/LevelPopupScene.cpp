/*
 * Opens the level popup without a real level map. Registering only stores a factory; when the
 * screen is opened, the factory registers both kitchens, then builds a layer that holds the popup
 * overlay, sets the shared game state a level tap would set, and shows the popup.
 */
#include "simlib/LevelPopupScene.h"

#include "game/kitchen/scene/PlayArea.h"
#include "game/kitchen2/CP_PlayArea.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/GameState.h"
#include "game/shell/PopupManager.h"
#include "game/shell/SavedKeys.h"
#include "game/shell/ScreenRegistry.h"
#include "game/shell/ValueRanges.h"

namespace sim::standin {

engine::Scene* LevelScreen::createScene(int level) {
  engine::Scene* scene = engine::Scene::create();
  auto* layer = engine::make<LevelScreen>();
  // When the build fails the caller still gets a scene, only without the layer.
  if (layer->Build(level)) scene->addChild(layer);
  return scene;
}

bool LevelScreen::Build(int level) {
  setName("LevelScreen");
  if (!BuildScreenFrame("LevelScreen")) return false;
  Popups = game::PopupManager::create();
  if (!Popups) return false;
  addChild(Popups, 5);
  Popups->SET_TOPBAR();

  // What the level map sets up for the kitchen when it is built...
  const auto& store = game::SaveStore();
  game::ISHINTACTIVE = store.getBool(game::keys::FirstHint(game::Prison_No));
  game::HINTACTIVENO = game::ClampDish(game::Prison_No, store.getInt(game::keys::FirstHintNo(game::Prison_No)));
  game::ISPOPOPEN = false;
  // ... and on a tap on the level.
  game::LEVEL_NO = game::ClampLevel(level);
  // Clears the boosts, so that none chosen for an earlier level carries over into this one.
  game::ISBOOSTACTIVE = {};
  Popups->ShowLevelPopup(game::LEVEL_NO);
  return true;
}

}  // namespace sim::standin

namespace sim {

void registerLevelPopupScreen(int level) {
  // The kitchens are registered inside the factory, so the entry for PlayArea stays as it was
  // until this screen is really opened.
  game::ScreenRegistry::Shared().Register(kLevelPopupScene, [level] {
    game::ScreenRegistry::Shared().Register("PlayArea", &kitchen::PlayArea::createScene);
    game::ScreenRegistry::Shared().Register("CP_PlayArea", &kitchen::CP_PlayArea::createScene);
    return standin::LevelScreen::createScene(level);
  });
}

const char* levelPopupUsage() {
  return "--scene LevelPopup with --level N (1..50, default 1): a level map stand-in showing the level\n"
         "popup of level N, from which Play or the video leads on to the kitchen.\n";
}

}  // namespace sim
