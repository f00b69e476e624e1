#pragma once
// One play of a level in either kitchen, without the scene graph: the calls
// for new customers, the customers' visits, serving, the dustbin, the level
// clock and the level's end. The scene runs the animations and timers and
// reports their moments here; every entry point does nothing once the
// level's end has begun, so what the evaluation counted, the coins the
// level-done popup credits and the lifetime totals saved always agree.
//
// The scene's part, in short: at the build start(); each frame
// arrivalsDue(elapsed) and an arrival's greeting, bubble and patience
// sequences; their moments orderShown(), expire(), depart(); a customer
// tap remembers customers().visitOf(c) and its arrival step serves that
// visit; the dustbin's arrival step dustbin(); the 1 s timers LevelTimer()
// and TotalPlayTimer(). Any result with endRequested: evaluate() at the
// next engine step, then the freeze, the finale and ShowLevelDone.
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "game/kitchen/ArrivalSchedule.h"
#include "game/kitchen/CustomerDraws.h"
#include "game/kitchen/Customers.h"
#include "game/kitchen/DrawInt.h"
#include "game/kitchen/Dustbin.h"
#include "game/kitchen/KitchenFlags.h"
#include "game/kitchen/KitchenLevel.h"
#include "game/kitchen/KitchenRecords.h"
#include "game/kitchen/LevelClock.h"
#include "game/kitchen/LevelEnd.h"
#include "game/kitchen/LevelScore.h"
#include "game/kitchen/Serving.h"
#include "game/kitchen/TapRules.h"

namespace kitchen {

// A customer who has just sat down: what the scene shows and times.
struct Arrival {
  VisitId visit = kNoVisit;
  int character = 0;
  int seat = 0;
  Order order;
  const Greeting* greeting = nullptr;  // g = greetingSeconds(*greeting, …)
  bool groupB = false;
  // The bar runs from 100 % to 0 in this time from g + kOrderShowDelay;
  // none: it holds at 100 % (Patience Bomb, the guided cooking).
  std::optional<float> patienceSeconds;
  engine::Vec2 figure{};  // SeatPoint
  engine::Vec2 hitBox{};  // HitBoxPoint
  engine::Vec2 bubble{};  // BubblePoint
  bool tutorial = false;  // the guided cooking's customer: the hint follows the bubble
};

struct ExpiryResult {
  bool expired = false;  // false: not the waiting visit named, nothing happens
  int character = 0;
  bool absentNow = false;  // the character may be seated again before its departure
  bool lost = false;       // counted on a no-lost-customer level
  bool endRequested = false;
};

struct DepartureResult {
  bool departed = false;  // false: not a leaving visit, nothing happens
  int character = 0;
  int seat = 0;  // freed: its TapTick hides
  // No newer visit of the character holds a seat: its figure, tap area and
  // order bubble (its actions stopped) are parked. False while a newer visit
  // of the same character already sits elsewhere.
  bool parkFigure = false;
  // The guided cooking's customer has been served and gone: the arrivals of
  // an ordinary level have been started; the scene starts the clock, the
  // play count and the heroine's idle cycle and clears the tutorial.
  bool tutorialEnded = false;
  bool endRequested = false;
};

class KitchenShift {
 public:
  KitchenShift(const KitchenTables& tables, const KitchenLevel& level, const UnlockState& unlocks, DrawInt draw,
               KitchenRecords& records);

  // --- schedules (times in seconds on the kitchen's own clock) ---

  // The build: the guided cooking's one call, or an ordinary level's calls.
  void start(double now);
  // setupagain: the guided cooking is over; ordinary arrivals from now.
  void setupagain(double now);
  // Steps the arrival calls to `now`: one arrival attempt per call due.
  std::vector<Arrival> arrivalsDue(double now);
  // One arrival attempt (SetCustomer), for a scene that times the calls
  // itself.
  std::optional<Arrival> SetCustomer();

  // --- a visit's moments, each naming its visit ---

  // g + kOrderShowDelay after the arrival: taps are accepted from now.
  bool orderShown(VisitId visit);
  // The patience bar reached 0 %.
  ExpiryResult expire(VisitId visit);
  // kExpiryDepartDelay after the expiry, or kServedDepartDelay after the
  // visit that completed the order.
  DepartureResult depart(VisitId visit, double now);

  // --- arrival steps of the heroine's actions ---

  // CustomerTapMacro for the visit the tap was made for, with the patience
  // the bar shows now.
  ServeResult CustomerTapMacro(VisitId visit, HeroineHands& hands, float patiencePercent);
  DustbinResult dustbin(HeroineHands& hands);

  // --- clock ---

  ClockTick LevelTimer();
  void TotalPlayTimer();

  // --- level end ---

  // CheckLevelCF: true for the first request; the scene then evaluates at
  // its next engine step.
  bool CheckLevelCF();
  // The evaluation, once: the verdict and ShowLevelDone's numbers; the
  // lifetime totals are saved here.
  std::optional<LevelResult> evaluate();
  // The dedicated level-ending flag: set from the first request on. The
  // queue's finish step and the stations' timer callbacks test it too.
  bool levelEnding() const { return end_.ending(); }

  // --- reads ---

  // One step of a character's idle cycle (Char1RandAnim .. Char5RandAnim).
  std::string_view customerAnimation(int character, float patiencePercent) const;
  // The lock a customer's target should have: set while it is queued or
  // not waiting. Call it where the lock would be cleared (the finish part,
  // the delayed clear after a visit that matched nothing) and at the
  // moments above.
  void refreshTapLock(TapLocks& locks, const ActionQueue& queue, int character) const;
  int targetStillMissing(TargetKind kind) const { return kitchen::targetStillMissing(level_, score_, kind); }

  const Customers& customers() const { return customers_; }
  const LevelScore& score() const { return score_; }
  const LevelClock& clock() const { return clock_; }
  const ArrivalSchedule& schedule() const { return schedule_; }
  const KitchenLevel& level() const { return level_; }
  float StarPerCoin() const { return StarPerCoin_; }
  int RecipeForced() const { return RecipeForced_; }
  bool tutorial() const { return tutorial_; }

 private:
  std::optional<int> drawSeat() const;
  std::optional<int> drawCharacter() const;
  std::optional<Order> makeOrder();

  const KitchenTables& tables_;
  KitchenLevel level_;
  UnlockState unlocks_;
  DrawInt draw_;
  KitchenRecords& records_;

  ArrivalSchedule schedule_;
  Customers customers_;
  LevelScore score_;
  LevelClock clock_;
  LevelEnd end_;
  float StarPerCoin_;
  int RecipeForced_ = 0;
  bool ServeVoicePlayed_ = false;
  bool tutorial_;
};

}  // namespace kitchen
