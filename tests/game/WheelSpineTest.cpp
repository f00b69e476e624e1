// The reward wheel: one spin per opening, its prize drawn from the angles
// the current cycle of 12 spins allows, paid on collect, then the 900 s rest
// and the level map.
#include "game/screens/WheelSpine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/MenuScreenFixture.h"
#include "game/screens/WheelSpineTables.h"
#include "game/shell/GameState.h"

namespace game {
namespace {

using engine::AudioRecorder;

// The smaller angle between two orientations, in degrees.
float AngleGap(float a, float b) {
  // Whole turns are dropped first, then the gap is folded to at most 180. For 359.8 and 0.1 the
  // difference of 359.7 becomes 0.3, and 360 against 0 gives 0.
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return std::min(d, 360.0f - d);
}

class WheelSpineTest : public testing::MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    // The three balances differ, so a prize paid into the wrong currency cannot go unnoticed. They
    // are saved before any wheel opens, and the test with the real draw repeats them in its own
    // table.
    Save("Coins", 1000);
    Save("Diamond", 20);
    Save("Grocery", 30);
  }
  // Opens the wheel and waits out the touch lock.
  WheelSpine* OpenReady() {
    // A tap 0.5 s after opening is still ignored, while one at 0.8 s counts. The pointer is good
    // only until the level map replaces the wheel.
    WheelSpine* wheel = Open<WheelSpine>();
    seconds(0.8f);
    return wheel;
  }
};

struct PrizeCase {
  int spinCount;  // SpineNo when the wheel is built
  // Counted from 1: with the angles 180 and 360 allowed, draw 1 gives 180 and draw 2 gives 360.
  int draw;       // position in the allowed-angle table
  int stopAngle;
  CurrencyKind kind;
  int amount;
  // Spin_Count after the spin: one more than spinCount, except that 12 starts a new cycle and
  // gives 1.
  int savedCount;
};

class WheelPrizeTest : public WheelSpineTest, public ::testing::WithParamInterface<PrizeCase> {};

TEST_P(WheelPrizeTest, TheDrawnAngleStopsTheWheelOnItsPrizeWhichIsPaidOnCollect) {
  const PrizeCase c = GetParam();
  SpineNo = c.spinCount;
  Save("TOTALSPINUSED", 7);
  // Pins the random draw, so that the case alone decides on which allowed angle the wheel stops.
  FixDraws(c.draw);
  WheelSpine* wheel = OpenReady();
  ASSERT_NE(wheel, nullptr);

  TapNode("SpinButton");
  seconds(6.7f);
  EXPECT_EQ(wheel->StopAngle, static_cast<float>(c.stopAngle));
  // Compared as orientations, because 360 and 0 are the same place and the rotation may include
  // whole turns.
  EXPECT_LT(AngleGap(wheel->Wheel->rotation(), static_cast<float>(c.stopAngle)), 0.5f)
      << "the wheel rests on the stop angle";
  EXPECT_LT(AngleGap(wheel->Ray->rotation(), static_cast<float>(c.stopAngle)), 0.5f);
  EXPECT_EQ(wheel->PrizeNumber->pictureName(), WheelPrizeAt(static_cast<float>(c.stopAngle)).number);
  EXPECT_EQ(Saved("Spin_Count"), c.savedCount);
  // This total does not follow the cycle: after a twelfth spin Spin_Count is back at 1, yet the
  // total still goes from 7 to 8.
  EXPECT_EQ(Saved("TOTALSPINUSED"), 8);

  TapNode("PrizePanel");
  // Long enough for the whole way out: payment 1.4 s after the tap, the rest 1 s later, then the
  // change to the level map. The wheel is gone afterwards, so only saved values and globals are
  // read from here on.
  seconds(3.7f);
  // Just one of the three amounts is not zero, so the checks also prove that the other two
  // balances stayed as they were.
  const int coins = c.kind == CURRENCY_COINS ? c.amount : 0;
  const int diamonds = c.kind == CURRENCY_DIAMONDS ? c.amount : 0;
  const int grocery = c.kind == CURRENCY_GROCERY ? c.amount : 0;
  EXPECT_EQ(OnDisk("Coins"), 1000 + coins);
  EXPECT_EQ(OnDisk("Diamond"), 20 + diamonds);
  EXPECT_EQ(OnDisk("Grocery"), 30 + grocery);
  EXPECT_EQ(RunningScreen(), "LevelScreen");
  EXPECT_FALSE(isSpineView);
}

