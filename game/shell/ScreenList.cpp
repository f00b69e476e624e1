// The screens the game has, by class name. Each screen adds its line here
// when it is built, e.g. registry.Register("Story", &Story::createScene).
#include "game/shell/ScreenRegistry.h"

#include "game/kitchen/scene/PlayArea.h"
#include "game/screens/Story.h"

namespace game {

void RegisterGameScreens(ScreenRegistry& registry) {
  // A host (or a test) that registered its own entry first keeps it: the
  // game's plain one must not replace it.
  if (!registry.Has("Story")) registry.Register("Story", &screens::Story::createScene);
  if (!registry.Has("PlayArea")) registry.Register("PlayArea", &kitchen::PlayArea::createScene);
}

}  // namespace game
