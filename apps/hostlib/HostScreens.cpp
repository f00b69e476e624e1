/*
 * Fills the game's shared screen registry and answers questions about scene names from it.
 */
#include "hostlib/HostScreens.h"

#include "game/app/GameScreens.h"
#include "hostlib/DemoScene.h"

namespace sim {

void registerHostScreens() {
  game::ScreenRegistry& screens = game::ScreenRegistry::Shared();
  game::RegisterGameScreens(screens);
  screens.Register("Demo", &DemoScene::createScene);
}

bool isOpenableScene(const std::string& name) {
  // Registering first makes the answer independent of call order, so registration can run
  // repeatedly.
  registerHostScreens();
  return game::ScreenRegistry::Shared().Has(name);
}

std::vector<std::string> openableScenes() {
  registerHostScreens();
  return game::ScreenRegistry::Shared().Names();
}

}  // namespace sim
