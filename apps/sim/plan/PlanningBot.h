#pragma once
// The planning test player: it looks at the kitchen's screen once a frame,
// lets the planner pick a target and taps it, at most once a frame, at a
// point that touches no other target. A tap whose tick (or, for the tea
// machine, whose brew) does not show a frame later was refused; a unit
// refused so has its tool locked and is not tapped again. Along the way it
// notes what the balance sweep reports: the level's targets and their
// goals, the time on the clock when the win was made sure of, and the
// first customer lost.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sim/plan/KitchenPlanner.h"
#include "sim/plan/KitchenScreen.h"
#include "sim/LevelDoneReader.h"

namespace engine {
class Engine;
}

namespace sim {

struct PlanReport {
  std::vector<SeenTarget> goals;  // each target with its goal (missing at the start)
  int levelSeconds = 0;           // the clock at the start
  int targetDishServed = 0;
  int lostCustomers = 0;
  std::optional<int> firstLostAt;  // clock seconds left
  int openAtFirstLoss = 0;         // dishes the customers still wanted then
  // Clock seconds left when every counted target was met and the star bar
  // stood at its first mark.
  std::optional<int> securedAt;
  float starPercent = 0;
  int taps = 0;
  int refusedTaps = 0;

  std::string line() const;
};

class PlanningBot {
 public:
  using Tap = std::function<void(engine::Vec2)>;
  PlanningBot(kitchen::KitchenScene& kitchen, Tap tap, double frameSeconds);

  // One look at the screen and at most one tap; once a frame, before the
  // engine steps.
  void step();
  // The level-done popup's numbers once it shows (read at the last step).
  const std::optional<BotResult>& result() const { return result_; }
  const PlanReport& report() const { return report_; }

 private:
  struct PendingTap {
    kitchen::ActionCode code = 0;
    bool brew = false;
  };
  void checkPending(const KitchenSnapshot& seen);
  void note(const KitchenSnapshot& seen);

  KitchenScreen screen_;
  KitchenPlanner planner_;
  LevelDoneReader levelDone_;
  Tap tap_;
  double frameSeconds_;
  double now_ = 0;
  bool started_ = false;
  std::optional<PendingTap> pending_;
  double lookAgainAt_ = 0;
  std::optional<BotResult> result_;
  PlanReport report_;
  std::vector<SeenCustomer> lastCustomers_;
  std::optional<KitchenSnapshot> lastLook_;  // the look the last choice was made on
  std::map<kitchen::ActionCode, int> refusals_;
};

// A tap at a world point through the engine's input.
PlanningBot::Tap tapAt(engine::Engine& engine);

}  // namespace sim
