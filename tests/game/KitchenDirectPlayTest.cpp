// Opening the kitchen straight from a host: the level setup drawn as the
// target popup draws it, and the registered screen that builds the
// kitchen with it, also through the game's launch.
#include "KitchenFixture.h"
#include "game/kitchen/scene/DirectPlay.h"
#include "game/shell/GameStart.h"

using namespace kitchen;
using namespace kitchen::scenario;

namespace {

class KitchenDirectPlay : public KitchenTest {
 protected:
  void UnlockOnly(int dish) {
    for (int d = 1; d <= 14; ++d) engine().store().setBool(game::keys::FoodUnlocked(d), d == dish);
  }
};

}  // namespace

TEST_F(KitchenDirectPlay, ADishLevelDrawsItsAmountTimeAndAnUnlockedDish) {
  UnlockOnly(6);
  FillLevelSetup({.level = 5, .boosts = {2, 4}});
  EXPECT_EQ(game::Prison_No, 1);
  EXPECT_EQ(game::LEVEL_NO, 5);
  EXPECT_EQ(game::ISBOOSTACTIVE, (game::Row<bool, 5>{false, false, true, false, true}));
  EXPECT_GE(game::LPTIME, 70);
  EXPECT_LE(game::LPTIME, 100);
  EXPECT_GE(game::TARGETVALUE[5][3], 2);
  EXPECT_LE(game::TARGETVALUE[5][3], 3);
  EXPECT_EQ(game::RECIPETYPE3, 6);
}

TEST_F(KitchenDirectPlay, ACoinsAndDustbinLevelHasNoDish) {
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
  engine().store().setInt(game::keys::BoostItemPurchase(3), 2);
  game::ScreenRegistry registry;
  RegisterKitchenScreens(registry, {.level = 12, .boosts = {3}});
  director().runWithScene(registry.Create("PlayArea"));
  EXPECT_EQ(RunningLayerClass(), "PlayArea");
  EXPECT_EQ(game::LEVEL_NO, 12);
  EXPECT_EQ(engine().store().getInt(game::keys::BoostItemPurchase(3)), 1);
  EXPECT_EQ(engine().store().getInt(game::keys::BoostUsed(4)), 1);
}

TEST_F(KitchenDirectPlay, TheGameLaunchesIntoTheKitchen) {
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
}
