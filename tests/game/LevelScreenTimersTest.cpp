// The level map's clocks: the grocery refill when the map is built and
// every second after, the wheel's cool-down on the spin button, the
// free-spin popup and the per-frame refresh.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/Label.h"
#include "engine/content/ParticleSystem.h"
#include "game/LevelScreenFixture.h"

namespace game {
namespace {

using testing::LevelScreenTest;

// Stamps are read while the map is being built, so the helpers have to run before OpenMap.
class LevelMapClocks : public LevelScreenTest {
 protected:
  // The map's clock reads 09:00:00 on day 10; a refill stamped `before`
  // seconds earlier on `day`.
  void StampRefill(int grocery, int before, int day = 10) {
    // Seconds since midnight, split again into hour, minute and second below. With `before` = 320
    // this is 32400 - 320 = 32080, which is 08:54:40. A negative `before` gives a time after nine:
    // -30 becomes 09:00:30.
    const int at = 9 * 3600 - before;
    Save("Grocery", grocery);
    SaveBool("IFGROCINCVAL", true);
    Save("INTGROCHOUR", at / 3600);
    Save("INTGROCMIN", at % 3600 / 60);
    Save("INTGROCSEC", at % 60);
    Save("INTGROCDAY", day);
  }
  // A wheel prize collected `before` seconds before 09:00:00 on day 10.
  void StampWheel(int before, int day = 10) {
    // The same arithmetic as in StampRefill: 870 seconds earlier is 08:45:30. Month and year are
    // fixed, so `day` alone decides whether the date matches.
    const int at = 9 * 3600 - before;
    SaveBool("ISSPINOPEN", true);
    Save("INITDATE", day);
    Save("INITMONTH", 5);
    Save("INITYEAR", 124);
    Save("INITHOUR", at / 3600);
    Save("INITMINUTE", at % 3600 / 60);
    Save("INITSECOND", at % 60);
  }
  // One second of game time is one step of the map's once-a-second clocks.
  void Ticks(int n) { seconds(static_cast<float>(n)); }
};

struct RefillCase {
  const char* name;
  int grocery;
  int before;  // seconds; negative: the stamp lies ahead of the clock
  int day;
  int groceryAfter;
  // When false, the refill is over and the test stops before the two countdown fields, so their
  // zeros in the cases are not compared.
  bool counting;
  int secondsLeft;
  int minutesLeft;
};

class RefillAtBuild : public LevelMapClocks, public ::testing::WithParamInterface<RefillCase> {};

// 320 seconds are 5 whole minutes and 20 seconds. Five units take 40 to 45, the begun minute has
// 60 - 20 = 40 seconds left, and after it 50 - 45 - 1 = 4 more minutes are needed to reach the cap
// of 50.
TEST_P(RefillAtBuild, CountsTheWholeMinutesSinceTheStamp) {
  const RefillCase& c = GetParam();
  StampRefill(c.grocery, c.before, c.day);
  OpenMap();
  EXPECT_EQ(Saved("Grocery"), c.groceryAfter);
  EXPECT_EQ(Text("GroceryLabel"), std::to_string(c.groceryAfter));
  EXPECT_EQ(SavedBool("IFGROCINCVAL"), c.counting);
  if (!c.counting) return;
  EXPECT_EQ(GROCINCSEC, c.secondsLeft);
  EXPECT_EQ(GROCINCMIN, c.minutesLeft);
  // The new stamp is now; the loaded one stays in the globals.
  EXPECT_EQ(Saved("INTGROCMIN"), 0);
  EXPECT_EQ(Saved("INTGROCSEC"), 0);
  EXPECT_EQ(Saved("INTGROCHOUR"), 9);
}

// Ten minutes on 47 stop at the cap, and a stamp from another day fills up to it whatever the
// time. A stamp ahead of the clock takes no unit away but lengthens the wait: 30 seconds ahead
// leaves 60 + 30 = 90, while exactly 60 ahead leaves a remainder of zero and so 60. A balance of
// 55 is neither raised nor cut. For the lowest int five units are still added, but 50 minus the
// balance no longer fits an int, so the minutes are held at 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Stamps, RefillAtBuild,
    ::testing::Values(RefillCase{"FiveMinutesTwentyEarlier", 40, 320, 10, 45, true, 40, 4},
                      RefillCase{"MoreMinutesThanRoom", 47, 600, 10, 50, false, 0, 0},
                      RefillCase{"AnotherDay", 12, 30, 9, 50, false, 0, 0},
                      RefillCase{"ThirtySecondsAhead", 40, -30, 10, 40, true, 90, 9},
                      RefillCase{"AMinuteAhead", 40, -60, 10, 40, true, 60, 9},
                      RefillCase{"AboveTheCapAnotherDay", 55, 30, 9, 55, false, 0, 0},
                      RefillCase{"AboveTheCapSameDay", 55, 600, 10, 55, false, 0, 0},
                      // A damaged balance: the minutes left stop at the int limit.
                      RefillCase{"TheLowestInt", -2147483647 - 1, 320, 10, -2147483647 + 4, true, 40, 2147483647}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelMapClocks, AnEarnedRefillPaysThroughTheOverlayWithItsSound) {
  StampRefill(40, 320);
  OpenMap();
  EXPECT_EQ(Played("25_6_19_VKT_ScoreBox_SFX.mp3"), 1);
  // The build leaves 4 minutes and 40 seconds, and the first tick takes one second off before the
  // label is written, hence 04:39.
  Ticks(1);
  EXPECT_TRUE(Visible("RefillLabel"));
  EXPECT_EQ(Text("RefillLabel"), "04:39");
}

// The units earned away are shown the same way whether they stop short of
// the cap or land exactly on it: the particle on the grocery label and the
// credit sound.
struct ShownRefill {
  const char* name;
  int grocery;
  int before;
  int after;
};

class RefillShown : public LevelMapClocks, public ::testing::WithParamInterface<ShownRefill> {};

// Reaching the cap ends the countdown, and that must not skip the display of what was earned. The
// cases give 40 + 5 = 45, 45 + 5 = 50 and 49 + 1 = 50.
TEST_P(RefillShown, WithTheParticleAndTheSound) {
  const ShownRefill& c = GetParam();
  StampRefill(c.grocery, c.before);
  OpenMap();
  EXPECT_EQ(Saved("Grocery"), c.after);
  EXPECT_EQ(Played("25_6_19_VKT_ScoreBox_SFX.mp3"), 1);
  engine::Node* label = Find("GroceryLabel");
  ASSERT_NE(label, nullptr);
  const auto& kids = label->children();
  // The label may have other children, so only particle systems are counted. Exactly one is
  // expected: five units earned together are shown once, not five times.
  EXPECT_EQ(std::count_if(kids.begin(), kids.end(),
                          [](const auto& child) { return dynamic_cast<engine::ParticleSystem*>(child.get()) != nullptr; }),
            1);
}

INSTANTIATE_TEST_SUITE_P(Units, RefillShown,
                         ::testing::Values(ShownRefill{"BelowTheCap", 40, 320, 45},
                                           ShownRefill{"FiveUnitsOntoTheCap", 45, 320, 50},
                                           ShownRefill{"TheLastUnitOntoTheCap", 49, 60, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

// The stamp leaves 60 - 59 = 1 second and 50 - 49 - 1 = 0 minutes. The first tick only brings the
// label to 00:00, the second pays the unit, and the third finds the balance at the cap and hides
// the label. Paying and hiding are thus one tick apart.
TEST_F(LevelMapClocks, TheLastUnitComesWhenTheSecondsRunOutAndTheCountdownHides) {
  StampRefill(49, 59);  // one second left of the minute
  OpenMap();
  ASSERT_EQ(GROCINCSEC, 1);
  ASSERT_EQ(GROCINCMIN, 0);
  Ticks(1);
  EXPECT_EQ(Text("RefillLabel"), "00:00");
  EXPECT_EQ(Saved("Grocery"), 49);
  Ticks(1);
  EXPECT_EQ(Saved("Grocery"), 50);
  EXPECT_EQ(Text("GroceryLabel"), "50");
  EXPECT_EQ(Text("RefillLabel"), "00:00");
  EXPECT_TRUE(Visible("RefillLabel"));
  Ticks(1);
  EXPECT_FALSE(Visible("RefillLabel"));
}

// A unit is paid on the tick after zero is reached. One second left therefore takes two ticks,
// after which the seconds restart at 60 and the minutes drop from 4 to 3. Sixty ticks then count
// down to 03:00 without paying, and the sixty-first pays.
TEST_F(LevelMapClocks, EveryUnitAfterTheFirstTakesSixtyOneTicks) {
  StampRefill(45, 59);
  OpenMap();
  Ticks(2);  // the first unit: GROCINCSEC + 1 ticks
  EXPECT_EQ(Saved("Grocery"), 46);
  EXPECT_EQ(GROCINCSEC, 60);
  EXPECT_EQ(GROCINCMIN, 3);
  Ticks(60);
  EXPECT_EQ(Saved("Grocery"), 46);
  EXPECT_EQ(Text("RefillLabel"), "03:00");
  Ticks(1);
  EXPECT_EQ(Saved("Grocery"), 47);
}

// A balance below the cap with no refill under way has no countdown to
// follow; it must not gain a unit every second.
TEST_F(LevelMapClocks, NoRefillUnderWayAddsNothing) {
  Save("Grocery", 30);
  SaveBool("IFGROCINCVAL", false);
  OpenMap();
  // If an idle countdown at zero were taken as a finished minute, these five ticks would raise the
  // balance to 35.
  Ticks(5);
  EXPECT_EQ(Saved("Grocery"), 30);
  EXPECT_FALSE(Visible("RefillLabel"));
}

// The value is saved after the map was built and no full second passes, so the label can have it
// only from the per-frame step, which reads the store again.
TEST_F(LevelMapClocks, ThePerFrameStepShowsTheSavedGroceryWithoutALeadingZero) {
  OpenMap();
  Save("Grocery", 7);
  frames(1);
  EXPECT_EQ(Text("GroceryLabel"), "7");
}

TEST_F(LevelMapClocks, LeavingAtTheCapWritesNoStamp) {
  OpenMap();
  // A marker value. Leaving with a refill under way writes this key, so finding 33 afterwards
  // shows that no stamp was written.
  Save("INTGROCSEC", 33);
  TapNode("BackBtn");
  EXPECT_EQ(Saved("INTGROCSEC"), 33);
  EXPECT_FALSE(SavedBool("IFGROCINCVAL"));
}

// The wheel rests for 15 minutes, so 14:30 after the prize 30 seconds remain. As with the refill,
// zero is shown for a whole tick first: after 30 ticks the label reads 00:00 and the wheel still
// rests, and the thirty-first tick frees it.
TEST_F(LevelMapClocks, ARestingWheelCountsDownAndThenFreesTheButton) {
  StampWheel(14 * 60 + 30);
  OpenMap();
  EXPECT_EQ(OpacityOf("SpinBtn"), LevelScreen::kSpinResting);
  EXPECT_EQ(Text("SpinTimerLabel"), "00:30");
  EXPECT_NE(PositionOf("SpinTimerPlate"), ParkPosition);
  TapNode("SpinBtn");
  // Longer than the fifth of a second a free wheel needs to change the screen, yet shorter than
  // one tick, so the countdown below is not shifted.
  seconds(0.5f);
  EXPECT_EQ(RunningScreen(), "LevelScreen");

  Ticks(30);
  EXPECT_EQ(Text("SpinTimerLabel"), "00:00");
  EXPECT_TRUE(ISSPINOPEN);
  Ticks(1);
  EXPECT_FALSE(ISSPINOPEN);
  EXPECT_FALSE(SavedBool("ISSPINOPEN"));
  // The tick only clears the flag. Button and timer plate follow in the next per-frame step.
  frames(1);
  EXPECT_EQ(OpacityOf("SpinBtn"), 255);
  EXPECT_EQ(PositionOf("SpinTimerPlate"), ParkPosition);
}

// The first tick leaves the text at 02:00 and only the second one changes it, so the shown
// cool-down runs a little longer than the stamp alone would give.
TEST_F(LevelMapClocks, AShownMinuteOfTheCooldownLastsSixtyOneTicks) {
  StampWheel(13 * 60);  // 2 min left
  OpenMap();
  EXPECT_EQ(Text("SpinTimerLabel"), "02:00");
  Ticks(1);
  EXPECT_EQ(Text("SpinTimerLabel"), "02:00");
  Ticks(1);
  EXPECT_EQ(Text("SpinTimerLabel"), "01:59");
}

struct OverCase {
  const char* name;
  int before;
  int day;
};

class CooldownOver : public LevelMapClocks, public ::testing::WithParamInterface<OverCase> {};

// Exactly 15 minutes already counts as over. A stamp of another date frees the wheel although its
// time of day is only a minute back, and so does a stamp ahead of the clock, unlike the refill,
// which waits longer for one.
TEST_P(CooldownOver, FreesTheWheelOnTheFirstFrame) {
  StampWheel(GetParam().before, GetParam().day);
  OpenMap();
  EXPECT_FALSE(SavedBool("ISSPINOPEN"));
  EXPECT_EQ(OpacityOf("SpinBtn"), 255);
  EXPECT_EQ(PositionOf("SpinTimerPlate"), ParkPosition);
}

INSTANTIATE_TEST_SUITE_P(Stamps, CooldownOver,
                         ::testing::Values(OverCase{"FifteenMinutes", 15 * 60, 10}, OverCase{"AnotherDate", 60, 9},
                                           OverCase{"AheadOfTheClock", -5, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelMapClocks, TheEleventhLevelGrantsAFreeSpinThatBlocksTheMapUntilTaken) {
  Unlock(11);
  // The balance is below the cap with a refill running, so that taking the spin has a countdown to
  // stamp. At the cap no stamp would be written.
  StampRefill(45, 0);
  OpenMap();
  // The grant is stored together with the prison and the milestone that earned it, so it outlasts
  // this map.
  EXPECT_EQ(Saved("ISFREESPIN"), 1);
  EXPECT_EQ(Saved("FREESPINPRISON"), 1);
  EXPECT_EQ(Saved("FREESPINMILESTONE"), 11);
  EXPECT_TRUE(freespinactive);
  EXPECT_EQ(PositionOf("ClaimBackdrop"), (engine::Vec2{512, 384}));
  seconds(1.6f);
  EXPECT_EQ(Find("FreeSpinPopup")->scale(), 1);
  EXPECT_EQ(Played("ZoomIn2.mp3"), 1);

  // Level 11 is open and page 2 has a page before it, so both taps would work if the popup did not
  // block them.
  TapNode("LvlBtn11");
  TapNode("PrevArrow");
  EXPECT_FALSE(map_->Popups->LevelPopupOpen);
  EXPECT_EQ(map_->CurPage, 2);

  GROCINCSEC = 25;
  TapNode("FreeSpinBtn");
  // The same shift as on leaving by the Back button: 0 + 25 - 60 = -35.
  EXPECT_EQ(Saved("INTGROCSEC"), 25 - 60);  // at second 0
  // A second tap while the first is being carried out must not disturb it. The flag drops within a
  // quarter of a second, before the wheel's screen takes over.
  TapNode("FreeSpinBtn");
  seconds(0.25f);
  EXPECT_FALSE(freespinactive);
  seconds(1.0f);
  EXPECT_EQ(RunningScreen(), "WheelSpine");
}

struct NoGrantCase {
  const char* name;
  int unlocked;
  int milestoneUsed;
};

class NoFreeSpin : public LevelMapClocks, public ::testing::WithParamInterface<NoGrantCase> {};

// Three separate reasons for no grant: 12 is not a milestone, 11 is one but its key says it was
// used, and with all 50 levels open none is given. The key is built from the number of open
// levels.
TEST_P(NoFreeSpin, LeavesTheMapOpen) {
  Unlock(GetParam().unlocked);
  Save("ISFREESPINUSE" + std::to_string(GetParam().unlocked), GetParam().milestoneUsed);
  OpenMap();
  EXPECT_EQ(Saved("ISFREESPIN"), 0);
  EXPECT_FALSE(freespinactive);
  EXPECT_EQ(PositionOf("ClaimBackdrop"), ParkPosition);
}

INSTANTIATE_TEST_SUITE_P(Milestones, NoFreeSpin,
                         ::testing::Values(NoGrantCase{"Twelve", 12, 0}, NoGrantCase{"ElevenUsed", 11, 1},
                                           NoGrantCase{"All", 50, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Eleven open levels in prison 2 would earn a grant of their own. The waiting one comes first and
// must not be overwritten, or the saved pair would change from prison 1 and milestone 21 to prison
// 2 and milestone 11.
TEST_F(LevelMapClocks, AWaitingFreeSpinShowsOnTheOtherPrisonsMapAndKeepsWhereItWasEarned) {
  Save("ISFREESPIN", 1);
  Save("FREESPINPRISON", 1);
  Save("FREESPINMILESTONE", 21);
  Prison_No = 2;
  Unlock(11, 2);
  OpenMap();
  EXPECT_TRUE(freespinactive);
  EXPECT_EQ(Saved("FREESPINPRISON"), 1);
  EXPECT_EQ(Saved("FREESPINMILESTONE"), 21);
}

TEST_F(LevelMapClocks, ACompletedVideoRefreshesTheAchievementsOnTheNextFrame) {
  OpenMap();
  EXPECT_FALSE(Visible("AchmtMarker"));
  TOTALVIDEODONE = 10;  // the first goal of achievement 24
  // Raised here by hand in place of a finished video. The per-frame step takes it once, clears it
  // and only then can the marker appear, since the map was built before the total reached its
  // goal.
  IS_REWARD_AVAIL = true;
  frames(1);
  EXPECT_FALSE(IS_REWARD_AVAIL);
  EXPECT_TRUE(Visible("AchmtMarker"));
  EXPECT_TRUE(ISACHMTAVAIL);
}

}  // namespace
}  // namespace game