// The spin counts are the two ends of each stage of the cycle: 0 and 4 allow two angles, 5 and 8
// four, 9 and 12 six. Together the cases take every position of each of the three tables.
INSTANTIATE_TEST_SUITE_P(
    ByCycle, WheelPrizeTest,
    ::testing::Values(PrizeCase{0, 1, 180, CURRENCY_COINS, 100, 1}, PrizeCase{0, 2, 360, CURRENCY_COINS, 50, 1},
                      PrizeCase{4, 2, 360, CURRENCY_COINS, 50, 5}, PrizeCase{5, 1, 180, CURRENCY_COINS, 100, 6},
                      PrizeCase{5, 2, 240, CURRENCY_GROCERY, 10, 6}, PrizeCase{8, 3, 300, CURRENCY_DIAMONDS, 5, 9},
                      PrizeCase{8, 4, 360, CURRENCY_COINS, 50, 9}, PrizeCase{9, 1, 60, CURRENCY_DIAMONDS, 10, 10},
                      PrizeCase{9, 2, 120, CURRENCY_GROCERY, 20, 10}, PrizeCase{12, 3, 180, CURRENCY_COINS, 100, 1},
                      PrizeCase{12, 4, 240, CURRENCY_GROCERY, 10, 1}, PrizeCase{12, 5, 300, CURRENCY_DIAMONDS, 5, 1},
                      PrizeCase{12, 6, 360, CURRENCY_COINS, 50, 1}, PrizeCase{12, 1, 60, CURRENCY_DIAMONDS, 10, 1}));

TEST(WheelSpineTables, AllowedAnglesFollowTheSpinsMadeInTheCycle) {
  struct Case {
    int spinCount;
    std::vector<int> angles;
  };
  const std::vector<int> two{180, 360};
  const std::vector<int> four{180, 240, 300, 360};
  const std::vector<int> six{60, 120, 180, 240, 300, 360};
  // Besides the edges of the three stages, counts outside the cycle are tried: -3 behaves like its
  // start and 99 like its end.
  for (const Case& c : {Case{0, two}, Case{4, two}, Case{5, four}, Case{8, four}, Case{9, six}, Case{12, six},
                        Case{-3, two}, Case{99, six}}) {
    const auto angles = AllowedStopAngles(c.spinCount);
    EXPECT_EQ(std::vector<int>(angles.begin(), angles.end()), c.angles) << "spin count " << c.spinCount;
  }
}

TEST(WheelSpineTables, EachBandOfStopAnglesGivesOnePrize) {
  struct Case {
    float angle;
    int amount;
    CurrencyKind kind;
  };
  // A band includes its lower edge and excludes its upper one: 59.9 still gives 50 coins, 60 gives
  // 10 diamonds. Whole turns count as 0, so 360 and 720 give the 50 coins again.
  for (const Case& c : {Case{0, 50, CURRENCY_COINS}, Case{59.9f, 50, CURRENCY_COINS}, Case{60, 10, CURRENCY_DIAMONDS},
                        Case{119.9f, 10, CURRENCY_DIAMONDS}, Case{120, 20, CURRENCY_GROCERY},
                        Case{180, 100, CURRENCY_COINS}, Case{239.9f, 100, CURRENCY_COINS},
                        Case{240, 10, CURRENCY_GROCERY}, Case{300, 5, CURRENCY_DIAMONDS},
                        Case{359.9f, 5, CURRENCY_DIAMONDS}, Case{360, 50, CURRENCY_COINS},
                        Case{720, 50, CURRENCY_COINS}}) {
    const WheelPrize& prize = WheelPrizeAt(c.angle);
    EXPECT_EQ(prize.amount, c.amount) << c.angle;
    EXPECT_EQ(prize.kind, c.kind) << c.angle;
  }
}

