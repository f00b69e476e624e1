// The two kitchens' tables hang together: codes, units and stations point at
// each other, every node the logic names exists in the layout, prices and
// serve stages, saved keys, and the layout rows come in a buildable order.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "KitchenTestSupport.h"
#include "game/kitchen/ActionCodes.h"
#include "game/kitchen/KitchenKeys.h"
#include "game/kitchen/NamePattern.h"
#include "game/kitchen/Prices.h"
#include "game/kitchen/StationUnit.h"

using namespace kitchen;
using namespace kitchen::test;

namespace {
// Checks the static data of both kitchens in two ways. The structural tests loop over kBoth and
// follow the cross-references inside each table, so a row added to either kitchen is covered
// without touching the test. The remaining tests compare single entries, prices, keys and lists
// with literal values, so an intended change of data has to be made here as well. Nothing is
// modified, so the tests share no state beyond these pointers and can run in any order.
const std::vector<const KitchenTables*> kBoth = {&firstKitchenTables(), &secondKitchenTables()};
}  // namespace

// These literals pin the numeric value behind each name. Inserting an enumerator in the middle of
// one of these enums shifts the later values and fails here, even though code that uses the names
// still compiles.
TEST(Vocabulary, FixedNumbers) {
  EXPECT_EQ(toInt(FoodStage::STAGE_CHOPPED), 4);
  EXPECT_EQ(toInt(UnitState::UNIT_BURNT), 3);
  EXPECT_EQ(toInt(TutorialStep::STEP_TAP_FRYER), 3);
  EXPECT_EQ(toInt(TutorialStep::STEP_WAIT), 100);
  EXPECT_EQ(toInt(PatienceBand::BAND_LOW), 3);
  EXPECT_EQ(stageTakenFrom(UnitState::UNIT_READY), FoodStage::STAGE_COOKED);
  EXPECT_EQ(stageTakenFrom(UnitState::UNIT_BURNT), FoodStage::STAGE_BURNT);
  EXPECT_EQ(handsStateOf(false, true), HandsState::HANDS_RIGHT);
  EXPECT_EQ(pa::ACT_CUSTOMER_1, 26);
  EXPECT_EQ(cp::ACT_DUSTBIN, 20);
}

TEST(Tables, EveryCodeIsAtItsOwnPlace) {
  for (const KitchenTables* t : kBoth) {
    // Codes index the table directly and the customers take its last places, so the size is the
    // first customer code plus the customer count: 26 and five customers would give 31 entries,
    // codes 1 to 30. It is an ASSERT because the lookups below rely on that size.
    ASSERT_EQ(static_cast<int>(t->codes.size()), t->firstCustomerCode + t->customerCount) << t->name;
    // Index 0 is skipped because code 0 names no target.
    for (ActionCode code = 1; code < static_cast<int>(t->codes.size()); ++code) {
      EXPECT_EQ(t->target(code)->code, code) << t->name;
    }
    EXPECT_EQ(t->target(t->dustbinCode)->kind, TapTargetKind::Dustbin);
    EXPECT_EQ(t->target(t->firstCustomerCode)->kind, TapTargetKind::Customer);
    EXPECT_EQ(t->target(t->firstCustomerCode)->number, 1);
  }
}

TEST(Tables, UnitsCodesAndStationsPointAtEachOther) {
  for (const KitchenTables* t : kBoth) {
    // Declared inside the loop, so a slot number must be unique within one kitchen but may appear
    // again in the other.
    std::set<int> slots;
    for (int u = 1; u < static_cast<int>(t->units.size()); ++u) {
      const UnitDef& def = *t->unit(u);
      const CodeTarget& code = *t->target(def.code);
      EXPECT_EQ(code.kind, TapTargetKind::StationUnit) << t->name;
      EXPECT_EQ(code.number, u) << t->name;
      const StationDef& st = *t->stationOfUnit(u);
      // The station reached through the unit must be of the unit's own kind before its unit list
      // is indexed, hence ASSERT rather than EXPECT.
      ASSERT_EQ(st.kind, def.station);
      // def.unit counts from 1 within its station while st.units counts from 0. The second deep
      // fryer is unit 6 of the first kitchen, so units[1] of that station must hold 6.
      EXPECT_EQ(st.units[static_cast<std::size_t>(def.unit - 1)], u) << st.name;
      // insert reports false in second when the slot is already in the set, which is how a
      // duplicate is caught.
      EXPECT_TRUE(slots.insert(def.UnitSlot).second) << "slot used twice";
      EXPECT_TRUE(cookTiming(st, CookMode::COOK_NORMAL)) << st.name;
    }
    for (const StationDef& st : t->stations) {
      EXPECT_FALSE(st.StationFoods.empty()) << st.name;
      for (const StationFood& f : st.StationFoods) EXPECT_TRUE(f.dish >= 1 && f.dish <= t->dishCount) << st.name;
    }
  }
}

