/*
 * Starts the game in a fixed order: services, screens and a bridge back end are in place before
 * the app object is created and launched.
 */
#include "game/app/GameStart.h"

#include <memory>

#include "game/app/GameScreens.h"
#include "game/platform/BrixelBridge.h"
#include "game/platform/DesktopBridge.h"
#include "game/shell/EngineWiring.h"
#include "game/shell/GameApp.h"

namespace game {

bool StartGame(engine::Engine& engine, const GameStartOptions& options) {
  BindEngineServices();
  ScreenRegistry& screens = ScreenRegistry::Shared();
  RegisterGameScreens(screens);
  // Checked after registration, so the game's own screens count as well as those a host added.
  if (!options.firstScene.empty() && !screens.Has(options.firstScene)) {
    engine.log().error("screens: no screen named " + options.firstScene);
    return false;
  }
  if (!BrixelBridge::Backend()) BrixelBridge::SetBackend(std::make_unique<DesktopBridge>());
  GameEntry();
  TheGameApp()->SetFirstScene(options.firstScene);
  TheGameApp()->OnLaunch();
  return true;
}

void PauseGame() {
  if (GameApp* app = TheGameApp()) app->OnPause();
}

void ResumeGame() {
  if (GameApp* app = TheGameApp()) app->OnResume();
}

void StopGame() {
  // Without an engine the flush is skipped, but the app is still released.
  if (engine::Engine::exists()) engine::Engine::get().store().flush();
  ReleaseGameApp();
}

}  // namespace game
