// When customers are called: 1 s after the build, every 8 s from 9 s, 5 s
// after the latest departure, nothing once the clock has run out.
#include <gtest/gtest.h>

#include "game/kitchen/ArrivalSchedule.h"

using namespace kitchen;

namespace {

using AC = ArrivalCall;

// Every call due, second by second, as (time, call).
std::vector<std::pair<double, AC>> callsUntil(ArrivalSchedule& s, double from, double to) {
  std::vector<std::pair<double, AC>> calls;
  for (double t = from; t <= to; t += 0.5) {
    for (AC c : s.takeDue(t)) calls.emplace_back(t, c);
  }
  return calls;
}

}  // namespace

TEST(ArrivalSchedule, FirstAtOneThenEveryEightFromNine) {
  ArrivalSchedule s;
  s.startLevel(0);
  EXPECT_EQ(s.nextAt(), 1.0);
  const std::vector<std::pair<double, AC>> expected{
      {1.0, AC::SetCustomer}, {9.0, AC::CustAllTimeCall}, {17.0, AC::CustAllTimeCall}, {25.0, AC::CustAllTimeCall}};
  EXPECT_EQ(callsUntil(s, 0, 30), expected);
}

TEST(ArrivalSchedule, FiveSecondsAfterTheLatestDeparture) {
  ArrivalSchedule s;
  s.startLevel(0);
  s.takeDue(9);
  s.departed(10.0);
  s.departed(12.5);  // the call of the first departure is dropped
  const std::vector<std::pair<double, AC>> expected{{17.0, AC::CustAllTimeCall}, {17.5, AC::CustDoneCall}};
  EXPECT_EQ(callsUntil(s, 9.5, 20), expected);
}

TEST(ArrivalSchedule, CallsMissedByALongStepComeInTimeOrder) {
  ArrivalSchedule s;
  s.startLevel(0);
  s.departed(3.0);
  EXPECT_EQ(s.takeDue(17.0),
            (std::vector<AC>{AC::SetCustomer, AC::CustDoneCall, AC::CustAllTimeCall, AC::CustAllTimeCall}));
  EXPECT_TRUE(s.takeDue(17.0).empty());
}

TEST(ArrivalSchedule, TutorialCallsOnceAndSetupAgainKeepsThePendingDepartureCall) {
  ArrivalSchedule s;
  s.startTutorial(0);
  EXPECT_EQ(callsUntil(s, 0, 40), (std::vector<std::pair<double, AC>>{{1.0, AC::SetCustomer}}));
  // The tutorial customer leaves at 40 s; setupagain runs right after.
  s.departed(40);
  s.startLevel(40);
  const std::vector<std::pair<double, AC>> expected{
      {41.0, AC::SetCustomer}, {45.0, AC::CustDoneCall}, {49.0, AC::CustAllTimeCall}};
  EXPECT_EQ(callsUntil(s, 40.5, 50), expected);
}

TEST(ArrivalSchedule, NothingAfterTimeUp) {
  ArrivalSchedule s;
  s.startLevel(0);
  s.departed(4);
  s.stop();
  s.departed(6);
  s.startLevel(6);
  EXPECT_FALSE(s.nextAt().has_value());
  EXPECT_TRUE(s.takeDue(100).empty());
}
