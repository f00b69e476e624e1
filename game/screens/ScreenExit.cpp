/*
 * Asks the shared registry for the named screen and makes it the director's next scene, with the
 * given fade.
 */
#include "game/screens/ScreenExit.h"

#include "engine/core/Engine.h"
#include "game/shell/ScreenRegistry.h"

namespace game {

void ReplaceWithScreen(std::string_view screen, float fadeSeconds) {
  engine::Engine::get().director().replaceScene(ScreenRegistry::Shared().CreateOrStandIn(screen), fadeSeconds);
}

}  // namespace game
