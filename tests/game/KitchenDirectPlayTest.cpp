// Opening the kitchen straight from a host: the level setup drawn as the
// target popup draws it, and the registered screen that builds the
// kitchen with it, also through the game's launch.
#include "KitchenFixture.h"
#include "game/app/DirectPlay.h"
#include "game/app/GameStart.h"
#include "hostlib/KitchenOptions.h"

using namespace kitchen;
using namespace kitchen::scenario;

namespace {

class KitchenDirectPlay : public KitchenTest {
 protected:
  // Every one of the 14 flags is written, so flags left by a first launch are cleared too. With a
  // single dish unlocked the random draw has one candidate, and the test can name its result.
  void UnlockOnly(int dish) {
    for (int d = 1; d <= 14; ++d) engine().store().setBool(game::keys::FoodUnlocked(d), d == dish);
  }
};

}  // namespace

TEST_F(KitchenDirectPlay, ADishLevelDrawsItsAmountTimeAndAnUnlockedDish) {
  UnlockOnly(6);
  // No scene is opened here: the setup only fills globals. Boosts 2 and 4 turn on entries 2 and 4
  // of the five-entry row, and entry 0 belongs to no boost.
  FillLevelSetup({.level = 5, .boosts = {2, 4}});
  EXPECT_EQ(game::Prison_No, 1);
  EXPECT_EQ(game::LEVEL_NO, 5);
  EXPECT_EQ(game::ISBOOSTACTIVE, (game::Row<bool, 5>{false, false, true, false, true}));
  // The time and the amount are drawn at random, so only their bounds can be checked.
  EXPECT_GE(game::LPTIME, 70);
  EXPECT_LE(game::LPTIME, 100);
  EXPECT_GE(game::TARGETVALUE[5][3], 2);
  EXPECT_LE(game::TARGETVALUE[5][3], 3);
  EXPECT_EQ(game::RECIPETYPE3, 6);
}

TEST_F(KitchenDirectPlay, ACoinsAndDustbinLevelHasNoDish) {
  // Leftovers of an earlier level. A setup that only wrote what it needs would keep dish 4 and
  // boost 1 switched on, so both must come back cleared.
  game::RECIPETYPE3 = 4;
  game::ISBOOSTACTIVE[1] = true;
  FillLevelSetup({.level = 24});
  EXPECT_GE(game::TARGETVALUE[24][1], 230);
  EXPECT_LE(game::TARGETVALUE[24][1], 260);
  EXPECT_EQ(game::TARGETVALUE[24][4], 0);
  EXPECT_EQ(game::RECIPETYPE3, 0);
  EXPECT_FALSE(game::ISBOOSTACTIVE[1]);
  EXPECT_GE(game::LPTIME, 330);
  EXPECT_LE(game::LPTIME, 350);
}

TEST_F(KitchenDirectPlay, TheRegisteredScreenBuildsTheKitchenForThePlay) {
  // Two of boost 3 are owned and opening the kitchen spends one, which leaves 1. The use is
  // counted under key 4 although the boost is number 3.
  engine().store().setInt(game::keys::BoostItemPurchase(3), 2);
  game::ScreenRegistry registry;
  RegisterKitchenScreens(registry, {.level = 12, .boosts = {3}});
  director().runWithScene(registry.Create("PlayArea"));
  EXPECT_EQ(RunningLayerClass(), "PlayArea");
  EXPECT_EQ(game::LEVEL_NO, 12);
  EXPECT_EQ(engine().store().getInt(game::keys::BoostItemPurchase(3)), 1);
  EXPECT_EQ(engine().store().getInt(game::keys::BoostUsed(4)), 1);
}

