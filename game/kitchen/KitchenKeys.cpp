/*
 * Spells saved keys by filling the number places of a family pattern from the tables. The two
 * helpers decide whether the prison number is included, so the public functions only choose a
 * family.
 */
#include "game/kitchen/KitchenKeys.h"

#include "game/kitchen/NamePattern.h"

namespace kitchen {
namespace {

// The prison goes first: prison 2 and dish 5 fill the pattern with 2, then 5, or with 5 alone when
// takesPrison is off.
std::string numbered(const KeyFamilies& keys, std::string_view family, int number) {
  return keys.takesPrison ? fillNumbers(family, {keys.prison, number}) : fillNumbers(family, {number});
}

std::string perPrison(const KeyFamilies& keys, std::string_view family) {
  return keys.takesPrison ? fillNumbers(family, {keys.prison}) : std::string(family);
}

}  // namespace

std::string foodUnlockedKey(const KitchenTables& t, DishId dish) { return numbered(t.keys, t.keys.foodUnlocked, dish); }
std::string toolUnlockedKey(const KitchenTables& t, int tool) { return numbered(t.keys, t.keys.toolUnlocked, tool); }
std::string foodServedKey(const KitchenTables& t, DishId dish) { return numbered(t.keys, t.keys.foodServed, dish); }
std::string hintFlagKey(const KitchenTables& t) { return perPrison(t.keys, t.keys.hintFlag); }
std::string hintDishKey(const KitchenTables& t) { return perPrison(t.keys, t.keys.hintDish); }

}  // namespace kitchen
