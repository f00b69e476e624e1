// The shift in the running first kitchen: customers seated and served by
// taps, the dustbin, the clock running out and the level's one end.
#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "engine/content/Label.h"
#include "sim/KitchenBot.h"

namespace kitchen::scenario {
namespace {

class KitchenShift : public KitchenTest {
 protected:
  // The first level of 1..50 whose targets pass `want` (kind -> on).
  static int FirstLevel(const std::function<bool(const std::array<bool, 6>&)>& want) {
    for (int level = 3; level <= 50; ++level) {
      std::array<bool, 6> on{};
      for (int kind = 1; kind <= 5; ++kind) on[kind] = game::ISTARGETON[level][kind];
      if (want(on)) return level;
    }
    return 0;
  }
  static bool Forgiving(const std::array<bool, 6>& on) { return !on[4] && !on[5]; }

  LevelPlay Play(int level, int seconds) {
    return {.level = level, .seconds = seconds, .dishes = range(1, 12), .tools = range(1, 5)};
  }
  const kitchen::KitchenShift& shift() { return *area().shift(); }
  int Overlays() {
    int n = 0;
    for (const auto& child : area().children()) n += child->name() == "PopupManager";
    return n;
  }
  std::string Text(const std::string& name) {
    auto* label = dynamic_cast<engine::Label*>(N(name));
    return label ? label->string() : "";
  }
  // The first customer whose order shows and who can be tapped.
  int WaitingCustomer() {
    for (int c = 1; c <= 5; ++c) {
      engine::Node* bubble = N("OrderBubble_" + std::to_string(c));
      if (bubble && bubble->scale() >= 1.0f && !area().TapLock.isLocked(area().tables().firstCustomerCode + c - 1) &&
          N("CustHitBox_" + std::to_string(c))->position() != game::ParkPosition)
        return c;
    }
    return 0;
  }
  // Hands the customer's open dishes to the heroine and taps the customer.
  void Serve(int c) {
    for (int k = 1; k <= 2; ++k) {
      engine::Node* slot = N("OrderSlot_" + std::to_string(c) + "_" + std::to_string(k));
      if (!slot->isVisible() || slot->tag() == 0) continue;
      const DishId dish = slot->tag();
      area().SetFood(dish, area().tables().ServeStage[static_cast<std::size_t>(dish)]);
    }
    TapNode("CustHitBox_" + std::to_string(c));
  }
};

TEST_F(KitchenShift, ACustomerServedByTapsPaysLeavesAndTheTotalsMatchThePopup) {
  const int level = FirstLevel(Forgiving);
  ASSERT_GT(level, 0);
  engine().store().setInt("Coins", 100);
  Open(Play(level, 20));
  int c = 0;
  ASSERT_GE(FramesUntil([&] { return (c = WaitingCustomer()) != 0; }), 0);
  Serve(c);
  ASSERT_GE(FramesUntil([&] { return shift().score().LevelServed == 1; }), 0);
  const int coins = shift().score().LevelCoins;
  EXPECT_GT(coins, 0);
  EXPECT_EQ(area().Hands.girlHands(), HandsState::HANDS_EMPTY);
  // The served customer leaves 0.75 s later: its figure is parked.
  Step(F(1.0f));
  EXPECT_EQ(N("CustNode_" + std::to_string(c))->position(), game::ParkPosition);
  EXPECT_EQ(N("CustNode_" + std::to_string(c))->tag(), 0);

  // Every other customer runs out of patience; the level ends after the last.
  ASSERT_GE(FramesUntil([&] { return area().isPaused(); }, kFps * 120), 0);
  EXPECT_FALSE(shift().customers().anyPresent());
  EXPECT_EQ(Overlays(), 1);
  EXPECT_EQ(Text("ServedText"), "01");
  EXPECT_EQ(engine().store().getInt("Coins"), 100 + coins);
  EXPECT_EQ(engine().store().getInt("TOTALCOINEARNED"), coins);
  EXPECT_EQ(engine().store().getInt("TOTALCUSTSERVED"), 1);

  // A later request changes nothing.
  area().CheckLevelCF();
  Step(F(1.0f));
  EXPECT_EQ(Overlays(), 1);
  EXPECT_EQ(engine().store().getInt("TOTALCOINEARNED"), coins);
  EXPECT_EQ(engine().store().getInt("Coins"), 100 + coins);
}

TEST_F(KitchenShift, TimeUpWithCustomersPresentEndsOnlyAtTheLastDeparture) {
  const int level = FirstLevel(Forgiving);
  ASSERT_GT(level, 0);
  Open(Play(level, 3));
  Step(F(6.0f));
  EXPECT_EQ(Text("ClockLabel"), "00:00");
  EXPECT_TRUE(shift().clock().TimeUp());
  ASSERT_TRUE(shift().customers().anyPresent());
  EXPECT_FALSE(area().LevelEnding);
  const int frames = FramesUntil([&] { return area().LevelEnding; }, kFps * 60);
  ASSERT_GE(frames, 0);
  EXPECT_FALSE(shift().customers().anyPresent());
  // Play time runs on after 00:00 until the evaluation.
  ASSERT_GE(FramesUntil([&] { return area().isPaused(); }, kFps * 20), 0);
  EXPECT_GT(shift().clock().PlaySeconds(), 40);
  EXPECT_EQ(Overlays(), 1);
}

TEST_F(KitchenShift, ANoDustbinLevelIsLostAtTheFirstThrow) {
  const int level = FirstLevel([](const auto& on) { return on[4]; });
  ASSERT_GT(level, 0);
  Open(Play(level, 120));
  area().SetFood(1, RAW);
  area().SetFood(2, RAW);
  area().QueueTarget(area().tables().dustbinCode);
  ASSERT_GE(FramesUntil([&] { return area().LevelEnding; }), 0);
  EXPECT_EQ(shift().score().WasteCount, 1);
  EXPECT_EQ(area().Hands.girlHands(), HandsState::HANDS_RIGHT) << "hand 1 goes, hand 2 stays";
  Step(1);
  EXPECT_EQ(Overlays(), 1);
  ASSERT_GE(FramesUntil([&] { return area().isPaused(); }, kFps * 20), 0);
  EXPECT_EQ(figure("GirlFinale")->currentAnimation(3), "Cry_s_2");
  EXPECT_EQ(N("ResultBanner")->tag(), 1) << "lost: no stars";
  EXPECT_EQ(engine().store().getInt("TOTALCUSTSERVED"), 0);
  const auto& events = bridge().events();
  EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.starts_with("LevelComp"); }),
            0);
}

