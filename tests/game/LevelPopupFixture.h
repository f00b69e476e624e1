#pragma once
// The overlay on a level map stand-in with the level design tables filled,
// the level popup opened as the level map opens it, and screens registered
// for one test only (a stand-in kitchen that records when it is built).
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/content/Label.h"
#include "game/PopupTestScreen.h"
#include "game/shell/LevelDesignTables.h"
#include "game/shell/ScreenRegistry.h"

namespace game::testing {

// A registration that lasts as long as this object.
class ScopedScreen {
 public:
  ScopedScreen(std::string name, SceneFactory factory) : name_(std::move(name)) {
    ScreenRegistry::Shared().Register(name_, std::move(factory));
  }
  ~ScopedScreen() { ScreenRegistry::Shared().Unregister(name_); }
  ScopedScreen(const ScopedScreen&) = delete;
  ScopedScreen& operator=(const ScopedScreen&) = delete;

 private:
  std::string name_;
};

class LevelPopupTest : public PopupTest {
 protected:
  // The level popup's entrance: the video button arrives 1.5 s after it opens.
  static constexpr float kEntranceSeconds = 1.6f;

  void SetUp() override {
    PopupTest::SetUp();
    FillLevelDesignTables();
  }

  // As the level map does on a tap on the level; waits out the entrance.
  PopupManager* OpenLevelPopup(int level) {
    PopupManager* overlay = ShowOverlay("LevelScreen", 5);
    overlay->SET_TOPBAR();
    LEVEL_NO = level;
    ISBOOSTACTIVE = {};
    overlay->ShowLevelPopup(level);
    seconds(kEntranceSeconds);
    return overlay;
  }

  // A kitchen stand-in under `name` that counts the frames until it is built.
  ScopedScreen RecordKitchen(const char* name = "PlayArea") {
    return ScopedScreen(name, [this, name] {
      kitchenBuiltAtFrame_ = director().frameCount();
      ++kitchensBuilt_;
      engine::Scene* scene = engine::Scene::create();
      scene->addChild(HostScreen::Make(name));
      return scene;
    });
  }

  std::string Text(std::string_view label) {
    auto* node = dynamic_cast<engine::Label*>(Find(label));
    return node ? node->string() : "<no label " + std::string(label) + ">";
  }

  std::uint64_t kitchenBuiltAtFrame_ = 0;
  int kitchensBuilt_ = 0;
};

}  // namespace game::testing
