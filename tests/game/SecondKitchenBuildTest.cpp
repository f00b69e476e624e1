// The second kitchen's build: its art from the pack, the heads-up display
// as it starts, the boosts it consumes, the target rows, the locked dishes
// and tools, and what the guided first cooking leaves out.
#include "SecondKitchenFixture.h"
#include "engine/content/ProgressBar.h"
#include "game/app/GameScreens.h"
#include "game/shell/ScreenRegistry.h"

namespace kitchen::scenario {
namespace {

class SecondKitchenBuild : public SecondKitchenTest {
 protected:
  // The first level whose number of enabled target kinds is `count`.
  static int LevelWithTargets(int count) {
    for (int level = 1; level <= 50; ++level) {
      int on = 0;
      for (int kind = 1; kind <= 5; ++kind) on += game::ISTARGETON[level][kind] ? 1 : 0;
      if (on == count) return level;
    }
    return 0;
  }
};

TEST_F(SecondKitchenBuild, OpensByNameWithEveryPictureFromThePack) {
  game::RESPATH_P2 = PackFolder();
  for (int dish = 1; dish <= 10; ++dish) engine().store().setBool(game::keys::AllFoodUnlocked(2, dish), true);
  game::LEVEL_NO = 12;
  game::LPTIME = 95;
  game::ScreenRegistry registry;
  game::RegisterGameScreens(registry);
  director().runWithScene(registry.CreateOrStandIn("CP_PlayArea"));
  auto* layer = dynamic_cast<CP_PlayArea*>(director().runningScene()->getChildByName("CP_PlayArea"));
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(engine().missingAssets(), std::vector<std::string>{});
  EXPECT_EQ(Picture("Backdrop1"), PackFolder() + "27_8_19_VKT_CP_BG1.png");
  EXPECT_EQ(Picture("TapTick_1"), "25_6_19_VKT_PA_RightTck.png");  // shipped, not from the pack

  // The display starts empty: clock at 00:00 until its first tick, no
  // star, full patience, the pointer and the pause overlay parked.
  EXPECT_EQ(Text("ClockLabel"), "00:00");
  EXPECT_EQ(dynamic_cast<engine::ProgressBar*>(N("StarBar"))->percentage(), 0.0f);
  EXPECT_EQ(Picture("StarIcon"), "25_6_19_VKT_PA_StarPS1.png");
  EXPECT_EQ(dynamic_cast<engine::ProgressBar*>(N("PatienceBar_5"))->percentage(), 100.0f);
  EXPECT_EQ(N("HintHand")->position(), game::ParkPosition);
  EXPECT_EQ(N("PauseLayer")->position(), game::ParkPosition);
  EXPECT_EQ(N("NextBtn")->position(), game::ParkPosition);
  EXPECT_EQ(layer->GirlPos, (engine::Vec2{0, 20}));
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(N("UnitNode_" + std::to_string(k))->tag(), 0) << k;
  EXPECT_FALSE(N("UnitNode_9")->isVisible());  // the soup bowl comes out with the soup
  EXPECT_EQ(layer->ClockMin, 1);
  EXPECT_EQ(layer->ClockSec, 35);
  for (const char* timer : {"LevelTimer", "TotalPlayTimer", "SetCustomer", "CustAllTimeCall", "CharRandAnim"}) {
    EXPECT_TRUE(layer->isScheduled(timer)) << timer;
  }
}

TEST_F(SecondKitchenBuild, EachActiveBoostCostsOneAndRaisesItsUsageSlot) {
  struct Case {
    int boost, slot;
  };
  for (const Case c : {Case{1, 1}, Case{2, 3}, Case{3, 4}, Case{4, 2}}) {
    SCOPED_TRACE(c.boost);
    engine().store().setInt(game::keys::BoostItemPurchase(c.boost), 3);
    engine().store().setInt(game::keys::BoostUsed(c.slot), 7);
    OpenSecond({.boosts = {c.boost}});
    EXPECT_EQ(engine().store().getInt(game::keys::BoostItemPurchase(c.boost)), 2);
    EXPECT_EQ(game::TOTALBOOSTITEM[c.boost], 2);
    EXPECT_EQ(engine().store().getInt(game::keys::BoostUsed(c.slot)), 8);
    EXPECT_EQ(game::TOTALBOOSTUSED[c.slot], 8);
  }
}

TEST_F(SecondKitchenBuild, OneTargetSitsAloneAndTwoTargetsShareThePanel) {
  const int single = LevelWithTargets(1);
  const int pair = LevelWithTargets(2);
  ASSERT_GT(single, 0);
  ASSERT_GT(pair, 0);

  OpenSecond({.level = single});
  EXPECT_EQ(cp().TargetCount, 1);
  EXPECT_EQ(N("TargetPlate_1")->position(), (engine::Vec2{44, -32}));
  EXPECT_EQ(N("TargetPlate_2")->scale(), 0.0f);
  for (int kind = 1; kind <= 3; ++kind) {
    if (!game::ISTARGETON[single][kind]) {
      EXPECT_EQ(cp().TargetGoal[kind], 0) << kind;
    }
  }

  OpenSecond({.level = pair});
  EXPECT_EQ(cp().TargetCount, 2);
  EXPECT_EQ(N("TargetPlate_1")->position(), (engine::Vec2{16, -32}));
  EXPECT_EQ(N("TargetPlate_2")->position(), (engine::Vec2{68, -32}));
  EXPECT_GT(N("TargetPlate_2")->runningActionCount(), 0);  // both rows pulse
}

TEST_F(SecondKitchenBuild, LockedDishesAndToolsAreOffTheBoardAndTakeNoTap) {
  OpenSecond({.dishes = {1, 2, 3}, .tools = {}});
  // The soup: pot, flame and plate gone; its bowl takes no tap.
  for (const char* part : {"SoupFire", "SoupPotBack", "SoupPlate"}) EXPECT_FALSE(N(part)->isVisible()) << part;
  // Locked dishes 4..8 show their lock pictures; 9 and 10 have none.
  EXPECT_FALSE(N("FoodPanel_5")->isVisible());
  EXPECT_TRUE(N("DishLockArt_5")->isVisible());
  EXPECT_FALSE(N("DishLockArt_1")->isVisible());
  EXPECT_FALSE(N("FoodPanel_9")->isVisible());
  EXPECT_EQ(N("DishLockArt_9"), nullptr);
  // Grill unit 2 stays under its lock without fire; the second momo and
  // frying-pan units are not drawn; the oven's lock covers unit 2.
  EXPECT_TRUE(N("GrillLock")->isVisible());
  EXPECT_TRUE(N("UnitNode_2")->isVisible());
  EXPECT_FALSE(N("GrillFlame_2")->isVisible());
  for (const char* part : {"UnitNode_4", "UnitFront_4", "UnitFire_4", "UnitNode_6", "UnitFront_6", "UnitFire_6"}) {
    EXPECT_FALSE(N(part)->isVisible()) << part;
  }
  EXPECT_TRUE(N("OvenLock")->isVisible());
  EXPECT_EQ(N("OvenLock")->position(), (engine::Vec2{1078, 248}));

  // Taps on the locked targets are ignored without a sound.
  audio().clear();
  for (const char* target : {"UnitNode_9", "UnitNode_2", "UnitNode_8", "FoodPanel_10"}) TapNode(target);
  EXPECT_TRUE(cp().ActionQueue.empty());
  EXPECT_EQ(effectsPlayed("Tap Button.mp3"), 0);
  TapNode("FoodPanel_1");
  EXPECT_EQ(cp().ActionQueue.codes(), std::vector<ActionCode>{cp::ACT_PICK_FOOD_1});
}

TEST_F(SecondKitchenBuild, TheGuidedCookingStartsOnlyItsOneCustomer) {
  OpenSecond({.tutorial = true, .tutorialDish = 1});
  EXPECT_TRUE(cp().isScheduled("SetCustomer"));
  for (const char* timer : {"LevelTimer", "TotalPlayTimer", "CustAllTimeCall", "CharRandAnim"}) {
    EXPECT_FALSE(cp().isScheduled(timer)) << timer;
  }
  Step(F(10.0f));
  EXPECT_EQ(Text("ClockLabel"), "00:00");
  EXPECT_EQ(shift().clock().PlaySeconds(), 0);
  int present = 0;
  for (int c = 1; c <= 5; ++c) present += N("CustNode_" + std::to_string(c))->tag();
  EXPECT_EQ(present, 1);
  EXPECT_EQ(N("CustNode_1")->tag(), 1);
  EXPECT_EQ(cp().CustSeat[1], 3);
  EXPECT_EQ(OpenDishes(1), (std::vector<DishId>{1, 0}));
}

}  // namespace
}  // namespace kitchen::scenario
