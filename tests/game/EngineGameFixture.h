#pragma once
// A real engine for game tests: the stand-in assets, a temporary writable
// folder with the durable store, a set local clock, the shell bound to the engine, the
// desktop stand-in for the activity, and every global at its start value.
// Relaunch() ends the "process" (engine, GameApp, globals) and starts a new
// one on the same folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "engine/content/ContentSetup.h"
#include "engine/core/Engine.h"
#include "engine/services/AudioRecorder.h"
#include "game/platform/BrixelBridge.h"
#include "game/platform/DesktopBridge.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/EngineWiring.h"
#include "game/shell/GameApp.h"
#include "game/shell/GameState.h"

namespace game::testing {

class EngineGameTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "qb-game-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern + "/";
    StartProcess();
  }
  void TearDown() override {
    EndProcess();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // The frame of the next process.
  void SetFrame(engine::Size frame) { frame_ = frame; }

  void Relaunch() {
    const engine::CalendarTime now = engine_->clock().now();
    EndProcess();
    StartProcess();
    engine_->clock().set(now);
  }

  engine::Engine& engine() { return *engine_; }
  engine::Director& director() { return engine_->director(); }
  engine::AudioRecorder& audio() { return dynamic_cast<engine::AudioRecorder&>(engine_->audio()); }
  DesktopBridge& bridge() { return *bridge_; }
  const std::string& dataDir() const { return dir_; }

  void frames(int n) {
    for (int i = 0; i < n; ++i) director().step(kDt);
  }
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
  void tap(engine::Vec2 p, int id = 1) {
    engine_->input().touchBegan(id, p);
    engine_->input().touchEnded(id, p);
  }
  void SetClock(int day, int hour, int minute, int second) {
    engine_->clock().set({.second = second, .minute = minute, .hour = hour, .dayOfMonth = day, .month = 5, .year = 124});
  }
  std::string RunningLayerClass() {
    engine::Scene* scene = director().runningScene();
    if (!scene || scene->childCount() == 0) return "none";
    return scene->children().front()->className();
  }

 private:
  void StartProcess() {
    ResetGameState();
    ResetEngineHooks();
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{.frameSize = frame_, .seed = 7, .echoLog = false});
    engine_->files().setWritablePath(dir_);
#ifdef QB_DEFAULT_ASSETS_DIR
    engine::installContent(*engine_, {QB_DEFAULT_ASSETS_DIR});
#endif
    engine_->openStoreInWritableDirectory();
    SetClock(10, 9, 0, 0);
    auto bridge = std::make_unique<DesktopBridge>(DesktopBridgeSettings{}, bridgeOut_);
    bridge_ = bridge.get();
    BrixelBridge::SetBackend(std::move(bridge));
    BindEngineServices();
  }
  void EndProcess() {
    ReleaseGameApp();
    BrixelBridge::SetBackend(nullptr);
    bridge_ = nullptr;
    engine_.reset();
    ResetEngineHooks();
    ResetGameState();
  }

  std::string dir_;
  engine::Size frame_ = engine::kDesignSize;
  std::unique_ptr<engine::Engine> engine_;
  DesktopBridge* bridge_ = nullptr;
  std::ostringstream bridgeOut_;
};

}  // namespace game::testing
