#pragma once
// The random choices of a customer's arrival and stay: its seat, which
// character comes, what it orders (with the food target's forced dish), and
// which idle or impatient animation it plays next. Every draw loop first
// checks that something can qualify and gives up when nothing can.
#include <functional>
#include <optional>
#include <string_view>

#include "game/kitchen/Customers.h"
#include "game/kitchen/DrawInt.h"
#include "game/kitchen/KitchenFlags.h"
#include "game/kitchen/KitchenLevel.h"

namespace kitchen {

// A free seat drawn uniformly (again until free); nothing when all are busy.
std::optional<int> drawFreeSeat(const Customers& customers, const DrawInt& draw);

// An absent character of the level's range drawn uniformly (again until
// absent); nothing when the level has no range or none is absent.
std::optional<int> drawAbsentCharacter(const KitchenTables& tables, const Customers& customers, int level,
                                       const DrawInt& draw);

// What the order draw reads, and the count of forced draws it raises.
struct FoodDraw {
  const KitchenTables& tables;
  const KitchenLevel& level;
  const UnlockState& unlocks;
  int& RecipeForced;
  const DrawInt& draw;
};

// GetRandFood: an unlocked dish. With a food target a draw names the
// target's dish with a chance of 2 in 5 until it has been forced more than
// its goal plus 1 or 2 times. Nothing when no dish is unlocked.
std::optional<DishId> GetRandFood(const FoodDraw& food);

// The order of a new customer outside the guided cooking: one dish on the
// first two levels or with at most one dish unlocked, else one or two
// different dishes. Nothing when no dish is unlocked.
std::optional<Order> drawOrder(const FoodDraw& food);

int unlockedDishCount(const KitchenTables& tables, const UnlockState& unlocks);

// Group B animations (characters from the table's groupBFrom on).
bool usesGroupB(const KitchenTables& tables, int character);
const Greeting& greetingOf(const KitchenTables& tables, int character);
// The greeting time g: the lengths of the greeting's timed animations, as
// the character's skeleton gives them.
float greetingSeconds(const Greeting& greeting, const std::function<float(std::string_view)>& animationSeconds);

// One step of a character's idle cycle: an entry of its group's impatient
// list at or below 25 % patience, of its idle list above.
std::string_view customerIdleAnimation(const KitchenTables& tables, int character, float patiencePercent, const DrawInt& draw);

}  // namespace kitchen
