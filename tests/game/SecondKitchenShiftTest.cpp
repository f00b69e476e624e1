// The second kitchen's shift: customers seated, greeting and waiting by
// level, served by taps and paid by price, patience and tips, the dustbin's
// 5 coins, and the level's end with its result handed to the popup.
#include "SecondKitchenFixture.h"
#include "engine/content/ParticleSystem.h"
#include "engine/content/ProgressBar.h"
#include "game/kitchen/Prices.h"

namespace kitchen::scenario {
namespace {

// Plays parts of a shift by stepping frames and tapping nodes, then reads the outcome from the
// scene, the score counters and the saved store. A test picks a level whose goals suit it with
// FirstLevel, opens it, waits for a customer and hands the order over through Serve. Dishes go
// straight into the heroine's hands, so no cooking time enters the sums. The search helpers answer
// 0 when nothing suitable turns up, as 0 is no level and no customer. Where earlier orders may
// already have paid, counters are read first and compared as differences.
class SecondKitchenShift : public SecondKitchenTest {
 protected:
  // Hands customer c's open dishes to the heroine and taps the customer.
  void Serve(int c, int slots = 2) {
    // With slots at 1 only the first dish is handed over, which leaves a two-dish order half
    // served.
    for (int k = 1; k <= slots; ++k) {
      // The open dishes are read at the moment of serving, so a slot already served, or one that
      // never held a dish, reads 0 and puts nothing in a hand.
      const DishId dish = OpenDishes(c)[static_cast<std::size_t>(k - 1)];
      if (dish != 0) cp().SetFood(dish, cp().tables().ServeStage[static_cast<std::size_t>(dish)]);
    }
    TapNode("CustHitBox_" + std::to_string(c));
  }
  // Gives a customer who is ready to be served, or 0 after 60 s without one. The failure is an
  // EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
  int WaitFor() {
    int c = 0;
    // The condition stores the customer as it tests, so c still holds the one that ended the wait.
    EXPECT_GE(FramesUntil([&] { return (c = WaitingCustomer()) != 0; }, kFps * 60), 0);
    return c;
  }
  // Counts the popups by child name, so a level that ended twice would show up as 2.
  int Overlays() {
    int n = 0;
    for (const auto& child : cp().children()) n += child->name() == "PopupManager";
    return n;
  }
  // A level of the second prison whose targets pass `want` (kind -> on).
  static int FirstLevel(int from, const std::function<bool(const std::array<bool, 6>&)>& want) {
    // The search stops at level 50 and takes the lowest match; a result of 0 means that no level
    // from `from` onward fits.
    for (int level = from; level <= 50; ++level) {
      // Kinds are counted from 1, so entry 0 stays false and `want` can index with the same
      // numbers as the target table.
      std::array<bool, 6> on{};
      for (int kind = 1; kind <= 5; ++kind) on[kind] = game::ISTARGETON[level][kind];
      if (want(on)) return level;
    }
    return 0;
  }
  // With kinds 4 and 5 both off, neither a throw nor a lost customer ends the level while a test
  // is still running.
  static bool Forgiving(const std::array<bool, 6>& on) { return !on[4] && !on[5]; }
  // Serves single orders until a two-dish order waits; its customer, or 0.
  int TwoDishCustomer() {
    // Order size is not under the test's control, so single orders are served away until a double
    // one comes. The limit of 12 keeps a run of single orders from looping without end.
    for (int tries = 0; tries < 12; ++tries) {
      const int c = WaitFor();
      if (c == 0) return 0;
      if (OpenDishes(c)[1] != 0) return c;
      // The count is taken before the serve, and the next try begins only once it has risen by
      // one, so the same order is not served twice.
      const int served = shift().score().LevelServed;
      Serve(c);
      if (FramesUntil([&] { return shift().score().LevelServed == served + 1; }) < 0) return 0;
    }
    return 0;
  }
};

// Follows one customer from seat to exit at three levels, which differ in patience and in how many
// characters may appear.
TEST_F(SecondKitchenShift, ACustomerIsSeatedGreetsAndWaitsAsItsLevelSays) {
  struct Case {
    int level;
    float patience;
    int characters;
  };
  // Levels that a lost customer does not end.
  const int early = FirstLevel(3, Forgiving);
  const int middle = FirstLevel(16, Forgiving);
  // The expected patience and character counts belong to level bands, so the levels found must lie
  // in them: 3 to 15 for the early case, 16 to 30 for the middle one. A search that failed gives 0
  // and stops here.
  ASSERT_TRUE(early > 0 && early <= 15 && middle > 0 && middle <= 30);
  for (const Case c : {Case{1, 30, 3}, Case{early, 40, 3}, Case{middle, 40, 4}}) {
    SCOPED_TRACE(c.level);
    OpenSecond({.level = c.level, .seconds = 300});
    ASSERT_GE(FramesUntil([&] { return shift().customers().anyPresent(); }), 0);
    Step(1);  // the greeting starts through a zero-length delay
    int ch = 0;
    // A tag of 1 marks a character who is present; ch stays 0 when none is, which the next check
    // catches.
    for (int i = 1; i <= 5; ++i) ch = N("CustNode_" + std::to_string(i))->tag() == 1 ? i : ch;
    ASSERT_GE(ch, 1);
    EXPECT_LE(ch, c.characters);
    const std::string n = std::to_string(ch);
    const int seat = cp().CustSeat[static_cast<std::size_t>(ch)];
    // Character and seat are separate numbers: CustSeat maps the one to the other, and the
    // position comes from the seat.
    EXPECT_EQ(N("CustNode_" + n)->position(), cp().tables().customers.SeatPoint[static_cast<std::size_t>(seat)]);
    EXPECT_EQ(figure("CustNode_" + n)->currentAnimation(kKitchenTrack), "Hii");
    bool particle = false;
    for (const auto& child : cp().children()) {
      // The arrival effect is recognised by type, depth and place: a particle system at depth 50
      // above the same seat, at height 575.
      if (dynamic_cast<engine::ParticleSystem*>(child.get()) && child->localDepth() == 50 &&
          child->position() == engine::Vec2{cp().tables().customers.SeatPoint[static_cast<std::size_t>(seat)].x, 575})
        particle = true;
    }
    EXPECT_TRUE(particle);
    // Customer actions have consecutive codes, so character 3 is ACT_CUSTOMER_1 + 2. The lock
    // keeps the customer from being tapped before the bubble is up.
    EXPECT_TRUE(cp().TapLock.isLocked(cp::ACT_CUSTOMER_1 + ch - 1));
    EXPECT_EQ(Picture("OrderSlot_" + n + "_1"),
              PackFolder() + "27_8_19_VKT_CP_ThinkFood_" + std::to_string(OpenDishes(ch)[0]) + ".png");
    if (c.level <= 2) {
      EXPECT_EQ(OpenDishes(ch)[1], 0);
    }

    // Greeting (1 s), bubble up, then the patience runs out and it leaves.
    const int arrived = 0;
    int waited = FramesUntil([&] { return !cp().TapLock.isLocked(cp::ACT_CUSTOMER_1 + ch - 1); });
    // The count starts a frame after the customer was first seen, because of the single step
    // above, so the 1.5 s are compared with a margin of 2 frames.
    EXPECT_NEAR(waited - arrived, F(1.5f), 2);
    EXPECT_EQ(N("OrderBubble_" + n)->scale(), 1.0f);
    // Patience is counted from the unlock, not from the arrival. The hit box is parked first,
    // while the figure still needs time to leave.
    const int expired =
        FramesUntil([&] { return N("CustHitBox_" + n)->position() == game::ParkPosition; }, kFps * 60);
    EXPECT_NEAR(expired, F(c.patience), 2);
    Step(F(0.6f));
    EXPECT_EQ(N("CustNode_" + n)->tag(), 0);
    EXPECT_EQ(N("CustNode_" + n)->position(), game::ParkPosition);
    // The seat has to be given back on leaving, or no later customer could take it.
    EXPECT_FALSE(shift().customers().seatBusy(seat));
  }
}

// Boost 1 stops the patience from draining. The 60 s stepped here outlast the 40 s that the
// previous test expects at this same level without the boost.
TEST_F(SecondKitchenShift, WithThePatienceBombACustomerWaitsUnhurriedForever) {
  const int level = FirstLevel(3, Forgiving);
  ASSERT_GT(level, 0);
  OpenSecond({.level = level, .seconds = 300, .boosts = {1}});
  const int c = WaitFor();
  ASSERT_GT(c, 0);
  const std::string n = std::to_string(c);
  const CustomerTables& tables = cp().tables().customers;
  // The two character groups have their own sad animations; characters from groupBFrom upward use
  // list B.
  const std::vector<std::string_view>& sad = c >= tables.groupBFrom ? tables.CustSadAnimsB : tables.CustSadAnimsA;
  for (int second = 0; second < 60; ++second) {
    Step(F(1.0f));
    // Checked every second, so that a failure tells when the customer left instead of only that it
    // had gone by the end.
    ASSERT_EQ(N("CustNode_" + n)->tag(), 1) << second;
    const std::string anim = figure("CustNode_" + n)->currentAnimation(kKitchenTrack);
    EXPECT_EQ(std::find(sad.begin(), sad.end(), anim), sad.end()) << anim << " at " << second;
  }
  EXPECT_EQ(dynamic_cast<engine::ProgressBar*>(N("PatienceBar_" + n))->percentage(), 100.0f);
  EXPECT_NE(N("CustHitBox_" + n)->position(), game::ParkPosition);
}

TEST_F(SecondKitchenShift, AServedOrderPaysItsPricesAndATipAndTheCustomerLeaves) {
  const int level = FirstLevel(3, Forgiving);
  ASSERT_GT(level, 0);
  // The key ends in the kitchen's 2 and the dish number. Starting dish 1 at 4 shows that a serve
  // adds to the saved total: 4 becomes 5, where a counter restarted per level would give 1.
  engine().store().setInt("ALLTOTALFOODSERVED21", 4);
  OpenSecond({.level = level, .seconds = 300, .boosts = {1}});  // patience bomb: always the high band
  const int c = WaitFor();
  ASSERT_GT(c, 0);
  const std::vector<DishId> dishes = OpenDishes(c);
  int pay = 0;
  // An empty slot is 0 and adds no price, so the sum holds for orders of one or two dishes.
  for (DishId d : dishes) pay += d ? GetPrice(cp().tables(), d, PatienceBand::BAND_HIGH) : 0;
  Serve(c);
  ASSERT_GE(FramesUntil([&] { return shift().score().LevelServed == 1; }), 0);
  const int coins = shift().score().LevelCoins;
  const int tip = shift().score().LevelTips;
  EXPECT_GE(tip, 3);
  EXPECT_LE(tip, 7);
  // LevelTips is kept apart for its own sake, but the tip is also part of LevelCoins.
  EXPECT_EQ(coins, pay + tip);
  for (DishId d : dishes) {
    if (d == 0) continue;
    EXPECT_EQ(engine().store().getInt("ALLTOTALFOODSERVED2" + std::to_string(d)), d == 1 ? 5 : 1) << d;
  }
  EXPECT_EQ(cp().Hands.girlHands(), HandsState::HANDS_EMPTY);
  EXPECT_EQ(effectsPlayed("25_6_19_VKT_Score_IncrementSFX.mp3"), 1);
  EXPECT_EQ(N("CustHitBox_" + std::to_string(c))->position(), game::ParkPosition);
  // The star bar follows the coins, truncated.
  Step(F(0.4f));
  // The bar drops the fraction and stops at 100: a product of 37.9 shows 37, and one of 130 shows
  // 100.
  const int shown = static_cast<int>(cp().StarPerCoin * static_cast<float>(coins));
  EXPECT_EQ(dynamic_cast<engine::ProgressBar*>(N("StarBar"))->percentage(), static_cast<float>(std::min(shown, 100)));
  Step(F(0.5f));
  EXPECT_EQ(N("CustNode_" + std::to_string(c))->tag(), 0);
}

TEST_F(SecondKitchenShift, AnOrderServedOverTwoVisitsPaysBothDishesAtItsCompletion) {
  const int level = FirstLevel(3, Forgiving);
  ASSERT_GT(level, 0);
  OpenSecond({.level = level, .seconds = 600, .boosts = {1}});
  const int c = TwoDishCustomer();
  ASSERT_GT(c, 0) << "no order of two dishes came";
  const std::vector<DishId> dishes = OpenDishes(c);
  const int before = shift().score().LevelCoins;
  const int tipsBefore = shift().score().LevelTips;
  // The patience bomb keeps both visits in the high band, so the two prices can be added without
  // regard to the time between them.
  Serve(c, 1);
  ASSERT_GE(FramesUntil([&] { return OpenDishes(c)[0] == 0; }), 0);
  EXPECT_EQ(shift().score().LevelCoins, before);  // nothing paid before completion
  EXPECT_TRUE(N("OrderTick_" + std::to_string(c) + "_1")->isVisible());
  // The second visit waits until the first has fully played out and the heroine is free to take a
  // new tap.
  ASSERT_GE(FramesUntilIdle(), 0);
  Step(F(0.6f));
  // Slot 1 now reads 0, so this call hands over the second dish alone.
  Serve(c);
  ASSERT_GE(FramesUntil([&] { return shift().score().LevelCoins != before; }), 0);
  // The first visit's price is kept and paid with the second's.
  const int pay = GetPrice(cp().tables(), dishes[0], PatienceBand::BAND_HIGH) +
                  GetPrice(cp().tables(), dishes[1], PatienceBand::BAND_HIGH);
  // Single orders served on the way to this one have tipped too, so only the growth belongs to
  // this order.
  const int tip = shift().score().LevelTips - tipsBefore;
  EXPECT_EQ(shift().score().LevelCoins - before, pay + tip);
  EXPECT_GE(tip, 3);
  EXPECT_LE(tip, 7);
}

TEST_F(SecondKitchenShift, AHalfServedCustomerWhosePatienceRunsOutPaysNothingButItsDishCounts) {
  const int level = FirstLevel(3, Forgiving);
  ASSERT_GT(level, 0);
  // Opened without the patience bomb, since the customer has to give up here.
  OpenSecond({.level = level, .seconds = 600});
  const int c = TwoDishCustomer();
  ASSERT_GT(c, 0) << "no order of two dishes came";
  const DishId first = OpenDishes(c)[0];
  const std::string counter = "ALLTOTALFOODSERVED2" + std::to_string(first);
  const int counted = engine().store().getInt(counter);
  const int coins = shift().score().LevelCoins;
  const int served = shift().score().LevelServed;
  const int recipes = shift().score().RecipeServed;
  Serve(c, 1);
  ASSERT_GE(FramesUntil([&] { return OpenDishes(c)[0] == 0; }), 0);
  // The saved dish counter rises when the dish is handed over, not when the order is complete.
  EXPECT_EQ(engine().store().getInt(counter), counted + 1);
  // A dish counts towards the recipe goal only if the level has a food target and the dish is the
  // one that target names.
  const bool recipeCounts = shift().level().goal(TargetKind::TARGET_FOOD) >= 1 && first == game::RECIPETYPE3;
  EXPECT_EQ(shift().score().RecipeServed, recipes + (recipeCounts ? 1 : 0));

  // Left waiting for the second dish until the patience runs out.
  ASSERT_GE(FramesUntil([&] { return N("CustNode_" + std::to_string(c))->tag() == 0; }, kFps * 60), 0);
  // Coins and served customers are back where they were before the visit, while the dish and
  // recipe counts from the handover stay.
  EXPECT_EQ(shift().score().LevelCoins, coins);
  EXPECT_EQ(shift().score().LevelServed, served);
  EXPECT_EQ(shift().score().RecipeServed, recipes + (recipeCounts ? 1 : 0));
}

TEST_F(SecondKitchenShift, TheDustbinThrowsTheWorseItemAndTakesFiveCoinsOnlyWhenThereAreFive) {
  const int level = FirstLevel(3, Forgiving);
  ASSERT_GT(level, 0);
  OpenSecond({.level = level, .seconds = 300, .boosts = {1}});
  // No coins yet: thrown for free, no label.
  cp().SetFood(1, RAW);
  // The second dish lands in hand 2. Burnt is worse than raw, so this one goes although hand 1 is
  // looked at first in a tie.
  cp().SetFood(6, BURNT);
  cp().QueueTarget(cp::ACT_DUSTBIN);
  EXPECT_TRUE(N("TapTick_20")->isVisible());
  ASSERT_GE(FramesUntilIdle(), 0);
  EXPECT_EQ(cp().Hands.food(1), 1);
  EXPECT_FALSE(cp().Hands.busy(2));
  EXPECT_EQ(N("PenaltyLabel"), nullptr);
  EXPECT_EQ(shift().score().LevelCoins, 0);
  EXPECT_FALSE(N("TapTick_20")->isVisible());
  // Both hands must be free before the next serve, because an order may need two dishes.
  cp().Hands.empty(1);

  // With coins, 5 go and the star bar follows.
  const int c = WaitFor();
  Serve(c);
  ASSERT_GE(FramesUntil([&] { return shift().score().LevelServed == 1; }), 0);
  ASSERT_GE(FramesUntilIdle(), 0);
  const int coins = shift().score().LevelCoins;
  // Below 5 coins the throw would be free, as above, and the check of the deduction would mean
  // nothing.
  ASSERT_GE(coins, 5);
  cp().SetFood(2, RAW);
  cp().SetFood(3, RAW);
  cp().QueueTarget(cp::ACT_DUSTBIN);
  ASSERT_GE(FramesUntilIdle(), 0);
  EXPECT_EQ(shift().score().LevelCoins, coins - 5);
  EXPECT_FALSE(cp().Hands.busy(1));  // a tie throws hand 1's
  EXPECT_EQ(cp().Hands.food(2), 3);
  ASSERT_NE(N("PenaltyLabel"), nullptr);
  EXPECT_EQ(Text("PenaltyLabel"), "-5");
  EXPECT_EQ(N("PenaltyLabel")->localDepth(), 20);
  Step(F(0.4f));
  const int shown = static_cast<int>(cp().StarPerCoin * static_cast<float>(coins - 5));
  EXPECT_EQ(dynamic_cast<engine::ProgressBar*>(N("StarBar"))->percentage(), static_cast<float>(std::min(shown, 100)));
  EXPECT_EQ(shift().score().WasteCount, 0);  // no keep-clean target here
}

TEST_F(SecondKitchenShift, ANoDustbinLevelEndsLostOnceAtTheFirstThrow) {
  // Kind 4 is the target that forbids the dustbin, so a single throw loses the level.
  const int level = FirstLevel(1, [](const auto& on) { return on[4]; });
  ASSERT_GT(level, 0);
  OpenSecond({.level = level, .seconds = 300});
  cp().SetFood(1, RAW);
  cp().SetFood(2, RAW);
  cp().QueueTarget(cp::ACT_DUSTBIN);
  ASSERT_GE(FramesUntil([&] { return cp().LevelEnding; }), 0);
  EXPECT_TRUE(game::ISPOPOPEN);
  EXPECT_EQ(shift().score().WasteCount, 1);
  // LevelEnding comes first and the pause later, when the finale has played and the popup is up.
  ASSERT_GE(FramesUntil([&] { return cp().isPaused(); }, kFps * 10), 0);
  EXPECT_EQ(Overlays(), 1);
  EXPECT_EQ(figure("GirlFinale")->currentAnimation(3), "Cry_s_2");
  // A further evaluation after the end must not open a second popup.
  cp().CheckLevelCF();
  Step(F(1.0f));
  EXPECT_EQ(Overlays(), 1);
}

TEST_F(SecondKitchenShift, ALevelEndingMidWalkPutsTheFinaleWhereSheStopped) {
  const int level = FirstLevel(3, Forgiving);
  ASSERT_GT(level, 0);
  OpenSecond({.level = level});
  Step(F(0.2f));
  TapNode("UnitNode_7");  // oven unit 1, at the far end of the row: 2.4 s
  // The 2.4 s are 2.1 s along the row and 0.3 s up to the oven. After 1 s she is still on the row,
  // so the side view is the one on screen.
  Step(F(1.0f));
  const engine::Vec2 stopped = N("GirlSide")->position();
  ASSERT_GT(stopped.x, 0);
  ASSERT_LT(stopped.x, 1020);
  cp().CheckLevelCF();
  // The evaluation runs in a later frame, so the end is looked for after two steps.
  Step(2);
  ASSERT_TRUE(cp().LevelEnding);
  const engine::Vec2 finale = figure("GirlFinale")->position();
  EXPECT_NEAR(finale.x, stopped.x, 12.0f);  // the walk ran on for the frame before the evaluation
  EXPECT_EQ(finale.y, stopped.y);
  EXPECT_EQ(N("GirlSide")->position(), game::ParkPosition);
  // The walk does not go on, nor does its arrival happen.
  Step(F(3.0f));
  EXPECT_EQ(figure("GirlFinale")->position(), finale);
  EXPECT_EQ(N("GirlStand")->position(), game::ParkPosition);
  // Point 6 is the oven's goal; GirlPos must not claim an arrival that never happened.
  EXPECT_NE(cp().GirlPos, cp().tables().walk.WayPoint[6]);
}

TEST_F(SecondKitchenShift, TimeUpEndsTheLevelOnlyWhenItsLastCustomerHasGone) {
  const int level = FirstLevel(3, Forgiving);
  ASSERT_GT(level, 0);
  // A balance other than 0 lets the test tell an untouched total from one that was reset.
  engine().store().setInt("Coins", 50);
  // The first customer comes 1 s in, before a level of 1 s runs out.
  OpenSecond({.level = level, .seconds = 1});
  ASSERT_GE(FramesUntil([&] { return shift().clock().TimeUp(); }, kFps * 5), 0);
  EXPECT_TRUE(shift().customers().anyPresent());
  // Time is up, yet a seated customer holds the level open.
  Step(F(5.0f));
  EXPECT_FALSE(cp().LevelEnding);
  ASSERT_GE(FramesUntil([&] { return cp().LevelEnding; }, kFps * 60), 0);
  ASSERT_GE(FramesUntil([&] { return cp().isPaused(); }, kFps * 20), 0);
  EXPECT_EQ(Overlays(), 1);
  EXPECT_FALSE(shift().customers().anyPresent());
  // Lost with nothing earned: no coins, stars 0, the totals saved as they are.
  EXPECT_EQ(engine().store().getInt("Coins"), 50);
  EXPECT_EQ(engine().store().getInt("TOTALCUSTSERVED"), 0);
  // She has not walked in this level, so the finale stands at her starting point.
  EXPECT_EQ(figure("GirlFinale")->position(), (engine::Vec2{0, 20}));
  EXPECT_EQ(N("GirlStand")->position(), game::ParkPosition);
  EXPECT_EQ(N("GirlFinale")->localDepth(), 10);  // the finale keeps her depth here
}

}  // namespace
}  // namespace kitchen::scenario
