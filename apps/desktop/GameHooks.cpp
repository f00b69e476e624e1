// What the desktop host plays. Until the game is attached this is the
// headless host's demo scene; the game replaces these bodies with
// GameApp's start, GameApp::OnPause, GameApp::OnResume and its store flush.
#include "desktop/DesktopHooks.h"
#include "simlib/DemoScene.h"

namespace desktop {

DesktopHooks makeGameHooks(DesktopContext& context) {
  engine::Director& director = context.engine.director();
  engine::AudioEngine& audio = context.engine.audio();
  engine::KeyValueStore& store = context.engine.store();
  DesktopHooks hooks;
  hooks.startup = [&director] { director.runWithScene(sim::DemoScene::createScene()); };
  hooks.onPause = [&director, &audio] {
    director.stopAnimation();
    audio.pauseMusic();
    audio.pauseAllEffects();
  };
  hooks.onResume = [&director, &audio] {
    director.startAnimation();
    audio.resumeMusic();
    audio.resumeAllEffects();
  };
  hooks.onQuit = [&store] { store.flush(); };
  return hooks;
}

}  // namespace desktop
