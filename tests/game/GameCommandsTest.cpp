// The game's commands in the headless host, run in-process.
#include "sim/GameCommands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "game/platform/BrixelBridge.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/GameState.h"
#include "sim/Host.h"

namespace game {
namespace {

class GameCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    ResetEngineHooks();
  }
  void TearDown() override {
    ResetEngineHooks();
    ResetGameState();
  }
  // Runs the script in a new host; answers its exit status.
  int Run(const std::string& script, sim::HostOptions options = {}) {
    sim::Host host(options, out);
    sim::addGameCommands(host);
    extra(host);
    std::istringstream in(script);
    return host.run(in);
  }

  std::ostringstream out;
  std::function<void(sim::Host&)> extra = [](sim::Host&) {};
};

TEST_F(GameCommandsTest, TheFirstCommandLaunchesTheGame) {
  EXPECT_EQ(Run("expect scene Story\nexpect store isFirst true\n"), 0) << out.str();
}

TEST_F(GameCommandsTest, TheSceneOptionOpensTheDemoAfterTheLaunch) {
  EXPECT_EQ(Run("expect scene DemoLayer\nexpect store isFirst true\n", {.scene = "Demo"}), 0) << out.str();
}

TEST_F(GameCommandsTest, OneLaunchPerProcess) {
  EXPECT_EQ(Run("app launch\napp launch\n"), 1);
  EXPECT_NE(out.str().find("one launch per process"), std::string::npos);
}

TEST_F(GameCommandsTest, StoreAndClockSetUpComeBeforeAnExplicitLaunch) {
  EXPECT_EQ(Run("store set isFirst true\nstore set isFirst2 true\nstore set StoryFlag true\n"
                "store set DAYCHECKNO 3\nstore set TOTALDAYSPLAYED 7\nclock set 2024-06-04 10:00:00\n"
                "app launch\nexpect scene LoadingScreen\nexpect state TOTALDAYSPLAYED 8\n"),
            0)
      << out.str();
}

TEST_F(GameCommandsTest, EventsSentThroughTheBridgeCanBeExpected) {
  extra = [](sim::Host& host) {
    host.runner().add("send", {"send NAME", 1, 1, false, [](const sim::Args& a) {
      BrixelBridge::firebase_event(a[0]);
      return sim::CommandResult::ok();
    }});
  };
  EXPECT_EQ(Run("send MainScreen\nprint events\nexpect event MainScreen\n"), 0) << out.str();
  EXPECT_NE(out.str().find("event MainScreen\n"), std::string::npos);
  EXPECT_EQ(Run("expect event LevelScreen\n"), 1);
}

TEST_F(GameCommandsTest, NetworkAndBannerAreTheActivitysAnswers) {
  bool connected = true;
  int banner = 0;
  extra = [&](sim::Host& host) {
    host.runner().add("ask", {"ask", 0, 0, false, [&](const sim::Args&) {
      connected = BrixelBridge::CheckConnection();
      banner = BrixelBridge::Get_Banner_Height();
      return sim::CommandResult::ok();
    }});
  };
  EXPECT_EQ(Run("net off\nbanner 90\nask\n"), 0) << out.str();
  EXPECT_FALSE(connected);
  EXPECT_EQ(banner, 90);
  EXPECT_EQ(Run("net sideways\n"), 2);
}

TEST_F(GameCommandsTest, StateNamesAreChecked) {
  EXPECT_EQ(Run("print state LvlStar[1]\nexpect state LanNo 1\nexpect state LanNo 2\n"), 1);
  EXPECT_NE(out.str().find("state LvlStar[1] = 0\n"), std::string::npos);
  EXPECT_EQ(Run("print state NoSuchState\n"), 2);
}

TEST_F(GameCommandsTest, TheHostLeavesNoBridgeBehind) {
  Run("app launch\n");
  EXPECT_EQ(BrixelBridge::Backend(), nullptr);
}

}  // namespace
}  // namespace game
