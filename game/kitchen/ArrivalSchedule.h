#pragma once
// When new customers are called: once 1 s after the build, then every 8 s
// from 9 s, and once 5 s after the latest departure. The scene steps it
// with the kitchen's own elapsed time (which stands still while the game is
// paused) and makes one arrival attempt per call that falls due.
#include <optional>
#include <vector>

namespace kitchen {

enum class ArrivalCall { SetCustomer, CustAllTimeCall, CustDoneCall };

class ArrivalSchedule {
 public:
  static constexpr double kFirstCall = 1.0;
  static constexpr double kRepeatFirst = 9.0;
  static constexpr double kRepeatEvery = 8.0;
  static constexpr double kAfterDeparture = 5.0;

  // An ordinary level (the build, or the end of the guided cooking):
  // SetCustomer once and the repeating call. A pending call after a
  // departure stays.
  void startLevel(double now);
  // The guided cooking: SetCustomer once, nothing else.
  void startTutorial(double now);
  // A customer has left: the call after a departure, counted from now; one
  // still pending is dropped.
  void departed(double now);
  // The clock has reached 00:00 (or the level ends): every call is dropped
  // and none is taken again.
  void stop();

  // The calls due at `now`, earliest first (equal times in the order of
  // ArrivalCall), each one taken off or moved on to its next time.
  std::vector<ArrivalCall> takeDue(double now);
  std::optional<double> nextAt() const;
  bool stopped() const { return stopped_; }

 private:
  std::optional<double> once_;
  std::optional<double> repeat_;
  std::optional<double> afterDeparture_;
  bool stopped_ = false;
};

}  // namespace kitchen