TEST_F(KitchenShift, ADustbinArrivalAfterTheEndHasBegunChangesNothing) {
  const int level = FirstLevel([](const auto& on) { return on[4]; });
  ASSERT_GT(level, 0);
  Open(Play(level, 120));
  area().SetFood(1, RAW);
  area().QueueTarget(area().tables().dustbinCode);
  area().CheckLevelCF();
  area().CheckLevelCF();  // a second request in the same step
  Step(F(5.0f));
  EXPECT_EQ(shift().score().WasteCount, 0);
  EXPECT_EQ(area().Hands.food(1), 1);
  EXPECT_EQ(Overlays(), 1);
}

TEST_F(KitchenShift, ThePenaltyLabelRemovesItselfWhenItHasFaded) {
  const int level = FirstLevel(Forgiving);
  Open(Play(level, 120));
  int c = 0;
  ASSERT_GE(FramesUntil([&] { return (c = WaitingCustomer()) != 0; }), 0);
  Serve(c);
  ASSERT_GE(FramesUntil([&] { return shift().score().LevelServed == 1; }), 0);
  const int coins = shift().score().LevelCoins;
  ASSERT_GE(coins, 5);
  area().SetFood(1, RAW);
  area().QueueTarget(area().tables().dustbinCode);
  ASSERT_GE(FramesUntil([&] { return N("PenaltyLabel") != nullptr; }), 0);
  EXPECT_EQ(shift().score().LevelCoins, coins - 5);
  Step(F(1.0f));
  EXPECT_EQ(N("PenaltyLabel"), nullptr);
  EXPECT_FALSE(area().LevelEnding);
}