TEST(Tables, UnitsCodesAndSlotsOfBothKitchens) {
  struct Case {
    const KitchenTables* t;
    int unit;
    StationKind station;
    int unitOfStation;
    ActionCode code;
    int slot;
  };
  const Case cases[] = {
      {&first(), 1, StationKind::STATION_STOVE, 1, pa::ACT_STOVE_1, 1},
      {&first(), 3, StationKind::STATION_MIXTURE, 1, pa::ACT_MIXTURE_1, 3},
      {&first(), 6, StationKind::STATION_DEEPFRY, 2, pa::ACT_DEEPFRY_2, 6},
      {&first(), 10, StationKind::STATION_CHOPB, 2, pa::ACT_CHOPB_2, 10},
      {&second(), 2, StationKind::STATION_GRILL, 2, cp::ACT_GRILL_2, 2},
      {&second(), 7, StationKind::STATION_OVEN, 1, cp::ACT_OVEN_1, 7},
      {&second(), 9, StationKind::STATION_SOUP, 1, cp::ACT_SOUP, 9},
  };
  // The case values are written out by hand, so they catch a consistent renumbering that the
  // cross-reference test above would accept.
  for (const Case& c : cases) {
    const UnitDef& u = *c.t->unit(c.unit);
    EXPECT_EQ(u.station, c.station) << c.t->name << " unit " << c.unit;
    EXPECT_EQ(u.unit, c.unitOfStation) << c.t->name << " unit " << c.unit;
    EXPECT_EQ(u.code, c.code) << c.t->name << " unit " << c.unit;
    EXPECT_EQ(u.UnitSlot, c.slot) << c.t->name << " unit " << c.unit;
  }
  // The size counts the unused entry at index 0: 11 means units 1 to 10, which is why unit 11
  // gives a null pointer below.
  EXPECT_EQ(first().units.size(), 11u);
  EXPECT_EQ(second().units.size(), 10u);
  EXPECT_EQ(first().unit(11), nullptr);
}

TEST(Tables, StationFoodsInTheirOrder) {
  // Copies the dish numbers in table order. Comparing whole vectors then checks order as well as
  // membership, so swapping two rows fails.
  const auto dishes = [](const StationDef* s) {
    std::vector<DishId> v;
    for (const StationFood& f : s->StationFoods) v.push_back(f.dish);
    return v;
  };
  // A dish may belong to more than one station: dish 10 is listed here and again under the
  // chopping board.
  EXPECT_EQ(dishes(first().station(StationKind::STATION_DEEPFRY)), (std::vector<DishId>{1, 6, 7, 10, 11}));
  EXPECT_EQ(dishes(first().station(StationKind::STATION_TANDOOR)), (std::vector<DishId>{4, 5, 8}));
  EXPECT_EQ(dishes(first().station(StationKind::STATION_CHOPB)), (std::vector<DishId>{9, 10}));
  EXPECT_EQ(dishes(second().station(StationKind::STATION_FPAN)), (std::vector<DishId>{4, 5, 7}));
  EXPECT_EQ(dishes(second().station(StationKind::STATION_GRILL)), (std::vector<DishId>{1, 6}));
}

// Both outcomes are covered because a dish is tied to its stage: dish 11 of the first kitchen is
// served cooked but refused raw. Dish 0 is refused rather than treated as an error.
TEST(Serving, ServeStages) {
  EXPECT_TRUE(servesAt(first(), 12, FoodStage::STAGE_RAW));
  EXPECT_TRUE(servesAt(first(), 11, FoodStage::STAGE_COOKED));
  EXPECT_FALSE(servesAt(first(), 11, FoodStage::STAGE_RAW));
  EXPECT_FALSE(servesAt(first(), 2, FoodStage::STAGE_BURNT));
  EXPECT_TRUE(servesAt(first(), 14, FoodStage::STAGE_RAW));
  EXPECT_TRUE(servesAt(second(), 9, FoodStage::STAGE_RAW));
  EXPECT_TRUE(servesAt(second(), 8, FoodStage::STAGE_COOKED));
  EXPECT_FALSE(servesAt(second(), 11, FoodStage::STAGE_RAW));
  EXPECT_FALSE(servesAt(first(), 0, FoodStage::STAGE_RAW));
}

// The upper edge belongs to the lower band: 60 is already MID and 30 is already LOW. 30.5 has to
// stay MID, so patience must not be cut to a whole number before the comparison.
TEST(Prices, BandsAtTheirEdges) {
  EXPECT_EQ(patienceBand(61), PatienceBand::BAND_HIGH);
  EXPECT_EQ(patienceBand(60), PatienceBand::BAND_MID);
  EXPECT_EQ(patienceBand(30.5f), PatienceBand::BAND_MID);
  EXPECT_EQ(patienceBand(30), PatienceBand::BAND_LOW);
  EXPECT_EQ(patienceBand(0), PatienceBand::BAND_LOW);
}

