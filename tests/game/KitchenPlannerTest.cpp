// The planning test player's choices on small kitchens set up by hand: what
// it taps next for a given look at the screen.
#include <gtest/gtest.h>

#include "game/kitchen/ActionCodes.h"
#include "game/kitchen/KitchenTables.h"
#include "sim/plan/KitchenPlanner.h"

namespace sim {
namespace {

using kitchen::ActionCode;
using kitchen::FoodStage;
using kitchen::UnitState;
constexpr FoodStage RAW = FoodStage::STAGE_RAW;
constexpr FoodStage COOKED = FoodStage::STAGE_COOKED;
constexpr FoodStage BURNT = FoodStage::STAGE_BURNT;
constexpr float kRate = 2.5f;  // a 40 s patience bar

const kitchen::KitchenTables& first() { return kitchen::firstKitchenTables(); }
const kitchen::KitchenTables& second() { return kitchen::secondKitchenTables(); }

// An idle heroine on a stop point, nothing queued, the tea machine (where
// there is one) with a cup ready so that it asks for nothing.
KitchenSnapshot idleAt(const kitchen::KitchenTables& tables, int point) {
  KitchenSnapshot seen;
  seen.girlPoint = point;
  seen.units.resize(tables.units.size());
  seen.tea = tables.TeaTimes.empty() ? TeaState::None : TeaState::Ready;
  return seen;
}

SeenCustomer waiting(int character, int seat, kitchen::DishId dish, float patience,
                     kitchen::DishId second = kitchen::kNoDish) {
  SeenCustomer c;
  c.character = character;
  c.seat = seat;
  c.open = {kitchen::kNoDish, dish, second};
  c.patience = patience;
  c.patienceRate = kRate;
  return c;
}

ActionCode customerCode(const kitchen::KitchenTables& tables, int character) {
  return tables.firstCustomerCode + character - 1;
}

// Two customers want what both hands hold; the heroine stands halfway. The
// one about to leave is served first: the other way round she leaves before
// the heroine gets to her.
struct LeastPatientCase {
  const char* kitchen;
  const kitchen::KitchenTables& (*tables)();
  int stand;
  kitchen::DishId dish;
  int urgentSeat;
  int calmSeat;
};
void PrintTo(const LeastPatientCase& c, std::ostream* out) { *out << c.kitchen; }


class ServesTheLeastPatientFirst : public ::testing::TestWithParam<LeastPatientCase> {};

TEST_P(ServesTheLeastPatientFirst, EvenWhenTheOtherIsNearer) {
  const LeastPatientCase& c = GetParam();
  KitchenPlanner planner(c.tables());
  KitchenSnapshot seen = idleAt(c.tables(), c.stand);
  seen.hands[1] = {c.dish, COOKED};
  seen.hands[2] = {c.dish, COOKED};
  seen.customers = {waiting(1, c.urgentSeat, c.dish, 4), waiting(2, c.calmSeat, c.dish, 90)};
  EXPECT_EQ(planner.choose(seen), customerCode(c.tables(), 1));
}

INSTANTIATE_TEST_SUITE_P(Kitchens, ServesTheLeastPatientFirst,
                         ::testing::Values(
                             // First kitchen: from point 2 both seats are 1 s away, seat 1 to seat 3 is 1.5 s.
                             LeastPatientCase{"first", first, 2, 2, 1, 3},
                             // Second kitchen: from point 3 seat 3 (point 4) is 0.7 s away, seat 1 1.0 s.
                             LeastPatientCase{"second", second, 3, 1, 1, 3}),
                         [](const auto& info) { return std::string(info.param.kitchen); });

// Both hands full, one with a burnt dish, and a customer waiting for a dish
// served as picked: only the dustbin frees a hand.
KitchenSnapshot handsFullOfWaste() {
  KitchenSnapshot seen = idleAt(first(), 5);  // the dustbin's stop point
  seen.hands[1] = {2, BURNT};
  seen.hands[2] = {5, COOKED};
  seen.customers = {waiting(1, 1, 12, 80)};
  return seen;
}

TEST(KitchenPlanner, ThrowsAwayWhatBlocksTheHandsWhereTheDustbinIsAllowed) {
  KitchenPlanner planner(first());
  EXPECT_EQ(planner.choose(handsFullOfWaste()), first().dustbinCode);
}

TEST(KitchenPlanner, NeverTouchesTheDustbinOnANoDustbinLevel) {
  KitchenPlanner planner(first());
  KitchenSnapshot seen = handsFullOfWaste();
  seen.targets = {{4, 0}};
  EXPECT_NE(planner.choose(seen), first().dustbinCode);
  const KitchenModel model(first(), seen, planner.aimsOf(seen), std::vector<bool>(first().units.size(), true));
  const std::vector<ActionCode> tries = planner.candidates(model);
  EXPECT_EQ(std::count(tries.begin(), tries.end(), first().dustbinCode), 0);
  EXPECT_NE(planner.ruleOfThumb(model), first().dustbinCode);
}

// A stove dish is ready and burns in about 2 s; the heroine stands at the
// stove, and a more pressing customer waits for a dish from the panels.
struct BurnCase {
  const char* name;
  bool dishWanted;  // a customer waits for the stove's dish
};
void PrintTo(const BurnCase& c, std::ostream* out) { *out << c.name; }


class TakesFoodOffBeforeItBurns : public ::testing::TestWithParam<BurnCase> {};

TEST_P(TakesFoodOffBeforeItBurns, BeforeGoingElsewhere) {
  KitchenPlanner planner(first());
  KitchenSnapshot seen = idleAt(first(), 6);  // the stoves' stop point
  const int stove = 1;
  seen.units[stove] = {UnitState::UNIT_READY, 2, 92};
  seen.customers = {waiting(1, 1, 12, 40)};
  if (GetParam().dishWanted) seen.customers.push_back(waiting(2, 2, 2, 95));
  EXPECT_EQ(planner.choose(seen), first().units[stove].code);
}

INSTANTIATE_TEST_SUITE_P(Dishes, TakesFoodOffBeforeItBurns,
                         ::testing::Values(BurnCase{"WantedByACustomer", true}, BurnCase{"WantedByNobody", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KitchenPlanner, FillsTheSecondHandWhereItStandsBeforeWalkingToServe) {
  // Dish 12's panel and the butter-milk tray are both at stop point 1; the
  // customers sit on seats 2 and 3.
  KitchenPlanner planner(first());
  KitchenSnapshot seen = idleAt(first(), 1);
  seen.hands[1] = {12, RAW};
  seen.customers = {waiting(1, 2, 12, 80), waiting(2, 3, 13, 80)};
  EXPECT_EQ(planner.choose(seen), kitchen::pa::ACT_PICK_BUTTERMILK);
}

TEST(KitchenPlanner, LoadsAnotherUnitOnceATapOnOneWasRefused) {
  KitchenPlanner planner(first());
  KitchenSnapshot seen = idleAt(first(), 6);
  seen.hands[1] = {2, RAW};
  seen.customers = {waiting(1, 1, 2, 90)};
  ASSERT_EQ(planner.choose(seen), kitchen::pa::ACT_STOVE_1);
  planner.refused(kitchen::pa::ACT_STOVE_1);
  EXPECT_EQ(planner.choose(seen), kitchen::pa::ACT_STOVE_2);
}

TEST(KitchenPlanner, SetsTheIdleTeaMachineBrewingWhileTheHeroineWalks) {
  KitchenPlanner planner(first());
  KitchenSnapshot seen = idleAt(first(), 0);
  seen.queued = true;
  seen.tea = TeaState::Idle;
  EXPECT_EQ(planner.choose(seen), kitchen::pa::ACT_PICK_TEA);
  seen.tea = TeaState::Brewing;
  EXPECT_EQ(planner.choose(seen), 0);
}

TEST(KitchenPlanner, ADishReadyOnAUnitIsTakenForItsOrderNotCookedAgain) {
  KitchenPlanner planner(first());
  KitchenSnapshot seen = idleAt(first(), 2);
  const int tandoor = 7;
  seen.units[tandoor] = {UnitState::UNIT_READY, 5, 70};
  seen.customers = {waiting(1, 3, 5, 80)};
  const KitchenModel model(first(), seen, planner.aimsOf(seen), std::vector<bool>(first().units.size(), true));
  const Coverage cover = model.coverage();
  ASSERT_EQ(cover.slots.size(), 1u);
  EXPECT_EQ(cover.slots[0].kind, SupplyKind::Unit);
  EXPECT_EQ(cover.slots[0].index, tandoor);
  EXPECT_EQ(planner.choose(seen), first().units[tandoor].code);
}

}  // namespace
}  // namespace sim
