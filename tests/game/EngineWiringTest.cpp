/*
 * Checks that the game's hooks for saves, clock, random numbers, posted calls and plists lead to
 * the engine that is live when they are called. SetUp binds them before an engine exists, and the
 * tests make their engines afterwards, so a hook has to look the engine up at call time. The hooks
 * are global and are reset after the test.
 */
#include "game/shell/EngineWiring.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/services/Random.h"
#include "game/shell/EngineHooks.h"

namespace game {
namespace {

class EngineWiringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngineHooks();
    BindEngineServices();
  }
  void TearDown() override { ResetEngineHooks(); }
};

TEST_F(EngineWiringTest, SavesClockRandomAndPostsReachTheLiveEngine) {
  engine::Engine engine({.seed = 42, .echoLog = false});
  SaveStore().setInt("Coins", 1234);
  EXPECT_EQ(engine.store().getInt("Coins"), 1234);

  engine.clock().set({.second = 5, .minute = 6, .hour = 7, .dayOfMonth = 8, .month = 9, .year = 124});
  const LocalTime now = LocalNow();
  EXPECT_EQ(now.second, 5);
  EXPECT_EQ(now.hour, 7);
  EXPECT_EQ(now.dayOfMonth, 8);
  EXPECT_EQ(now.month, 9);
  EXPECT_EQ(now.yearsSince1900, 124);

  engine::Random same(42);
  // Equal numbers from a second generator with the same seed show that RandomInt draws from the
  // engine's own, and that nothing drew from it earlier.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(RandomInt(1, 16), same.uniformInt(1, 16));

  bool ran = false;
  PostToMainThread([&ran] { ran = true; });
  EXPECT_FALSE(ran);
  engine.director().step(1.0f / 60.0f);
  EXPECT_TRUE(ran);
}

TEST_F(EngineWiringTest, PlistsAreReadThroughTheEnginesFiles) {
  engine::Engine engine({.echoLog = false});
  const std::string dir = ::testing::TempDir();
  engine.files().setWritablePath(dir);
  engine.files().setSearchPaths({dir});
  const engine::PlistValue table(engine::PlistValue::Dict{{"Play", engine::PlistValue("Play")}});
  ASSERT_TRUE(engine.files().writePlist(table, "wiring-test.plist"));
  EXPECT_EQ(LoadPlist("wiring-test.plist"), table);
  EXPECT_FALSE(LoadPlist("missing.plist").isDict());
}

TEST_F(EngineWiringTest, AnEngineMadeLaterIsReachedWithoutBindingAgain) {
  { engine::Engine first({.echoLog = false}); }
  // The first engine is already destroyed here, so a hook that had kept it would dangle.
  engine::Engine second({.echoLog = false});
  SaveStore().setBool("isFirst", true);
  EXPECT_TRUE(second.store().getBool("isFirst"));
}

}  // namespace
}  // namespace game