TEST_F(WheelSpineTest, TheRealDrawOfAFixedSeedPaysThePrizeItStopsOn) {
  // Ten spins made allow all six angles. No draw is fixed here, so the expected prize has to be
  // worked out from the angle on which the wheel really stopped.
  SpineNo = 10;
  WheelSpine* wheel = OpenReady();
  TapNode("SpinButton");
  seconds(6.7f);
  const float stopAngle = wheel->StopAngle;  // the wheel is gone once it has left
  TapNode("PrizePanel");
  seconds(3.7f);
  const WheelPrize& prize = WheelPrizeAt(stopAngle);
  const auto allowed = AllowedStopAngles(10);
  EXPECT_NE(std::find(allowed.begin(), allowed.end(), static_cast<int>(stopAngle)), allowed.end());
  // Indexed by CurrencyKind, with slot 0 unused because the loop starts at CURRENCY_COINS. The
  // values must match the balances saved in SetUp.
  const int before[] = {0, 1000, 20, 30};
  for (int kind = CURRENCY_COINS; kind <= CURRENCY_GROCERY; ++kind) {
    EXPECT_EQ(PopupManager::GET_TOTAL_VALUE(kind) - before[kind], kind == prize.kind ? prize.amount : 0) << kind;
  }
}

TEST_F(WheelSpineTest, SpinTappedWhileLockedDoesNothingAndLaterSpins) {
  WheelSpine* wheel = Open<WheelSpine>();
  ASSERT_NE(wheel->SpinButton, nullptr);
  // Without a free spin waiting, only the ordinary button is built; with one, only the free button
  // is.
  EXPECT_EQ(wheel->FreeSpinButton, nullptr);
  seconds(0.5f);
  TapNode("SpinButton");
  frames(2);
  EXPECT_EQ(Saved("Spin_Count"), 0);
  EXPECT_FALSE(IS_REWARD_COMPLTED || IS_REWARD_CLOSED);
  EXPECT_EQ(wheel->SpinButton->opacity(), 255);
  EXPECT_FALSE(audio().played(AudioRecorder::Kind::PlayEffect, "25_6_19_VKT_SpineTapSFX.mp3"));

  seconds(0.3f);
  TapNode("SpinButton");
  frames(2);
  // The spin is counted and saved within two frames of the tap, long before the wheel stops or a
  // prize is collected.
  EXPECT_EQ(Saved("Spin_Count"), 1);
  EXPECT_EQ(SpineNo, 1);
  EXPECT_EQ(wheel->SpinButton->opacity(), 250);
  EXPECT_TRUE(wheel->Lock.locked);
  // The close button is out of reach as soon as the spin has been counted.
  EXPECT_EQ(wheel->CloseButton->position(), ParkPosition);
  EXPECT_EQ(Played("25_6_19_VKT_SpineTapSFX.mp3"), 1);
  EXPECT_EQ(Played("25_6_19_VKT_SpineSoundN.mp3"), 1);
  seconds(0.3f);
  EXPECT_EQ(wheel->SpinButton->position(), ParkPosition) << "parked after its pulse";
}

TEST_F(WheelSpineTest, ThePrizeShowsSixSecondsAfterTheSpinAndTakesOneTap) {
  FixDraws(1);
  WheelSpine* wheel = OpenReady();
  TapNode("SpinButton");
  frames(1);
  seconds(5.9f);
  EXPECT_EQ(wheel->PrizePanel->scale(), 0.0f) << "still turning";
  EXPECT_NE(wheel->WheelBase->position(), ParkPosition);
  seconds(0.7f);
  EXPECT_EQ(wheel->WheelBase->position(), ParkPosition);
  EXPECT_FLOAT_EQ(wheel->PrizePanel->scale(), 1.0f);
  EXPECT_EQ(wheel->PrizeLight->opacity(), 255);
  // Draw 1 with no spins made stops at 180, which pays 100 coins.
  EXPECT_EQ(wheel->PrizeAmount, 100);
  EXPECT_EQ(Played("25_6_19_VKT_SpineWinSound.mp3"), 1);

  TapNode("PrizePanel");
  seconds(0.3f);
  // A second tap during the wait must not restart it. Payment is due 1.4 s after the first tap:
  // 1.3 s after it the coins are still 1000, at 1.5 s they are 1100. A restarted wait would pay
  // only at 1.7 s.
  TapNode("PrizePanel");
  seconds(1.0f);
  EXPECT_EQ(Saved("Coins"), 1000) << "paid 1.4 s after the tap";
  seconds(0.2f);
  EXPECT_EQ(Saved("Coins"), 1100);
  TapNode("PrizePanel");
  seconds(3.0f);
  EXPECT_EQ(OnDisk("Coins"), 1100) << "paid once";
  EXPECT_EQ(Played("25_6_19_VKT_Score_IncrementSFX.mp3"), 1);
}

