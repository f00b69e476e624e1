#pragma once
// The layout rows of each kitchen, in creation order; used by the table files.
#include <vector>

#include "game/kitchen/LayoutRow.h"

namespace kitchen {

std::vector<LayoutRow> firstKitchenLayout();
std::vector<LayoutRow> secondKitchenLayout();

}  // namespace kitchen
