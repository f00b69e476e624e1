// What the desktop host plays: the game, started and stopped through the
// same functions as the headless host.
#include <cstdio>
#include <iostream>
#include <memory>

#include "desktop/DesktopHooks.h"
#include "game/app/GameStart.h"
#include "game/platform/BrixelBridge.h"
#include "game/platform/DesktopBridge.h"
#include "game/shell/ContentPackSettings.h"
#include "hostlib/HostScreens.h"
#include "hostlib/KitchenOptions.h"

namespace desktop {

// The lambdas capture the context and its engine by reference, so both must outlive the returned
// hooks.
DesktopHooks makeGameHooks(DesktopContext& context) {
  engine::Engine& engine = context.engine;
  DesktopHooks hooks;
  hooks.startup = [&engine, &context] {
    game::DesktopBridgeSettings settings;
    settings.bannerHeight = context.options.bannerHeight;
    settings.videoOutcome = game::VideoOutcome::Presented;
    settings.presentVideo = context.presentVideo;
    // The bridge, the pack settings and the screens are all set up before StartGame, which looks
    // its first scene up by name and finds only what is registered by then.
    game::BrixelBridge::SetBackend(std::make_unique<game::DesktopBridge>(settings, std::cout));
    game::PackSettings() = context.options.pack;
    sim::registerHostScreens();
    sim::registerKitchenScreens(context.options.play, context.options.scene);
    if (!game::StartGame(engine, {.firstScene = context.options.scene})) {
      std::fprintf(stderr, "quillbarrow: no screen named %s\n", context.options.scene.c_str());
      // A failed start does not return an error: it ends the director, and the hook returns
      // normally.
      engine.director().end();
    }
  };
  hooks.onPause = [] { game::PauseGame(); };
  hooks.onResume = [] { game::ResumeGame(); };
  hooks.onQuit = [] {
    // The game is stopped while the bridge is still installed, so code that runs during the stop
    // can still reach it.
    game::StopGame();
    game::BrixelBridge::SetBackend(nullptr);  // its video presenter points into the host
  };
  return hooks;
}

}  // namespace desktop