TEST_F(WheelSpineTest, CollectingStartsTheRestFromTheLocalTime) {
  // The month counts from 0 and the year from 1900; the INIT keys below keep these numbers as they
  // are.
  engine().clock().set({.second = 42, .minute = 17, .hour = 14, .dayOfMonth = 23, .month = 10, .year = 126});
  OpenReady();
  TapNode("SpinButton");
  seconds(6.7f);
  TapNode("PrizePanel");
  seconds(2.3f);
  // Now 2.3 s after the tap: the prize was paid at 1.4 s and the rest is due at 2.4 s, which the
  // next 0.2 s pass.
  EXPECT_FALSE(SavedBool("ISSPINOPEN")) << "the rest starts 1 s after the payment";
  seconds(0.2f);
  EXPECT_TRUE(ISSPINOPEN);
  struct Key {
    const char* name;
    int value;
  };
  for (const Key& key : {Key{"INITHOUR", 14}, Key{"INITMINUTE", 17}, Key{"INITSECOND", 42}, Key{"INITDATE", 23},
                         Key{"INITMONTH", 10}, Key{"INITYEAR", 126}, Key{"ISSPINOPEN", 1}, Key{"TIMER_COUNT", 900},
                         Key{"TIME_EXIT_GAME", (17 + 14) * 60 + 42}, Key{"YESTERDAY_DATE", 23 + 10 + 126 + 1900},
                         Key{"MINUTE_EXIT", 17}, Key{"HOUR_EXIT", 14}}) {
    EXPECT_EQ(OnDisk(key.name), key.value) << key.name;
  }
  EXPECT_FALSE(isSpineView);
  seconds(1.1f);
  EXPECT_EQ(RunningScreen(), "LevelScreen");
}

TEST_F(WheelSpineTest, AFreeSpinIsSavedUnderItsPrisonAndMilestone) {
  struct Case {
    int prison;
    int milestone;
    const char* useKey;
    int grantPrison = 0;  // the grant's own record; 0 for a save made before it was kept
    int grantMilestone = 0;
  };
  // In prison 2 the key ends in the prison and then the milestone, 2 and 21; in prison 1 it has
  // another stem and the milestone alone. The third case shows that a recorded grant wins over the
  // current prison and milestone.
  const Case cases[] = {
      {2, 21, "ALLISFREESPINUSE221"},
      {1, 11, "ISFREESPINUSE11"},
      // Granted at 11 in prison 1, used after a level more in prison 2.
      {2, 12, "ISFREESPINUSE11", 1, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.useKey);
    // Spin_Count is expected to be 1 in each case, so every round has to begin with no spins made.
    // The last two cases also share a key, which must not be left over from the round before.
    Relaunch();
    Save("ISFREESPIN", 1);
    Save("TOTALSPINUSED", 3);
    // With no grant recorded, the keys stay unwritten and the wheel has to go by the current
    // prison and milestone.
    if (c.grantPrison) {
      Save("FREESPINPRISON", c.grantPrison);
      Save("FREESPINMILESTONE", c.grantMilestone);
    }
    Prison_No = c.prison;
    TOTALLEVELCOMP = c.milestone;
    WheelSpine* wheel = OpenReady();
    ASSERT_NE(wheel->FreeSpinButton, nullptr);
    EXPECT_EQ(wheel->SpinButton, nullptr);
    TapNode("FreeSpinButton");
    frames(2);
    EXPECT_EQ(OnDisk(c.useKey), 1);
    // The grant is used up when the wheel is spun, not when the prize is collected.
    EXPECT_EQ(OnDisk("ISFREESPIN"), 0);
    EXPECT_EQ(OnDisk("TOTALSPINUSED"), 4);
    EXPECT_EQ(OnDisk("Spin_Count"), 1);
    EXPECT_EQ(wheel->FreeSpinButton->opacity(), 250);
  }
}

