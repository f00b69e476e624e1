// The guided first cooking of a new dish: the pointer leads from the dish's
// source through its stations to the one customer, only the pointed-at tap
// counts, and serving that customer turns the scene into an ordinary level
// and clears the saved flag.
#include <optional>

#include "KitchenFixture.h"
#include "engine/content/Label.h"
#include "engine/content/ProgressBar.h"
#include "game/kitchen/NodeNames.h"

namespace kitchen::scenario {
namespace {

constexpr int kWait = toInt(TutorialStep::STEP_WAIT);
constexpr int kTapFood = toInt(TutorialStep::STEP_TAP_FOOD);
constexpr int kTapCustomer = toInt(TutorialStep::STEP_TAP_CUSTOMER);
constexpr const char* kTapSound = "Tap Button.mp3";

// What the pointer shows, step by step.
enum class Stop { Source, Stove1, Mixture2, Fryer1, Tandoor1, Board1, Customer };

class KitchenGuide : public KitchenTest {
 protected:
  void OpenGuided(DishId dish, std::vector<int> dishes = range(1, 14)) {
    engine().store().setBool(game::keys::FirstHint(1), true);
    engine().store().setInt(game::keys::FirstHintNo(1), dish);
    game::HINTTOUCHNO = kWait;
    Open({.level = 1, .seconds = 90, .dishes = std::move(dishes), .tutorial = true, .tutorialDish = dish});
  }

  std::string UnitName(StationKind station, int unit) {
    return nodeName(area().tables(), "UnitNode", area().unitIndexOf(station, unit));
  }
  std::string NameOf(Stop stop, DishId dish) {
    switch (stop) {
      case Stop::Source: return dish == 13 ? "TrayPlate" : dish == 14 ? "TeaMachine" : "FoodPanel_" + std::to_string(dish);
      case Stop::Stove1: return UnitName(StationKind::STATION_STOVE, 1);
      case Stop::Mixture2: return UnitName(StationKind::STATION_MIXTURE, 2);
      case Stop::Fryer1: return UnitName(StationKind::STATION_DEEPFRY, 1);
      case Stop::Tandoor1: return UnitName(StationKind::STATION_TANDOOR, 1);
      case Stop::Board1: return UnitName(StationKind::STATION_CHOPB, 1);
      case Stop::Customer: return "CustHitBox_1";
    }
    return "";
  }

  // The kitchen target the pointer sits on ("" when it is parked).
  std::string Pointed() {
    const engine::Vec2 at = N("HintHand")->position();
    for (const CodeTarget& t : area().tables().codes) {
      if (t.code == 0) continue;
      const std::string name = nodeName(area().tables(), t.tapArea, t.tapAreaIndex());
      if (engine::Node* n = N(name); n && n->position() == at) return name;
    }
    return "";
  }

  // Waits until the guidance asks for a tap (and she stands still).
  bool WaitForPointer() {
    return FramesUntil([this] { return game::HINTTOUCHNO != kWait && area().ActionQueue.empty(); }) >= 0;
  }

  // Taps whatever the pointer shows until the guidance is over; the
  // targets tapped, in order.
  std::vector<std::string> FollowPointer() {
    std::vector<std::string> tapped;
    while (game::ISHINTACTIVE && tapped.size() < 10) {
      if (!WaitForPointer()) break;
      const std::string target = Pointed();
      if (target.empty()) break;
      tapped.push_back(target);
      TapNode(target);
      EXPECT_EQ(game::HINTTOUCHNO, kWait) << "the tap on " << target << " was not taken";
      EXPECT_EQ(N("HintHand")->position(), game::ParkPosition);
      if (target == "CustHitBox_1") FramesUntil([] { return !game::ISHINTACTIVE; });
    }
    return tapped;
  }

