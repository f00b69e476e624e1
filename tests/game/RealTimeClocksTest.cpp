/*
 * Checks how the grocery refill, the wheel's rest and the count of days played carry over a pause,
 * by filling the fixture's store and calling the clock functions with made-up local times. The
 * store keeps what outlives the process, while globals such as GROCINCSEC and IFGROCINCVAL serve
 * the running game, so many tests check both. Grocery gains one unit a minute up to a cap of 50. A
 * pause moves the saved stamp back by the used part of the current minute; the next resume turns
 * the time since that stamp into units and a new countdown.
 */
#include "game/shell/RealTimeClocks.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/ShellTestFixture.h"

namespace game {
namespace {

using testing::At;

class ClocksTest : public testing::ShellTest {
 protected:
  // The second may be negative, because the pause subtracts from it without borrowing from the
  // minute: {10, 0, -10} stands for 9:59:50. Equality goes field by field, so the same moment
  // written with a borrowed minute would not match.
  struct Stamp {
    int hour, minute, second, day;
    bool operator==(const Stamp&) const = default;
  };

  void SetGrocery(int balance, bool refillOn) {
    store.setInt("Grocery", balance);
    store.setBool("IFGROCINCVAL", refillOn);
  }
  void SetStamp(Stamp s) {
    store.setInt("INTGROCHOUR", s.hour);
    store.setInt("INTGROCMIN", s.minute);
    store.setInt("INTGROCSEC", s.second);
    store.setInt("INTGROCDAY", s.day);
  }
  Stamp SavedStamp() const {
    return {store.getInt("INTGROCHOUR"), store.getInt("INTGROCMIN"), store.getInt("INTGROCSEC"),
            store.getInt("INTGROCDAY")};
  }
  // A countdown computed earlier in this process (by a resume, the level
  // map or Play).
  void KnowCountdown(int secondsLeft) {
    GROCINCSEC = secondsLeft;
    GroceryCountdownKnown = true;
  }
  // The start of the rest is spread over six keys, and ISSPINOPEN set to true is what marks the
  // wheel as resting. ResumeSpinCooldown ignores the wheel without it.
  void StartWheelRest(LocalTime at) {
    store.setBool("ISSPINOPEN", true);
    store.setInt("INITDATE", at.dayOfMonth);
    store.setInt("INITMONTH", at.month);
    store.setInt("INITYEAR", at.yearsSince1900);
    store.setInt("INITHOUR", at.hour);
    store.setInt("INITMINUTE", at.minute);
    store.setInt("INITSECOND", at.second);
  }
};

// With 20 seconds left, 40 of the minute are used, so the stamp's second is 30 - 40 = -10.
TEST_F(ClocksTest, PauseStoresTheStampSetBackByTheUsedPartOfTheMinute) {
  SetGrocery(45, true);
  KnowCountdown(20);
  PauseClocks(store, At(5, 10, 0, 30));
  EXPECT_EQ(SavedStamp(), (Stamp{10, 0, -10, 5}));
  EXPECT_TRUE(store.getBool("IFGROCINCVAL"));
  EXPECT_TRUE(IFGROCINCVAL);
  EXPECT_EQ(TOTAL_GROCERY, 45);
}

TEST_F(ClocksTest, PauseWithFullGroceryWritesNothingOfTheRefill) {
  SetGrocery(50, false);
  KnowCountdown(20);
  // The whole store is compared, so a stamp or flag written by the pause under some other key
  // would show up too.
  const auto before = store.values();
  PauseClocks(store, At(5, 10, 0, 30));
  EXPECT_EQ(store.values(), before);
  EXPECT_FALSE(IFGROCINCVAL);
}

struct RefillCase {
  const char* name;
  int balance;
  int secondsLeftAtPause;
  LocalTime pause;
  LocalTime resume;
  int expectedBalance;
  bool expectRunning;
  int expectedSecondsLeft;  // when running
};

class RefillAcrossPause : public ClocksTest, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(RefillAcrossPause, GrocerySecondsAndStamp) {
  const RefillCase& c = GetParam();
  SetGrocery(c.balance, true);
  KnowCountdown(c.secondsLeftAtPause);
  PauseClocks(store, c.pause);
  ResumeClocks(store, c.resume);

