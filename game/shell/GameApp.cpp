#include "game/shell/GameApp.h"

#include "engine/core/Engine.h"
#include "game/platform/BrixelBridge.h"
#include "game/shell/BannerSqueeze.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/GameState.h"
#include "game/shell/LaunchData.h"
#include "game/shell/RealTimeClocks.h"
#include "game/shell/ScreenRegistry.h"

namespace game {
namespace {

constexpr float kFrameInterval = 1.0f / 60.0f;

std::unique_ptr<GameApp>& Owner() {
  static std::unique_ptr<GameApp> app;
  return app;
}

}  // namespace

bool GameApp::OnLaunch() {
  engine::Engine& engine = engine::Engine::get();
  engine::Director& director = engine.director();
  // The hosts make their window (or none, headless) before the launch, and
  // the engine draws no frame statistics.
  director.setAnimationInterval(kFrameInterval);

  // Before the design area is in force both sizes are the device frame.
  const engine::Size frame = director.frameSize();
  RecordStartupFacts(engine.files().writablePath(), {frame.width, frame.height}, {frame.width, frame.height});
  // The design area is always 1024 x 768 stretched over the frame
  // (Director::visibleSize), so there is nothing more to set for it.

  const FirstScene first = LaunchData(SaveStore(), LocalNow());

  const ScreenRegistry& screens = ScreenRegistry::Shared();
  engine::Scene* scene = nullptr;
  if (!firstScene_.empty()) {
    scene = screens.CreateOrStandIn(firstScene_);
  } else if (first == FirstScene::LoadingScreen) {
    engine.audio().playMusic(kLaunchMusic, true);
    scene = screens.CreateOrStandIn("LoadingScreen");
  } else {
    scene = screens.CreateOrStandIn("Story");
  }
  director.runWithScene(scene);
  return true;
}

void GameApp::OnPause() {
  if (inBackground_) return;
  inBackground_ = true;
  engine::Engine& engine = engine::Engine::get();
  engine.director().stopAnimation();
  PauseClocks(SaveStore(), LocalNow());
  engine.audio().pauseMusic();
  engine.audio().pauseAllEffects();
}

void GameApp::OnResume() {
  if (!inBackground_) return;
  inBackground_ = false;
  engine::Engine& engine = engine::Engine::get();
  engine.director().startAnimation();
  ResumeClocks(SaveStore(), LocalNow());
  engine.audio().resumeMusic();
  engine.audio().resumeAllEffects();
}

void GameApp::GetBannerHeight(engine::Node* layer) {
  if (!layer || layer->scaleY() != 1.0f) return;
  layer->setAnchorPoint({0.5f, 0.0f});
  const auto scaleY = BannerSqueezeScaleY(1.0f, BrixelBridge::Get_Banner_Height(), Device_Resosultion_Height);
  if (scaleY) layer->setScaleY(*scaleY);
}

void GameEntry() {
  engine::Engine::get().log().info("main: game library entered");
  Owner() = std::make_unique<GameApp>();
}

GameApp* TheGameApp() { return Owner().get(); }

void ReleaseGameApp() { Owner().reset(); }

}  // namespace game
