#pragma once
// The saved keys a kitchen reads and writes, spelled by its key families
// (prison 1's keys carry no prison number, prison 2's carry it first).
#include <string>

#include "game/kitchen/KitchenTables.h"

namespace kitchen {

std::string foodUnlockedKey(const KitchenTables& tables, DishId dish);
std::string toolUnlockedKey(const KitchenTables& tables, int tool);
std::string foodServedKey(const KitchenTables& tables, DishId dish);
std::string hintFlagKey(const KitchenTables& tables);
std::string hintDishKey(const KitchenTables& tables);

}  // namespace kitchen
