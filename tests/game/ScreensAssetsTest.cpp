// Every screen the game has builds and runs a few seconds without asking for
// an asset the stand-ins lack: each opens in a fresh engine, as the launch
// opens a first scene, and the engine's list of missing assets must stay
// empty.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "game/EngineGameFixture.h"
#include "StandInPack.h"
#include "game/app/DirectPlay.h"
#include "game/app/GameScreens.h"
#include "game/app/GameStart.h"
#include "game/shell/ScreenRegistry.h"

namespace game {
namespace {

using testing::EngineGameTest;

constexpr float kRunSeconds = 5.0f;

std::vector<std::string> GameScreenNames() {
  ScreenRegistry registry;
  RegisterGameScreens(registry);
  return registry.Names();
}

// What the screen before a screen leaves behind, for screens that cannot be
// opened cold: the kitchen plays the level its target popup has set up.
const std::map<std::string, std::function<void()>, std::less<>>& Preparations() {
  static const std::map<std::string, std::function<void()>, std::less<>> table{
      {"PlayArea", [] { kitchen::FillLevelSetup({.level = 5}); }},
      // The second kitchen reads its art from the unpacked pack.
      {"CP_PlayArea",
       [] {
         game::RESPATH_P2 = game::testing::StandInPackFolder();
         game::Prison_No = 2;
         kitchen::FillLevelSetup({.level = 5}, 2);
       }},
  };
  return table;
}

// Screens known to ask for an asset that is missing, each with the reason.
// Their missing names are printed, not failed; take a screen off the list
// as soon as its assets exist.
const std::map<std::string, std::string, std::less<>> kKnownMissing{};

class ScreensAssetsTest : public EngineGameTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void TearDown() override {
    // The prepared entry must not outlive this test.
    if (prepared_) ScreenRegistry::Shared().Unregister(GetParam());
    EngineGameTest::TearDown();
  }

  // Opens the screen through the launch (saved progress and level tables
  // loaded first), with its preparation, if it has one, run just before
  // its build.
  void Open(const std::string& name) {
    if (auto prep = Preparations().find(name); prep != Preparations().end()) {
      ScreenRegistry::Shared().Register(name, [name, fill = prep->second] {
        fill();
        ScreenRegistry plain;
        RegisterGameScreens(plain);
        return plain.Create(name);
      });
      prepared_ = true;
    }
    ASSERT_TRUE(StartGame(engine(), {.firstScene = name}));
  }

  bool prepared_ = false;
};

TEST_P(ScreensAssetsTest, BuildsAndRunsWithoutAMissingAsset) {
  const std::string& name = GetParam();
  Open(name);
  ASSERT_NE(director().runningScene(), nullptr);
  EXPECT_EQ(RunningLayerClass(), name);
  seconds(kRunSeconds);

  std::string missing;
  for (const std::string& asset : engine().missingAssets()) missing += "\n  " + asset;
  if (auto known = kKnownMissing.find(name); known != kKnownMissing.end()) {
    std::cout << name << " still misses (" << known->second << "):" << missing << "\n";
    return;
  }
  EXPECT_TRUE(missing.empty()) << name << " asked for assets the stand-ins lack:" << missing;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreensAssetsTest, ::testing::ValuesIn(GameScreenNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace game
