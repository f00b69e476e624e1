#pragma once
// The constant design of the 50 levels (the same for every prison) and the
// goals of the 35 achievements. One table feeds both the launch's fill of
// ISTARGETON, TARGETTIME, INCTARGET and ACHMTDATA and TargetManager, so the
// two can never disagree.
#include <array>
#include <span>

#include "game/shell/GameState.h"

namespace game {

struct LevelTarget {
  TargetKind kind;
  int lowest = 0;   // amount range of one play, inclusive;
  int highest = 0;  // 0..0 for the keep-clean kinds
};

struct LevelDesign {
  int targetCount;                     // 1 or 2, kinds in ascending order
  std::array<LevelTarget, 2> targets;  // the second unused on one-target levels
  int shortestTime;                    // seconds
  int longestTime;
  int starBarCoins;  // coins that fill the kitchen's star bar
};

inline constexpr int kAchievementStages = 3;

// Level 1..50 is element level - 1.
std::span<const LevelDesign> LevelDesigns();
// Nothing outside 1..50.
const LevelDesign* LevelDesignOf(int level);

// Achievement 1..35 is element achievement - 1; stage s is element s - 1.
std::span<const std::array<int, kAchievementStages>> AchievementGoals();

// Writes the tables into the globals; every cell they do not name is 0.
void FillLevelDesignTables();

}  // namespace game
