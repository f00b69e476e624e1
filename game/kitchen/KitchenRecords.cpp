/*
 * Adds to the lifetime counters in memory first, then writes the new values to the store and
 * flushes, so both hold the same numbers.
 */
#include "game/kitchen/KitchenRecords.h"

#include "game/kitchen/KitchenKeys.h"
#include "game/shell/Saturating.h"
#include "game/shell/SavedKeys.h"

namespace kitchen {

void StoredRecords::foodServed(DishId dish) {
  // The dish must fit both the kitchen's table and the counter span, which may differ in length;
  // otherwise nothing is counted or saved.
  if (dish < 1 || dish > tables_.dishCount || static_cast<std::size_t>(dish) >= counters_.foodServed.size()) return;
  int& count = counters_.foodServed[static_cast<std::size_t>(dish)];
  count = game::SaturatingAdd(count, 1);
  store_.setInt(foodServedKey(tables_, dish), count);
  store_.flush();
}

void StoredRecords::levelTotals(int coins, int served) {
  counters_.TOTALCOINEARNED = game::SaturatingAdd(counters_.TOTALCOINEARNED, coins);
  counters_.TOTALCUSTSERVED = game::SaturatingAdd(counters_.TOTALCUSTSERVED, served);
  store_.setInt(game::keys::kTotalCoinEarned, counters_.TOTALCOINEARNED);
  store_.setInt(game::keys::kTotalCustServed, counters_.TOTALCUSTSERVED);
  store_.flush();
}

}  // namespace kitchen