// The test player wins level 3 by taps alone; the kitchen sends the level's
// event, the popup gets the bar's stars, and the heroine jumps.
TEST_F(KitchenShift, AWonLevelJumpsSendsItsEventAndShowsItsStars) {
  Open(Play(3, 60));
  const std::unique_ptr<sim::KitchenBot> bot = PlayWithBot();
  ASSERT_TRUE(bot->result().has_value());
  Step(F(5.0f));
  const sim::BotResult r = *bot->result();
  ASSERT_TRUE(r.won) << r.line();
  EXPECT_EQ(r.stars, shift().score().star.LevelStars);
  EXPECT_EQ(r.coins, shift().score().LevelCoins);
  EXPECT_EQ(r.served, shift().score().LevelServed);
  EXPECT_EQ(engine().store().getInt("Level3Star"), r.stars);
  const auto& events = bridge().events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "LevelComp_1_3"), 1);
  EXPECT_EQ(figure("GirlFinale")->currentAnimation(kKitchenTrack), "Jump");
}

// Every greeting is locked, the first one of characters 4 and 5 included,
// and the lock lifts when the order shows.
TEST_F(KitchenShift, EveryGreetingIsLockedUntilTheOrderShows) {
  game::ISTARGETON[40][4] = game::ISTARGETON[40][5] = false;  // the level runs its time
  Open(Play(40, 300));
  std::array<bool, 6> greetedLocked{}, waitedUnlocked{};
  for (int frame = 0; frame < kFps * 120; ++frame) {
    Step(1);
    for (int c = 1; c <= 5; ++c) {
      const Visit* v = shift().customers().visit(shift().customers().visitOf(c));
      if (!v) continue;
      const bool locked = area().TapLock.isLocked(area().tables().firstCustomerCode + c - 1);
      if (v->stage == VisitStage::Greeting) {
        ASSERT_TRUE(locked) << "character " << c;
        greetedLocked[c] = true;
      }
      if (v->stage == VisitStage::Waiting && !locked) waitedUnlocked[c] = true;
    }
  }
  EXPECT_TRUE(greetedLocked[4] || greetedLocked[5]) << "no character 4 or 5 came";
  EXPECT_TRUE(waitedUnlocked[1] || waitedUnlocked[2] || waitedUnlocked[3]);
}

// On levels 1 and 2 a customer out of patience is absent at once but keeps
// its seat for 0.5 s; its departure must not park a newer seating of it.
class KitchenShiftEarlyLevel : public KitchenShift, public ::testing::WithParamInterface<int> {};

TEST_P(KitchenShiftEarlyLevel, AStaleDepartureLeavesANewerSeatingAlone) {
  Open(Play(GetParam(), 600));
  // The test calls the arrivals itself and keeps two of the three seats
  // taken, so that a customer who runs out of patience (absent at once, its
  // seat held for 0.5 s more) can be seated again on the free seat.
  const auto busySeats = [&] {
    int n = 0;
    for (int seat = 1; seat <= 3; ++seat) n += shift().customers().seatBusy(seat);
    return n;
  };
  int reseats = 0;
  for (int frame = 0; frame < kFps * 550 && reseats == 0; ++frame) {
    for (const char* call : {"SetCustomer", "CustAllTimeCall", "CustDoneCall"}) area().unschedule(call);
    while (busySeats() < 2) area().SetCustomer(0);
    Step(1);
    for (int seat = 1; seat <= 3 && reseats == 0; ++seat) {
      const Visit* old = shift().customers().seatVisit(seat);
      if (!old || old->stage != VisitStage::Leaving || old->countsPresent || !old->expired) continue;
      const int c = old->character;
      const VisitId oldVisit = old->id;
      area().SetCustomer(0);
      const VisitId fresh = shift().customers().visitOf(c);
      if (fresh == kNoVisit || fresh == oldVisit) continue;
      ++reseats;
      const int newSeat = shift().customers().visit(fresh)->seat;
      ASSERT_NE(newSeat, seat);
      Step(F(1.0f));  // the old seating's departure has come and gone
      EXPECT_EQ(shift().customers().visitOf(c), fresh);
      EXPECT_EQ(N("CustNode_" + std::to_string(c))->position(),
                area().tables().customers.SeatPoint[static_cast<std::size_t>(newSeat)]);
      EXPECT_EQ(N("CustNode_" + std::to_string(c))->tag(), 1);
      EXPECT_NE(N("CustHitBox_" + std::to_string(c))->position(), game::ParkPosition);
      EXPECT_GT(N("OrderBubble_" + std::to_string(c))->scale(), 0.0f);
    }
  }
  EXPECT_EQ(reseats, 1) << "no re-seating inside the window came up";
}

INSTANTIATE_TEST_SUITE_P(Levels, KitchenShiftEarlyLevel, ::testing::Values(1, 2));

}  // namespace
}  // namespace kitchen::scenario
