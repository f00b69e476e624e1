#pragma once
// What a served dish is worth: the patience band at the moment of serving
// and the kitchen's price table; and whether a held dish is at the stage its
// order needs.
#include "game/kitchen/KitchenTables.h"

namespace kitchen {

// BAND_HIGH above 60 %, BAND_MID above 30 % and at most 60 %, else BAND_LOW.
PatienceBand patienceBand(float patiencePercent);

// GetPrice: the coins for a dish in a band; 0 for a dish or band outside the
// table.
int GetPrice(const KitchenTables& tables, DishId dish, PatienceBand band);

// The dish may be served at this stage (its ServeStage).
bool servesAt(const KitchenTables& tables, DishId dish, FoodStage stage);

}  // namespace kitchen
