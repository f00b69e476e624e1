#pragma once
// A menu screen running alone on the real engine, on virtual time, with the
// overlay's helpers (tap a named node, read the store, sounds played) and
// a way to fix what the shared random engine answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/PopupTestScreen.h"
#include "game/shell/EngineHooks.h"

namespace game::testing {

class MenuScreenTest : public PopupTest {
 protected:
  // Runs the screen's scene and lets it enter.
  template <class Screen>
  Screen* Open() {
    director().runWithScene(Screen::createScene());
    frames(1);
    engine::Scene* scene = director().runningScene();
    return scene && scene->childCount() ? dynamic_cast<Screen*>(scene->children().front().get()) : nullptr;
  }
  // Every draw from the shared random engine answers `pick`, kept inside
  // the range asked for.
  static void FixDraws(int pick) {
    BindRandomInt([pick](int low, int high) { return std::clamp(pick, low, high); });
  }
  std::string RunningScreen() {
    engine::Scene* scene = director().runningScene();
    return scene && scene->childCount() ? scene->children().front()->name() : "none";
  }
  void SaveBool(std::string_view key, bool value) {
    engine().store().setBool(key, value);
    engine().store().flush();
  }
};

}  // namespace game::testing