  float Patience() { return dynamic_cast<engine::Progressable*>(N("PatienceBar_1"))->percentage(); }
  std::string ClockText() { return dynamic_cast<engine::Label*>(N("ClockLabel"))->string(); }
  int CustomersSeated() {
    return static_cast<int>(std::count_if(area().CustSeat.begin(), area().CustSeat.end(), [](int s) { return s != 0; }));
  }
};

struct RouteCase {
  DishId dish;
  std::vector<Stop> route;
};

const RouteCase kRoutes[] = {
    {1, {Stop::Source, Stop::Fryer1, Stop::Fryer1, Stop::Customer}},
    {2, {Stop::Source, Stop::Stove1, Stop::Stove1, Stop::Customer}},
    {3, {Stop::Source, Stop::Mixture2, Stop::Mixture2, Stop::Customer}},
    {4, {Stop::Source, Stop::Tandoor1, Stop::Tandoor1, Stop::Customer}},
    {5, {Stop::Source, Stop::Tandoor1, Stop::Tandoor1, Stop::Customer}},
    {6, {Stop::Source, Stop::Fryer1, Stop::Fryer1, Stop::Customer}},
    {7, {Stop::Source, Stop::Fryer1, Stop::Fryer1, Stop::Customer}},
    {8, {Stop::Source, Stop::Tandoor1, Stop::Tandoor1, Stop::Customer}},
    {9, {Stop::Source, Stop::Board1, Stop::Board1, Stop::Customer}},
    // Chopped on the board, then fried: from the board straight to the fryer.
    {10, {Stop::Source, Stop::Board1, Stop::Board1, Stop::Fryer1, Stop::Fryer1, Stop::Customer}},
    {11, {Stop::Source, Stop::Fryer1, Stop::Fryer1, Stop::Customer}},
    {12, {Stop::Source, Stop::Customer}},
    {13, {Stop::Source, Stop::Customer}},
    // Brewed at the first tap, fetched at the second.
    {14, {Stop::Source, Stop::Source, Stop::Customer}},
};

void PrintTo(const RouteCase& c, std::ostream* os) { *os << "dish " << c.dish; }

class KitchenGuideRoute : public KitchenGuide, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(KitchenGuideRoute, ThePointerLeadsFromTheSourceToTheCustomerAndTheServiceEndsTheGuidance) {
  const RouteCase& c = GetParam();
  OpenGuided(c.dish);
  const int served = game::TOTALFOODSERVED[static_cast<std::size_t>(c.dish)];

  std::vector<std::string> expected;
  for (Stop stop : c.route) expected.push_back(NameOf(stop, c.dish));
  EXPECT_EQ(FollowPointer(), expected);