TEST_F(WheelSpineTest, ClosingLeavesWithoutSpinningOrResting) {
  // The global and the saved count agree at 3, so a spin counted by mistake would show on disk as
  // 4.
  SpineNo = 3;
  Save("Spin_Count", 3);
  WheelSpine* wheel = Open<WheelSpine>();
  EXPECT_TRUE(isSpineView);
  seconds(0.3f);
  TapNode("CloseButton");
  EXPECT_EQ(wheel->CloseButton->opacity(), 250) << "the close button is not held by the touch lock";
  EXPECT_EQ(Played("Other button.mp3"), 1);
  // Cleared at the tap itself, about a second before the level map is on screen.
  EXPECT_FALSE(isSpineView);
  seconds(1.1f);
  EXPECT_EQ(RunningScreen(), "LevelScreen");
  EXPECT_EQ(OnDisk("Spin_Count"), 3);
  EXPECT_FALSE(SavedBool("ISSPINOPEN"));
  EXPECT_EQ(OnDisk("TOTALSPINUSED"), 0);
}

TEST_F(WheelSpineTest, ASpinsUsedCountAtTheIntLimitStaysThere) {
  Save("TOTALSPINUSED", 2147483647);
  OpenReady();
  TapNode("SpinButton");
  frames(2);
  EXPECT_EQ(Saved("Spin_Count"), 1);
  // One more would overflow an int, so the total stops at the limit while the spin itself goes
  // ahead and counts in its cycle.
  EXPECT_EQ(TOTALSPINUSED, 2147483647);
  EXPECT_EQ(OnDisk("TOTALSPINUSED"), 2147483647);
}

TEST_F(WheelSpineTest, RewardFlagsThatNoTapAskedForStartNoSpin) {
  WheelSpine* wheel = OpenReady();
  // Sets by hand the two flags that a fully watched video raises. The wheel clears them but spins
  // only if its own button was tapped first, and after that spin they cannot start another.
  IS_REWARD_COMPLTED = IS_REWARD_CLOSED = true;
  frames(2);
  EXPECT_FALSE(IS_REWARD_COMPLTED || IS_REWARD_CLOSED) << "consumed";
  EXPECT_EQ(Saved("Spin_Count"), 0);
  EXPECT_EQ(wheel->SpinButton->opacity(), 255);

  TapNode("SpinButton");
  frames(2);
  EXPECT_EQ(Saved("Spin_Count"), 1);
  IS_REWARD_COMPLTED = IS_REWARD_CLOSED = true;
  frames(2);
  EXPECT_EQ(Saved("Spin_Count"), 1) << "one spin per opening";
  EXPECT_EQ(Saved("TOTALSPINUSED"), 1);
}

TEST_F(WheelSpineTest, TheBackKeyNeverDoesAnything) {
  WheelSpine* wheel = Open<WheelSpine>();
  const auto pressBack = [this] { engine().input().keyReleased(engine::KeyCode::Back); };
  // The key is pressed at four moments: under the touch lock, with the wheel ready, 3 s into the
  // turn, and with the prize on show.
  pressBack();
  seconds(0.8f);
  pressBack();
  TapNode("SpinButton");
  seconds(3);
  pressBack();
  seconds(3.7f);
  pressBack();
  EXPECT_EQ(RunningScreen(), "WheelSpine");
  EXPECT_EQ(wheel->PrizePanel->opacity(), 255);
  EXPECT_FALSE(director().isPaused());
  EXPECT_FALSE(SavedBool("ISSPINOPEN"));
}

}  // namespace
}  // namespace game
