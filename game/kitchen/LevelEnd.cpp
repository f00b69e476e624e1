/*
 * Judges a finished level and uses two flags to hand the verdict out once. LevelEnd::request()
 * must come first; evaluate() then passes the counts to evaluateLevel(), which tests the enabled
 * targets through targetMet() and weighs the tally together with the star bar.
 */
#include "game/kitchen/LevelEnd.h"

namespace kitchen {

bool targetMet(const KitchenLevel& level, const LevelScore& score, TargetKind kind) {
  switch (kind) {
    case TargetKind::TARGET_COINS: return score.LevelCoins >= level.goal(kind);
    case TargetKind::TARGET_CUSTOMERS: return score.LevelServed >= level.goal(kind);
    case TargetKind::TARGET_FOOD: return score.RecipeServed >= level.goal(kind);
    case TargetKind::TARGET_NO_DUSTBIN: return score.WasteCount == 0;
    case TargetKind::TARGET_NO_LOST_CUSTOMER: return score.LostCount == 0;
  }
  return false;
}

LevelResult evaluateLevel(const KitchenLevel& level, const LevelScore& score, int playSeconds) {
  LevelResult r;
  for (int k = 1; k <= kTargetKinds; ++k) {
    const auto kind = static_cast<TargetKind>(k);
    if (!level.targetOn(kind)) continue;
    ++r.enabledTargets;
    if (targetMet(level, score, kind)) ++r.metTargets;
  }
  // With no target enabled both counts are 0 and therefore equal, so the star percentage alone
  // decides.
  r.won = r.metTargets == r.enabledTargets && score.star.percent >= kWinPercent;
  // 125 seconds played become 2 minutes and 5 seconds.
  r.minutes = playSeconds / 60;
  r.seconds = playSeconds % 60;
  r.served = score.LevelServed;
  r.coins = score.LevelCoins;
  r.tips = score.LevelTips;
  r.stars = r.won ? score.star.LevelStars : 0;
  return r;
}

bool LevelEnd::request() {
  if (requested_) return false;
  requested_ = true;
  return true;
}

std::optional<LevelResult> LevelEnd::evaluate(const KitchenLevel& level, const LevelScore& score, int playSeconds) {
  if (!requested_ || evaluated_) return std::nullopt;
  evaluated_ = true;
  return evaluateLevel(level, score, playSeconds);
}

}  // namespace kitchen
