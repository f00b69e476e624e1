#pragma once
// The level map running on the real engine over a save written as a new
// install would write it (then changed key by key), with helpers to read
// its nodes and to see which screen the game moved on to.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/LevelPopupFixture.h"
#include "game/screens/LevelScreen.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/SavedKeys.h"
#include "game/shell/SavedProgress.h"
#include "game/shell/ValueRanges.h"

namespace game::testing {

class LevelScreenTest : public LevelPopupTest {
 protected:
  void SetUp() override {
    LevelPopupTest::SetUp();
    FirstRunDefaults(engine().store(), LocalNow());
  }

  // Levels 1..count of the prison open, the rest locked.
  void Unlock(int count, int prison = 1) {
    for (int level = 1; level <= kLevelCount; ++level)
      engine().store().setBool(keys::PrisonLevelUnlocked(prison, level), level <= count);
    engine().store().flush();
  }
  void SaveBool(std::string_view key, bool value) {
    engine().store().setBool(key, value);
    engine().store().flush();
  }

  // Runs a new map and lets its first frame pass.
  LevelScreen* OpenMap() {
    engine::Scene* scene = LevelScreen::createScene();
    director().runWithScene(scene);
    frames(1);
    map_ = dynamic_cast<LevelScreen*>(scene->children().front().get());
    return map_;
  }

  // The node name of the running scene's screen layer ("LevelScreen",
  // "PrisonSelection", ...).
  std::string RunningScreen() {
    engine::Scene* scene = director().runningScene();
    return scene && scene->childCount() > 0 ? scene->children().front()->name() : "none";
  }

  bool Sent(std::string_view event) {
    const auto& events = bridge().events();
    return std::find(events.begin(), events.end(), event) != events.end();
  }

  bool Visible(std::string_view name) {
    engine::Node* node = Find(name);
    return node && node->isVisible();
  }
  int OpacityOf(std::string_view name) { return Find(name) ? Find(name)->opacity() : -1; }
  engine::Vec2 PositionOf(std::string_view name) {
    engine::Node* node = Find(name);
    return node ? node->position() : engine::Vec2{-1, -1};
  }
  std::string PictureOf(std::string_view name) {
    auto* sprite = dynamic_cast<engine::Sprite*>(Find(name));
    return sprite ? sprite->pictureName() : "<no sprite " + std::string(name) + ">";
  }
  void Back() { engine().input().keyReleased(engine::KeyCode::Back); }

  LevelScreen* map_ = nullptr;
};

}  // namespace game::testing