TEST(Prices, ByDishAndBand) {
  struct Case {
    const KitchenTables* t;
    DishId dish;
    float patience;
    int coins;
  };
  // Patience goes through patienceBand first, so these rows test bands and prices together. Dish 4
  // of the first kitchen drops from 28 to 23 between 61 and 60, and to 18 at 30.
  const Case cases[] = {{&first(), 4, 61, 28}, {&first(), 4, 60, 23},  {&first(), 4, 30, 18},  {&first(), 13, 90, 8},
                        {&first(), 13, 10, 6}, {&first(), 7, 45, 18},  {&second(), 1, 80, 15}, {&second(), 1, 50, 10},
                        {&second(), 1, 20, 5}, {&second(), 10, 99, 5}, {&second(), 3, 31, 8},  {&second(), 8, 5, 5}};
  for (const Case& c : cases) {
    EXPECT_EQ(GetPrice(*c.t, c.dish, patienceBand(c.patience)), c.coins) << c.t->name << " dish " << c.dish;
  }
  // A dish number outside the price list yields 0 coins instead of failing.
  EXPECT_EQ(GetPrice(first(), 15, PatienceBand::BAND_HIGH), 0);
  EXPECT_EQ(GetPrice(second(), 11, PatienceBand::BAND_HIGH), 0);
  EXPECT_EQ(GetPrice(first(), 0, PatienceBand::BAND_HIGH), 0);
}

// The second kitchen puts a 2 before the number, so its dish 10 ends in 210, and its served
// counter also has a different prefix. The unlock keys stay distinct only while the first kitchen
// has no number such as 21, which would equal the second kitchen's dish 1. Changing a spelling
// would orphan values already stored under it.
TEST(SavedKeys, FamiliesPerPrison) {
  EXPECT_EQ(foodUnlockedKey(first(), 5), "ISFOODUNLOCKED5");
  EXPECT_EQ(toolUnlockedKey(first(), 3), "ISTOOLUNLOCKED3");
  EXPECT_EQ(foodServedKey(first(), 14), "TOTALFOODSERVED14");
  EXPECT_EQ(hintFlagKey(first()), "isFirstHint1");
  EXPECT_EQ(hintDishKey(first()), "FirstHintNo1");
  EXPECT_EQ(foodUnlockedKey(second(), 10), "ISFOODUNLOCKED210");
  EXPECT_EQ(toolUnlockedKey(second(), 4), "ISTOOLUNLOCKED24");
  EXPECT_EQ(foodServedKey(second(), 3), "ALLTOTALFOODSERVED23");
  EXPECT_EQ(hintFlagKey(second()), "isFirstHint2");
  EXPECT_EQ(hintDishKey(second()), "FirstHintNo2");
}

// Numbers replace %d and %i from left to right. Placeholders without a number stay as text,
// surplus numbers are ignored, and any other percent sign is copied without using up a number, so
// "%x%d" with -3 becomes "%x-3".
TEST(NamePattern, FillsPlaceholdersInOrder) {
  EXPECT_EQ(fillNumbers("Level%iStar", {7}), "Level7Star");
  EXPECT_EQ(fillNumbers("ALLLvlStar%d%d", {2, 31}), "ALLLvlStar231");
  EXPECT_EQ(fillNumbers("a%db%d", {1}), "a1b%d");
  EXPECT_EQ(fillNumbers("plain", {1, 2}), "plain");
  EXPECT_EQ(fillNumbers("100%", {1}), "100%");
  EXPECT_EQ(fillNumbers("%x%d", {-3}), "%x-3");
}

TEST(Animations, ListsOfBothKitchens) {
  EXPECT_EQ(first().heroine.GirlIdleAnims.size(), 9u);
  EXPECT_EQ(first().heroine.GirlIdleAnims[8], "Idle_eb_happy");
  // The whole list is compared with the first kitchen's, so editing one heroine's idle animations
  // without the other fails here.
  EXPECT_EQ(second().heroine.GirlIdleAnims, first().heroine.GirlIdleAnims);
  EXPECT_EQ(first().customers.CustSadAnimsA.size(), 4u);
  EXPECT_EQ(second().customers.CustSadAnimsA.size(), 3u);
  EXPECT_EQ(first().customers.groupBFrom, 4);
  EXPECT_EQ(second().customers.groupBFrom, 5);
  EXPECT_EQ(first().customers.greetingA.anims.size(), 2u);
  EXPECT_EQ(second().customers.greetingA.anims, (std::vector<std::string_view>{"Hii"}));
}

