/*
 * Builds each kitchen's tables the first time they are asked for, keeps that one copy for the rest
 * of the run, and answers lookups in it. Codes and units are read by direct index, stations and
 * layout rows by a linear search. The pointers handed out lead into the tables' own vectors, so
 * changing those vectors would leave them dangling.
 */
#include "game/kitchen/KitchenTables.h"

#include <algorithm>

#include "game/kitchen/KitchenTableBuilders.h"

namespace kitchen {

const KitchenTables& firstKitchenTables() {
  static const KitchenTables tables = buildFirstKitchenTables();
  return tables;
}

const KitchenTables& secondKitchenTables() {
  static const KitchenTables tables = buildSecondKitchenTables();
  return tables;
}

const CodeTarget* KitchenTables::target(ActionCode code) const {
  // Rejects the unused element 0 too: with 12 elements, codes 1 to 11 pass.
  if (code < 1 || code >= static_cast<int>(codes.size())) return nullptr;
  return &codes[static_cast<std::size_t>(code)];
}

const UnitDef* KitchenTables::unit(int unitIndex) const {
  if (unitIndex < 1 || unitIndex >= static_cast<int>(units.size())) return nullptr;
  return &units[static_cast<std::size_t>(unitIndex)];
}

const StationDef* KitchenTables::station(StationKind kind) const {
  const auto it = std::find_if(stations.begin(), stations.end(), [&](const StationDef& s) { return s.kind == kind; });
  return it == stations.end() ? nullptr : &*it;
}

const StationDef* KitchenTables::stationOfUnit(int unitIndex) const {
  const UnitDef* u = unit(unitIndex);
  return u ? station(u->station) : nullptr;
}

const LayoutRow* KitchenTables::layoutRow(std::string_view node, int index) const {
  // The first match wins, so a duplicate name and index would hide the later row.
  const auto it = std::find_if(layout.begin(), layout.end(),
                               [&](const LayoutRow& r) { return r.node == node && r.index == index; });
  return it == layout.end() ? nullptr : &*it;
}

}  // namespace kitchen
