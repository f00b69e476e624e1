// The first kitchen's build: what it reads from the level setup and the
// store, the boosts it consumes, the clock, targets and target panel, the
// timers it starts, its nodes by name, and what the unlocks show.
#include "KitchenFixture.h"
#include "engine/content/Label.h"
#include "engine/content/ProgressBar.h"
#include "game/shell/GameStateNames.h"
#include "game/shell/ScreenShape.h"

using namespace kitchen;
using namespace kitchen::scenario;

namespace {

// The name must belong to a node of the wanted type. For another type the cast gives null, and the
// call through it is undefined behaviour.
class KitchenBuild : public KitchenTest {
 protected:
  std::string picture(const std::string& name) { return dynamic_cast<engine::Sprite*>(N(name))->pictureName(); }
  std::string text(const std::string& name) { return dynamic_cast<engine::Label*>(N(name))->string(); }
  int storedInt(const std::string& key) { return engine().store().getInt(key); }
};

}  // namespace

TEST_F(KitchenBuild, StartsIdleWithEveryNodeInItsPlace) {
  // Set before Open, because the build reads it while it makes the target panel.
  game::RECIPETYPE3 = 2;  // level 5's dish target
  Open({.level = 5, .seconds = 125});
  EXPECT_EQ(RunningLayerClass(), "PlayArea");
  EXPECT_EQ(engine().missingAssets(), std::vector<std::string>{});
  EXPECT_EQ(bridge().events(), (std::vector<std::string>{"PlayLevel_1_5"}));
  // 125 seconds split into 2 minutes and 5 seconds, each padded to two digits.
  EXPECT_EQ(text("ClockLabel"), "02:05");
  EXPECT_EQ(area().ClockMin, 2);
  EXPECT_EQ(area().ClockSec, 5);
  EXPECT_EQ(area().LevelSeconds, 125);
  EXPECT_FLOAT_EQ(area().StarPerCoin, 100.0f / 50.0f);
  EXPECT_FLOAT_EQ(dynamic_cast<engine::ProgressBar*>(N("StarBar"))->percentage(), 0.0f);
  EXPECT_EQ(N("PauseLayer")->position(), game::ParkPosition);
  EXPECT_EQ(N("PauseLayer")->opacity(), 255);
  EXPECT_EQ(N("HintHand")->position(), game::ParkPosition);
  EXPECT_EQ(N("GirlStand")->position(), (engine::Vec2{225, 45}));
  EXPECT_EQ(figure("GirlStand")->currentAnimation(kKitchenTrack), "Idle_eb_happy");
  // The side figure already plays its running animation but stands far out at x 9500, so only the
  // standing one is in view.
  EXPECT_EQ(N("GirlSide")->position(), (engine::Vec2{9500, 195}));
  EXPECT_EQ(figure("GirlSide")->currentAnimation(kKitchenTrack), "Plat_run_normal");
  EXPECT_TRUE(shownSlots("GirlStand").empty());
  // Units start empty by their tag, and their dish nodes exist from the start but are hidden, so
  // serving code can look them up by name at any time.
  for (int code = 15; code <= 24; ++code) {
    ASSERT_NE(N("UnitNode_" + std::to_string(code)), nullptr) << code;
    EXPECT_EQ(N("UnitNode_" + std::to_string(code))->tag(), toInt(UnitState::UNIT_EMPTY)) << code;
    EXPECT_FALSE(N("UnitDish_" + std::to_string(code))->isVisible()) << code;
  }
  for (int tick = 1; tick <= 28; ++tick) EXPECT_FALSE(N("TapTick_" + std::to_string(tick))->isVisible()) << tick;
  for (int slot : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}) EXPECT_NE(N("UnitBubble_" + std::to_string(slot)), nullptr);
  for (int c = 1; c <= 5; ++c) {
    EXPECT_EQ(N("CustNode_" + std::to_string(c))->position(), game::ParkPosition) << c;
    // The bubble is hidden by a scale of zero and not by its visible flag, so code that tests
    // visibility would take it for shown.
    EXPECT_FLOAT_EQ(N("OrderBubble_" + std::to_string(c))->scaleX(), 0.0f) << c;
    EXPECT_NE(N("OrderSlot_" + std::to_string(c) + "_2"), nullptr) << c;
  }
  EXPECT_FLOAT_EQ(N("CustNode_5")->scaleX(), 1.1f);
  EXPECT_FLOAT_EQ(N("CustNode_4")->scaleX(), 0.9f);
  EXPECT_TRUE(area().ActionQueue.empty());
  EXPECT_EQ(area().Hands.girlHands(), HandsState::HANDS_EMPTY);
}

