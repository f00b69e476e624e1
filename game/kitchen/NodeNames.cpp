/*
 * Builds a node's name from its family and up to two numbers.
 */
#include "game/kitchen/NodeNames.h"

#include <algorithm>

namespace kitchen {

std::string nodeName(const KitchenTables& tables, std::string_view family, int index, int sub) {
  std::string name(family);
  // With index 0 the sub number is dropped as well, whatever its value.
  if (index == 0) return name;
  int shown = index;
  const auto& perUnit = tables.unitNodeFamilies;
  if (tables.unitNodesNamedByCode && std::find(perUnit.begin(), perUnit.end(), family) != perUnit.end()) {
    if (const UnitDef* unit = tables.unit(index)) shown = unit->code;
  }
  name += "_" + std::to_string(shown);
  if (sub != 0) name += "_" + std::to_string(sub);
  return name;
}

}  // namespace kitchen
