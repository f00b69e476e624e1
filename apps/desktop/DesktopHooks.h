#pragma once
// How the game attaches to the desktop host. The host owns the window, the
// engine and the sound; the game gets them through the context and answers
// with these hooks (see GameHooks.cpp, the one place that picks them).
#include <functional>

#include "desktop/DesktopOptions.h"
#include "engine/core/Engine.h"
#include "game/platform/DesktopBridge.h"

namespace desktop {

// The engine owns the services: engine.audio() plays through SDL_mixer,
// engine.store() is the durable store in the data folder, engine.files()
// searches the assets folder and writes into the data folder.
struct DesktopContext {
  engine::Engine& engine;
  const DesktopOptions& options;
  std::string dataDir;  // the writable folder, ends with a separator
  // Shows a rewarded video over the scene (the host's video overlay).
  game::VideoPresenter presentVideo;
};

struct DesktopHooks {
  // Runs once the window is up: builds and runs the first scene.
  std::function<void()> startup;
  // The window was minimised or lost (the application goes to the
  // background) and came back. They come in pairs, never twice in a row.
  std::function<void()> onPause;
  std::function<void()> onResume;
  // The process is about to end cleanly (window closed or Director::end):
  // flush the store here. Runs once, with the engine still alive.
  std::function<void()> onQuit;
};

// The hooks of what this build plays (GameHooks.cpp).
DesktopHooks makeGameHooks(DesktopContext& context);

}  // namespace desktop
