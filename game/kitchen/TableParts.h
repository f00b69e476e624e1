#pragma once
// Pieces the two kitchens' tables share word for word, and the builders that
// keep the table files short. Used only by the table files.
#include <initializer_list>
#include <vector>

#include "game/kitchen/KitchenTables.h"

namespace kitchen::parts {

// The heroine's rest and run animations by HandsState, and her idle list.
HeroineTables heroineAnimations();

// Which characters come, by level, and how long they wait.
std::vector<CustomerRange> customerCountByLevel();
std::vector<PatienceRow> patienceTime();

// Shipped sounds and pictures both kitchens use.
KitchenAssets sharedAssets();

// A route row; the leg durations follow the points.
WalkRoute route(int from, int to, std::vector<int> points, std::vector<float> legSeconds);

// Dishes first..last.
std::vector<DishId> dishRange(DishId first, DishId last);

// A price row per dish: {high, mid, low}.
std::vector<std::array<int, 4>> priceRows(std::initializer_list<std::array<int, 3>> rows);

// The units, numbered on from 1 station after station, each station's
// units in turn; codes count on from `firstCode` and each unit's timer
// bubble is its own number.
struct StationUnits {
  StationKind station;
  int units;
};
std::vector<UnitDef> unitRows(std::initializer_list<StationUnits> stations, ActionCode firstCode);

// The target panel of either kitchen; only the dish icon differs.
TargetPanelTables targetPanel(const TargetPanelNames& names, std::string_view foodIcon, bool foodIconFromPack);

// Lifetime counters both kitchens read back at the build, after their own
// achievement stars and dish counters.
std::vector<StoredGlobal> lifetimeCounters();

// ServeStage: cooked for dishes 1..lastCooked, raw up to dishCount.
std::vector<FoodStage> serveStages(int lastCooked, int dishCount);

}  // namespace kitchen::parts