// Left and reached again through the level map, the kitchen plays what the
// map's popups set up, not the host's level.
TEST_F(KitchenDirectPlay, OnlyTheFirstKitchenOpenedPlaysTheHostsSetup) {
  game::ScreenRegistry registry;
  RegisterKitchenScreens(registry, {.level = 12});
  director().runWithScene(registry.Create("PlayArea"));
  ASSERT_EQ(game::LEVEL_NO, 12);

  // Level 3 and 45 s differ from the host's level 12, so a setup applied a second time would
  // overwrite them and show up here. The second screen name shares the same one-time setup.
  game::LEVEL_NO = 3;  // as the target popup of level 3 leaves it
  game::LPTIME = 45;
  director().replaceScene(registry.Create("PlayArea"));
  EXPECT_EQ(game::LEVEL_NO, 3);
  EXPECT_EQ(game::LPTIME, 45);
  director().replaceScene(registry.Create("CP_PlayArea"));
  EXPECT_EQ(game::LEVEL_NO, 3);
}

TEST_F(KitchenDirectPlay, TheGameLaunchesIntoTheKitchen) {
  // The launch finds its first scene by name in the shared registry, so registration comes first.
  // That registry outlives the test, hence both names are removed at the end.
  RegisterKitchenScreens(game::ScreenRegistry::Shared(), {.level = 3});
  ASSERT_TRUE(game::StartGame(engine(), {.firstScene = "PlayArea"}));
  EXPECT_EQ(RunningLayerClass(), "PlayArea");
  EXPECT_GE(game::LPTIME, 42);
  EXPECT_LE(game::LPTIME, 50);
  // A first launch unlocks only the tea.
  EXPECT_TRUE(game::ISFOODUNLOCKED[14]);
  EXPECT_FALSE(game::ISFOODUNLOCKED[2]);
  game::StopGame();
  game::ScreenRegistry::Shared().Unregister("PlayArea");
  game::ScreenRegistry::Shared().Unregister("CP_PlayArea");
}

struct OptionCase {
  std::vector<const char*> args;
  sim::OptionTaken taken;
  // For refused or foreign options, level 1 and no boosts are the defaults of DirectPlay, which
  // must stay untouched.
  int level;
  std::vector<int> boosts;
};

TEST(KitchenHostOptions, LevelAndRepeatedBoostsInTheirRanges) {
  // Levels 0 and 51 lie just outside the range, 2.5 is not whole and 1e30 fits no int. An option
  // that is not the kitchen's gives No, not Bad.
  const OptionCase cases[] = {
      {{"--level", "12"}, sim::OptionTaken::Yes, 12, {}},
      {{"--boost", "2"}, sim::OptionTaken::Yes, 1, {2}},
      {{"--level", "0"}, sim::OptionTaken::Bad, 1, {}},
      {{"--level", "51"}, sim::OptionTaken::Bad, 1, {}},
      {{"--level", "2.5"}, sim::OptionTaken::Bad, 1, {}},
      {{"--level", "1e30"}, sim::OptionTaken::Bad, 1, {}},
      {{"--level"}, sim::OptionTaken::Bad, 1, {}},
      {{"--boost", "5"}, sim::OptionTaken::Bad, 1, {}},
      {{"--scene", "PlayArea"}, sim::OptionTaken::No, 1, {}},
  };
  for (const OptionCase& c : cases) {
    std::vector<const char*> argv{"quillbarrow"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    DirectPlay play;
    std::string why;
    // Entry 0 is the program's name, so parsing starts at 1.
    int i = 1;
    EXPECT_EQ(sim::parseKitchenOption(static_cast<int>(argv.size()), argv.data(), i, play, why), c.taken) << c.args[0];
    EXPECT_EQ(play.level, c.level) << c.args[0];
    EXPECT_EQ(play.boosts, c.boosts) << c.args[0];
    // A reason is written for Bad alone; Yes and No leave it empty.
    EXPECT_EQ(why.empty(), c.taken != sim::OptionTaken::Bad) << c.args[0];
  }
  // Boosts add up over repeated options.
  const char* argv[] = {"quillbarrow", "--boost", "2", "--boost", "4"};
  DirectPlay play;
  std::string why;
  // The parser moves i on to the option's value and the loop steps past it: 1 to 2, then 3 to 4.
  // Otherwise "2" would be parsed as an option and the assertion would fail.
  for (int i = 1; i < 5; ++i) ASSERT_EQ(sim::parseKitchenOption(5, argv, i, play, why), sim::OptionTaken::Yes);
  EXPECT_EQ(play.boosts, (std::vector<int>{2, 4}));
}
