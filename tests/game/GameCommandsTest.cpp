// The game's commands in the headless host, run in-process.
#include "sim/GameCommands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "game/platform/BrixelBridge.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/GameState.h"
#include "sim/Host.h"
#include "sim/SimMain.h"

namespace game {
namespace {

// The commands work on process-wide game state and engine hooks, so both are reset before and
// after a test. Without this a launch or a stored flag from one test would show up in the next.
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
    // The host lives only as long as this call, while the output goes to a member. A test that
    // calls Run twice gets a new host each time but searches the text of both runs.
    sim::Host host(options, out);
    sim::addGameCommands(host);
    // Runs after the game's commands are in place and before the script is read, so a test can
    // register its own command and name it in the script.
    extra(host);
    std::istringstream in(script);
    return host.run(in);
  }

  std::ostringstream out;
  // Does nothing by default, because Run calls it unconditionally and an empty std::function would
  // throw.
  std::function<void(sim::Host&)> extra = [](sim::Host&) {};
};

// The script has no launch line; the first expect has to bring the game up before it can compare
// anything.
TEST_F(GameCommandsTest, TheFirstCommandLaunchesTheGame) {
  EXPECT_EQ(Run("expect scene Story\nexpect store isFirst true\n"), 0) << out.str();
}

// isFirst being true shows that the normal launch ran as well, and that the option did not replace
// it.
TEST_F(GameCommandsTest, TheSceneOptionOpensTheDemoAfterTheLaunch) {
  EXPECT_EQ(Run("expect scene DemoLayer\nexpect store isFirst true\n", {.scene = "Demo"}), 0) << out.str();
}

// The second launch is a failed command, which gives status 1. Status 2 is for lines that cannot
// be accepted as written.
TEST_F(GameCommandsTest, OneLaunchPerProcess) {
  EXPECT_EQ(Run("app launch\napp launch\n"), 1);
  EXPECT_NE(out.str().find("one launch per process"), std::string::npos);
}

// None of the set-up lines may trigger the implicit launch, or the later app launch would be the
// second one and fail. The launch then works from the seeded values: the stored 7 days become 8.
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
  // This is a new host and LevelScreen was not sent in either run, so the expectation fails with
  // status 1.
  EXPECT_EQ(Run("expect event LevelScreen\n"), 1);
}

TEST_F(GameCommandsTest, NetworkAndBannerAreTheActivitysAnswers) {
  // Both start with values that differ from the expected answers, so the checks below cannot pass
  // if ask never runs.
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
  // A word the command does not know is a bad line, status 2, unlike an expectation that does not
  // hold.
  EXPECT_EQ(Run("net sideways\n"), 2);
}

// Numbers a command cannot take stop the run as a bad line that names the
// line, the value and the range (found by trying the host from outside).
TEST_F(GameCommandsTest, NumbersOutsideTheirCommandsRangeAreBadLines) {
  // says needs to be only a part of the output, so most cases leave out the line number or the
  // range.
  struct Case {
    const char* script;
    const char* says;
  };
  // The ranges belong to the commands, not to one shared parser. The store takes -2147483648,
  // while overlay currency stops one short of it. The overlay cases launch and add the overlay
  // first, so their bad line is the fourth.
  const Case cases[] = {
      {"store set Coins 1e10\n", "line 1: store values are true, false or integers: 1e10 is not a whole number in "
                                 "-2147483648..2147483647"},
      {"store set Coins 2147483648\n", "2147483648 is not a whole number in -2147483648..2147483647"},
      {"store set Coins nan\n", "nan is not a whole number"},
      {"store set Coins inf\n", "inf is not a whole number"},
      {"app launch\nexpect store Coins 1.5\n", "line 2: store values are true, false or integers: 1.5 is not"},
      {"banner 1e10\n", "banner takes a height in pixels: 1e10 is not a whole number"},
      {"clock advance 1e30\n", "1e30 is not a whole number in -3200000000..3200000000"},
      {"wait 1e12\n", "wait takes seconds: 1e12 is not a number in 0..86400"},
      {"wait inf\n", "inf is not a number in 0..86400"},
      {"wait nan\n", "nan is not a number in 0..86400"},
      {"frames inf\n", "frames takes a count: inf is not a whole number in 0..5184000"},
      {"tap nan 10\n", "tap takes design coordinates: nan is not a number"},
      {"app launch\nframes 1\noverlay add\noverlay currency coins -2147483648\n",
       "line 4: overlay currency takes a whole amount: -2147483648 is not a whole number in -2147483647..2147483647"},
      {"app launch\nframes 1\noverlay add\noverlay level-popup 51\n", "51 is not a whole number in 1..50"},
  };
  for (const Case& c : cases) {
    // Empties the text of the previous case, so that an earlier message cannot satisfy this
    // search.
    out.str("");
    EXPECT_EQ(Run(c.script), 2) << c.script << out.str();
    EXPECT_NE(out.str().find(c.says), std::string::npos) << c.script << out.str();
  }
}

TEST(SimOptions, BadNumbersAndAScriptThatIsNoFileEndTheRunWithStatusTwo) {
  // A folder that exists, so the refusal is about its not being a file and not about a missing
  // path.
  const std::string folder = std::filesystem::temp_directory_path().string();
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{"--seed", "1e30"}, "--seed: 1e30 is not a whole number in 0..4294967295"},
      {{"--seed", "-1"}, "--seed: -1 is not"},
      {{"--frame-size", "nanxnan"}, "--frame-size takes WxH"},
      {{"--frame-size", "1024x0"}, "--frame-size takes WxH"},
      {{"--level", "inf"}, "--level takes a level 1..50: inf is not"},
      {{"--script", folder}, "is not a script file"},
  };
  for (const Case& c : cases) {
    // Holds bare pointers into the strings of c.args. The loops go by reference for that reason; a
    // copied string would be gone before simMain reads it.
    std::vector<const char*> argv{"quillbarrow-sim"};
    for (const std::string& arg : c.args) argv.push_back(arg.c_str());
    std::ostringstream out;
    // The script input is empty, so status 2 can come only from the options.
    std::istringstream in("");
    EXPECT_EQ(sim::simMain(int(argv.size()), const_cast<char**>(argv.data()), out, in), 2) << c.args[0];
    EXPECT_NE(out.str().find(c.says), std::string::npos) << out.str();
  }
}

// LanNo starts at 1, so the second line holds and the third fails with status 1. A name that does
// not exist is a bad line instead, status 2.
TEST_F(GameCommandsTest, StateNamesAreChecked) {
  EXPECT_EQ(Run("print state LvlStar[1]\nexpect state LanNo 1\nexpect state LanNo 2\n"), 1);
  EXPECT_NE(out.str().find("state LvlStar[1] = 0\n"), std::string::npos);
  EXPECT_EQ(Run("print state NoSuchState\n"), 2);
}

// Run has destroyed its host by the time it returns, so the bridge must have been detached by
// then.
TEST_F(GameCommandsTest, TheHostLeavesNoBridgeBehind) {
  Run("app launch\n");
  EXPECT_EQ(BrixelBridge::Backend(), nullptr);
}

}  // namespace
}  // namespace game
