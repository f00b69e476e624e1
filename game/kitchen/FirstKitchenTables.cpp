// The first prison's kitchen (PlayArea): eight stop points in two rows, five
// stations of two units, the tea machine and the butter-milk tray, 14 dishes.
#include "game/kitchen/ActionCodes.h"
#include "game/kitchen/KitchenTableBuilders.h"
#include "game/kitchen/KitchenTables.h"
#include "game/kitchen/TableParts.h"

namespace kitchen {
namespace {

using namespace kitchen::pa;
using parts::route;
using FS = FoodStage;
using CM = CookMode;
using SK = StationKind;

// Points 1 to 4 are the upper row and 5 to 8 the lower row, left to right. The routes cover all 56
// ordered pairs of different points; a point has no route to itself. Rows are changed only along
// 1-5 or 4-8, and a route has one time fewer than points. The way back may differ: 3 to 6 goes by
// 1 and 5, 6 to 3 by 8 and 4, both in 3.5 s.
WalkTables walkTables() {
  WalkTables w;
  // Entry 0 repeats point 5, so the index is the point number.
  w.WayPoint = {{225, 45}, {225, 275}, {450, 275}, {720, 275}, {950, 275}, {225, 45}, {450, 45}, {720, 45}, {950, 45}};
  w.startPoint = 5;
  // Unmirrored at the left two columns, mirrored at the right two; upper row
  // drawn behind the counter (3), lower row in front of it (6).
  w.goals = {{1, 1, 3}, {2, 1, 3}, {3, -1, 3}, {4, -1, 3}, {5, 1, 6}, {6, 1, 6}, {7, -1, 6}, {8, -1, 6}};
  // Row height and depth; these must agree with the third value of the goals above.
  w.rowDepth = {{275, 3}, {45, 6}};
  w.idleRestartMinSeconds = 1.0f;
  // Legs along a row take 1.0, 1.5 or 2.0 s for one, two or three columns,
  // the vertical legs 1-5 and 4-8 take 1.0 s; 8 to 3 walks 4-3 in 1.5 s.
  w.RouteTable = {
      route(1, 2, {1, 2}, {1.0f}),
      route(1, 3, {1, 3}, {1.5f}),
      route(1, 4, {1, 4}, {2.0f}),
      route(1, 5, {1, 5}, {1.0f}),
      route(1, 6, {1, 5, 6}, {1.0f, 1.0f}),
      route(1, 7, {1, 5, 7}, {1.0f, 1.5f}),
      route(1, 8, {1, 4, 8}, {2.0f, 1.0f}),
      route(2, 1, {2, 1}, {1.0f}),
      route(2, 3, {2, 3}, {1.0f}),
      route(2, 4, {2, 4}, {1.5f}),
      route(2, 5, {2, 1, 5}, {1.0f, 1.0f}),
      route(2, 6, {2, 1, 5, 6}, {1.0f, 1.0f, 1.0f}),
      route(2, 7, {2, 1, 5, 7}, {1.0f, 1.0f, 1.5f}),
      route(2, 8, {2, 4, 8}, {1.5f, 1.0f}),
      route(3, 1, {3, 1}, {1.5f}),
      route(3, 2, {3, 2}, {1.0f}),
      route(3, 4, {3, 4}, {1.0f}),
      route(3, 5, {3, 1, 5}, {1.5f, 1.0f}),
      route(3, 6, {3, 1, 5, 6}, {1.5f, 1.0f, 1.0f}),
      route(3, 7, {3, 4, 8, 7}, {1.0f, 1.0f, 1.0f}),
      route(3, 8, {3, 4, 8}, {1.0f, 1.0f}),
      route(4, 1, {4, 1}, {2.0f}),
      route(4, 2, {4, 2}, {1.5f}),
      route(4, 3, {4, 3}, {1.0f}),
      route(4, 5, {4, 1, 5}, {2.0f, 1.0f}),
      route(4, 6, {4, 8, 6}, {1.0f, 1.5f}),
      route(4, 7, {4, 8, 7}, {1.0f, 1.0f}),
      route(4, 8, {4, 8}, {1.0f}),
      route(5, 1, {5, 1}, {1.0f}),
      route(5, 2, {5, 1, 2}, {1.0f, 1.0f}),
      route(5, 3, {5, 1, 3}, {1.0f, 1.5f}),
      route(5, 4, {5, 1, 4}, {1.0f, 2.0f}),
      route(5, 6, {5, 6}, {1.0f}),
      route(5, 7, {5, 7}, {1.5f}),
      route(5, 8, {5, 8}, {2.0f}),
      route(6, 1, {6, 5, 1}, {1.0f, 1.0f}),
      route(6, 2, {6, 5, 1, 2}, {1.0f, 1.0f, 1.0f}),
      route(6, 3, {6, 8, 4, 3}, {1.5f, 1.0f, 1.0f}),
      route(6, 4, {6, 8, 4}, {1.5f, 1.0f}),
      route(6, 5, {6, 5}, {1.0f}),
      route(6, 7, {6, 7}, {1.0f}),
      route(6, 8, {6, 8}, {1.5f}),
      route(7, 1, {7, 5, 1}, {1.5f, 1.0f}),
      route(7, 2, {7, 5, 1, 2}, {1.5f, 1.0f, 1.0f}),
      route(7, 3, {7, 8, 4, 3}, {1.0f, 1.0f, 1.0f}),
      route(7, 4, {7, 8, 4}, {1.0f, 1.0f}),
      route(7, 5, {7, 5}, {1.5f}),
      route(7, 6, {7, 6}, {1.0f}),
      route(7, 8, {7, 8}, {1.0f}),
      route(8, 1, {8, 5, 1}, {2.0f, 1.0f}),
      route(8, 2, {8, 4, 2}, {1.0f, 1.5f}),
      route(8, 3, {8, 4, 3}, {1.0f, 1.5f}),
      route(8, 4, {8, 4}, {1.0f}),
      route(8, 5, {8, 5}, {2.0f}),
      route(8, 6, {8, 6}, {1.5f}),
      route(8, 7, {8, 7}, {1.0f}),
  };
  return w;
}

// Unit index = UnitSlot: Stove 1-2, Mixture 3-4, DeepFry 5-6, Tandoor 7-8,
// ChopB 9-10, codes 15..24 (the tea machine has slot 12, no unit has 11).
std::vector<UnitDef> units() {
  // The order of this list fixes both numbers: the third pair becomes units 5 and 6, and counting
  // from code 15 they get codes 19 and 20. The code table, hit order and layout rely on that
  // order.
  return parts::unitRows({{SK::STATION_STOVE, 2},
                          {SK::STATION_MIXTURE, 2},
                          {SK::STATION_DEEPFRY, 2},
                          {SK::STATION_TANDOOR, 2},
                          {SK::STATION_CHOPB, 2}},
                         ACT_STOVE_1);
}

std::vector<CodeTarget> codes() {
  using K = TapTargetKind;
  using G = TapGate::Kind;
  // Indexed directly by action code, so entry 0 remains a default one.
  std::vector<CodeTarget> c(kLastCode + 1);
  // CodeWayPoint of the food panels.
  constexpr int panelPoint[13] = {0, 1, 1, 1, 1, 2, 3, 2, 2, 3, 4, 3, 1};
  // The standing point is the upper-row column nearest to the panel: panel 6 at x 735 goes to
  // point 3 at x 720, panel 10 at x 905 to point 4 at x 950. A panel's code, index and dish are
  // all i.
  for (int i = 1; i <= 12; ++i) {
    c[i] = {i, K::FoodPanel, i, {G::FoodUnlocked, i}, panelPoint[i], "FoodPanel", "FoodPanel", i};
  }
  // Dish 13, taken at the leftmost upper point; the tea below is dish 14, taken at the rightmost
  // one.
  c[ACT_PICK_BUTTERMILK] = {ACT_PICK_BUTTERMILK, K::ButterMilkTray, 13, {G::FoodUnlocked, 13}, 1,
                            "TrayPlate",         "TrayPlate",       0};
  c[ACT_PICK_TEA] = {ACT_PICK_TEA, K::TeaMachine, 14, {G::FoodUnlocked, 14}, 4, "TeaMachine", "TeaMachine", 0};
  // Station units: the tool gate is on unit 2, except at the Mixture, where
  // it is on unit 1. Mixture visits run on their own action nodes.
  struct UnitRow {
    ActionCode code;
    int point;
    int tool;
  };
  constexpr UnitRow unitRows[10] = {
      {ACT_STOVE_1, 6, 0},   {ACT_STOVE_2, 6, 1},   {ACT_MIXTURE_1, 7, 2}, {ACT_MIXTURE_2, 7, 0}, {ACT_DEEPFRY_1, 5, 0},
      {ACT_DEEPFRY_2, 6, 3}, {ACT_TANDOOR_1, 6, 0}, {ACT_TANDOOR_2, 7, 4}, {ACT_CHOPB_1, 7, 0},   {ACT_CHOPB_2, 8, 5}};
  // The rows count from 0 and units from 1. A row's place must match the unit number that units()
  // gives its code.
  for (int u = 1; u <= 10; ++u) {
    const UnitRow& r = unitRows[u - 1];
    const bool mixture = r.code == ACT_MIXTURE_1 || r.code == ACT_MIXTURE_2;
    // Tool 0 leaves the default gate, which names no tool.
    const TapGate gate = r.tool ? TapGate{G::ToolUnlocked, r.tool} : TapGate{};
    const std::string_view carrier = mixture ? "MixtureActionNode" : "UnitNode";
    // The second mixture is unit 4 but has carrier index 2, as there are just two action nodes.
    // Its hit node is still UnitNode 4.
    const int carrierIndex = mixture ? r.code - ACT_MIXTURE_1 + 1 : u;
    c[r.code] = {r.code, K::StationUnit, u, gate, r.point, "UnitNode", carrier, carrierIndex};
  }
  c[ACT_DUSTBIN] = {ACT_DUSTBIN, K::Dustbin, 0, {}, 5, "Dustbin", "Dustbin", 0};
  // Five codes, one per character. The way point is 0 because the place to serve from depends on
  // the seat, and seatWayPoint holds it by seat.
  for (int ch = 1; ch <= 5; ++ch) {
    const ActionCode code = ACT_CUSTOMER_1 + ch - 1;
    c[code] = {code, K::Customer, ch, {}, 0, "CustHitBox", "CustNode", ch, "OrderBubble"};
  }
  return c;
}

// The station units first (one at most; a help-button tap skips them), then
// every food panel hit, then the first of the tray, tea machine, dustbin and
// customers.
std::vector<HitGroup> hitOrder() {
  HitGroup unitsFirst{{ACT_STOVE_1, ACT_STOVE_2, ACT_MIXTURE_1, ACT_MIXTURE_2, ACT_DEEPFRY_1, ACT_DEEPFRY_2,
                       ACT_TANDOOR_1, ACT_TANDOOR_2, ACT_CHOPB_1, ACT_CHOPB_2},
                      false,
                      false,
                      true};
  // The first flag is set for this group alone, the one in which every hit counts.
  HitGroup panels{{}, true, false, false};
  for (int i = ACT_PICK_FOOD_1; i <= ACT_PICK_FOOD_12; ++i) panels.codes.push_back(i);
  HitGroup rest{{ACT_PICK_BUTTERMILK, ACT_PICK_TEA, ACT_DUSTBIN, ACT_CUSTOMER_1, ACT_CUSTOMER_2, ACT_CUSTOMER_3,
                 ACT_CUSTOMER_4, ACT_CUSTOMER_5},
                false,
                true,
                false};
  return {unitsFirst, panels, rest};
}

// Stove, DeepFry and Tandoor: ready at 70 %, burnt 7 s later.
std::vector<CookRow> burningRows() {
  // In the quick and normal rows D is T plus burnPhase: 1.5 + 7.0 = 8.5 and 3.0 + 7.0 = 10.0. In
  // the two rows without a burnPhase D equals T. Changing one of these numbers means changing its
  // partner.
  return {
      {CM::COOK_TUTORIAL, {.D = 1.5f, .T = 1.5f, .mark = 70, .tutorialHint = true}},
      {CM::COOK_NO_BURNING, {.D = 3.0f, .T = 3.0f, .mark = 70}},
      {CM::COOK_QUICK, {.D = 8.5f, .T = 1.5f, .mark = 70, .burnPhase = 7.0f, .readyBlink = true}},
      {CM::COOK_NORMAL, {.D = 10.0f, .T = 3.0f, .mark = 70, .burnPhase = 7.0f, .readyBlink = true}},
  };
}

// Each station lists its units and the dish stages it takes and gives. Dish 10 needs two stations:
// ChopB turns it from raw to chopped, and DeepFry accepts it only chopped. The other station
// dishes go from raw to cooked in one step.
std::vector<StationDef> stations() {
  const StationFood raw2{2, FS::STAGE_RAW, FS::STAGE_COOKED};
  const auto cooked = [](DishId d) { return StationFood{d, FS::STAGE_RAW, FS::STAGE_COOKED}; };

  StationDef stove{
      SK::STATION_STOVE,
      "Stove",
      {1, 2},
      {raw2},
      true,
      burningRows(),
      {"25_6_19_VKT_PA_Food2UseAn1.png", {}, "25_6_19_VKT_PA_Food2UseAn2.png", "25_6_19_VKT_PA_Food2UseAn3.png"},
      {}};
  // The six work pictures fill the cooking time exactly: 6 x 0.25 s = 1.5 s and 6 x 0.5 s = 3.0 s.
  // Adding a picture or changing T breaks that match. The guided cooking uses unit 4 because unit
  // 3 is gated by tool 2.
  StationDef mixture{
      SK::STATION_MIXTURE,
      "Mixture",
      {3, 4},
      {cooked(3)},
      false,
      {{CM::COOK_TUTORIAL, {.D = 1.5f, .T = 1.5f, .tutorialHint = true, .workFrameSeconds = 0.25f}},
       {CM::COOK_QUICK, {.D = 1.5f, .T = 1.5f, .workFrameSeconds = 0.25f}},
       {CM::COOK_NORMAL, {.D = 3.0f, .T = 3.0f, .workFrameSeconds = 0.5f}}},
      {"25_6_19_VKT_PA_Food3UseAn1.png",
       {"25_6_19_VKT_PA_Food3UseAn1.png", "25_6_19_VKT_PA_Food3UseAn2.png", "25_6_19_VKT_PA_Food3UseAn3.png",
        "25_6_19_VKT_PA_Food3UseAn4.png", "25_6_19_VKT_PA_Food3UseAn5.png", "25_6_19_VKT_PA_Food3UseAn6.png"},
       "25_6_19_VKT_PA_Food3UseAn6.png",
       ""},
      {},
      2,  // the guided cooking uses the free second unit
      false};
  // The dish number fills %d, so dish 6 starts with Food6UseAn1. DeepFry and Tandoor share these
  // patterns, while the stove, with its single dish, names its files outright.
  const UnitArt fryArt{
      "25_6_19_VKT_PA_Food%dUseAn1.png", {}, "25_6_19_VKT_PA_Food%dUseAn2.png", "25_6_19_VKT_PA_Food%dUseAn3.png"};
  StationDef deepFry{SK::STATION_DEEPFRY,
                     "DeepFry",
                     {5, 6},
                     {cooked(1), cooked(6), cooked(7), {10, FS::STAGE_CHOPPED, FS::STAGE_COOKED}, cooked(11)},
                     true,
                     burningRows(),
                     fryArt,
                     {}};
  StationDef tandoor{SK::STATION_TANDOOR, "Tandoor", {7, 8}, {cooked(4), cooked(5), cooked(8)}, true,
                     burningRows(),       fryArt,    {}};
  // Dish 9 is finished here, while dish 10 leaves chopped and goes on to the fryer. Neither can
  // burn, as the rows have no burnPhase.
  StationDef chopB{SK::STATION_CHOPB,
                   "ChopB",
                   {9, 10},
                   {cooked(9), {10, FS::STAGE_RAW, FS::STAGE_CHOPPED}},
                   false,
                   {{CM::COOK_TUTORIAL, {.D = 1.0f, .T = 1.0f, .tutorialHint = true}},
                    {CM::COOK_QUICK, {.D = 1.5f, .T = 1.5f}},
                    {CM::COOK_NORMAL, {.D = 3.0f, .T = 3.0f}}},
                   {"25_6_19_VKT_PA_Food%dCutAn1.png", {}, "25_6_19_VKT_PA_Food%dCutAn2.png", ""},
                   {},
                   1,
                   false};
  return {stove, mixture, deepFry, tandoor, chopB};
}

CustomerTables customers() {
  CustomerTables c;
  // Entry 0 is a blank in these three lists, so the index is the seat. Each tap box lies 125 above
  // its seat: 475 + 125 = 600.
  c.SeatPoint = {engine::Vec2{}, {270, 475}, {520, 475}, {745, 475}};
  c.HitBoxPoint = {engine::Vec2{}, {270, 600}, {520, 600}, {745, 600}};
  c.BubblePoint = {engine::Vec2{}, {175, 655}, {430, 655}, {655, 655}};
  // Seats 1 to 3 are served from the upper points 1 to 3, which lie close to them: seat 3 at x
  // 745, point 3 at x 720.
  c.seatWayPoint = {0, 1, 2, 3};
  c.CustCountByLevel = parts::customerCountByLevel();
  c.PatienceTime = parts::patienceTime();
  c.absentAtExpiryUpToLevel = 2;
  // Characters 1 to 3 use the A lists below, 4 and 5 the B lists.
  c.groupBFrom = 4;  // CustKind < 4 is group A
  c.greetingA = {{"Hii_s_1", "Hii_s_2"}, 2};
  // Two animations but one is timed, so greetingSeconds adds up only the first; in group A it adds
  // both.
  c.greetingB = {{"Hii", "Hii"}, 1};
  // An entry is picked by a uniform index, so these seven have equal chances and listing a name
  // twice would double its share.
  c.CustIdleAnimsA = {"Random_1", "Random_2", "wow", "Yes", "Look_around", "Lughf_2", "Idle_eb_happy"};
  c.CustIdleAnimsB = {"Yes", "Lughf", "Look_around", "Lughf_2", "Idle_eb_happy"};
  c.CustSadAnimsA = {"Angry_1", "Angry_2", "Sad_2_s_2", "Sad_s_2"};
  c.CustSadAnimsB = {"Angry_1", "Sad_s_2", "Sad"};
  return c;
}

HeroineTables heroine() {
  HeroineTables h = parts::heroineAnimations();
  // The dish lists follow from the stations. Burnt leaves out 3 and 9, whose stations do not burn,
  // chopped holds just dish 10, and cooked ends at 11 because 12 to 14 pass through no station.
  h.handSlots = {
      {FS::STAGE_RAW, "_un", parts::dishRange(1, 14)},
      {FS::STAGE_COOKED, "_fry", parts::dishRange(1, 11)},
      {FS::STAGE_BURNT, "_brn", {1, 2, 4, 5, 6, 7, 8, 10, 11}},
      {FS::STAGE_CHOPPED, "_chp", {10}},
  };
  return h;
}

}  // namespace

// Fills one table set from the builders above and the shared parts. The codes, units, stations and
// layout refer to each other by number and node name, so a new unit or dish has to be entered in
// each of them.
KitchenTables buildFirstKitchenTables() {
  KitchenTables t;
  t.name = "PlayArea";
  t.prison = 1;
  t.dishCount = 14;
  t.toolCount = 5;
  t.firstCustomerCode = ACT_CUSTOMER_1;
  t.dustbinCode = ACT_DUSTBIN;
  t.seatTickBase = ACT_DUSTBIN;  // seat ticks follow the ticks of codes 1..25
  // Ten units, but the tea machine sits in slot 12, so the count covers the highest slot rather
  // than the units.
  t.unitSlotCount = 12;
  t.codes = codes();
  t.hitOrder = hitOrder();
  t.units = units();
  t.stations = stations();
  t.ServeStage = parts::serveStages(11, 14);
  // One row per dish in dish order, 14 in all to match dishCount. Prices fall from left to right
  // within a row.
  t.PriceTable = parts::priceRows({{13, 9, 6},
                                   {18, 14, 10},
                                   {13, 9, 6},
                                   {28, 23, 18},
                                   {13, 9, 6},
                                   {18, 14, 10},
                                   {23, 18, 13},
                                   {18, 14, 10},
                                   {13, 9, 6},
                                   {23, 18, 13},
                                   {18, 14, 10},
                                   {13, 9, 6},
                                   {8, 7, 6},
                                   {13, 9, 6}});
  t.walk = walkTables();
  // Set after the assignment above, which would otherwise overwrite it. The limit 250 lies between
  // the row heights 45 and 275, and the depths equal those in rowDepth.
  t.walk.finaleDepths = FinaleDepths{.lowerRowY = 250, .lower = 6, .upper = 3};
  t.heroine = heroine();
  t.customers = customers();
  t.TeaTimes = {
      {CM::COOK_TUTORIAL, std::nullopt, std::nullopt, 1.0f, 1.5f, 1.5f},
      {CM::COOK_QUICK, 1.5f, 1.5f, 1.5f, 2.5f, 2.0f},
      {CM::COOK_NORMAL, 2.5f, 2.5f, 2.5f, 3.5f, 3.0f},
  };
  t.keys = {1, false, "ISFOODUNLOCKED%d", "ISTOOLUNLOCKED%d", "TOTALFOODSERVED%d", "isFirstHint1", "FirstHintNo1"};
  t.assets = parts::sharedAssets();
  // Replaces a shared value, so it has to follow the sharedAssets assignment. orderPicture fills
  // in the dish: 4 gives ThinkFood_4.png.
  t.assets.thinkFood = "25_6_19_VKT_PA_ThinkFood_%d.png";
  t.assets.penaltyLabelPos = {75, 115};
  t.layout = firstKitchenLayout();

  t.playEvent = "PlayLevel_1_%d";
  t.moreGamesEvent = "MoreG_PlayA1";
  // This assignment replaces the list, so the lines that append to it must stay below.
  t.statsReload = {{"ACHMTSTAR%d", "ACHMTSTAR[%d]", 35}, {"TOTALFOODSERVED%d", "TOTALFOODSERVED[%d]", 14}};
  for (const StoredGlobal& g : parts::lifetimeCounters()) t.statsReload.push_back(g);
  t.statsReload.push_back({"TOTALLEVELCOMP", "TOTALLEVELCOMP"});
  t.statsReload.push_back({"TOTALCUSTSERVED", "TOTALCUSTSERVED"});
  t.statsReload.push_back({"TOTALVIDEODONE", "TOTALVIDEODONE"});
  // The tea (dish 14) is unlocked from the first run on and is not read again.
  t.unlockReload = {{"ISFOODUNLOCKED%d", "ISFOODUNLOCKED[%d]", 13, true},
                    {"ISTOOLUNLOCKED%d", "ISTOOLUNLOCKED[%d]", 5, true}};
  t.unlockGlobals = {"ISFOODUNLOCKED[%d]", "ISTOOLUNLOCKED[%d]"};
  // The layout builds its panel from the same kFirstTargetPanel, which keeps the nodes and this
  // description in step.
  t.targetPanel = parts::targetPanel(kFirstTargetPanel, "25_6_19_VKT_intargetpopup%d.png", false);
  t.clockAtBuild = true;
  // These are the layout's names that carry a unit number. Not every unit has a node in each:
  // UnitIdleFx exists for units 5 to 8, and UnitSmoke for 1, 2 and 5 to 8.
  t.unitNodeFamilies = {"UnitNode", "UnitDish", "UnitSmoke", "UnitIdleFx"};
  t.unitNodesNamedByCode = true;
  return t;
}

}  // namespace kitchen