  EXPECT_EQ(store.getInt("Grocery"), c.expectedBalance);
  EXPECT_EQ(TOTAL_GROCERY, c.expectedBalance);
  EXPECT_EQ(store.getBool("IFGROCINCVAL"), c.expectRunning);
  EXPECT_EQ(IFGROCINCVAL, c.expectRunning);
  if (c.expectRunning) {
    EXPECT_EQ(GROCINCSEC, c.expectedSecondsLeft);
    // The current minute is counted in GROCINCSEC, so this holds the whole minutes after it: at 47
    // units three are owed, one running and two behind it.
    EXPECT_EQ(GROCINCMIN, 49 - c.expectedBalance);
    // The stamp restarts at the moment of the resume.
    EXPECT_EQ(SavedStamp(), (Stamp{c.resume.hour, c.resume.minute, c.resume.second, c.resume.dayOfMonth}));
  }
}

// AcrossAnHour: 15 seconds left at 10:59:50 puts the stamp at 10:59:05. By 11:09:04 that is 599
// seconds, so 9 units and 60 - 59 = 1 second left. ClockSetBackAnHour: the stamp is 9:59:30 and
// 9:00:00 gives -3570 seconds, so no units, and the remainder of -30 makes the next unit 90
// seconds away. A different day of the month fills up without looking at the time.
INSTANTIATE_TEST_SUITE_P(
    Clocks, RefillAcrossPause,
    ::testing::Values(
        RefillCase{"FiveMinutesFillsUp", 45, 20, At(5, 10, 0, 30), At(5, 10, 5, 0), 50, false, 0},
        RefillCase{"TwoMinutes", 45, 20, At(5, 10, 0, 30), At(5, 10, 2, 0), 47, true, 50},
        RefillCase{"AcrossAnHour", 20, 15, At(5, 10, 59, 50), At(5, 11, 9, 4), 29, true, 1},
        RefillCase{"LessThanAMinute", 30, 60, At(5, 10, 0, 0), At(5, 10, 0, 59), 30, true, 1},
        RefillCase{"ManyHoursCapAtFifty", 3, 40, At(5, 1, 0, 0), At(5, 23, 0, 0), 50, false, 0},
        RefillCase{"AnotherDayFillsUp", 10, 30, At(5, 23, 59, 0), At(6, 0, 0, 30), 50, false, 0},
        // Same day of the month a month later: only the time of day counts.
        RefillCase{"SameDayNextMonth", 45, 20, At(5, 10, 0, 30), At(5, 10, 1, 0, 6), 46, true, 50},
        // A clock set back: no units, and the next unit is further away.
        RefillCase{"ClockSetBack", 45, 20, At(5, 10, 0, 30), At(5, 9, 59, 40), 45, true, 70},
        RefillCase{"ClockSetBackAnHour", 45, 30, At(5, 10, 0, 0), At(5, 9, 0, 0), 45, true, 90}),
    [](const auto& info) { return std::string(info.param.name); });

// Rewards may take grocery past the cap; time passing never takes it back.
TEST_F(ClocksTest, RefillNeverLowersABalanceAboveTheCap) {
  // The two resumes take the two ways to fill up: an hour on the same day, and a change of day.
  for (LocalTime resume : {At(5, 11, 0, 0), At(6, 9, 0, 0)}) {
    SetGrocery(70, true);
    SetStamp({10, 0, 0, 5});
    ResumeClocks(store, resume);
    EXPECT_EQ(store.getInt("Grocery"), 70);
    EXPECT_EQ(TOTAL_GROCERY, 70);
    EXPECT_FALSE(store.getBool("IFGROCINCVAL"));
  }
  EXPECT_EQ(GroceryAfterRefill(49, 5), 50);
  EXPECT_EQ(GroceryAfterRefill(50, 5), 50);
  EXPECT_EQ(GroceryAfterRefill(51, 5), 51);
  EXPECT_EQ(GroceryAfterRefill(10, 0), 10);
  // Negative units, as a clock set back could give, take nothing away, and a balance below zero
  // still climbs by what was earned.
  EXPECT_EQ(GroceryAfterRefill(10, -4), 10);
  EXPECT_EQ(GroceryAfterRefill(-5, 3), -2);
}

// Before any countdown of this process the running refill's saved stamp is
// the only record of the time already earned: a pause must keep it.
TEST_F(ClocksTest, PauseBeforeAnyCountdownKeepsTheRunningStamp) {
  SetGrocery(10, true);
  SetStamp({9, 0, 0, 5});
  PauseClocks(store, At(5, 9, 30, 0));
  EXPECT_EQ(SavedStamp(), (Stamp{9, 0, 0, 5}));

  // From the kept 9:00 stamp, 40 minutes bring 10 up to exactly 50. A pause that had stamped 9:30
  // would leave only 10 units, for 20 in all.
  ResumeClocks(store, At(5, 9, 40, 0));
  EXPECT_EQ(store.getInt("Grocery"), 50);
}

// A refill that was not running starts at the pause with a whole minute to go.
TEST_F(ClocksTest, PauseBeforeAnyCountdownStartsAStoppedRefillAFullMinuteAhead) {
  SetGrocery(30, false);
  PauseClocks(store, At(5, 10, 0, 30));
  EXPECT_EQ(SavedStamp(), (Stamp{10, 0, 30, 5}));
  EXPECT_TRUE(store.getBool("IFGROCINCVAL"));

  ResumeClocks(store, At(5, 10, 1, 29));
  EXPECT_EQ(store.getInt("Grocery"), 30);
  EXPECT_EQ(GROCINCSEC, 1);
  // The resume moved the stamp to 10:01:29 with 1 second left, so this pause subtracts the 59 used
  // seconds and lands on 10:00:30 again. One second later a full minute has passed and the unit
  // arrives; without that subtraction, short pauses would keep losing partial minutes.
  PauseClocks(store, At(5, 10, 1, 29));
  ResumeClocks(store, At(5, 10, 1, 30));
  EXPECT_EQ(store.getInt("Grocery"), 31);
}

TEST_F(ClocksTest, ResumeWithoutARunningRefillOnlyReadsTheBalance) {
  SetGrocery(37, false);
  SetStamp({1, 0, 0, 5});
  ResumeClocks(store, At(5, 12, 0, 0));
  EXPECT_EQ(TOTAL_GROCERY, 37);
  EXPECT_EQ(store.getInt("Grocery"), 37);
  EXPECT_EQ(SavedStamp(), (Stamp{1, 0, 0, 5}));
}

// Turning such hours into seconds does not fit a 32-bit int. A far past stamp must count as a long
// time and fill up, a far future one as negative time that earns nothing.
TEST_F(ClocksTest, DamagedStampDoesNotOverflow) {
  SetGrocery(10, true);
  SetStamp({-2147483647, -2147483647, -2147483647, 5});
  ResumeClocks(store, At(5, 12, 0, 0));
  EXPECT_EQ(store.getInt("Grocery"), 50);
  SetGrocery(10, true);
  SetStamp({2147483647, 2147483647, 2147483647, 5});
  ResumeClocks(store, At(5, 12, 0, 0));
  EXPECT_EQ(store.getInt("Grocery"), 10);
}

struct WheelCase {
  const char* name;
  LocalTime start;
  LocalTime resume;
  std::optional<std::pair<int, int>> left;  // minutes, seconds; nothing: the rest is over
};

class WheelRest : public ClocksTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(WheelRest, ContinuesOrEnds) {
  const WheelCase& c = GetParam();
  StartWheelRest(c.start);
  // The values of -1 are no valid time left, so numbers remaining from an earlier case cannot pass
  // for a result.
  wsm = wss = -1;
  ResumeClocks(store, c.resume);
  EXPECT_EQ(ISSPINOPEN, c.left.has_value());
  EXPECT_EQ(store.getBool("ISSPINOPEN"), c.left.has_value());
  if (c.left) {
    EXPECT_EQ(wsm, c.left->first);
    EXPECT_EQ(wss, c.left->second);
  }
}

// The rest lasts 900 seconds, and reaching 900 ends it. HalfWay: 330 seconds have passed, 570
// remain, which is 9:30. Unlike the refill, the wheel compares the month and year as well, and a
// change of date or a clock set back ends the rest, even when just 7 minutes have passed over
// midnight.
INSTANTIATE_TEST_SUITE_P(
    Clocks, WheelRest,
    ::testing::Values(WheelCase{"JustStarted", At(5, 10, 0, 0), At(5, 10, 0, 0), std::pair{15, 0}},
                      WheelCase{"HalfWay", At(5, 10, 0, 0), At(5, 10, 5, 30), std::pair{9, 30}},
                      WheelCase{"OneSecondLeft", At(5, 10, 0, 0), At(5, 10, 14, 59), std::pair{0, 1}},
                      WheelCase{"AcrossAnHour", At(5, 10, 55, 0), At(5, 11, 2, 0), std::pair{8, 0}},
                      WheelCase{"NineHundredSecondsIsOver", At(5, 10, 0, 0), At(5, 10, 15, 0), std::nullopt},
                      WheelCase{"PastMidnightIsOver", At(5, 23, 55, 0), At(6, 0, 2, 0), std::nullopt},
                      WheelCase{"OtherMonthIsOver", At(5, 10, 0, 0), At(5, 10, 1, 0, 6), std::nullopt},
                      WheelCase{"OtherYearIsOver", At(5, 10, 0, 0), At(5, 10, 1, 0, 5, 125), std::nullopt},
                      WheelCase{"ClockSetBackIsOver", At(5, 10, 0, 0), At(5, 9, 59, 0), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClocksTest, WheelNotRestingIsLeftAlone) {
  store.setBool("ISSPINOPEN", false);
  wsm = 7;
  // The flush count shows that a wheel not at rest costs no write to disk.
  const int flushes = store.flushCount();
  ResumeSpinCooldown(store, At(5, 10, 0, 0));
  EXPECT_FALSE(ISSPINOPEN);
  EXPECT_EQ(wsm, 7);
  EXPECT_EQ(store.flushCount(), flushes);
}

// A day counts when the day of the month differs from DAYCHECKNO, which then takes the new day;
// that is why the second resume on day 6 adds nothing.
TEST_F(ClocksTest, ResumeCountsANewDayOnce) {
  store.setInt("DAYCHECKNO", 5);
  store.setInt("TOTALDAYSPLAYED", 3);
  TOTALDAYSPLAYED = 3;

  ResumeClocks(store, At(5, 23, 0, 0));
  EXPECT_EQ(TOTALDAYSPLAYED, 3);

  ResumeClocks(store, At(6, 0, 1, 0));
  EXPECT_EQ(TOTALDAYSPLAYED, 4);
  EXPECT_EQ(store.getInt("TOTALDAYSPLAYED"), 4);
  EXPECT_EQ(store.getInt("DAYCHECKNO"), 6);

  ResumeClocks(store, At(6, 18, 0, 0));
  EXPECT_EQ(store.getInt("TOTALDAYSPLAYED"), 4);
}

// The negative second needs no special care: 10:05:00 less 9:59:50 is 310. Day and month are
// ignored, so 23:00 to 1:00 the next day gives minus 22 hours, and callers have to compare the
// dates themselves.
TEST_F(ClocksTest, ElapsedSecondsUseTheTimeOfDayOnly) {
  EXPECT_EQ(ElapsedSeconds(10, 0, -10, At(5, 10, 5, 0)), 310);
  EXPECT_EQ(ElapsedSeconds(10, 0, 0, At(5, 9, 59, 0)), -60);
  EXPECT_EQ(ElapsedSeconds(23, 0, 0, At(6, 1, 0, 0, 7)), -22 * 3600);
}

}  // namespace
}  // namespace game
