// Every node the first kitchen's build makes, in the order it makes them.
#include "game/kitchen/HudLayout.h"
#include "game/kitchen/KitchenTableBuilders.h"

namespace kitchen {
namespace {

using namespace kitchen::layout;
using U = UnlockRule::Kind;

// The centre of a 1024 by 768 picture; the portrait variants below use the same numbers swapped.
constexpr engine::Vec2 kBackground{512, 384};
// Entry 0 is a blank so that the index is the panel number. The food panels and their ticks both
// read this table, so moving a panel moves its tick with it.
constexpr engine::Vec2 kPanel[13] = {{},         {-20, 489}, {55, 487},  {140, 488}, {320, 488}, {400, 485}, {735, 489},
                                     {487, 487}, {565, 487}, {650, 491}, {905, 491}, {820, 490}, {230, 487}};
// Indexed by seat, with the same points as HitBoxPoint in the customer tables. Change both
// together, or the seat ticks drift away from the tap boxes.
constexpr engine::Vec2 kHitBox[4] = {{}, {270, 600}, {520, 600}, {745, 600}};
// The invisible tap areas of DeepFry, Tandoor and ChopB, units 5..10.
constexpr engine::Vec2 kTapArea[11] = {{},        {},        {},        {},        {},       {252, 66},
                                       {393, 66}, {533, 60}, {656, 64}, {788, 64}, {927, 66}};
constexpr engine::Vec2 kStove[3] = {{}, {380, 275}, {525, 275}};
// Entries 1 and 2 belong to units 3 and 4.
constexpr engine::Vec2 kMixture[3] = {{}, {670, 310}, {785, 310}};

// The two MixtureActionNode rows are empty nodes that the code table names as carriers for the
// mixture visits, in place of the units' own nodes.
void addHud(std::vector<LayoutRow>& rows) {
  rows.push_back(node(NodeKind::Empty, "MixtureActionNode", 1, ""));
  rows.push_back(node(NodeKind::Empty, "MixtureActionNode", 2, ""));
  rows.push_back(moreGamesButton());
  rows.push_back(levelButton());
  rows.push_back(hintButton());
  rows.push_back(pauseButton());
  addPauseLayer(rows);
  rows.push_back(sprite("KitchenBG", "25_6_19_VKT_PA_BG.png").at(kBackground).portrait(384, 512));
  addStarBar(rows);
  // The build writes the level time into the label.
  addClock(rows, "ClockBack", "%02d:%02d");
}

// Rows are made per character, 1 to 5, not per seat. The bubble, its slots, ticks and patience bar
// therefore carry the character's number, whichever of the three seats it takes. Rows placed
// inside another node come after the row of that node.
void addCustomers(std::vector<LayoutRow>& rows) {
  for (int c = 1; c <= 5; ++c) {
    // Character 5 is drawn at 1.1, character 4 at 0.9 and the others at 1.0.
    const float scale = c == 5 ? 1.1f : c == 4 ? 0.9f : 1.0f;
    rows.push_back(node(NodeKind::Skeleton, "CustNode", c, "25_6_19_VKT_Character%d")
                       .nameArg(NameArg::Index)
                       .anim("Idle_eb_happy")
                       .parked()
                       .tag(0)
                       .scale(scale));
    // This sprite, not the skeleton, is the node the code table names for hitting a customer;
    // CustNode is the carrier.
    rows.push_back(sprite("CustHitBox", c, "CloseNormal.png").parked().depth(-100).scale(4.5f));
    rows.push_back(sprite("OrderBubble", c, "25_6_19_VKT_PA_ThinkPop.png").parked().scale(0));
    // The sub number k is the slot index of Order: slot 1 sits at height 30, slot 2 at 90.
    for (int k = 1; k <= 2; ++k) {
      rows.push_back(sprite("OrderSlot", c, "25_6_19_VKT_PA_ThinkFood_1.png")
                         .sub(k)
                         .in("OrderBubble", c)
                         .at(38, k == 1 ? 30 : 90));
    }
    // Ticks repeat the slot positions and follow both slots in the list. They start hidden, as no
    // dish is served when an order opens.
    for (int k = 1; k <= 2; ++k) {
      rows.push_back(
          sprite("OrderTick", c, "ThinkPopTick.png").sub(k).in("OrderBubble", c).at(38, k == 1 ? 30 : 90).hidden());
    }
    rows.push_back(sprite("PatienceBack", c, "25_6_19_VKT_PA_CustPrgsBck.png").in("OrderBubble", c).at(-10, 60));
    // Starts full and is a child of its background, which in turn belongs to the bubble, so the
    // whole group moves with the bubble.
    rows.push_back(node(NodeKind::VerticalBar, "PatienceBar", c, "25_6_19_VKT_PA_CustPrgsFrnt.png")
                       .in("PatienceBack", c)
                       .centre()
                       .percent(100));
  }
}

// The standing view starts at (225, 45), the same point as the walk table's start point 5. The
// other views start far outside the 1024 wide picture, so one heroine is in view at the start.
void addHeroine(std::vector<LayoutRow>& rows) {
  addHeroineViews(rows,
                  {{"GirlStand", "25_6_19_VKT_girl_c", {225, 45}, "Idle_eb_happy"},
                   {"GirlFront", "25_6_19_VKT_girl_f", {9500, 195}, "Plat_run_normal"},
                   {"GirlSide", "25_6_19_VKT_girl_s", {9500, 195}, "Plat_run_normal"},
                   {"GirlBack", "25_6_19_VKT_girl_b", {9500, 195}, "Plat_run_normal"},
                   {"GirlFinale", "25_6_19_VKT_girl_c", {2111125, 4111115}, "Idle_eb_happy"}},
                  6, false);
}

// The cup is built in layers: its back, the tea and its front, with the tea at opacity 0 so the
// cup starts out empty. TeaMachine and TrayPlate are also the names the code table uses for hits,
// so renaming them here means renaming them there.
void addTeaAndTray(std::vector<LayoutRow>& rows) {
  rows.push_back(sprite("TeaMachine", "25_6_19_VKT_PA_TeaMchnBck.png").at(1040, 540).depth(1).tag(0));
  rows.push_back(sprite("TeaFront", "25_6_19_VKT_PA_TeaMchnFrnt.png").in("TeaMachine").centre().depth(1));
  rows.push_back(sprite("TeaLight", "25_6_19_VKT_PA_TeaMchnOff.png").in("TeaMachine").centre().depth(1));
  rows.push_back(sprite("TeaCup", "25_6_19_VKT_PA_TeaMchnCupBck.png").in("TeaMachine").at(55, 40));
  rows.push_back(sprite("TeaCupFill", "25_6_19_VKT_PA_TeaMchnCupTea.png").in("TeaCup").centre().opacity(0));
  rows.push_back(sprite("TeaCupFront", "25_6_19_VKT_PA_TeaMchnCupFrnt.png").in("TeaCup").centre());
  rows.push_back(sprite("TrayPlate", "25_6_19_VKT_PA_Plate.png").at(75, 390).depth(1));
  // Entry 0 is a blank; glasses count from 1.
  constexpr engine::Vec2 glass[6] = {{}, {95, 412}, {58, 413}, {44, 392}, {76, 392}, {113, 392}};
  for (int g = 1; g <= 5; ++g) {
    rows.push_back(sprite("TrayGlass", g, "25_6_19_VKT_PA_ButterMilk.png").at(glass[g]).depth(1));
  }
  // Dish 13 is the same one that gates the tray's tap code, so the lock shows while the tap is
  // refused.
  rows.push_back(
      sprite("TrayLock", "25_6_19_VKT_PA_ChasLock.png").at(77, 399).depth(1).unlock(U::WhileFoodLocked, 13, true));
}

// One pass makes a stove and a mixture unit: u = 1 gives units 1 and 3, u = 2 gives units 2 and 4.
void addStoveAndMixture(std::vector<LayoutRow>& rows) {
  for (int u = 1; u <= 2; ++u) {
    rows.push_back(sprite("UnitNode", u, "25_6_19_VKT_PA_Stove.png").at(kStove[u]).depth(4).tag(0));
    rows.push_back(sprite("StoveFlame", u, "25_6_19_VKT_PA_StoveAn1.png")
                       .in("UnitNode", u)
                       .at(57, 38)
                       .hidden()
                       .motion(frames("25_6_19_VKT_PA_StoveAn2.png", "25_6_19_VKT_PA_StoveAn1.png", 0.25f)));
    Row pan = sprite("StovePan", u, "25_6_19_VKT_PA_StovePan.png").in("UnitNode", u).at(10, -20).anchor(0.1f, 0.1f);
    // Tool 1 also gates the tap on stove 2. Until it is unlocked the second stove has no pan
    // showing, and there is no ToolLock row for it.
    if (u == 2) pan.unlock(U::WhileToolUnlocked, 1);
    rows.push_back(pan);
    rows.push_back(node(NodeKind::Particle, "UnitSmoke", u, "25_6_19_VKT_PA_Smoke.plist")
                       .in("StovePan", u)
                       .at(60, 60)
                       .depth(1)
                       .hidden());
    // Dish and smoke hang in the pan, not in the unit node, so their positions are measured from
    // the pan.
    rows.push_back(sprite("UnitDish", u, "25_6_19_VKT_PA_Food2UseAn1.png").in("StovePan", u).at(60, 73).hidden());
    // UnitNode and UnitDish take the unit number m, while MixtureFront and MixtureOnOff take u.
    // For the second mixture these are 4 and 2.
    const int m = 2 + u;
    rows.push_back(sprite("UnitNode", m, "25_6_19_VKT_PA_MixtureBack.png").at(kMixture[u]).depth(4).tag(0));
    rows.push_back(sprite("UnitDish", m, "25_6_19_VKT_PA_Food3UseAn1.png").in("UnitNode", m).centre().hidden());
    rows.push_back(sprite("MixtureFront", u, "25_6_19_VKT_PA_MixtureFront.png").in("UnitNode", m).centre());
    rows.push_back(sprite("MixtureOnOff", u, "25_6_19_VKT_PA_MixtureOff.png").in("UnitNode", m).at(40, 22));
  }
}

// A tick's number is the action code it confirms: 1 to 12 the panels, 13 the tray, 14 the tea
// machine, 15 to 24 the units, 25 the dustbin. Numbers 26 to 28 stand for seats 1 to 3. Ticks lie
// at least as high in depth as what they mark.
void addTicks(std::vector<LayoutRow>& rows) {
  constexpr std::string_view tick = "25_6_19_VKT_PA_RightTck.png";
  for (int i = 1; i <= 12; ++i) rows.push_back(sprite("TapTick", i, tick).at(kPanel[i]).depth(1).hidden());
  // The tray, tea machine and dustbin positions are written out again here, so a move of those
  // sprites has to be repeated in this function.
  rows.push_back(sprite("TapTick", 13, tick).at(75, 390).depth(1).hidden());
  rows.push_back(sprite("TapTick", 14, tick).at(1040, 540).depth(1).hidden());
  rows.push_back(sprite("TapTick", 15, tick).at(kStove[1]).depth(5).hidden());
  rows.push_back(sprite("TapTick", 16, tick).at(kStove[2]).depth(5).hidden());
  rows.push_back(sprite("TapTick", 17, tick).at(kMixture[1]).depth(5).hidden());
  rows.push_back(sprite("TapTick", 18, tick).at(kMixture[2]).depth(5).hidden());
  // Unit 5 gets tick 19 and unit 10 gets tick 24.
  for (int u = 5; u <= 10; ++u) rows.push_back(sprite("TapTick", 14 + u, tick).at(kTapArea[u]).depth(9).hidden());
  rows.push_back(sprite("TapTick", 25, tick).at(80, 65).depth(9).hidden());
  // Counted by seat rather than by character, to match seatTickBase in the tables.
  for (int s = 1; s <= 3; ++s) rows.push_back(sprite("TapTick", 25 + s, tick).at(kHitBox[s]).depth(1).hidden());
}

// Slots are the unit numbers 1 to 10, plus 12 for the tea machine; 11 is not used.
void addUnitTimers(std::vector<LayoutRow>& rows) {
  struct Bubble {
    int slot;
    engine::Vec2 pos;
    int depth;
  };
  constexpr Bubble bubbles[] = {{1, {327, 294}, 5}, {2, {473, 296}, 5},  {3, {617, 301}, 5},  {4, {737, 300}, 5},
                                {5, {195, 77}, 10}, {6, {347, 77}, 10},  {7, {499, 94}, 10},  {8, {629, 94}, 10},
                                {9, {760, 97}, 10}, {10, {893, 99}, 10}, {12, {1000, 525}, 3}};
  for (const Bubble& b : bubbles) {
    // Units that never burn show the timer without its burn zone.
    const bool neverBurns = b.slot == 3 || b.slot == 4 || b.slot == 9 || b.slot == 10 || b.slot == 12;
    rows.push_back(sprite("UnitBubble", b.slot, "25_6_19_VKT_PA_FoodTimerBack.png").at(b.pos).depth(b.depth).hidden());
    // Starts at 0 percent inside the hidden bubble, and the front picture is added after it so as
    // to lie over the dial.
    rows.push_back(node(NodeKind::RadialBar, "UnitTimer", b.slot,
                        neverBurns ? "25_6_19_VKT_PA_FoodTimerPrgsE.png" : "25_6_19_VKT_PA_FoodTimerPrgs.png")
                       .in("UnitBubble", b.slot)
                       .centre()
                       .anchor(0.5f, 0.5f)
                       .percent(0));
    rows.push_back(
        sprite("UnitBubbleFront", b.slot, "25_6_19_VKT_PA_FoodTimerFrnt.png").in("UnitBubble", b.slot).centre());
  }
}

// The dishes of units 5 to 10 are placed on the scene directly, not inside their UnitNode, whose
// sprite is hidden. The two fryer dishes bob by 5; the tandoor and chopping dishes have no motion.
void addFloorUnits(std::vector<LayoutRow>& rows) {
  rows.push_back(
      sprite("UnitDish", 5, "25_6_19_VKT_PA_Food1UseAn1.png").at(255, 65).depth(8).hidden().motion(bob(0, 5, 0.5f)));
  rows.push_back(
      sprite("UnitDish", 6, "25_6_19_VKT_PA_Food1UseAn1.png").at(395, 65).depth(8).hidden().motion(bob(0, 5, 0.5f)));
  rows.push_back(sprite("UnitDish", 7, "25_6_19_VKT_PA_Food4UseAn1.png").at(545, 70).depth(8).hidden());
  rows.push_back(sprite("UnitDish", 8, "25_6_19_VKT_PA_Food4UseAn1.png").at(670, 70).depth(8).hidden());
  rows.push_back(sprite("UnitDish", 9, "25_6_19_VKT_PA_Food9CutAn1.png").at(795, 65).depth(8).hidden());
  rows.push_back(sprite("UnitDish", 10, "25_6_19_VKT_PA_Food10CutAn1.png").at(935, 65).depth(8).hidden());
  struct Fx {
    int unit;
    std::string_view idle;
    engine::Vec2 idlePos, smokePos;
    int tool;  // unit 2's effect runs only while its tool is unlocked
  };
  // Tool 0 means the effect has no unlock rule. Tools 3 and 4 are the ones that gate the taps on
  // units 6 and 8, so a locked unit shows no idle effect.
  constexpr Fx fx[] = {{5, "25_6_19_VKT_PA_DipFryPar.plist", {255, 65}, {255, 65}, 0},
                       {6, "25_6_19_VKT_PA_DipFryPar.plist", {395, 65}, {395, 65}, 3},
                       {7, "Tandoorpar.plist", {545, 65}, {545, 70}, 0},
                       {8, "Tandoorpar.plist", {670, 65}, {670, 70}, 4}};
  for (const Fx& f : fx) {
    Row idle = node(NodeKind::Particle, "UnitIdleFx", f.unit, f.idle).at(f.idlePos).depth(8);
    if (f.tool) idle.unlock(U::WhileToolUnlocked, f.tool);
    rows.push_back(idle);
    rows.push_back(
        node(NodeKind::Particle, "UnitSmoke", f.unit, "25_6_19_VKT_PA_Smoke.plist").at(f.smokePos).depth(8).hidden());
  }
  // Knives 1 and 2 belong to units 9 and 10, each placed a little to the right of its unit's dish.
  rows.push_back(
      sprite("ChopKnife", 1, "25_6_19_VKT_PA_Knife.png").at(833, 73).depth(8).hidden().motion(bob(0, -10, 0.2f)));
  rows.push_back(
      sprite("ChopKnife", 2, "25_6_19_VKT_PA_Knife.png").at(965, 73).depth(8).hidden().motion(bob(0, -10, 0.2f)));
}

// The scene is layered by depth: Table1 at 1, Table2 at 4 with the stoves and mixtures, Table3 at
// 7, then the floor dishes at 8. A new sprite needs a depth between the tables it should stand
// between.
void addKitchen(std::vector<LayoutRow>& rows) {
  // Hidden, with a placeholder picture scaled by 3: these nodes give units 5 to 10 their tap area
  // and carrier.
  for (int u = 5; u <= 10; ++u) {
    rows.push_back(sprite("UnitNode", u, "CloseNormal.png").at(kTapArea[u]).depth(1).scale(3).hidden().tag(0));
  }
  rows.push_back(sprite("KitchenTable", 1, "25_6_19_VKT_PA_Table1.png").at(kBackground).depth(1));
  // Made after the customers, so it covers their lower half.
  rows.push_back(sprite("KitchenTable", 4, "25_6_19_VKT_PA_Table4.png").at(kBackground).portrait(384, 512));
  addTeaAndTray(rows);
  // Panel and lock of dish i have opposite unlock rules, so one of the two applies at a time. The
  // lock picture is placed at the background's centre, not at the panel's position.
  for (int i = 1; i <= 12; ++i) {
    rows.push_back(sprite("FoodPanel", i, "25_6_19_VKT_PA_FoodPanel%i.png")
                       .nameArg(NameArg::Index)
                       .at(kPanel[i])
                       .depth(1)
                       .unlock(U::WhileFoodUnlocked, i));
    rows.push_back(sprite("FoodLock", i, "25_6_19_VKT_PA_FrntSlotLock%i.png")
                       .nameArg(NameArg::Index)
                       .at(kBackground)
                       .depth(1)
                       .unlock(U::WhileFoodLocked, i));
  }
  rows.push_back(sprite("KitchenTable", 2, "25_6_19_VKT_PA_Table2.png").at(kBackground).depth(4));
  addStoveAndMixture(rows);
  // Tool 2 belongs to the first mixture, unit 3, so its lock lies near (670, 310). Tools 3, 4 and
  // 5 below lock the second unit of the fryer, tandoor and chopping board.
  rows.push_back(
      sprite("ToolLock", 2, "25_6_19_VKT_PA_ImgLock.png").at(664, 319).depth(4).unlock(U::WhileToolLocked, 2));
  rows.push_back(sprite("KitchenTable", 3, "25_6_19_VKT_PA_Table3.png").at(kBackground).depth(7));
  rows.push_back(
      sprite("ToolLock", 3, "25_6_19_VKT_PA_BackSlotLock1.png").at(kBackground).depth(7).unlock(U::WhileToolLocked, 3));
  rows.push_back(
      sprite("ToolLock", 4, "25_6_19_VKT_PA_BackSlotLock2.png").at(kBackground).depth(7).unlock(U::WhileToolLocked, 4));
  rows.push_back(
      sprite("ToolLock", 5, "25_6_19_VKT_PA_ImgLock.png").at(933, 61).depth(7).unlock(U::WhileToolLocked, 5));
  rows.push_back(sprite("Dustbin", "25_6_19_VKT_PA_DustbinClose.png").at(80, 65).depth(8));
  addTicks(rows);
  addUnitTimers(rows);
  addFloorUnits(rows);
}

}  // namespace

std::vector<LayoutRow> firstKitchenLayout() {
  std::vector<LayoutRow> rows;
  addHintHand(rows);
  addTargetPanel(rows, kFirstTargetPanel);
  addHud(rows);
  addCustomers(rows);
  addHeroine(rows);
  addKitchen(rows);
  return rows;
}

}  // namespace kitchen
