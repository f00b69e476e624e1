/*
 * Moves progress between the key-value store and the game's globals. Small read helpers each copy
 * one group of keys into its arrays or counters, and the defaults, the launch load and the level
 * map's reloads are all put together from them. The defaults write to the store first and then use
 * these same helpers, so a new install gets its globals by the path a later load takes. Stars,
 * achievement stages, language and spin count are clamped on the way in; the other numbers are
 * taken as saved.
 */
#include "game/shell/SavedProgress.h"

#include <array>
#include <string_view>

#include "game/shell/GameState.h"
#include "game/shell/RealTimeClocks.h"
#include "game/shell/SavedKeys.h"
#include "game/shell/ValueRanges.h"

namespace game {
namespace {

// Pairs a saved key with the GameStateData member it fills, so that loading and zeroing the
// counters can share one table. A counter added to the table gets both.
struct CounterKey {
  std::string_view key;
  int GameStateData::*global;
};

// The lifetime counters loaded as a group, in load order.
constexpr std::array kCounters = {
    CounterKey{keys::kTotalDaysPlayed, &GameStateData::TOTALDAYSPLAYED},
    CounterKey{keys::kTotalCoinEarned, &GameStateData::TOTALCOINEARNED},
    CounterKey{keys::kTotalSpinUsed, &GameStateData::TOTALSPINUSED},
    CounterKey{keys::kTotalLevelComp, &GameStateData::TOTALLEVELCOMP},
    CounterKey{keys::kTotalCustServed, &GameStateData::TOTALCUSTSERVED},
    CounterKey{keys::kTotalVideoDone, &GameStateData::TOTALVIDEODONE},
    CounterKey{keys::kTotalPurchaseDone, &GameStateData::TOTALPURCHASEDONE},
};

// Both arrays are indexed by the prison and level numbers themselves, as in the keys. The stars
// are clamped because the store may hold a value out of range.
void ReadOtherPrisonLevel(const engine::KeyValueStore& store, int prison, int level) {
  ALLisLvlUnlocked[prison][level] = store.getBool(keys::AllLevelUnlocked(prison, level));
  ALLLvlStar[prison][level] = ClampStars(store.getInt(keys::AllLevelStar(prison, level)));
}

// Both ends are included, so passing the same number twice reads a single achievement.
void ReadAchievementStars(const engine::KeyValueStore& store, int first, int last) {
  for (int a = first; a <= last; ++a) ACHMTSTAR[a] = ClampAchievementStage(store.getInt(keys::AchievementStar(a)));
}

void ReadFirstPrisonLevels(const engine::KeyValueStore& store) {
  for (int level = 1; level <= kLevelCount; ++level) {
    isLvlUnlocked[level] = store.getBool(keys::LevelUnlock(level));
    LvlStar[level] = ClampStars(store.getInt(keys::LevelStar(level)));
  }
}

void ReadOtherPrisonLevels(const engine::KeyValueStore& store) {
  for (int prison = 2; prison <= kLastPrisonWithKeys; ++prison)
    for (int level = 1; level <= kLevelCount; ++level) ReadOtherPrisonLevel(store, prison, level);
}

void ReadFirstPrisonUnlocks(const engine::KeyValueStore& store) {
  for (int dish = 1; dish <= kFirstPrisonDishCount; ++dish)
    ISFOODUNLOCKED[dish] = store.getBool(keys::FoodUnlocked(dish));
  for (int tool = 1; tool <= kFirstPrisonToolCount; ++tool)
    ISTOOLUNLOCKED[tool] = store.getBool(keys::ToolUnlocked(tool));
}

void ReadFoodServedAndBoostsUsed(const engine::KeyValueStore& store) {
  for (int dish = 1; dish <= kFirstPrisonDishCount; ++dish)
    TOTALFOODSERVED[dish] = store.getInt(keys::FoodServed(dish));
  for (int slot = 1; slot <= kBoostCount; ++slot) TOTALBOOSTUSED[slot] = store.getInt(keys::BoostUsed(slot));
}

void ReadCounters(const engine::KeyValueStore& store) {
  for (const auto& counter : kCounters) gameState.*counter.global = store.getInt(counter.key);
}

void ReadSecondPrisonFoodServed(const engine::KeyValueStore& store) {
  for (int dish = 1; dish <= kSecondPrisonDishCount; ++dish)
    ALLTOTALFOODSERVED[2][dish] = store.getInt(keys::AllFoodServed(2, dish));
}

void ReadSecondPrisonFoodUnlocked(const engine::KeyValueStore& store, int dish) {
  ISALLFOODUNLOCKED[2][dish] = store.getBool(keys::AllFoodUnlocked(2, dish));
}

void ReadSecondPrisonToolUnlocked(const engine::KeyValueStore& store, int tool) {
  ISALLTOOLUNLOCKED[2][tool] = store.getBool(keys::AllToolUnlocked(2, tool));
}

}  // namespace

// Gives prisons 2 to 5 their level keys, but food, tools and dishes served only to prison 2. It
// leaves the first prison's levels, unlocks and coins alone, so an install with progress there
// keeps it.
void SecondPrisonDefaults(engine::KeyValueStore& store) {
  store.setBool(keys::kIsFirst2, true);
  store.setBool(keys::FirstHint(2), true);
  store.setInt(keys::FirstHintNo(2), kSecondPrisonStarterDish);

  // Only prison 1 gets true, whatever the key's name suggests.
  for (int prison = 1; prison <= kLastPrisonWithKeys; ++prison)
    store.setBool(keys::PrisonLock(prison), prison == 1);

  for (int prison = 2; prison <= kLastPrisonWithKeys; ++prison) {
    for (int level = 1; level <= kLevelCount; ++level) {
      // Level 1 is the single open level of each prison at the start.
      store.setBool(keys::AllLevelUnlocked(prison, level), level == 1);
      store.setInt(keys::AllLevelStar(prison, level), 0);
      ReadOtherPrisonLevel(store, prison, level);
    }
  }

  for (int a = kFirstSecondPrisonAchievement; a <= kAchievementCount; ++a) {
    // Achievements 26 to 35 start at stage 1, not 0; FirstRunDefaults does the same for 1 to 25.
    store.setInt(keys::AchievementStar(a), 1);
    ReadAchievementStars(store, a, a);
  }

  for (int dish = 1; dish <= kSecondPrisonDishCount; ++dish) store.setInt(keys::AllFoodServed(2, dish), 0);
  ReadSecondPrisonFoodServed(store);

  for (int dish = 1; dish <= kSecondPrisonDishCount; ++dish) {
    store.setBool(keys::AllFoodUnlocked(2, dish), dish == kSecondPrisonStarterDish);
    ReadSecondPrisonFoodUnlocked(store, dish);
  }
  for (int tool = 1; tool <= kSecondPrisonToolCount; ++tool) {
    store.setBool(keys::AllToolUnlocked(2, tool), false);
    ReadSecondPrisonToolUnlocked(store, tool);
  }

  store.setInt(keys::kTotalSmUsed, 0);
  TOTALSMUSED = store.getInt(keys::kTotalSmUsed);
  // A full stock goes with a refill that is off. TOTAL_GROCERY is not set here; the pause and
  // resume steps of the grocery clock read it from the store themselves.
  store.setInt(keys::kGrocery, kGroceryCap);
  store.setBool(keys::kGroceryRefillOn, false);
  IFGROCINCVAL = store.getBool(keys::kGroceryRefillOn);
  store.flush();

  ReadAchievementStars(store, kFirstSecondPrisonAchievement, kAchievementCount);
}

// Covers the first prison and the values shared by all. The few keys SecondPrisonDefaults writes
// too, the second prison's hints and the grocery pair, get the same values in both, so neither
// undoes the other.
void FirstRunDefaults(engine::KeyValueStore& store, const LocalTime& now) {
  store.setBool(keys::kIsFirst, true);
  store.setBool(keys::FirstHint(1), true);
  store.setBool(keys::FirstHint(2), true);
  store.setInt(keys::FirstHintNo(1), kFirstPrisonStarterDish);
  store.setInt(keys::FirstHintNo(2), kSecondPrisonStarterDish);
  store.setBool(keys::kIsSpinOpen, false);

  for (int level = 1; level <= kLevelCount; ++level) {
    store.setBool(keys::LevelUnlock(level), level == 1);
    store.setInt(keys::LevelStar(level), 0);
  }
  for (int dish = 1; dish <= kFirstPrisonDishCount; ++dish)
    store.setBool(keys::FoodUnlocked(dish), dish == kFirstPrisonStarterDish);
  for (int tool = 1; tool <= kFirstPrisonToolCount; ++tool) store.setBool(keys::ToolUnlocked(tool), false);

  store.setInt(keys::kCoins, kStartCoins);
  store.setInt(keys::kDiamond, 0);
  store.setInt(keys::kGrocery, kGroceryCap);
  store.setInt(keys::kLanguage, 1);
  for (int boost = 1; boost <= kBoostCount; ++boost) store.setInt(keys::BoostItemPurchase(boost), 0);

  // Must follow the writes above, since the globals are filled from what the store now holds.
  ReadFirstPrisonLevels(store);
  ReadFirstPrisonUnlocks(store);

  // Zeros are enough for the spin's start time: with kIsSpinOpen false, ResumeSpinCooldown returns
  // before reading these keys.
  for (auto key : {keys::kInitDate, keys::kInitMonth, keys::kInitYear, keys::kInitHour, keys::kInitSecond,
                   keys::kInitMinute})
    store.setInt(key, 0);
  // Saves the value SpineNo has at this moment instead of a constant, so it must already hold the
  // starting count.
  store.setInt(keys::kSpinCount, SpineNo);

  for (int a = 1; a < kFirstSecondPrisonAchievement; ++a) store.setInt(keys::AchievementStar(a), 1);
  for (int dish = 1; dish <= kFirstPrisonDishCount; ++dish) store.setInt(keys::FoodServed(dish), 0);
  for (int slot = 1; slot <= kBoostCount; ++slot) store.setInt(keys::BoostUsed(slot), 0);

  // Today counts as the first day played. Storing its day number along with the total of 1 keeps
  // CountDayPlayed from adding the same day again.
  store.setInt(keys::kDayCheckNo, now.dayOfMonth);
  store.setInt(keys::kTotalDaysPlayed, 1);
  // The days counter is in the table too, and is skipped here so that its 1 survives.
  for (const auto& counter : kCounters)
    if (counter.key != keys::kTotalDaysPlayed) store.setInt(counter.key, 0);

  ReadAchievementStars(store, 1, kFirstSecondPrisonAchievement - 1);
  ReadFoodServedAndBoostsUsed(store);
  ReadCounters(store);

  store.setBool(keys::kGroceryRefillOn, false);
  IFGROCINCVAL = store.getBool(keys::kGroceryRefillOn);
  store.flush();
}

// Unlike the defaults it writes nothing itself; only CountDayPlayed may save, when the day number
// has changed.
void LoadSavedProgress(engine::KeyValueStore& store, const LocalTime& now) {
  ReadFirstPrisonLevels(store);
  ReadOtherPrisonLevels(store);
  ReadFirstPrisonUnlocks(store);
  LanNo = ClampLanguage(store.getInt(keys::kLanguage));
  SpineNo = ClampSpinCount(store.getInt(keys::kSpinCount));

  ReadAchievementStars(store, 1, kAchievementCount);
  ReadFoodServedAndBoostsUsed(store);
  ReadCounters(store);
  // Has to come after ReadCounters, because it adds to the loaded total: a saved 12 becomes 13 on
  // a new day. Run earlier, it would save a count based on the value from before the load, and
  // ReadCounters would then pick that up.
  CountDayPlayed(store, now);

  // Takes over only the flag; the time gone by is worked out in ResumeGroceryRefill.
  IFGROCINCVAL = store.getBool(keys::kGroceryRefillOn);
  TOTALSMUSED = store.getInt(keys::kTotalSmUsed);
  ReadSecondPrisonFoodServed(store);
  for (int dish = 1; dish <= kSecondPrisonDishCount; ++dish) ReadSecondPrisonFoodUnlocked(store, dish);
  for (int tool = 1; tool <= kSecondPrisonToolCount; ++tool) ReadSecondPrisonToolUnlocked(store, tool);
}

// Reads the same achievement data as the launch load but leaves out CountDayPlayed, so a reload
// cannot add a day.
void ReadAchievementProgress(const engine::KeyValueStore& store) {
  ReadAchievementStars(store, 1, kAchievementCount);
  ReadFoodServedAndBoostsUsed(store);
  ReadSecondPrisonFoodServed(store);
  ReadCounters(store);
  TOTALSMUSED = store.getInt(keys::kTotalSmUsed);
}

// Prison 1 has arrays and keys of its own. Any other number is used directly as an array index, so
// the caller must pass a prison that has saved keys.
void ReadPrisonLevels(const engine::KeyValueStore& store, int prison) {
  if (prison == 1) {
    ReadFirstPrisonLevels(store);
    return;
  }
  for (int level = 1; level <= kLevelCount; ++level) ReadOtherPrisonLevel(store, prison, level);
}

}  // namespace game
