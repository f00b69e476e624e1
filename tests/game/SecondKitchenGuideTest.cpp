// The guided first cooking of the second prison: the pointer leads from the
// taught dish's panel through its station (or straight to the customer for
// a dish served as picked), only the pointed-at tap counts, and serving the
// one customer starts the ordinary level and clears the saved flag.
#include <optional>

#include "SecondKitchenFixture.h"
#include "engine/content/Label.h"
#include "game/kitchen/Prices.h"

namespace kitchen::scenario {
namespace {

constexpr int kWait = toInt(TutorialStep::STEP_WAIT);
constexpr int kTapFood = toInt(TutorialStep::STEP_TAP_FOOD);
constexpr int kTapStation = toInt(TutorialStep::STEP_TAP_STATION);
constexpr int kTapCustomer = toInt(TutorialStep::STEP_TAP_CUSTOMER);

struct GuideCase {
  DishId dish;
  const char* unit;                       // the unit that cooks it ("" when served as picked)
  std::optional<engine::Vec2> pointAt;    // where the pointer sits for it, when not on the unit
};

void PrintTo(const GuideCase& c, std::ostream* os) { *os << "dish" << c.dish; }

class SecondKitchenGuide : public SecondKitchenTest, public ::testing::WithParamInterface<GuideCase> {
 protected:
  void OpenGuided(DishId dish) {
    engine().store().setBool(game::keys::FirstHint(2), true);
    engine().store().setInt(game::keys::FirstHintNo(2), dish);
    OpenSecond({.level = 1, .seconds = 90, .tutorial = true, .tutorialDish = dish});
  }
  engine::Vec2 Hint() { return N("HintHand")->position(); }
  // Waits until the guidance asks for `step`.
  bool WaitForStep(int step) {
    return FramesUntil([&] { return game::HINTTOUCHNO == step && cp().ActionQueue.empty(); }, kFps * 20) >= 0;
  }
};

TEST_P(SecondKitchenGuide, LeadsFromThePanelThroughTheStationToTheCustomer) {
  const GuideCase& c = GetParam();
  OpenGuided(c.dish);
  const std::string panel = "FoodPanel_" + std::to_string(c.dish);
  ASSERT_TRUE(WaitForStep(kTapFood));
  EXPECT_EQ(Hint(), N(panel)->position());
  EXPECT_EQ(cp().CustSeat[1], 3);

  // Anything but the pointed-at panel is ignored.
  const std::string other = c.dish == 1 ? "FoodPanel_2" : "FoodPanel_1";
  for (const std::string& target : {other, std::string("Dustbin"), std::string("UnitNode_1")}) TapNode(target);
  EXPECT_TRUE(cp().ActionQueue.empty());
  TapNode(panel);
  EXPECT_EQ(game::HINTTOUCHNO, kWait);
  EXPECT_EQ(Hint(), game::ParkPosition);

  if (*c.unit) {
    ASSERT_TRUE(WaitForStep(kTapStation));
    const engine::Vec2 station = c.pointAt ? *c.pointAt : N(c.unit)->position();
    EXPECT_EQ(Hint(), station);
    TapNode(c.unit);
    EXPECT_EQ(game::HINTTOUCHNO, kWait);
    // The tutorial's times: ready 2.0 s after the load (the soup 2.7 s).
    ASSERT_TRUE(WaitForStep(kTapStation));
    EXPECT_EQ(N(c.unit)->tag(), toInt(UnitState::UNIT_READY));
    EXPECT_EQ(Hint(), station);
    TapNode(c.unit);
  }
  ASSERT_TRUE(WaitForStep(kTapCustomer));
  EXPECT_EQ(Hint(), N("CustHitBox_1")->position());
  EXPECT_EQ(cp().Hands.food(1), c.dish);
  EXPECT_FALSE(cp().isScheduled("LevelTimer"));
  TapNode("CustHitBox_1");
  EXPECT_TRUE(N("TapTick_23")->isVisible());  // seat 3's tick

  // Served at full patience: the high band and a tip; 0.75 s after the
  // serve the ordinary level starts.
  ASSERT_GE(FramesUntil([&] { return shift().score().LevelServed == 1; }), 0);
  const int price = GetPrice(cp().tables(), c.dish, PatienceBand::BAND_HIGH);
  EXPECT_GE(shift().score().LevelCoins, price + 3);
  EXPECT_LE(shift().score().LevelCoins, price + 7);
  ASSERT_GE(FramesUntil([&] { return !game::ISHINTACTIVE; }, F(1.0f)), 0);
  EXPECT_FALSE(engine().store().getBool(game::keys::FirstHint(2)));
  EXPECT_EQ(game::HINTTOUCHNO, kWait);
  for (const char* timer : {"LevelTimer", "TotalPlayTimer", "CustAllTimeCall", "CharRandAnim", "SetCustomer"}) {
    EXPECT_TRUE(cp().isScheduled(timer)) << timer;
  }
  Step(F(1.0f) + 1);
  EXPECT_EQ(Text("ClockLabel"), "01:29");  // the clock starts from the full level time
}

INSTANTIATE_TEST_SUITE_P(TaughtDishes, SecondKitchenGuide,
                         ::testing::Values(GuideCase{1, "UnitNode_1", std::nullopt},
                                           GuideCase{2, "UnitNode_3", std::nullopt},
                                           GuideCase{3, "UnitNode_7", std::nullopt},
                                           GuideCase{5, "UnitNode_5", engine::Vec2{245, 425}},
                                           GuideCase{8, "UnitNode_9", std::nullopt},
                                           GuideCase{10, "", std::nullopt}));

class SecondKitchenGuideButtons : public SecondKitchenTest {};

TEST_F(SecondKitchenGuideButtons, PauseStillWorksButTheHelpSheetIsNotOffered) {
  OpenSecond({.level = 1, .seconds = 90, .tutorial = true, .tutorialDish = 1});
  Step(F(3.0f));
  TapNode("HintBtn");
  EXPECT_EQ(cp().getChildByName("HintPopup"), nullptr);
  EXPECT_FALSE(game::ISPOPOPEN);
  TapNode("PauseBtn");
  EXPECT_TRUE(director().isPaused());
  TapNode("PauseLayer");
  EXPECT_FALSE(director().isPaused());
}

TEST_F(SecondKitchenGuideButtons, TheTutorialCustomersDepartureCallsTwoCustomersSoonAfter) {
  engine().store().setBool(game::keys::FirstHint(2), true);
  engine().store().setInt(game::keys::FirstHintNo(2), 10);
  OpenSecond({.level = 1, .seconds = 90, .tutorial = true, .tutorialDish = 10});
  const auto present = [&] {
    int n = 0;
    for (int c = 1; c <= 5; ++c) n += N("CustNode_" + std::to_string(c))->tag();
    return n;
  };
  ASSERT_GE(FramesUntil([&] { return game::HINTTOUCHNO == toInt(TutorialStep::STEP_TAP_FOOD); }, kFps * 10), 0);
  TapNode("FoodPanel_10");
  ASSERT_GE(FramesUntil([&] { return game::HINTTOUCHNO == toInt(TutorialStep::STEP_TAP_CUSTOMER); }, kFps * 10), 0);
  TapNode("CustHitBox_1");
  ASSERT_GE(FramesUntil([&] { return !game::ISHINTACTIVE; }, kFps * 10), 0);
  EXPECT_EQ(present(), 0);
  // One from the tutorial's end 1 s later, one from the departure 5 s
  // later; the repeating call would only come 9 s later.
  Step(F(1.0f) + 1);
  EXPECT_EQ(present(), 1);
  Step(F(3.8f));
  EXPECT_EQ(present(), 1);
  Step(F(0.4f));
  EXPECT_EQ(present(), 2);
}

}  // namespace
}  // namespace kitchen::scenario
