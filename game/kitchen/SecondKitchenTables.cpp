// The second prison's kitchen (CP_PlayArea): six stop points laid out as a U,
// grill, momo steamer, frying pan and oven with two units each, one soup pot,
// ten dishes; its art comes from the downloaded pack.
#include "game/kitchen/ActionCodes.h"
#include "game/kitchen/KitchenTableBuilders.h"
#include "game/kitchen/KitchenTables.h"
#include "game/kitchen/TableParts.h"

namespace kitchen {
namespace {

using namespace kitchen::cp;
using parts::route;
using FS = FoodStage;
using CM = CookMode;
using SK = StationKind;

WalkTables walkTables() {
  WalkTables w;
  w.WayPoint = {{0, 20}, {0, 130}, {0, 20}, {340, 20}, {680, 20}, {1020, 20}, {1020, 130}};
  w.startPoint = 2;
  // Points 2 and 5 are corners, never goals; the heroine stays at depth 10.
  w.goals = {{1, 1, std::nullopt}, {3, 1, std::nullopt}, {4, -1, std::nullopt}, {6, -1, std::nullopt}};
  w.idleRestartMinSeconds = 0.3f;
  // Vertical legs 1-2 and 5-6 take 0.3 s; the bottom row 0.7 s per step.
  w.RouteTable = {
      route(2, 1, {2, 1}, {0.3f}),
      route(3, 1, {3, 2, 1}, {0.7f, 0.3f}),
      route(4, 1, {4, 2, 1}, {1.4f, 0.3f}),
      route(6, 1, {6, 5, 2, 1}, {0.3f, 2.1f, 0.3f}),
      route(1, 3, {1, 2, 3}, {0.3f, 0.7f}),
      route(2, 3, {2, 3}, {0.7f}),
      route(4, 3, {4, 3}, {0.7f}),
      route(6, 3, {6, 5, 3}, {0.3f, 1.4f}),
      route(1, 4, {1, 2, 4}, {0.3f, 1.4f}),
      route(2, 4, {2, 4}, {1.4f}),
      route(3, 4, {3, 4}, {0.7f}),
      route(6, 4, {6, 5, 4}, {0.3f, 0.7f}),
      route(1, 6, {1, 2, 5, 6}, {0.3f, 2.1f, 0.3f}),
      route(2, 6, {2, 5, 6}, {2.1f, 0.3f}),
      route(3, 6, {3, 5, 6}, {1.4f, 0.3f}),
      route(4, 6, {4, 5, 6}, {0.7f, 0.3f}),
  };
  return w;
}

// Unit index k: 1-2 grill, 3-4 momo steamer, 5-6 frying pan, 7-8 oven,
// 9 soup pot; its code is 10 + k and its timer bubble is k.
std::vector<UnitDef> units() {
  return parts::unitRows({{SK::STATION_GRILL, 2},
                          {SK::STATION_MOMO, 2},
                          {SK::STATION_FPAN, 2},
                          {SK::STATION_OVEN, 2},
                          {SK::STATION_SOUP, 1}},
                         ACT_GRILL_1);
}

std::vector<CodeTarget> codes() {
  using K = TapTargetKind;
  using G = TapGate::Kind;
  std::vector<CodeTarget> c(kLastCode + 1);
  constexpr int panelPoint[11] = {0, 3, 3, 4, 4, 3, 3, 4, 4, 6, 6};
  for (int i = 1; i <= 10; ++i) {
    c[i] = {i, K::FoodPanel, i, {G::FoodUnlocked, i}, panelPoint[i], "FoodPanel", "FoodPanel", i};
  }
  struct UnitRow {
    int point;
    TapGate gate;
  };
  // Unit 2 of each two-unit station needs its tool; the soup needs its dish.
  const UnitRow unitRows[10] = {{},
                                {3, {}},
                                {4, {G::ToolUnlocked, 1}},
                                {1, {}},
                                {1, {G::ToolUnlocked, 2}},
                                {3, {}},
                                {3, {G::ToolUnlocked, 3}},
                                {6, {}},
                                {6, {G::ToolUnlocked, 4}},
                                {4, {G::FoodUnlocked, 8}}};
  for (int k = 1; k <= 9; ++k) {
    const ActionCode code = ACT_GRILL_1 + k - 1;
    c[code] = {code, K::StationUnit, k, unitRows[k].gate, unitRows[k].point, "UnitNode", "UnitNode", k};
  }
  c[ACT_DUSTBIN] = {ACT_DUSTBIN, K::Dustbin, 0, {}, 1, "Dustbin", "Dustbin", 0};
  for (int ch = 1; ch <= 5; ++ch) {
    const ActionCode code = ACT_CUSTOMER_1 + ch - 1;
    c[code] = {code, K::Customer, ch, {}, 0, "CustHitBox", "CustNode", ch, "OrderBubble"};
  }
  return c;
}

// One list, first hit wins: the units, the soup and the dustbin, then the
// customers, then the food panels. The help button, tested before them,
// takes the whole tap.
std::vector<HitGroup> hitOrder() {
  HitGroup all{{}, false, true, true};
  for (ActionCode code = ACT_GRILL_1; code <= ACT_CUSTOMER_5; ++code) all.codes.push_back(code);
  for (ActionCode code = ACT_PICK_FOOD_1; code <= ACT_PICK_FOOD_10; ++code) all.codes.push_back(code);
  return {all};
}

// The four two-unit stations; the momo steamer and the oven keep the bubble
// up 0.5 s longer in normal play.
std::vector<CookRow> twoUnitRows(float normalHold) {
  return {
      {CM::COOK_TUTORIAL, {.D = 1.0f, .T = 1.5f, .mark = 70, .tutorialHint = true}},
      {CM::COOK_NO_BURNING, {.D = 3.0f, .T = 3.0f, .mark = 70}},
      {CM::COOK_QUICK, {.D = 8.5f, .T = 1.5f, .mark = 70, .burnPhase = 7.0f, .readyBlink = true}},
      {CM::COOK_NORMAL, {.D = normalHold, .T = 3.0f, .mark = 70, .burnPhase = 7.0f, .readyBlink = true}},
  };
}

// The ladle's own moves before and after its pause P: wait, dip, tilt, tilt
// back, lift.
constexpr float kLadleMoves = 0.15f + 0.85f + 0.5f + 0.35f + 0.35f;

std::vector<SoupTiming> soupTimes() {
  return {{CM::COOK_TUTORIAL, 0.5f, 1.7f, 1.0f},
          {CM::COOK_NO_BURNING, 1.5f, 2.7f, 2.0f},
          {CM::COOK_QUICK, 0.5f, 1.7f, 1.0f},
          {CM::COOK_NORMAL, 1.5f, 2.7f, 2.0f}};
}

// The soup's bubble holds S and its timer fills in S; the ready moment is
// the ladle's end, not the timer's.
std::vector<CookRow> soupRows() {
  std::vector<CookRow> rows;
  for (const SoupTiming& s : soupTimes()) {
    rows.push_back({s.mode,
                    {.D = s.soupTime,
                     .T = s.soupTime,
                     .tutorialHint = s.mode == CM::COOK_TUTORIAL,
                     .readyAfter = kLadleMoves + s.ladlePause}});
  }
  return rows;
}

std::vector<StationDef> stations() {
  const auto cooked = [](DishId d) { return StationFood{d, FS::STAGE_RAW, FS::STAGE_COOKED}; };
  const UnitArt dishArt{
      "27_8_19_VKT_CP_Food%dUseAn1.png", {}, "27_8_19_VKT_CP_Food%dUseAn2.png", "27_8_19_VKT_CP_Food%dUseAn3.png"};
  StationDef grill{SK::STATION_GRILL, "Gril", {1, 2}, {cooked(1), cooked(6)}, true, twoUnitRows(10.0f), dishArt, {}};
  StationDef momo{SK::STATION_MOMO, "Momo", {3, 4}, {cooked(2)}, true, twoUnitRows(10.5f), dishArt, {}};
  StationDef fpan{SK::STATION_FPAN,
                  "FPan",
                  {5, 6},
                  {cooked(4), cooked(5), cooked(7)},
                  true,
                  twoUnitRows(10.0f),
                  dishArt,
                  {{1, 4, {240, 420}},
                   {1, 5, {245, 425}},
                   {1, 7, {245, 435}},
                   {2, 4, {275, 505}},
                   {2, 5, {285, 510}},
                   {2, 7, {280, 520}}}};
  // The guided cooking points at the pan's dish, not at the pan.
  fpan.tutorialHintPoint = engine::Vec2{245, 425};
  StationDef oven{SK::STATION_OVEN, "Oven", {7, 8}, {cooked(3)}, true, twoUnitRows(10.5f), dishArt, {}};
  StationDef soup{SK::STATION_SOUP, "Soup", {9}, {cooked(8)}, false, soupRows(), {}, {}};
  return {grill, momo, fpan, oven, soup};
}

CustomerTables customers() {
  CustomerTables c;
  c.SeatPoint = {engine::Vec2{}, {150, 475}, {440, 475}, {720, 475}};
  c.HitBoxPoint = {engine::Vec2{}, {150, 630}, {440, 630}, {720, 630}};
  c.BubblePoint = {engine::Vec2{}, {250, 635}, {540, 635}, {820, 635}};
  c.seatWayPoint = {0, 1, 3, 4};
  c.CustCountByLevel = parts::customerCountByLevel();
  c.PatienceTime = parts::patienceTime();
  c.groupBFrom = 5;  // characters 1..4 use the A lists
  c.greetingA = {{"Hii"}, 1};
  c.greetingB = {{"Hii"}, 1};
  c.CustIdleAnimsA = {"Random_1", "Random_2", "Yes", "Lughf", "Lughf_2", "Look_around", "Idle_eb_happy"};
  c.CustIdleAnimsB = {"Yes", "Lughf", "Look_around", "Lughf_2", "Idle_eb_happy"};
  c.CustSadAnimsA = {"Angry_2", "Sad_s_2", "Sad_s_2"};
  c.CustSadAnimsB = {"Angry_1", "Sad_2", "No"};
  return c;
}

HeroineTables heroine() {
  HeroineTables h = parts::heroineAnimations();
  h.handSlots = {
      {FS::STAGE_RAW, "_un", parts::dishRange(1, 10)},
      {FS::STAGE_COOKED, "_fry", parts::dishRange(1, 8)},
      {FS::STAGE_BURNT, "_brn", parts::dishRange(1, 7)},
  };
  return h;
}

}  // namespace

KitchenTables buildSecondKitchenTables() {
  KitchenTables t;
  t.name = "CP_PlayArea";
  t.prison = 2;
  t.dishCount = 10;
  t.toolCount = 4;
  t.firstCustomerCode = ACT_CUSTOMER_1;
  t.dustbinCode = ACT_DUSTBIN;
  t.seatTickBase = ACT_DUSTBIN;  // TapTick[21..23] belong to the seats
  t.unitSlotCount = 9;
  t.clockShowsZeroUntilFirstTick = true;
  t.tutorialCustomerTicked = true;
  t.codes = codes();
  t.hitOrder = hitOrder();
  t.units = units();
  t.stations = stations();
  t.ServeStage = parts::serveStages(8, 10);
  t.PriceTable = parts::priceRows({{15, 10, 5},
                                   {10, 6, 3},
                                   {12, 8, 5},
                                   {10, 6, 3},
                                   {10, 6, 3},
                                   {15, 10, 5},
                                   {10, 6, 3},
                                   {12, 8, 5},
                                   {5, 4, 2},
                                   {5, 4, 2}});
  t.walk = walkTables();
  t.heroine = heroine();
  t.customers = customers();
  t.SoupTimes = soupTimes();
  t.keys = {
      2, true, "ISFOODUNLOCKED%d%d", "ISTOOLUNLOCKED%d%d", "ALLTOTALFOODSERVED%d%d", "isFirstHint%d", "FirstHintNo%d"};
  t.assets = parts::sharedAssets();
  t.assets.fromPack = true;
  t.assets.thinkFood = "27_8_19_VKT_CP_ThinkFood_%d.png";
  t.assets.penaltyLabelPos = {55, 300};
  t.layout = secondKitchenLayout();

  t.statsReload = {{"ACHMTSTAR%d", "ACHMTSTAR[%d]", 25}, {"ALLTOTALFOODSERVED2%d", "ALLTOTALFOODSERVED[2][%d]", 10}};
  for (const StoredGlobal& g : parts::lifetimeCounters()) t.statsReload.push_back(g);
  t.statsReload.push_back({"TOTALCUSTSERVED", "TOTALCUSTSERVED"});
  t.statsReload.push_back({"TOTALVIDEODONE", "TOTALVIDEODONE"});
  t.unlockReload = {{"ISFOODUNLOCKED2%d", "ISALLFOODUNLOCKED[2][%d]", 10, true},
                    {"ISTOOLUNLOCKED2%d", "ISALLTOOLUNLOCKED[2][%d]", 4, true}};
  t.unlockGlobals = {"ISALLFOODUNLOCKED[2][%d]", "ISALLTOOLUNLOCKED[2][%d]"};
  t.targetPanel = parts::targetPanel(kSecondTargetPanel, "25_6_19_VKT_CP_intargetpopup%d.png", true);
  t.unitNodeFamilies = {"UnitNode", "UnitDish", "UnitSmoke", "UnitFire", "UnitFront"};
  return t;
}

}  // namespace kitchen
