/*
 * Answers questions about a level's targets from its design, counting targets from 1. Amounts and
 * dish pictures are drawn anew on each call and not kept here, so a caller that needs the same
 * answer twice must hold on to it. Drawing a dish also copies the unlock flags from the save store
 * into the shared tables.
 */
#include "game/shell/TargetManager.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "game/shell/EngineHooks.h"
#include "game/shell/GameState.h"
#include "game/shell/LevelDesignTables.h"
#include "game/shell/SavedKeys.h"
#include "game/shell/ValueRanges.h"

namespace game {
namespace {

struct KindLook {
  const char* textKey;
  const char* picture;  // the food target's picture is a drawn dish
};

// Indexed by TargetKind, so the order must follow the enum. The texts are lookup keys: changing
// their spelling changes what is looked up.
constexpr std::array<KindLook, 6> kKindLooks = {{
    {"", ""},
    {"Coins", "25_6_19_VKT_level_food15.png"},
    {"Customers", "25_6_19_VKT_level_food18.png"},
    {"Food", ""},
    {"Don't use dustbin", "25_6_19_VKT_level_food17.png"},
    {"Don't loose customer", "25_6_19_VKT_level_food16.png"},
}};

// Target 1 is targets[0]; an n of 0 or past the count gives nullptr, as does a level without a
// design.
const LevelTarget* TargetOf(int level, int n) {
  const LevelDesign* design = LevelDesignOf(level);
  if (!design || n < 1 || n > design->targetCount) return nullptr;
  return &design->targets[static_cast<std::size_t>(n - 1)];
}

// Coins, customers and food have an amount; the keep-clean kinds do not.
bool HasAmount(TargetKind kind) { return kind >= TARGET_COINS && kind <= TARGET_FOOD; }

bool HasFoodTarget(const LevelDesign& design) {
  for (int n = 0; n < design.targetCount; ++n)
    if (design.targets[static_cast<std::size_t>(n)].kind == TARGET_FOOD) return true;
  return false;
}

// Lists dish numbers from 1 upwards and refreshes the global flags on the way. A prison other than
// 1 or 2 gives an empty list.
std::vector<int> UnlockedDishes(int prison) {
  const auto& store = SaveStore();
  std::vector<int> dishes;
  if (prison == 1) {
    for (int dish = 1; dish <= kFirstPrisonDishCount; ++dish) {
      ISFOODUNLOCKED[dish] = store.getBool(keys::FoodUnlocked(dish));
      if (ISFOODUNLOCKED[dish]) dishes.push_back(dish);
    }
  } else if (prison == 2) {
    for (int dish = 1; dish <= kSecondPrisonDishCount; ++dish) {
      ISALLFOODUNLOCKED[2][dish] = store.getBool(keys::AllFoodUnlocked(2, dish));
      if (ISALLFOODUNLOCKED[2][dish]) dishes.push_back(dish);
    }
  }
  return dishes;
}

}  // namespace

int TargetManager::GetTargetNo(int level) {
  const LevelDesign* design = LevelDesignOf(level);
  return design ? design->targetCount : 0;
}

std::string TargetManager::GetTargetName(int level, int n) {
  const LevelTarget* target = TargetOf(level, n);
  return target ? kKindLooks[target->kind].textKey : "";
}

std::string TargetManager::GetTargetIcon(int level, int n) {
  const LevelDesign* design = LevelDesignOf(level);
  if (!design) return "";
  // Drawn before n is checked, so even a call that returns an empty text advances the generator.
  const std::string dish = HasFoodTarget(*design) ? GetRandomFood() : std::string{};
  const LevelTarget* target = TargetOf(level, n);
  if (!target) return "";
  return target->kind == TARGET_FOOD ? dish : kKindLooks[target->kind].picture;
}

std::string TargetManager::GetRandomFood() {
  const std::vector<int> dishes = UnlockedDishes(Prison_No);
  // Also keeps the remainder below from dividing by zero. With dishes 1, 4 and 9, a draw of 7
  // gives 7 % 3 = 1 and so dish 4.
  if (dishes.empty()) return "";
  // Drawn with the C library's generator, apart from the engine's shared one.
  const int dish = dishes[static_cast<std::size_t>(std::rand()) % dishes.size()];
  char name[48];
  std::snprintf(name, sizeof name,
                Prison_No == 1 ? "25_6_19_VKT_level_food%d.png" : "25_6_19_VKT_CP_level_food%d.png", dish);
  return name;
}

int TargetManager::GetTargetValue(int level, int n) {
  const LevelDesign* design = LevelDesignOf(level);
  if (!design) return 0;
  // Room for two amounts, so a design may have no more than two targets.
  std::array<int, 2> amounts{};
  for (std::size_t i = 0; i < static_cast<std::size_t>(design->targetCount); ++i) {
    const LevelTarget& target = design->targets[i];
    // Kinds without an amount draw nothing and keep their 0.
    if (HasAmount(target.kind)) amounts[i] = RandomInt(target.lowest, target.highest);
  }
  return n >= 1 && n <= design->targetCount ? amounts[static_cast<std::size_t>(n - 1)] : 0;
}

}  // namespace game
