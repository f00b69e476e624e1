#pragma once
// The 35 achievements' counters: which saved counter each one watches.
namespace game {

inline constexpr int kAchievementsShown = 35;

// The counter of achievement 1..35 as it stands in the game state (0 for
// achievement 25, which nothing raises, and for any other number).
int AchievementCounter(int achievement);

// The goal of the achievement's current stage is reached (a stage past the
// third always is).
bool AchievementReached(int achievement);

}  // namespace game
