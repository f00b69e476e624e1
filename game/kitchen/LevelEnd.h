#pragma once
// The end of a level: asked for once (CheckLevelCF), evaluated once, one
// engine step later. From the first request on the level is ending and
// nothing in the kitchen may change what the evaluation reads.
#include <optional>

#include "game/kitchen/KitchenLevel.h"
#include "game/kitchen/LevelScore.h"

namespace kitchen {

// What the level-done popup is told (ShowLevelDone), with the verdict.
struct LevelResult {
  bool won = false;
  int minutes = 0;
  int seconds = 0;
  int served = 0;
  int coins = 0;
  int tips = 0;
  int stars = 0;  // 0 for a lost level
  int enabledTargets = 0;
  int metTargets = 0;
};

// Whether an enabled target is met by the counts.
bool targetMet(const KitchenLevel& level, const LevelScore& score, TargetKind kind);

// Won when every enabled target is met and the star bar stands at 65 % or
// more. The bar is read where its last update sends it, not where its 0.3 s
// run has got to, so the verdict and the stars agree with the coins.
LevelResult evaluateLevel(const KitchenLevel& level, const LevelScore& score, int playSeconds);

class LevelEnd {
 public:
  // True for the first request only: the caller then runs the evaluation
  // at the next engine step.
  bool request();
  bool ending() const { return requested_; }
  bool evaluated() const { return evaluated_; }
  // The evaluation, once and only after a request.
  std::optional<LevelResult> evaluate(const KitchenLevel& level, const LevelScore& score, int playSeconds);

 private:
  bool requested_ = false;
  bool evaluated_ = false;
};

}  // namespace kitchen
