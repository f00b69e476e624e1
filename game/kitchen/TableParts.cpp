/*
 * Supplies fixed tables and small builders that expand short descriptions into full rows. Each
 * call returns a new value, so changing one result does not affect another. Prices, units and
 * serve stages are looked up by numbers that start at 1, so their builders put a filler entry at
 * index 0, and removing it would shift every row.
 */
#include "game/kitchen/TableParts.h"

namespace kitchen::parts {

HeroineTables heroineAnimations() {
  HeroineTables h;
  h.GirlIdleAnims = {"Random_1", "Random_2",    "Random_3", "Random_4",     "Look_around",
                     "Laugh",    "Look_around", "Mackup",   "Idle_eb_happy"};
  // The position is the HandsState value, so this list and runByHands must keep the same hand
  // order.
  h.idleByHands = {"Idle_eb_happy", "Plat_l_hand_idle_eb", "Plat_r_hand_idle_eb", "Plat_idle_eb"};
  h.runByHands = {"Plat_run_normal", "Plat_run_l_hand", "Plat_run_r_hand", "Plat_run_2_hand"};
  return h;
}

// The ranges meet without a gap or overlap: 15 falls in the first row and 16 in the second.
std::vector<CustomerRange> customerCountByLevel() { return {{1, 15, 3}, {16, 30, 4}, {31, 50, 5}}; }

std::vector<PatienceRow> patienceTime() { return {{1, 30.0f}, {3, 40.0f}}; }

KitchenAssets sharedAssets() {
  KitchenAssets a;
  a.arrivalParticle = "25_6_19_VKT_PA_CustPar.plist";
  a.readyBeep = "25_6_19_VKT_ReadyBeep.mp3";
  a.tapSound = "Tap Button.mp3";
  a.tapTick = "25_6_19_VKT_PA_RightTck.png";
  a.serveVoices = {"vac_snd_8.mp3", "vac_snd_9.mp3"};
  a.scoreSound = "25_6_19_VKT_Score_IncrementSFX.mp3";
  a.starIcons = {"25_6_19_VKT_PA_StarPS1.png", "25_6_19_VKT_PA_StarPS2.png", "25_6_19_VKT_PA_StarPS3.png",
                 "25_6_19_VKT_PA_StarPS4.png"};
  return a;
}

WalkRoute route(int from, int to, std::vector<int> points, std::vector<float> legSeconds) {
  return WalkRoute{from, to, std::move(points), std::move(legSeconds)};
}

std::vector<DishId> dishRange(DishId first, DishId last) {
  std::vector<DishId> v;
  // Both ends are included, and a first above last gives an empty list.
  for (DishId d = first; d <= last; ++d) v.push_back(d);
  return v;
}

std::vector<std::array<int, 4>> priceRows(std::initializer_list<std::array<int, 3>> rows) {
  std::vector<std::array<int, 4>> table{{0, 0, 0, 0}};
  // The leading 0 fills column 0 so that prices start at column 1: a first row {30, 20, 10}
  // becomes table[1] = {0, 30, 20, 10}.
  for (const auto& r : rows) table.push_back({0, r[0], r[1], r[2]});
  return table;
}

std::vector<UnitDef> unitRows(std::initializer_list<StationUnits> stations, ActionCode firstCode) {
  std::vector<UnitDef> units{UnitDef{}};
  ActionCode code = firstCode;
  for (const StationUnits& s : stations) {
    for (int u = 1; u <= s.units; ++u) {
      // The size before the push is the new unit's index. With stations of 2 and 3 units and
      // firstCode 10, the second station's first unit gets u 1, code 12 and index 3.
      const int index = static_cast<int>(units.size());
      units.push_back({s.station, u, code++, index});
    }
  }
  return units;
}

TargetPanelTables targetPanel(const TargetPanelNames& names, std::string_view foodIcon, bool foodIconFromPack) {
  TargetPanelTables p;
  p.names = names;
  p.icons = {"",
             "25_6_19_VKT_intargetpopup15.png",
             "25_6_19_VKT_intargetpopup18.png",
             foodIcon,
             "25_6_19_VKT_intargetpopup17.png",
             "25_6_19_VKT_intargetpopup16.png"};
  p.foodIconFromPack = foodIconFromPack;
  p.countedPlate = "25_6_19_VKT_targetpop1.png";
  p.keepCleanPlate = "25_6_19_VKT_targetpop2.png";
  p.singleSlotPos = {44, -32};
  p.smallTitleLanguage = 6;
  p.smallTitleSize = 20;
  return p;
}

std::vector<StoredGlobal> lifetimeCounters() {
  return {{"TOTALBOOSTUSED%d", "TOTALBOOSTUSED[%d]", 4},
          {"TOTALDAYSPLAYED", "TOTALDAYSPLAYED"},
          {"TOTALCOINEARNED", "TOTALCOINEARNED"},
          {"TOTALSPINUSED", "TOTALSPINUSED"}};
}

std::vector<FoodStage> serveStages(int lastCooked, int dishCount) {
  // serveStages(3, 5) gives six entries: 1 to 3 cooked, and 0, 4 and 5 raw. lastCooked must not
  // exceed dishCount, as the loop writes without a range check.
  std::vector<FoodStage> v(static_cast<std::size_t>(dishCount) + 1, FoodStage::STAGE_RAW);
  for (int d = 1; d <= lastCooked; ++d) v[static_cast<std::size_t>(d)] = FoodStage::STAGE_COOKED;
  return v;
}

}  // namespace kitchen::parts