// Without the tutorial all five timers start with the build; the guided case below starts only one
// of them.
TEST_F(KitchenBuild, StartsTheLevelsTimers) {
  Open();
  for (const char* timer : {"LevelTimer", "TotalPlayTimer", "SetCustomer", "CustAllTimeCall", "CharRandAnim"})
    EXPECT_TRUE(area().isScheduled(timer)) << timer;
}

TEST_F(KitchenBuild, TheGuidedCookingStartsOnlyTheCustomerAndTheClockStandsStill) {
  Open({.seconds = 90, .tutorial = true});
  EXPECT_TRUE(area().isScheduled("SetCustomer"));
  for (const char* timer : {"LevelTimer", "TotalPlayTimer", "CustAllTimeCall", "CharRandAnim"})
    EXPECT_FALSE(area().isScheduled(timer)) << timer;
  // Five seconds would bring a running clock from 01:30 to 01:25, so the unchanged label shows
  // that no timer drives it.
  Step(F(5.0f));
  EXPECT_EQ(text("ClockLabel"), "01:30");
  EXPECT_EQ(figure("GirlStand")->currentAnimation(kKitchenTrack), "Idle_eb_happy");
}

// The boost numbers and the usage slots do not run in parallel: boost 2 counts in slot 3, boost 3
// in slot 4 and boost 4 in slot 2. Only boost 1 keeps its number.
struct BoostCase {
  const char* name;
  std::vector<int> active;
  std::vector<int> usageSlots;  // the counters that rise
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BoostCase. It makes failures print the case name instead of raw bytes.
void PrintTo(const BoostCase& c, std::ostream* os) { *os << c.name; }

class KitchenBoosts : public KitchenBuild, public ::testing::WithParamInterface<BoostCase> {};

TEST_P(KitchenBoosts, ConsumesTheActiveBoostsIntoTheirUsageSlots) {
  const BoostCase& c = GetParam();
  engine::KeyValueStore& store = engine().store();
  // The stocks all differ and the usage counters start at 10, 20, 30 and 40, so a boost charged to
  // the wrong entry shows. Entry 0 is not used, since boosts count from 1.
  const int stock[5] = {0, 7, 3, 5, 1};
  for (int b = 1; b <= 4; ++b) {
    store.setInt(game::keys::BoostItemPurchase(b), stock[b]);
    store.setInt(game::keys::BoostUsed(b), 10 * b);
  }
  Open({.boosts = c.active});
  for (int b = 1; b <= 4; ++b) {
    const bool active = std::find(c.active.begin(), c.active.end(), b) != c.active.end();
    EXPECT_EQ(storedInt(game::keys::BoostItemPurchase(b)), stock[b] - (active ? 1 : 0)) << "boost " << b;
    // The copy in memory is compared only for active boosts, while the stored stock is checked for
    // all four.
    if (active) {
      EXPECT_EQ(game::TOTALBOOSTITEM[b], stock[b] - 1) << "boost " << b;
    }
  }
  for (int slot = 1; slot <= 4; ++slot) {
    const bool rises = std::find(c.usageSlots.begin(), c.usageSlots.end(), slot) != c.usageSlots.end();
    // With boost 4 active, slot 2 goes from 20 to 21 and slot 4 stays at 40. The copy in memory
    // has to match the store in every slot.
    EXPECT_EQ(storedInt(game::keys::BoostUsed(slot)), 10 * slot + (rises ? 1 : 0)) << "slot " << slot;
    EXPECT_EQ(game::TOTALBOOSTUSED[slot], 10 * slot + (rises ? 1 : 0)) << "slot " << slot;
  }
}

// Lowering the smallest int or raising the largest would overflow, so both counters must stay
// where they are. The smallest is written as a subtraction because 2147483648 does not fit an int
// literal.
TEST_F(KitchenBuild, BoostCountersAtTheIntLimitsStayThere) {
  engine::KeyValueStore& store = engine().store();
  store.setInt(game::keys::BoostItemPurchase(1), -2147483647 - 1);
  store.setInt(game::keys::BoostUsed(1), 2147483647);
  Open({.boosts = {1}});
  EXPECT_EQ(storedInt(game::keys::BoostItemPurchase(1)), -2147483647 - 1);
  EXPECT_EQ(game::TOTALBOOSTITEM[1], -2147483647 - 1);
  EXPECT_EQ(storedInt(game::keys::BoostUsed(1)), 2147483647);
  EXPECT_EQ(game::TOTALBOOSTUSED[1], 2147483647);
}

INSTANTIATE_TEST_SUITE_P(Boosts, KitchenBoosts,
                         ::testing::Values(BoostCase{"None", {}, {}}, BoostCase{"PatienceBomb", {1}, {1}},
                                           BoostCase{"NoBurning", {2}, {3}}, BoostCase{"DoubleTips", {3}, {4}},
                                           BoostCase{"QuickCooking", {4}, {2}},
                                           BoostCase{"NoBurningAndQuickCooking", {2, 4}, {3, 2}},
                                           BoostCase{"All", {1, 2, 3, 4}, {1, 2, 3, 4}}));

// The stock has no floor at zero: an absent entry counts as 0 and goes to -1.
TEST_F(KitchenBuild, AnEmptyStockIsStillLoweredByOne) {
  Open({.boosts = {4}});
  EXPECT_EQ(storedInt(game::keys::BoostItemPurchase(4)), -1);
}

// The values are put in the store only, so the globals can have them only if the build loads them.
TEST_F(KitchenBuild, ReloadsTheLifetimeStatisticsFromTheStore) {
  engine::KeyValueStore& store = engine().store();
  store.setInt("ACHMTSTAR7", 2);
  store.setInt("TOTALFOODSERVED3", 9);
  store.setInt("TOTALBOOSTUSED2", 4);
  store.setInt("TOTALLEVELCOMP", 11);
  store.setInt("TOTALVIDEODONE", 6);
  Open();
  EXPECT_EQ(game::ACHMTSTAR[7], 2);
  EXPECT_EQ(game::TOTALFOODSERVED[3], 9);
  EXPECT_EQ(game::TOTALBOOSTUSED[2], 4);
  EXPECT_EQ(game::TOTALLEVELCOMP, 11);
  EXPECT_EQ(game::TOTALVIDEODONE, 6);
}

// The second target shows a picture but no number, so its label is scaled to zero. The first index
// of TARGETVALUE is the level and the second is the target's kind, which the label carries as its
// tag.
TEST_F(KitchenBuild, TwoTargetsFillBothSlotsInKindOrderAndBothPulse) {
  game::TARGETVALUE[24][1] = 240;
  Open({.level = 24});
  EXPECT_EQ(area().TargetCount, 2);
  EXPECT_EQ(area().TargetGoal[1], 240);
  EXPECT_EQ(picture("TargetBoardIcon_1"), "25_6_19_VKT_intargetpopup15.png");
  EXPECT_EQ(text("TargetLabel_1"), "240");
  EXPECT_EQ(N("TargetLabel_1")->tag(), 1);
  EXPECT_EQ(picture("TargetBoardSlot_2"), "25_6_19_VKT_targetpop2.png");
  EXPECT_EQ(picture("TargetBoardIcon_2"), "25_6_19_VKT_intargetpopup17.png");
  EXPECT_FLOAT_EQ(N("TargetLabel_2")->scaleX(), 0.0f);
  EXPECT_EQ(N("TargetBoardSlot_1")->runningActionCount(), 1);
  EXPECT_EQ(N("TargetBoardSlot_2")->runningActionCount(), 1);
  // The pulse shrinks the slot to about 0.9 in its first 0.2 seconds; the tolerance allows for
  // whole frames.
  Step(F(0.2f));
  EXPECT_NEAR(N("TargetBoardSlot_2")->scaleX(), 0.9f, 0.01f);
}

// The panel nodes exist even when they are not needed. With one target the second slot is scaled
// to zero, and the first moves to its own place for standing alone.
TEST_F(KitchenBuild, OneKeepCleanTargetSitsAloneWithoutANumber) {
  Open({.level = 8});
  EXPECT_EQ(area().TargetCount, 1);
  EXPECT_FLOAT_EQ(N("TargetBoardSlot_2")->scaleX(), 0.0f);
  EXPECT_EQ(N("TargetBoardSlot_1")->position(), (engine::Vec2{44, -32}));
  EXPECT_EQ(picture("TargetBoardSlot_1"), "25_6_19_VKT_targetpop2.png");
  EXPECT_EQ(picture("TargetBoardIcon_1"), "25_6_19_VKT_intargetpopup16.png");
  EXPECT_FLOAT_EQ(N("TargetLabel_1")->scaleX(), 0.0f);
}

// The dish in RECIPETYPE3 picks the icon, so 6 gives the picture ending in 6. The label's tag is
// 3, the kind used as the second index of TARGETVALUE.
TEST_F(KitchenBuild, ADishTargetShowsTheDishAndItsGoal) {
  game::TARGETVALUE[5][3] = 3;
  game::RECIPETYPE3 = 6;
  Open({.level = 5});
  EXPECT_EQ(picture("TargetBoardSlot_1"), "25_6_19_VKT_targetpop1.png");
  EXPECT_EQ(picture("TargetBoardIcon_1"), "25_6_19_VKT_intargetpopup6.png");
  EXPECT_EQ(text("TargetLabel_1"), "3");
  EXPECT_EQ(N("TargetLabel_1")->tag(), 3);
}

TEST_F(KitchenBuild, TheTitleIsSmallerInPortuguese) {
  // The language has to be set before Open, because the font size is chosen while the title is
  // built.
  game::LanNo = 6;
  Open();
  EXPECT_FLOAT_EQ(dynamic_cast<engine::Label*>(N("TargetBoardTitle"))->fontSize(), 20.0f);
}

// With no table entry for level 60 the star rate must come out as 0 rather than from a division by
// a missing goal. The two seconds of play show that the running level copes with having no
// targets.
TEST_F(KitchenBuild, ALevelOutsideTheTablesBuildsWithAnEmptyStarBar) {
  Open({.level = 60, .seconds = 30});
  EXPECT_FLOAT_EQ(area().StarPerCoin, 0.0f);
  EXPECT_EQ(area().TargetCount, 0);
  Step(F(2.0f));
  EXPECT_EQ(RunningLayerClass(), "PlayArea");
}

TEST_F(KitchenBuild, LockedDishesAndToolsShowTheirLocks) {
  // Dishes 5 and 13 and tool 2 are left out and so stay locked.
  Open({.dishes = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 14}, .tools = {3}});
  EXPECT_FALSE(N("FoodPanel_5")->isVisible());
  EXPECT_TRUE(N("FoodLock_5")->isVisible());
  EXPECT_TRUE(N("FoodPanel_4")->isVisible());
  EXPECT_FALSE(N("FoodLock_4")->isVisible());
  // This lock is created only when it is needed, so code must expect null here. The food and tool
  // locks exist in both states and are shown or hidden.
  EXPECT_NE(N("TrayLock"), nullptr);  // dish 13 is locked
  EXPECT_FALSE(N("StovePan_2")->isVisible());
  EXPECT_TRUE(N("ToolLock_2")->isVisible());
  EXPECT_FALSE(N("ToolLock_3")->isVisible());
  EXPECT_TRUE(N("UnitIdleFx_19")->isVisible());
  EXPECT_TRUE(N("UnitIdleFx_20")->isVisible());  // tool 3 opens the second fryer
  EXPECT_FALSE(N("UnitIdleFx_22")->isVisible());
  // The build reads the unlocks back from the store.
  EXPECT_FALSE(game::ISFOODUNLOCKED[5]);
  EXPECT_TRUE(game::ISTOOLUNLOCKED[3]);
}

// A plain Open leaves dish 13 and the second stove pan unlocked.
TEST_F(KitchenBuild, NoTrayLockOnceDish13IsUnlocked) {
  Open();
  EXPECT_EQ(N("TrayLock"), nullptr);
  EXPECT_TRUE(N("StovePan_2")->isVisible());
}

// The store and the memory disagree on purpose, and the scene is made directly, without Open. Dish
// 14 keeps the value in memory, whereas dish 5 in the lock test above takes the stored one.
TEST_F(KitchenBuild, TheTeaKeepsItsUnlockFromMemory) {
  engine().store().setBool(game::keys::FoodUnlocked(14), false);
  game::ISFOODUNLOCKED[14] = true;
  director().runWithScene(PlayArea::createScene());
  EXPECT_TRUE(game::ISFOODUNLOCKED[14]);
}
