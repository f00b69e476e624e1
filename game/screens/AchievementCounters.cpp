/*
 * Maps an achievement number from 1 to 35 to the counter it watches, the key that counter is saved
 * under, its panel tab and its text keys. The number falls into one of four ranges, and each range
 * is shifted to its own start before it indexes an array or table. The counters live in shared
 * game state, and AchievementCounterSlot returns a pointer into it, so a caller can reset a count
 * as well as read it. AchievementReached compares that count with the goal of the saved stage.
 */
#include "game/screens/AchievementCounters.h"

#include <array>
#include <cstddef>

#include "game/shell/GameState.h"
#include "game/shell/PopupParts.h"
#include "game/shell/SavedKeys.h"
#include "game/shell/ValueRanges.h"

namespace game {
namespace {

constexpr int kLastDishAchievement = 14;
constexpr int kFirstBoostAchievement = 15;
constexpr int kLastBoostAchievement = 18;
constexpr int kFirstSecondPrisonAchievement = 26;

struct LifetimeCounter {
  int GameStateData::*global;
  const char* key;
};

// Achievements 19 to 25, in order; 25's counter is never raised.
constexpr std::array<LifetimeCounter, 7> kLifetimeCounters{{
    {&GameStateData::TOTALDAYSPLAYED, "TOTALDAYSPLAYED"},
    {&GameStateData::TOTALCOINEARNED, "TOTALCOINEARNED"},
    {&GameStateData::TOTALSPINUSED, "TOTALSPINUSED"},
    {&GameStateData::TOTALSMUSED, "TOTALSMUSED"},
    {&GameStateData::TOTALCUSTSERVED, "TOTALCUSTSERVED"},
    {&GameStateData::TOTALVIDEODONE, "TOTALVIDEODONE"},
    {nullptr, ""},
}};

// Entry 0 is a filler so that tab numbers index directly. The last value is the scroll step per
// row: row 14 of tab 2 lies at 14 * 7 = 98 percent.
constexpr std::array<AchievementTab, kAchievementTabs + 1> kTabs{{
    {},
    {kFirstBoostAchievement, kFirstSecondPrisonAchievement - 1, 9},
    {1, kLastDishAchievement, 7},
    {kFirstSecondPrisonAchievement, kAchievementsShown, 10},
}};

bool SecondPrison(int a) { return a >= kFirstSecondPrisonAchievement; }

}  // namespace

// The ranges must match those in AchievementCounterKey, because a claim zeroes this slot and saves
// 0 under that key.
int* AchievementCounterSlot(int a) {
  if (a >= 1 && a <= kLastDishAchievement) return &TOTALFOODSERVED[static_cast<std::size_t>(a)];
  if (a >= kFirstBoostAchievement && a <= kLastBoostAchievement)
    return &TOTALBOOSTUSED[static_cast<std::size_t>(a - kFirstBoostAchievement + 1)];
  if (a > kLastBoostAchievement && a < kFirstSecondPrisonAchievement) {
    // Achievement 19 reads entry 0 and 25 reads entry 6, whose null member pointer must be tested
    // before it is applied to gameState.
    const auto counter = kLifetimeCounters[static_cast<std::size_t>(a - kLastBoostAchievement - 1)].global;
    return counter ? &(gameState.*counter) : nullptr;
  }
  if (SecondPrison(a) && a <= kAchievementsShown)
    return &ALLTOTALFOODSERVED[2][static_cast<std::size_t>(a - kFirstSecondPrisonAchievement + 1)];
  return nullptr;
}

std::string AchievementCounterKey(int a) {
  if (a >= 1 && a <= kLastDishAchievement) return keys::FoodServed(a);
  if (a >= kFirstBoostAchievement && a <= kLastBoostAchievement) return keys::BoostUsed(a - kFirstBoostAchievement + 1);
  if (a > kLastBoostAchievement && a < kFirstSecondPrisonAchievement)
    return kLifetimeCounters[static_cast<std::size_t>(a - kLastBoostAchievement - 1)].key;
  if (SecondPrison(a) && a <= kAchievementsShown) return keys::AllFoodServed(2, a - kFirstSecondPrisonAchievement + 1);
  return "";
}

int AchievementCounter(int a) {
  const int* slot = AchievementCounterSlot(a);
  return slot ? *slot : 0;
}

bool AchievementReached(int a) {
  const int stage = ClampAchievementStage(ACHMTSTAR[static_cast<std::size_t>(a)]);
  return AchievementCounter(a) >= ACHMTDATA[static_cast<std::size_t>(a)][static_cast<std::size_t>(stage)];
}

const AchievementTab& TabInfo(int tab) { return kTabs[static_cast<std::size_t>(std::clamp(tab, 1, kAchievementTabs))]; }

int TabOf(int a) {
  for (int tab = 1; tab <= kAchievementTabs; ++tab)
    if (a >= kTabs[static_cast<std::size_t>(tab)].first && a <= kTabs[static_cast<std::size_t>(tab)].last) return tab;
  return 1;
}

// Second-prison titles count from 1 again: 28 gives CPTitle3, and its stage 2 description key is
// CPTitle3Des2.
std::string AchievementTitleKey(int a) {
  return SecondPrison(a) ? popup::WithNumber("CPTitle%d", a - kFirstSecondPrisonAchievement + 1)
                         : popup::WithNumber("Title%d", a);
}

std::string AchievementDescriptionKey(int a, int stage) {
  const std::string title = AchievementTitleKey(a);
  return title + "Des" + std::to_string(stage);
}

}  // namespace game
