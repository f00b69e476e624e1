// Every node the second kitchen's build makes, in the order it makes them.
// Kitchen art is read from the pack; the shared pictures, particles and
// fonts are shipped with the game.
#include "game/kitchen/HudLayout.h"
#include "game/kitchen/KitchenTableBuilders.h"

namespace kitchen {
namespace {

using namespace kitchen::layout;
using U = UnlockRule::Kind;

constexpr std::string_view kSmoke = "25_6_19_VKT_PA_Smoke.plist";
constexpr std::string_view kMomoFire1 = "27_8_19_VKT_CP_MomoVFire1.png";
constexpr std::string_view kMomoFire2 = "27_8_19_VKT_CP_MomoVFire2.png";
// Seats count from 1, so entry 0 is filler. The points equal HitBoxPoint in this kitchen's
// customer tables; change both together, or the seat ticks no longer sit on the hit boxes.
constexpr engine::Vec2 kHitBox[4] = {{}, {150, 630}, {440, 630}, {720, 630}};

// Marks the row as pack art. Pictures shipped with the game must use plain sprite() instead,
// because the flag decides which folder is read.
Row packSprite(std::string_view node, int index, std::string_view asset) { return sprite(node, index, asset).pack(); }
Row packSprite(std::string_view node, std::string_view asset) { return packSprite(node, 0, asset); }

void addButtons(std::vector<LayoutRow>& rows) {
  rows.push_back(moreGamesButton());
  rows.push_back(sprite("NextBtn", "UI_Next.png").parked().depth(15));
  rows.push_back(levelButton());
  rows.push_back(hintButton());
  rows.push_back(pauseButton());
  addPauseLayer(rows);
}

// The momo steamers and the frying pans: two flames flickering from the
// start, then each unit's body, dish, smoke and front. A locked second unit
// is not drawn at all.
struct FiredPair {
  // The pair covers units firstUnit and firstUnit + 1; the two-element arrays below use 0 and 1
  // for them.
  int firstUnit;
  // The tool that the second unit needs; the first has no such condition.
  int tool;
  std::string_view fire1, fire2;
  engine::Vec2 fire[2];
  int depth;
  std::string_view body, front, dish;
  bool dishBobs;
  struct Place {
    engine::Vec2 body, dish, smoke;
  } unit[2];
};

void addFiredPair(std::vector<LayoutRow>& rows, const FiredPair& p) {
  // Both flames are pushed before either body, so at the shared depth they are drawn behind both
  // units. They need no unlock rule to stay out of sight at the start, since they begin hidden.
  for (int u = 0; u < 2; ++u) {
    rows.push_back(packSprite("UnitFire", p.firstUnit + u, p.fire1)
                       .at(p.fire[u])
                       .depth(p.depth)
                       .hidden()
                       .motion(flicker(p.fire1, p.fire2, 0.25f)));
  }
  for (int u = 0; u < 2; ++u) {
    const int k = p.firstUnit + u;
    Row body = packSprite("UnitNode", k, p.body).at(p.unit[u].body).depth(p.depth).tag(0);
    Row front = packSprite("UnitFront", k, p.front).at(p.unit[u].body).depth(p.depth);
    Row dish = packSprite("UnitDish", k, p.dish).at(p.unit[u].dish).depth(p.depth).hidden();
    // The builder changes the row in place, so its result can be dropped. These changes must come
    // before push_back, which stores a copy.
    if (p.dishBobs) dish.motion(bob(0, 5, 0.5f));
    if (u == 1) {
      body.unlock(U::WhileToolUnlocked, p.tool);
      front.unlock(U::WhileToolUnlocked, p.tool);
    }
    rows.push_back(body);
    rows.push_back(dish);
    // Depth 6 is fixed rather than taken from the pair, so the smoke lies above the steamers at
    // depth 1 and the pans at depth 5 alike.
    rows.push_back(node(NodeKind::Particle, "UnitSmoke", k, kSmoke).at(p.unit[u].smoke).depth(6).hidden());
    rows.push_back(front);
  }
}

void addOvensAndSteamers(std::vector<LayoutRow>& rows) {
  constexpr engine::Vec2 oven[3] = {{}, {938, 268}, {1078, 268}};
  for (int u = 1; u <= 2; ++u) {
    // The ovens are units 7 and 8, but OvenDoor is numbered 1 and 2, so the two indices must not
    // be mixed up.
    const int k = 6 + u;
    // The second oven has no unlock rule: it is drawn even while tool 4 is locked, and
    // addToolLocks lays OvenLock over it.
    rows.push_back(packSprite("UnitNode", k, "27_8_19_VKT_CP_OvenB.png").at(oven[u]).depth(1).tag(0));
    rows.push_back(packSprite("OvenDoor", u, "27_8_19_VKT_CP_OvenOff.png").at(oven[u]).depth(1));
    rows.push_back(packSprite("UnitDish", k, "27_8_19_VKT_CP_Food3UseAn1.png")
                       .at(oven[u] + engine::Vec2{-4, -10})
                       .depth(1)
                       .hidden());
    rows.push_back(packSprite("UnitFront", k, "27_8_19_VKT_CP_OvenF.png").at(oven[u]).depth(1));
  }
  // Units 3 and 4, the latter behind tool 2. The braces fill FiredPair by position, so a field
  // inserted in the middle of the struct shifts the values after it.
  addFiredPair(rows, {3,
                      2,
                      kMomoFire1,
                      kMomoFire2,
                      {{34, 409}, {78, 494}},
                      1,
                      "27_8_19_VKT_CP_MomoVB.png",
                      "27_8_19_VKT_CP_MomoVF.png",
                      "27_8_19_VKT_CP_Food2UseAn1.png",
                      false,
                      {{{37, 437}, {36, 461}, {35, 455}}, {{78, 522}, {77, 547}, {75, 540}}}});
}

void addTrays(std::vector<LayoutRow>& rows) {
  // Back at 1 and front at 3 leave depth 2 for the food panels, which thus stand inside the tray.
  // The lock pictures at 4 cover this tray's front but stay behind the other tray's front at 5.
  rows.push_back(packSprite("TrayBack", 2, "27_8_19_VKT_CP_BGTray2B.png").at(512, 167).depth(1));
  rows.push_back(packSprite("TrayFront", 2, "27_8_19_VKT_CP_BGTray2F.png").at(512, 167).depth(3));
  struct Lock {
    int dish;
    std::string_view art;
    engine::Vec2 pos;
  };
  constexpr Lock tray2[] = {{5, "27_8_19_VKT_CP_BGTray2L1.png", {254, 187}},
                            {6, "27_8_19_VKT_CP_BGTray2L2.png", {426, 187}},
                            {7, "27_8_19_VKT_CP_BGTray2L3.png", {592, 184}},
                            {8, "27_8_19_VKT_CP_BGTray2L4.png", {762, 184}}};
  constexpr Lock tray1[] = {{1, "27_8_19_VKT_CP_BGTray1L1.png", {263, 302}},
                            {2, "27_8_19_VKT_CP_BGTray1L2.png", {441, 301}},
                            {3, "27_8_19_VKT_CP_BGTray1L3.png", {611, 301}},
                            {4, "27_8_19_VKT_CP_BGTray1L4.png", {773, 298}}};
  // The array reference keeps the length in the type, so a table without exactly four locks does
  // not compile.
  const auto addLocks = [&](const Lock(&locks)[4]) {
    for (const Lock& l : locks) {
      // The reverse of the rule in addFoodPanels: a dish from 1 to 8 shows either its lock or its
      // panel. Dishes 9 and 10 have a panel but no lock picture, so their place stays bare while
      // they are locked.
      rows.push_back(packSprite("DishLockArt", l.dish, l.art).at(l.pos).depth(4).unlock(U::WhileFoodLocked, l.dish));
    }
  };
  addLocks(tray2);
  rows.push_back(packSprite("TrayBack", 1, "27_8_19_VKT_CP_BGTray1B.png").at(515, 285).depth(1));
  rows.push_back(packSprite("TrayFront", 1, "27_8_19_VKT_CP_BGTray1F.png").at(515, 285).depth(5));
  addLocks(tray1);
}

void addPansAndGrills(std::vector<LayoutRow>& rows) {
  // Units 5 and 6, the latter behind tool 3. Unlike the steamers' dishes, these bob, and the pair
  // sits at depth 5 to stand in front of Backdrop2.
  addFiredPair(rows, {5,
                      3,
                      "27_8_19_VKT_CP_FPanFire1.png",
                      "27_8_19_VKT_CP_FPanFire2.png",
                      {{244, 392}, {277, 478}},
                      5,
                      "27_8_19_VKT_CP_FPanB.png",
                      "27_8_19_VKT_CP_FPanF.png",
                      "27_8_19_VKT_CP_Food7UseAn1.png",
                      true,
                      {{{210, 425}, {243, 440}, {245, 430}}, {{245, 510}, {278, 519}, {275, 520}}}});
  constexpr engine::Vec2 grill[3] = {{}, {445, 435}, {595, 435}};
  for (int u = 1; u <= 2; ++u) {
    // Flame, dish and smoke share a point 5 above the grill's own: (445, 440) for unit 1.
    const engine::Vec2 top = grill[u] + engine::Vec2{0, 5};
    rows.push_back(packSprite("UnitNode", u, "27_8_19_VKT_CP_Grill.png").at(grill[u]).depth(5).tag(0));
    Row flame = node(NodeKind::Particle, "GrillFlame", u, "Tandoorpar.plist").at(top).depth(5).scale(1.1f);
    // Only the flame depends on the tool. The second grill itself is drawn while locked, under the
    // GrillLock picture at the same point.
    if (u == 2) flame.unlock(U::WhileToolUnlocked, 1);
    rows.push_back(flame);
    rows.push_back(packSprite("UnitDish", u, "27_8_19_VKT_CP_Food6UseAn1.png").at(top).depth(5).hidden());
    rows.push_back(node(NodeKind::Particle, "UnitSmoke", u, kSmoke).at(top).depth(6).hidden());
  }
}

void addSoupPot(std::vector<LayoutRow>& rows) {
  // A locked soup hides the pot, its flame and its plate.
  rows.push_back(packSprite("SoupFire", kMomoFire1)
                     .at(753, 468)
                     .depth(5)
                     .unlock(U::WhileFoodUnlocked, 8)
                     .motion(flicker(kMomoFire1, kMomoFire2, 0.25f)));
  rows.push_back(
      packSprite("SoupPotBack", "27_8_19_VKT_CP_SoupVB.png").at(750, 505).depth(5).unlock(U::WhileFoodUnlocked, 8));
  // The smoke, the resting ladle and the pot's front are children of SoupPotBack, so they vanish
  // with it when the soup is locked and need no rule of their own. Their positions are in the
  // pot's space.
  rows.push_back(node(NodeKind::Particle, "SoupPotSmoke", 0, kSmoke).in("SoupPotBack").at(65, 75));
  const auto move = [](float dx, float dy, float s) { return MotionStep{MotionStep::Kind::MoveBy, {dx, dy}, s, {}}; };
  // The five moves add up to (0, 0) and take 5 seconds, so each round ends back at (90, 91).
  // Changing one delta needs an opposite change in another, or the ladle drifts a little further
  // every round.
  rows.push_back(packSprite("SoupLadleRest", "27_8_19_VKT_CP_SoupVSpoon1.png")
                     .in("SoupPotBack")
                     .at(90, 91)
                     .depth(5)
                     .motion(loop({move(-10, 0, 0.5f), move(-10, 10, 1.0f), move(30, 0, 1.5f), move(10, -10, 1.0f),
                                   move(-20, 0, 1.0f)})));
  rows.push_back(packSprite("SoupPotFront", "27_8_19_VKT_CP_SoupVF.png").in("SoupPotBack").centre().depth(5));
  rows.push_back(
      packSprite("SoupPlate", "27_8_19_VKT_CP_SoupBPlate.png").at(770, 408).depth(5).unlock(U::WhileFoodUnlocked, 8));
  // Unit 9 is the bowl, placed just above the plate's point. Hiding it hides its children too.
  rows.push_back(packSprite("UnitNode", 9, "27_8_19_VKT_CP_SoupBowlB.png").at(770, 410).depth(5).tag(0).hidden());
  // Hidden separately from the bowl, so that showing UnitNode 9 alone gives an empty bowl.
  rows.push_back(
      packSprite("SoupBowlFill", "27_8_19_VKT_CP_SoupBowlI.png").in("UnitNode", 9).centreX(55).depth(5).hidden());
  rows.push_back(packSprite("SoupBowlFront", "27_8_19_VKT_CP_SoupBowlF.png").in("UnitNode", 9).centre().depth(5));
  // Not hidden but placed far off the screen, so moving it into view is enough to show it. The
  // fill and the front are its children and travel with it.
  rows.push_back(packSprite("SoupLadle", "27_8_19_VKT_CP_SoupVSpoonB.png").at(71170, 41110).depth(5));
  rows.push_back(packSprite("SoupLadleFill", "27_8_19_VKT_CP_SoupVSpoonI.png").in("SoupLadle").centre().depth(5));
  rows.push_back(packSprite("SoupLadleFront", "27_8_19_VKT_CP_SoupVSpoonF.png").in("SoupLadle").centre().depth(5));
}

void addKitchen(std::vector<LayoutRow>& rows) {
  // The portrait point is the landscape centre with its coordinates swapped.
  rows.push_back(packSprite("Backdrop1", "27_8_19_VKT_CP_BG1.png").at(512, 384).portrait(384, 512));
  // Shares depth 1 with the dustbin, ovens, steamers and tray backs, so it has to be pushed before
  // them to lie behind them.
  rows.push_back(packSprite("Backdrop3", "27_8_19_VKT_CP_BG3.png").at(512, 375).depth(1));
  rows.push_back(packSprite("Dustbin", "27_8_19_VKT_CP_Dustbin.png").at(50, 267).depth(1));
  addOvensAndSteamers(rows);
  addTrays(rows);
  // Shares depth 5 with the pans, grills and soup pot, so it must come before them or it would
  // cover them. The ovens and steamers at depth 1 lie behind it wherever it is pushed.
  rows.push_back(packSprite("Backdrop2", "27_8_19_VKT_CP_BG2.png").at(507, 413).depth(5));
  addPansAndGrills(rows);
  addSoupPot(rows);
}

void addCustomers(std::vector<LayoutRow>& rows) {
  for (int c = 1; c <= 5; ++c) {
    rows.push_back(node(NodeKind::Skeleton, "CustNode", c, "25_6_19_VKT_CP_Character%d")
                       .nameArg(NameArg::Index)
                       .pack()
                       .anim("Idle_eb_happy")
                       .parked()
                       .tag(0));
    // A row of its own, not a child of the customer, so moving CustNode does not bring it along.
    rows.push_back(sprite("CustHitBox", c, "CloseNormal.png").parked().depth(-100).scale(4, 3.75f));
    // Scale 0 keeps the bubble and all its children invisible until it is scaled up.
    rows.push_back(packSprite("OrderBubble", c, "27_8_19_VKT_CP_ThinkPop.png").parked().scale(0));
    for (int k = 1; k <= 2; ++k) {
      // For customer 2 and k = 2 this gives OrderSlot_2_2 at (60, 120) inside bubble 2.
      rows.push_back(packSprite("OrderSlot", c, "27_8_19_VKT_CP_ThinkFood_1.png")
                         .sub(k)
                         .in("OrderBubble", c)
                         .at(60, k == 1 ? 60 : 120));
    }
    // A second loop with the same points puts each tick on its slot, and pushing the ticks after
    // both slots draws them on top.
    for (int k = 1; k <= 2; ++k) {
      rows.push_back(
          sprite("OrderTick", c, "ThinkPopTick.png").sub(k).in("OrderBubble", c).at(60, k == 1 ? 60 : 120).hidden());
    }
    rows.push_back(packSprite("PatienceBack", c, "27_8_19_VKT_CP_CustPrgsBck.png").in("OrderBubble", c).at(130, 85));
    rows.push_back(node(NodeKind::VerticalBar, "PatienceBar", c, "27_8_19_VKT_CP_CustPrgsFrnt.png")
                       .pack()
                       .in("PatienceBack", c)
                       .centre()
                       .percent(100));
  }
}

void addToolLocks(std::vector<LayoutRow>& rows) {
  // The last argument sets createOnly: once the tool is unlocked the lock is not made at all, so
  // code looking for the node must cope with its absence. Tools 2 and 3 need no lock picture
  // because their second units are hidden instead.
  rows.push_back(packSprite("GrillLock", "27_8_19_VKT_CP_GrillLock.png")
                     .at(595, 435)
                     .depth(5)
                     .unlock(U::WhileToolLocked, 1, true));
  rows.push_back(
      packSprite("OvenLock", "27_8_19_VKT_CP_OvenLock.png").at(1078, 248).depth(5).unlock(U::WhileToolLocked, 4, true));
}

void addHeroine(std::vector<LayoutRow>& rows) {
  // GirlStand begins at (0, 20), which is way point 2, the start point in the walk tables. The
  // other views wait far outside the screen; all five are visible, so position alone decides which
  // one is seen.
  addHeroineViews(rows,
                  {{"GirlStand", "27_8_19_VKT_girl_c_CP", {0, 20}, "Idle_eb_happy"},
                   {"GirlFront", "27_8_19_VKT_girl_f_CP", {9500, 195}, "Idle_eb_happy"},
                   {"GirlSide", "27_8_19_VKT_girl_s_CP", {9500, 195}, "Idle_eb_happy"},
                   {"GirlBack", "27_8_19_VKT_girl_b_CP", {9500, 195}, "Idle_eb_happy"},
                   {"GirlFinale", "27_8_19_VKT_girl_c_CP", {2111125, 4111115}, "Idle_eb_happy"}},
                  10, true);
}

void addFoodPanels(std::vector<LayoutRow>& rows) {
  // Entry i belongs to dish i and entry 0 is filler: dish 4 reads the picture ending in "_4.png"
  // and sits at (777, 292).
  constexpr engine::Vec2 panel[11] = {{},         {269, 293}, {441, 286}, {613, 281}, {777, 292}, {262, 174},
                                      {427, 173}, {596, 175}, {761, 184}, {900, 467}, {1055, 475}};
  for (int i = 1; i <= 10; ++i) {
    rows.push_back(packSprite("FoodPanel", i, "27_8_19_VKT_CP_FoodPanel_%i.png")
                       .nameArg(NameArg::Index)
                       .at(panel[i])
                       .depth(2)
                       .unlock(U::WhileFoodUnlocked, i));
  }
}

void addTicks(std::vector<LayoutRow>& rows) {
  // The index is the action code: 1 to 10 are the food panels, 11 to 19 the units (10 + unit
  // number) and 20 the dustbin. Tick 19 therefore lies on the soup bowl, unit 9.
  constexpr engine::Vec2 tick[21] = {{},          {262, 293}, {439, 291}, {612, 291}, {785, 289},  {253, 182},
                                     {430, 180},  {596, 179}, {767, 179}, {903, 455}, {1060, 477}, {439, 440},
                                     {596, 438},  {41, 438},  {77, 540},  {257, 428}, {277, 527},  {941, 258},
                                     {1073, 255}, {771, 415}, {59, 306}};
  for (int k = 1; k <= 20; ++k) {
    rows.push_back(sprite("TapTick", k, "25_6_19_VKT_PA_RightTck.png").at(tick[k]).depth(6).hidden());
  }
  for (int s = 1; s <= 3; ++s) {
    // Seats follow the dustbin's code, so seat 1 has tick 21; seatTickBase in the tables relies on
    // this numbering.
    rows.push_back(sprite("TapTick", 20 + s, "25_6_19_VKT_PA_RightTck.png").at(kHitBox[s]).depth(1).hidden());
  }
}

void addUnitTimers(std::vector<LayoutRow>& rows) {
  // Indexed by unit number, with entry 0 as filler.
  constexpr engine::Vec2 bubble[10] = {{},         {380, 390}, {555, 390}, {-15, 430},  {20, 520},
                                       {155, 415}, {185, 505}, {900, 285}, {1045, 285}, {730, 380}};
  for (int k = 1; k <= 9; ++k) {
    rows.push_back(sprite("UnitBubble", k, "25_6_19_VKT_PA_FoodTimerBack.png").at(bubble[k]).depth(6).hidden());
    // The timer starts empty and, as a child of the hidden bubble, appears with it. Unit 9, the
    // soup, has its own picture.
    rows.push_back(node(NodeKind::RadialBar, "UnitTimer", k,
                        k == 9 ? "25_6_19_VKT_PA_FoodTimerPrgsE.png" : "25_6_19_VKT_PA_FoodTimerPrgs.png")
                       .in("UnitBubble", k)
                       .centre()
                       .anchor(0.5f, 0.5f)
                       .percent(0));
    rows.push_back(sprite("UnitTimerFront", k, "25_6_19_VKT_PA_FoodTimerFrnt.png").in("UnitBubble", k).centre());
  }
}

}  // namespace

// The order of these calls is part of the drawing: the tool locks share depth 5 with the grills,
// for example, so addToolLocks must follow addKitchen.
std::vector<LayoutRow> secondKitchenLayout() {
  std::vector<LayoutRow> rows;
  addHintHand(rows);
  addTargetPanel(rows, kSecondTargetPanel);
  addButtons(rows);
  addKitchen(rows);
  addStarBar(rows);
  // The text matches clockShowsZeroUntilFirstTick, which this kitchen's tables set to true; the
  // two must agree.
  addClock(rows, "ClockPlate", "00:00");
  addCustomers(rows);
  addToolLocks(rows);
  addHeroine(rows);
  addFoodPanels(rows);
  addTicks(rows);
  addUnitTimers(rows);
  return rows;
}

}  // namespace kitchen
