#pragma once
// How each kitchen's tables are made: its layout rows, in creation order,
// and the whole table, built once by the accessors of KitchenTables.h.
#include <vector>

#include "game/kitchen/KitchenTables.h"
#include "game/kitchen/LayoutRow.h"

namespace kitchen {

std::vector<LayoutRow> firstKitchenLayout();
std::vector<LayoutRow> secondKitchenLayout();
KitchenTables buildFirstKitchenTables();
KitchenTables buildSecondKitchenTables();

}  // namespace kitchen
