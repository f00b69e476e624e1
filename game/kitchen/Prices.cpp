/*
 * Sorts patience into bands and looks up prices and serving stages by dish number, counted from 1.
 */
#include "game/kitchen/Prices.h"

namespace kitchen {

PatienceBand patienceBand(float p) {
  if (p > 60) return PatienceBand::BAND_HIGH;
  if (p > 30) return PatienceBand::BAND_MID;
  return PatienceBand::BAND_LOW;
}

int GetPrice(const KitchenTables& tables, DishId dish, PatienceBand band) {
  const int b = toInt(band);
  // The range check must precede the casts below, because a negative number cast to size_t becomes
  // a huge index.
  if (dish < 1 || dish >= static_cast<int>(tables.PriceTable.size()) || b < 1 || b > 3) return 0;
  return tables.PriceTable[static_cast<std::size_t>(dish)][static_cast<std::size_t>(b)];
}

bool servesAt(const KitchenTables& tables, DishId dish, FoodStage stage) {
  if (dish < 1 || dish >= static_cast<int>(tables.ServeStage.size())) return false;
  return tables.ServeStage[static_cast<std::size_t>(dish)] == stage;
}

}  // namespace kitchen
