#pragma once
// The three ways the launch fills the game state from the store: the
// second prison's defaults (an install that has never had them), the
// first-run defaults (a new install) and the load of saved progress.
// Each writes key by key, reads the values back into the globals, and
// flushes the store at the end of its group of writes.
#include "engine/services/KeyValueStore.h"
#include "game/shell/EngineHooks.h"

namespace game {

// Prisons 1..5 have saved keys, although only two can be played.
inline constexpr int kLastPrisonWithKeys = 5;
inline constexpr int kAchievementCount = 35;
inline constexpr int kFirstSecondPrisonAchievement = 26;
inline constexpr int kFirstPrisonToolCount = 5;
inline constexpr int kSecondPrisonToolCount = 4;
inline constexpr int kBoostCount = 4;
inline constexpr int kFirstPrisonStarterDish = 14;
inline constexpr int kSecondPrisonStarterDish = 10;
inline constexpr int kStartCoins = 1000;
inline constexpr int kGroceryCap = 50;

void SecondPrisonDefaults(engine::KeyValueStore& store);
void FirstRunDefaults(engine::KeyValueStore& store, const LocalTime& now);
// Includes the launch form of the day count.
void LoadSavedProgress(engine::KeyValueStore& store, const LocalTime& now);

// The level map's reloads: every achievement's stage and counter, and the
// unlock flags and stars of one prison's levels.
void ReadAchievementProgress(const engine::KeyValueStore& store);
void ReadPrisonLevels(const engine::KeyValueStore& store, int prison);

}  // namespace game
