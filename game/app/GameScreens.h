#pragma once
// The game's composition root: the one place that knows every screen and
// both kitchens, so the shell below them needs to know none.
#include "game/shell/ScreenRegistry.h"

namespace game {

// Registers every screen the game has built; StartGame calls it before the
// launch.
void RegisterGameScreens(ScreenRegistry& registry);

}  // namespace game
