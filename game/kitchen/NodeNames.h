#pragma once
// The node name of a kitchen field, so that tests, dumps and the headless
// host find every node the scene keeps: "FoodPanel", "FoodPanel_3",
// "OrderSlot_2_1". The per-unit families (the unit nodes, their dishes and
// effects) of the first kitchen are named by the unit's action code
// ("UnitNode_15" is Stove unit 1), those of the second by the unit.
#include <string>
#include <string_view>

#include "game/kitchen/KitchenTables.h"

namespace kitchen {

std::string nodeName(const KitchenTables& tables, std::string_view family, int index = 0, int sub = 0);

}  // namespace kitchen
