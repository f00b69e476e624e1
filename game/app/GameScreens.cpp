// The screens the game has, by class name; each built screen adds its row.
#include "game/app/GameScreens.h"

#include <utility>

#include "game/kitchen/scene/PlayArea.h"
#include "game/kitchen2/CP_PlayArea.h"
#include "game/screens/LevelScreen.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/MainScreen.h"
#include "game/screens/PrisonSelection.h"
#include "game/screens/SMSpin.h"
#include "game/screens/Story.h"
#include "game/screens/WheelSpine.h"

namespace game {

void RegisterGameScreens(ScreenRegistry& registry) {
  const std::pair<const char*, SceneFactory> screens[] = {
      {"Story", &Story::createScene},
      {"LoadingScreen", &LoadingScreen::createScene},
      {"MainScreen", &MainScreen::createScene},
      {"PrisonSelection", &PrisonSelection::createScene},
      {"LevelScreen", &LevelScreen::createScene},
      {"PlayArea", &kitchen::PlayArea::createScene},
      {"CP_PlayArea", &kitchen::CP_PlayArea::createScene},
      {"WheelSpine", &WheelSpine::createScene},
      {"SMSpin", &SMSpin::createScene},
  };
  // A host or a test that registered its own entry first (the kitchen
  // opened directly, a screen standing in) keeps it.
  for (const auto& [name, factory] : screens) {
    if (!registry.Has(name)) registry.Register(name, factory);
  }
}

}  // namespace game
