#pragma once
// How the menu screens hand over to the next one: by class name through the
// screen registry (a screen not built yet runs as its stand-in).
#include <string_view>

namespace game {

void ReplaceWithScreen(std::string_view screen, float fadeSeconds);

}  // namespace game
