// Opening the second kitchen straight from a host: the level setup drawn
// for the second prison, the art folder given on the command line, and the
// registered screen that builds the kitchen with them.
#include "SecondKitchenFixture.h"
#include "game/app/DirectPlay.h"
#include "hostlib/KitchenOptions.h"

namespace kitchen::scenario {
namespace {

class SecondKitchenDirectPlay : public SecondKitchenTest {};

TEST_F(SecondKitchenDirectPlay, ADishLevelOfTheSecondPrisonNamesOneOfItsUnlockedDishes) {
  int level = 0;
  // Stops at the first level from 1 to 50 with target kind 3 switched on; level stays 0 if there
  // is none, which the assertion below catches.
  for (int l = 1; l <= 50 && level == 0; ++l) level = game::ISTARGETON[l][3] ? l : 0;
  ASSERT_GT(level, 0);
  // Only dish 7 is unlocked, so the dish drawn for the target has a single valid answer and the
  // check on RECIPETYPE3 can be exact.
  for (int dish = 1; dish <= 10; ++dish) engine().store().setBool(game::keys::AllFoodUnlocked(2, dish), dish == 7);
  FillLevelSetup({.level = level}, 2);
  EXPECT_EQ(game::Prison_No, 2);
  EXPECT_EQ(game::LEVEL_NO, level);
  EXPECT_EQ(game::RECIPETYPE3, 7);
  EXPECT_GT(game::TARGETVALUE[level][3], 0);
}

TEST_F(SecondKitchenDirectPlay, TheRegisteredScreenReadsItsArtFromTheGivenFolder) {
  for (int dish = 1; dish <= 10; ++dish) engine().store().setBool(game::keys::AllFoodUnlocked(2, dish), true);
  // The path is a global that an earlier test may have set correctly, so it starts out wrong here;
  // the final match then proves that the given folder was applied.
  game::RESPATH_P2 = "/nowhere/VKT/Prison2/";
  std::string folder = PackFolder();
  // The expected path below still ends with the separator, so the kitchen's registration or build
  // has to put it back.
  folder.pop_back();  // given without its last separator
  game::ScreenRegistry registry;
  RegisterKitchenScreens(registry, {.level = 30, .boosts = {1}, .packFolder = folder});
  director().runWithScene(registry.Create("CP_PlayArea"));
  ASSERT_NE(director().runningScene()->getChildByName("CP_PlayArea"), nullptr);
  EXPECT_EQ(game::RESPATH_P2, PackFolder());
  EXPECT_EQ(game::LEVEL_NO, 30);
  EXPECT_TRUE(game::ISBOOSTACTIVE[1]);
  EXPECT_EQ(engine().missingAssets(), std::vector<std::string>{});
}

TEST(SecondKitchenHostOptions, PackTakesAFolderAndMakesItAbsolute) {
  struct Case {
    std::vector<const char*> args;
    sim::OptionTaken taken;
    bool absolute;
  };
  // A relative folder must come out absolute and an absolute one stays so; a missing value and an
  // empty one are both rejected.
  const Case cases[] = {{{"--pack", "pack/Prison2"}, sim::OptionTaken::Yes, true},
                        {{"--pack", "/tmp/Prison2"}, sim::OptionTaken::Yes, true},
                        {{"--pack"}, sim::OptionTaken::Bad, false},
                        {{"--pack", ""}, sim::OptionTaken::Bad, false}};
  for (const Case& c : cases) {
    std::vector<const char*> argv = {"quillbarrow-sim"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    kitchen::DirectPlay play;
    std::string why;
    // Index 0 holds the program name, so parsing starts at the option itself.
    int i = 1;
    EXPECT_EQ(sim::parseKitchenOption(static_cast<int>(argv.size()), argv.data(), i, play, why), c.taken);
    // For rejected input this holds if the folder is left empty or is not absolute.
    EXPECT_EQ(!play.packFolder.empty() && play.packFolder.front() == '/', c.absolute);
    if (c.taken == sim::OptionTaken::Bad) {
      EXPECT_FALSE(why.empty());
    }
  }
}

}  // namespace
}  // namespace kitchen::scenario
