#pragma once
// Ranges of the saved values the game uses as an index or in a file name.
// A damaged or hand-edited store must never index outside a table or name a
// picture that does not exist, so such values are clamped when read.
#include <algorithm>

namespace game {

inline constexpr int kLevelCount = 50;
inline constexpr int kLanguageCount = 8;
inline constexpr int kFirstPrisonDishCount = 14;
inline constexpr int kSecondPrisonDishCount = 10;
inline constexpr int kMaxStars = 3;
inline constexpr int kAchievementDoneStage = 4;
inline constexpr int kSpinsPerCycle = 12;
inline constexpr int kPrisonCount = 2;

constexpr int ClampLevel(int level) { return std::clamp(level, 1, kLevelCount); }
constexpr int ClampLanguage(int language) { return std::clamp(language, 1, kLanguageCount); }
constexpr int ClampStars(int stars) { return std::clamp(stars, 0, kMaxStars); }
constexpr int ClampAchievementStage(int stage) { return std::clamp(stage, 1, kAchievementDoneStage); }
constexpr int ClampSpinCount(int spins) { return std::clamp(spins, 0, kSpinsPerCycle); }
constexpr int ClampPrison(int prison) { return std::clamp(prison, 1, kPrisonCount); }
constexpr int ClampDish(int prison, int dish) {
  return std::clamp(dish, 1, prison == 2 ? kSecondPrisonDishCount : kFirstPrisonDishCount);
}

}  // namespace game
