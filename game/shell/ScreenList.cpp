// The screens the game has, by class name. Each screen adds its line here
// when it is built, e.g. registry.Register("Story", &Story::createScene).
#include "game/shell/ScreenRegistry.h"

namespace game {

void RegisterGameScreens(ScreenRegistry& /*registry*/) {}

}  // namespace game
