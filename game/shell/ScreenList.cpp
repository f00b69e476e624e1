// The screens the game has, by class name. Each screen adds its line here
// when it is built, e.g. registry.Register("Story", &Story::createScene).
#include "game/shell/ScreenRegistry.h"

#include "game/kitchen/scene/PlayArea.h"
#include "game/screens/LevelScreen.h"

namespace game {

void RegisterGameScreens(ScreenRegistry& registry) {
  // A host that opens the kitchen directly registers its own entry first;
  // the game's plain one must not replace it.
  registry.Register("LevelScreen", &LevelScreen::createScene);
  if (!registry.Has("PlayArea")) registry.Register("PlayArea", &kitchen::PlayArea::createScene);
}

}  // namespace game
