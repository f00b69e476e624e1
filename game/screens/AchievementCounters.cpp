#include "game/screens/AchievementCounters.h"

#include <cstddef>

#include "game/shell/GameState.h"
#include "game/shell/ValueRanges.h"

namespace game {
namespace {

constexpr int kLastDishAchievement = 14;
constexpr int kFirstBoostAchievement = 15;
constexpr int kLastBoostAchievement = 18;
constexpr int kFirstSecondPrisonAchievement = 26;

// Achievements 19 to 25, in order.
constexpr int GameStateData::*kLifetimeCounters[] = {
    &GameStateData::TOTALDAYSPLAYED, &GameStateData::TOTALCOINEARNED, &GameStateData::TOTALSPINUSED,
    &GameStateData::TOTALSMUSED,     &GameStateData::TOTALCUSTSERVED, &GameStateData::TOTALVIDEODONE,
    nullptr,
};

}  // namespace

int AchievementCounter(int a) {
  if (a >= 1 && a <= kLastDishAchievement) return TOTALFOODSERVED[static_cast<std::size_t>(a)];
  if (a >= kFirstBoostAchievement && a <= kLastBoostAchievement)
    return TOTALBOOSTUSED[static_cast<std::size_t>(a - kFirstBoostAchievement + 1)];
  if (a > kLastBoostAchievement && a < kFirstSecondPrisonAchievement) {
    const auto counter = kLifetimeCounters[a - kLastBoostAchievement - 1];
    return counter ? gameState.*counter : 0;
  }
  if (a >= kFirstSecondPrisonAchievement && a <= kAchievementsShown)
    return ALLTOTALFOODSERVED[2][static_cast<std::size_t>(a - kFirstSecondPrisonAchievement + 1)];
  return 0;
}

bool AchievementReached(int a) {
  const int stage = ClampAchievementStage(ACHMTSTAR[static_cast<std::size_t>(a)]);
  return AchievementCounter(a) >= ACHMTDATA[static_cast<std::size_t>(a)][static_cast<std::size_t>(stage)];
}

}  // namespace game
