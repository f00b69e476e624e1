#pragma once
// The 35 achievements: which saved counter each one watches, which tab of
// the panel shows it, and its text keys.
#include <string>

namespace game {

inline constexpr int kAchievementsShown = 35;
inline constexpr int kAchievementTabs = 3;

// The game-state counter achievement 1..35 watches, or nullptr for
// achievement 25 (nothing raises it) and any other number.
int* AchievementCounterSlot(int achievement);
// The key that counter is saved under ("" where there is none).
std::string AchievementCounterKey(int achievement);
int AchievementCounter(int achievement);

// The goal of the achievement's current stage is reached (a stage past the
// third always is).
bool AchievementReached(int achievement);

// The panel's tabs: tab 1 holds the items and play (15 to 25), tab 2 the
// first prison's dishes (1 to 14), tab 3 the second prison's (26 to 35).
struct AchievementTab {
  int first;
  int last;
  float percentPerRow;  // where row r of the tab lies, in scroll percent
  int Rows() const { return last - first + 1; }
  float PercentOf(int achievement) const { return percentPerRow * static_cast<float>(achievement - first + 1); }
};
const AchievementTab& TabInfo(int tab);  // tab 1..3
int TabOf(int achievement);

// "Title%d" / "CPTitle%d" and the stage's description key.
std::string AchievementTitleKey(int achievement);
std::string AchievementDescriptionKey(int achievement, int stage);

}  // namespace game
