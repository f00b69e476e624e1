#pragma once
// How each kitchen's tables are made: its layout rows, in creation order,
// and the whole table, built once by the accessors of KitchenTables.h.
#include <vector>

#include "game/kitchen/KitchenTables.h"
#include "game/kitchen/LayoutRow.h"

namespace kitchen {

// The target panel's nodes, named alike by each kitchen's layout and table.
inline constexpr TargetPanelNames kFirstTargetPanel{"TargetBoard",     "TargetBoardBack", "TargetBoardTitle",
                                                    "TargetBoardSlot", "TargetBoardIcon", "TargetLabel"};
inline constexpr TargetPanelNames kSecondTargetPanel{"TargetPanel", "TargetPanelBack", "TargetTitle",
                                                     "TargetPlate", "TargetIcon",      "TargetLabel"};

std::vector<LayoutRow> firstKitchenLayout();
std::vector<LayoutRow> secondKitchenLayout();
KitchenTables buildFirstKitchenTables();
KitchenTables buildSecondKitchenTables();

}  // namespace kitchen
