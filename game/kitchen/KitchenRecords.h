#pragma once
// The lifetime counters a level adds to: each dish served (saved at once,
// so it counts even when the level is later lost or left) and, at the
// level's end, its coins and served customers.
#include <span>

#include "engine/services/KeyValueStore.h"
#include "game/kitchen/KitchenTables.h"

namespace kitchen {

class KitchenRecords {
 public:
  virtual ~KitchenRecords() = default;
  // One more of the dish served.
  virtual void foodServed(DishId dish) = 0;
  // TOTALCOINEARNED += coins, TOTALCUSTSERVED += served.
  virtual void levelTotals(int coins, int served) = 0;
};

// The game's counters (the game-state globals), each change written to the
// store under its key and flushed.
class StoredRecords final : public KitchenRecords {
 public:
  struct Counters {
    std::span<int> foodServed;  // [dish]: TOTALFOODSERVED, or the prison's row of ALLTOTALFOODSERVED
    int& TOTALCOINEARNED;
    int& TOTALCUSTSERVED;
  };

  StoredRecords(engine::KeyValueStore& store, const KitchenTables& tables, Counters counters)
      : store_(store), tables_(tables), counters_(counters) {}

  void foodServed(DishId dish) override;
  void levelTotals(int coins, int served) override;

 private:
  engine::KeyValueStore& store_;
  const KitchenTables& tables_;
  Counters counters_;
};

}  // namespace kitchen
