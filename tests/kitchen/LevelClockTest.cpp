// The level clock: the labels it shows tick by tick, the minute boundary
// that takes two ticks, time-up one tick after 00:00, and the seconds played.
#include <gtest/gtest.h>

#include <map>

#include "KitchenTestSupport.h"
#include "game/kitchen/LevelClock.h"

using namespace kitchen;
using namespace kitchen::test;

namespace {

// The label after each tick (the previous one when a tick does not
// redraw it), from tick 1 until time-up, and the tick of time-up.
struct ClockRun {
  std::vector<std::string> labels;
  int timeUpTick = 0;
};

ClockRun runClock(const KitchenTables& t, int levelSeconds) {
  LevelClock clock(t, levelSeconds);
  ClockRun run;
  std::string shown = clock.startLabel();
  for (int tick = 1; tick < 2000; ++tick) {
    const ClockTick c = clock.tick();
    if (c.label) shown = *c.label;
    run.labels.push_back(shown);
    if (c.timeUp) {
      run.timeUpTick = tick;
      EXPECT_FALSE(clock.tick().ticked);
      break;
    }
  }
  return run;
}

}  // namespace

TEST(LevelClock, OneHundredSecondsShowTheMinuteTwiceAndEndOnTheHundredAndSecondTick) {
  LevelClock clock(first(), 100);
  EXPECT_EQ(clock.startLabel(), "01:40");
  const ClockRun run = runClock(first(), 100);
  const std::map<int, std::string> expected{{1, "01:39"},   {39, "01:01"},  {40, "01:00"}, {41, "01:00"},
                                            {42, "00:59"},  {100, "00:01"}, {101, "00:00"}, {102, "00:00"}};
  for (const auto& [tick, label] : expected) EXPECT_EQ(run.labels[static_cast<std::size_t>(tick - 1)], label) << tick;
  EXPECT_EQ(run.timeUpTick, 102);
}

TEST(LevelClock, TimeUpAfterTheLevelTimeAndOneTickPerMinute) {
  struct Case {
    int seconds;
    int timeUpTick;
  };
  for (const Case c : {Case{32, 33}, Case{60, 62}, Case{95, 97}, Case{125, 128}, Case{660, 672}}) {
    EXPECT_EQ(runClock(first(), c.seconds).timeUpTick, c.timeUpTick) << c.seconds;
    EXPECT_EQ(runClock(second(), c.seconds).timeUpTick, c.timeUpTick) << c.seconds;
  }
}

TEST(LevelClock, TheSecondKitchenShowsZeroUntilItsFirstTick) {
  EXPECT_EQ(LevelClock(second(), 95).startLabel(), "00:00");
  EXPECT_EQ(LevelClock(first(), 125).startLabel(), "02:05");
  const ClockRun ninetyFive = runClock(second(), 95);
  EXPECT_EQ(ninetyFive.labels[0], "01:34");
  EXPECT_EQ(ninetyFive.labels[34], "01:00");
  EXPECT_EQ(ninetyFive.labels[35], "01:00");
  EXPECT_EQ(ninetyFive.labels[36], "00:59");
  EXPECT_EQ(ninetyFive.labels[95], "00:00");
  // A whole minute: "00:00" for the first two seconds, then 00:59.
  const ClockRun sixty = runClock(second(), 60);
  EXPECT_EQ(sixty.labels[0], "00:00");
  EXPECT_EQ(sixty.labels[1], "00:59");
}

TEST(LevelClock, CountsSecondsPlayed) {
  LevelClock clock(first(), 40);
  for (int i = 0; i < 125; ++i) clock.countPlaySecond();
  EXPECT_EQ(clock.PlaySeconds(), 125);
  EXPECT_EQ(clockLabel(2, 5), "02:05");
  EXPECT_EQ(clockLabel(10, 0), "10:00");
}
