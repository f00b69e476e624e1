/*
 * Stores a level's targets and looks up its customer count and patience in tables keyed by level.
 */
#include "game/kitchen/KitchenLevel.h"

namespace kitchen {

void KitchenLevel::enableTarget(TargetKind kind, int goalValue) {
  const int k = toInt(kind);
  ISTARGETON[static_cast<std::size_t>(k)] = true;
  // Kinds 4 and 5 are only on or off; TargetGoal ends at index 3.
  if (k <= 3) TargetGoal[static_cast<std::size_t>(k)] = goalValue;
}

int KitchenLevel::goal(TargetKind kind) const {
  const int k = toInt(kind);
  return k >= 1 && k <= 3 ? TargetGoal[static_cast<std::size_t>(k)] : 0;
}

int customerCount(const KitchenTables& tables, int level) {
  for (const CustomerRange& r : tables.customers.CustCountByLevel) {
    if (level >= r.fromLevel && level <= r.toLevel) return r.characters;
  }
  return 0;
}

// The last row reached wins, so rows must rise by fromLevel: with rows from 1 and 11, level 15
// takes the second.
float patienceSeconds(const KitchenTables& tables, int level) {
  float seconds = 0;
  for (const PatienceRow& r : tables.customers.PatienceTime) {
    if (level >= r.fromLevel) seconds = r.seconds;
  }
  return seconds;
}

}  // namespace kitchen