TEST(Layout, RowsAreUniqueAndParentsComeFirst) {
  for (const KitchenTables* t : kBoth) {
    // A node is identified by name, index and sub-index together, so the same name may recur with
    // other numbers.
    std::set<std::tuple<std::string_view, int, int>> made;
    for (const LayoutRow& r : t->layout) {
      // Rows without a parent are roots and need no earlier row. The lookup runs before the row
      // itself is inserted, so a row naming itself as parent fails too.
      if (!r.parent.empty()) {
        EXPECT_TRUE(made.count({r.parent, r.parentIndex, r.parentSubIndex}))
            << t->name << ": " << r.node << "[" << r.index << "] before its parent " << r.parent;
      }
      EXPECT_TRUE(made.insert({r.node, r.index, r.subIndex}).second) << t->name << ": " << r.node << " twice";
    }
  }
}

TEST(Layout, EveryNodeTheLogicNamesExists) {
  for (const KitchenTables* t : kBoth) {
    for (ActionCode code = 1; code < static_cast<int>(t->codes.size()); ++code) {
      const CodeTarget& c = *t->target(code);
      // Panels, station units and customers have one node per number, so unit 3 looks for index 3.
      // Other targets have a single node at index 0, even when their number is a dish: the tea
      // machine carries 14 but must not look for index 14.
      const int index = c.kind == TapTargetKind::FoodPanel || c.kind == TapTargetKind::StationUnit ||
                                c.kind == TapTargetKind::Customer
                            ? c.number
                            : 0;
      EXPECT_TRUE(t->layoutRow(c.tapArea, index)) << t->name << " tap area of code " << code;
      EXPECT_TRUE(t->layoutRow(c.carrier, c.carrierIndex)) << t->name << " carrier of code " << code;
    }
    for (int u = 1; u < static_cast<int>(t->units.size()); ++u) {
      // Bubbles are numbered by slot, not by unit.
      EXPECT_TRUE(t->layoutRow("UnitBubble", t->unit(u)->UnitSlot)) << t->name << " bubble of unit " << u;
    }
    // Seat ticks follow the ticks of the fixed targets, so the last index is the base plus the
    // seat count. With a base of 25 and three seats that is 28.
    for (int tick = 1; tick <= t->seatTickBase + t->seatCount; ++tick) {
      EXPECT_TRUE(t->layoutRow("TapTick", tick)) << t->name << " tick " << tick;
    }
  }
  // The loop over units cannot reach this slot, because the tea machine is a target kind of its
  // own and not a station unit.
  EXPECT_TRUE(first().layoutRow("UnitBubble", 12));  // the tea machine's
}

TEST(Layout, SpotChecks) {
  const LayoutRow* panel5 = first().layoutRow("FoodPanel", 5);
  // Stops the test on a missing row, since the next lines dereference the pointer.
  ASSERT_TRUE(panel5);
  EXPECT_EQ(panel5->pos, (engine::Vec2{400, 485}));
  EXPECT_EQ(panel5->unlock.kind, UnlockRule::Kind::WhileFoodUnlocked);
  EXPECT_EQ(first().layoutRow("KitchenBG")->portraitPos, (engine::Vec2{384, 512}));
  // The portrait position is optional, and this row leaves it unset, unlike the background above.
  EXPECT_FALSE(first().layoutRow("KitchenTable", 1)->portraitPos);
  EXPECT_TRUE(first().layoutRow("TrayLock")->unlock.createOnly);
  EXPECT_EQ(first().layoutRow("CustNode", 5)->scale, (engine::Vec2{1.1f, 1.1f}));
  EXPECT_EQ(first().layoutRow("LevelBtn")->shift, EdgeShift::MinusBtnPos);
  // Timers of one kitchen do not all share an image: index 3 has its own, index 5 uses another.
  EXPECT_EQ(first().layoutRow("UnitTimer", 3)->asset, "25_6_19_VKT_PA_FoodTimerPrgsE.png");
  EXPECT_EQ(first().layoutRow("UnitTimer", 5)->asset, "25_6_19_VKT_PA_FoodTimerPrgs.png");
  EXPECT_EQ(second().layoutRow("CustHitBox", 2)->scale, (engine::Vec2{4, 3.75f}));
  EXPECT_TRUE(second().layoutRow("GirlStand")->fromPack);
  EXPECT_EQ(second().layoutRow("GirlStand")->depth, 10);
  EXPECT_FALSE(second().layoutRow("CustHitBox", 1)->fromPack);
  EXPECT_EQ(second().layoutRow("UnitNode", 9)->pos, (engine::Vec2{770, 410}));
  EXPECT_EQ(second().layoutRow("OvenLock")->unlock.kind, UnlockRule::Kind::WhileToolLocked);
}
