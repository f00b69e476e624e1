#pragma once
// The prison chooser running on the real engine, with the screens it opens
// (the title and the level map) replaced by counted stand-ins.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "game/PopupTestScreen.h"
#include "game/app/GameScreens.h"
#include "game/platform/DesktopBridge.h"
#include "game/screens/PrisonSelection.h"
#include "game/shell/ContentPackSettings.h"
#include "game/shell/ScreenRegistry.h"
#include "game/shell/StandInScreens.h"

namespace game::testing {

class PrisonSelectionTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    PackSettings() = {};
    // Our own stand-in for the activity, to see its toasts and events.
    auto activity = std::make_unique<DesktopBridge>(DesktopBridgeSettings{}, activityOut_);
    activity_ = activity.get();
    BrixelBridge::SetBackend(std::move(activity));
    for (const char* screen : {"LevelScreen", "MainScreen"}) {
      auto count = std::make_shared<int>(0);
      openings_[screen] = count;
      ScreenRegistry::Shared().Register(screen, [count, screen] {
        ++*count;
        return CreateStandInScene(screen);
      });
    }
  }
  void TearDown() override {
    for (const auto& [screen, count] : openings_) ScreenRegistry::Shared().Unregister(screen);
    RegisterGameScreens(ScreenRegistry::Shared());
    PopupTest::TearDown();
    PackSettings() = {};
  }

  // Builds the chooser as the game opens it and lets its 0.7 s lock pass.
  PrisonSelection* Open(bool waitForLock = true) {
    if (director().runningScene()) {
      director().replaceScene(PrisonSelection::createScene());
      frames(1);
    } else {
      director().runWithScene(PrisonSelection::createScene());
    }
    chooser_ = dynamic_cast<PrisonSelection*>(Find("PrisonSelection"));
    EXPECT_NE(chooser_, nullptr);
    if (waitForLock) seconds(0.8f);
    return chooser_;
  }
  bool Sent(std::string_view event) {
    for (const auto& sent : activity_->events())
      if (sent == event) return true;
    return false;
  }
  int Toasts() {
    const std::string text = activityOut_.str();
    int count = 0;
    for (auto at = text.find("activity: toast"); at != std::string::npos; at = text.find("activity: toast", at + 1))
      ++count;
    return count;
  }
  int Openings(const std::string& screen) { return *openings_.at(screen); }
  std::string RunningScreen() {
    engine::Scene* scene = director().runningScene();
    return scene && scene->childCount() ? scene->children().front()->name() : "none";
  }
  bool Shown(std::string_view name) {
    engine::Node* node = Find(name);
    return node && node->isVisible();
  }
  void MakePackPresent() { std::filesystem::create_directories(dataDir() + "VKT/Prison2"); }
  // Prison 1's saved stars: `levels` levels with `stars` each.
  void SaveStars(int levels, int stars) {
    for (int level = 1; level <= levels; ++level) Save("Level" + std::to_string(level) + "Star", stars);
  }
  void SaveBool(const std::string& key, bool value) {
    engine().store().setBool(key, value);
    engine().store().flush();
  }

  PrisonSelection* chooser_ = nullptr;
  DesktopBridge* activity_ = nullptr;
  std::ostringstream activityOut_;
  std::map<std::string, std::shared_ptr<int>> openings_;
};

}  // namespace game::testing
