#pragma once
// The overlay in a running scene on the real engine: a screen layer in the
// frame of the given screen class (the wide layout's 0.8 squeeze included,
// so taps go through the same transforms as in the game) holding a
// PopupManager, with helpers to tap named nodes and read what was saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/SqliteStore.h"
#include "game/EngineGameFixture.h"
#include "game/shell/PopupManager.h"

namespace game::testing {

class HostScreen : public ScreenLayer {
 public:
  static HostScreen* Make(std::string_view screenClass) {
    auto* layer = engine::make<HostScreen>();
    layer->setName(screenClass);
    EXPECT_TRUE(layer->BuildScreenFrame(screenClass));
    return layer;
  }
  int touches = 0;

 protected:
  bool onTouchBegan(const engine::Touch&) override {
    ++touches;
    return true;
  }
};

class PopupTest : public EngineGameTest {
 protected:
  void SetUp() override {
    EngineGameTest::SetUp();
    iPhone5 = true;
    Device_Resosultion_Height = 768;
  }

  // Runs a scene holding a screen of the class with an overlay at `depth`.
  PopupManager* ShowOverlay(std::string_view screenClass = "PlayArea", int depth = 100) {
    engine::Scene* scene = engine::Scene::create();
    screen_ = HostScreen::Make(screenClass);
    scene->addChild(screen_);
    director().runWithScene(scene);
    overlay_ = PopupManager::create();
    screen_->addChild(overlay_, depth);
    return overlay_;
  }

  engine::Node* Find(std::string_view name) {
    engine::Scene* scene = director().runningScene();
    return scene ? scene->findByName(name) : nullptr;
  }
  // Taps the centre of the named node's box, as the headless host does.
  void TapNode(std::string_view name) {
    engine::Node* node = Find(name);
    ASSERT_NE(node, nullptr) << name;
    const engine::Rect box = node->worldBoundingBox();
    tap({box.midX(), box.midY()});
  }

  void Save(std::string_view key, int value) {
    engine().store().setInt(key, value);
    engine().store().flush();
  }
  int Saved(std::string_view key) { return engine().store().getInt(key); }
  bool SavedBool(std::string_view key) { return engine().store().getBool(key); }
  // What a fresh process would read: only values already flushed to disk.
  int OnDisk(std::string_view key) {
    engine::SqliteStore disk(dataDir(), engine().log());
    return disk.getInt(key);
  }

  int Played(std::string_view file) {
    int count = 0;
    for (const auto& played : audio().filesPlayed(engine::AudioRecorder::Kind::PlayEffect)) count += played == file;
    return count;
  }

  HostScreen* screen_ = nullptr;
  PopupManager* overlay_ = nullptr;
};

}  // namespace game::testing