  EXPECT_FALSE(game::ISHINTACTIVE);
  EXPECT_EQ(game::HINTACTIVENO, 0);
  EXPECT_EQ(game::HINTTOUCHNO, kWait);
  EXPECT_FALSE(engine().store().getBool("isFirstHint1"));
  EXPECT_EQ(engine().store().getInt("FirstHintNo1"), c.dish) << "the dish key keeps its value";
  EXPECT_EQ(game::TOTALFOODSERVED[static_cast<std::size_t>(c.dish)], served + 1);
}

INSTANTIATE_TEST_SUITE_P(ByDish, KitchenGuideRoute, ::testing::ValuesIn(kRoutes),
                         [](const auto& info) { return "Dish" + std::to_string(info.param.dish); });

// A new game's level 1: the tea. Nothing counts down while the guidance
// runs; once its customer has gone the level runs its full time.
TEST_F(KitchenGuide, TheFirstTeaIsBrewedFetchedAndServedAndThenTheClockRunsTheFullTime) {
  OpenGuided(14);
  ASSERT_TRUE(WaitForPointer());
  EXPECT_EQ(Pointed(), "TeaMachine");
  EXPECT_EQ(area().CustSeat[1], 3) << "character 1 on seat 3";

  // The brew: 1.5 s with the pointer parked; a tap meanwhile does nothing.
  TapNode("TeaMachine");
  EXPECT_EQ(N("HintHand")->position(), game::ParkPosition);
  EXPECT_TRUE(area().ActionQueue.empty()) << "the brew needs no walk";
  TapNode("TeaMachine");
  EXPECT_TRUE(area().ActionQueue.empty());
  EXPECT_EQ(FramesUntil([] { return game::HINTTOUCHNO != kWait; }), F(1.5f));
  EXPECT_EQ(Pointed(), "TeaMachine");

  // Waiting long before fetching it: the customer keeps all patience, no
  // one else comes and the clock stands at the full time.
  Step(F(60));
  EXPECT_FLOAT_EQ(Patience(), 100);
  EXPECT_EQ(CustomersSeated(), 1);
  EXPECT_EQ(ClockText(), "01:30");

  TapNode("TeaMachine");
  ASSERT_TRUE(WaitForPointer());
  EXPECT_EQ(Pointed(), "CustHitBox_1");
  TapNode("CustHitBox_1");
  EXPECT_FALSE(N(nodeName(area().tables(), "TapTick", area().tables().seatTickBase + 3))->isVisible())
      << "the tutorial customer shows no tick";
  ASSERT_GE(FramesUntil([] { return !game::ISHINTACTIVE; }), 0);

  // The ordinary level from here: the clock ticks after 1 s, a customer
  // comes after 1 s.
  Step(F(1.0f) + 1);
  EXPECT_EQ(ClockText(), "01:29");
  EXPECT_EQ(CustomersSeated(), 1);
  Step(F(10));
  EXPECT_EQ(ClockText(), "01:19");
}

// While the pointer is on the taught dish's panel, taps anywhere else do
// nothing: no sound, nothing queued, the step unchanged.
TEST_F(KitchenGuide, OnlyThePointedTargetTakesATap) {
  OpenGuided(1);
  ASSERT_TRUE(WaitForPointer());
  ASSERT_EQ(Pointed(), "FoodPanel_1");
  const std::vector<std::string> others = {"FoodPanel_2", "Dustbin", "TrayPlate", "TeaMachine", "CustHitBox_1",
                                           UnitName(StationKind::STATION_DEEPFRY, 1),
                                           UnitName(StationKind::STATION_CHOPB, 2)};
  for (const std::string& other : others) {
    TapNode(other);
    EXPECT_TRUE(area().ActionQueue.empty()) << other;
    EXPECT_EQ(game::HINTTOUCHNO, kTapFood) << other;
  }
  EXPECT_EQ(effectsPlayed(kTapSound), 0);
  EXPECT_EQ(N("TeaMachine")->tag(), 0) << "no brew";

  // The pointed panel, twice: the second tap finds it locked.
  TapNode("FoodPanel_1");
  TapNode("FoodPanel_1");
  EXPECT_EQ(area().ActionQueue.codes().size(), 1u);
  EXPECT_EQ(effectsPlayed(kTapSound), 1);
}

TEST_F(KitchenGuide, TheCustomersOrderBubbleDoesNotCountOnlyItsHitBox) {
  OpenGuided(12);
  ASSERT_TRUE(WaitForPointer());
  TapNode("FoodPanel_12");
  ASSERT_TRUE(WaitForPointer());
  ASSERT_EQ(game::HINTTOUCHNO, kTapCustomer);
  // A point of the bubble outside the hit box.
  const engine::Rect bubble = N("OrderBubble_1")->worldBoundingBox();
  const engine::Rect hitBox = N("CustHitBox_1")->worldBoundingBox();
  const engine::Vec2 p{bubble.minX() + 2, bubble.maxY() - 2};
  ASSERT_FALSE(hitBox.containsPoint(p));
  tap(p);
  EXPECT_TRUE(area().ActionQueue.empty());
  EXPECT_EQ(game::HINTTOUCHNO, kTapCustomer);
}

TEST_F(KitchenGuide, TheTaughtDishsPanelDoesNothingWhileTheDishIsLocked) {
  OpenGuided(2, {1, 14});
  ASSERT_TRUE(WaitForPointer());
  TapNode("FoodPanel_2");
  EXPECT_TRUE(area().ActionQueue.empty());
  EXPECT_EQ(game::HINTTOUCHNO, kTapFood);
}

// Leaving before the customer is served keeps the guidance for next time.
TEST_F(KitchenGuide, TheSavedFlagStaysUntilTheCustomerIsServed) {
  OpenGuided(14);
  ASSERT_TRUE(WaitForPointer());
  TapNode("TeaMachine");
  Step(F(5));
  EXPECT_TRUE(engine().store().getBool("isFirstHint1"));
  EXPECT_TRUE(game::ISHINTACTIVE);
}

}  // namespace
}  // namespace kitchen::scenario
