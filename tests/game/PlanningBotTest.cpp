// The planning test player on real kitchens: what its eyes read off the
// screen is what the kitchen holds, frame after frame of a whole level, and
// what the level-done popup shows is what was saved.
#include "SecondKitchenFixture.h"
#include "sim/plan/KitchenScreen.h"
#include "sim/plan/PlanningBot.h"

namespace kitchen::scenario {
namespace {

// One level for the bot to play. The name labels the test and its failures, and prison picks which
// kitchen is opened.
struct PlannedLevel {
  const char* name;
  int prison;
  int level;
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of PlannedLevel;
// without it a failure prints the raw bytes.
void PrintTo(const PlannedLevel& c, std::ostream* out) { *out << c.name; }


class PlanningBotPlays : public SecondKitchenTest, public ::testing::WithParamInterface<PlannedLevel> {
 protected:
  KitchenScene& OpenLevel(const PlannedLevel& p) {
    // Only prison 2 opens the second kitchen; any other number gets the first.
    if (p.prison == 2) return OpenSecond({.level = p.level, .seconds = 90});
    return Open({.level = p.level, .seconds = 90});
  }
};

TEST_P(PlanningBotPlays, ReadsWhatTheKitchenHoldsAndTheTotalsAgree) {
  // A starting balance other than zero tells the saved purse, 10 + earned, apart from the running
  // total of earnings.
  engine().store().setInt("Coins", 10);
  KitchenScene& kitchen = OpenLevel(GetParam());
  sim::PlanningBot bot(kitchen, sim::tapAt(engine()), 1.0 / kFps);
  sim::KitchenScreen eyes(kitchen);
  int frames = 0;
  int mismatches = 0;
  for (; frames < kFps * 200 && !bot.result(); ++frames) {
    // The bot acts, the kitchen moves one frame, and only then do the eyes look, so both sides of
    // each comparison describe the same frame.
    bot.step();
    Step(1);
    const sim::KitchenSnapshot seen = eyes.look(frames / double(kFps));
    // Hands and units are numbered from 1, so index 0 is skipped.
    for (int h = 1; h <= 2; ++h) {
      const bool same = kitchen.Hands.busy(h) ? seen.hands[h].dish == kitchen.Hands.food(h) &&
                                                    seen.hands[h].stage == kitchen.Hands.stage(h)
                                              : seen.hands[h].empty();
      mismatches += same ? 0 : 1;
    }
    for (std::size_t u = 1; u < seen.units.size(); ++u) {
      const StationUnit& unit = kitchen.unit(static_cast<int>(u));
      const bool held = unit.state() != UnitState::UNIT_EMPTY;
      // An empty unit has no dish worth comparing, so only its state has to match.
      mismatches += seen.units[u].state == unit.state() && (!held || seen.units[u].dish == unit.food()) ? 0 : 1;
    }
  }
  EXPECT_EQ(mismatches, 0);
  ASSERT_TRUE(bot.result().has_value()) << "the level did not end";
  EXPECT_GT(bot.report().taps, 20);
  Step(F(5.0f));  // the stars land one after another
  // One more step after the stars have landed, before the result is copied and compared with the
  // store.
  bot.step();
  const sim::BotResult r = *bot.result();
  EXPECT_TRUE(r.won) << r.line();
  EXPECT_EQ(engine().store().getInt("Coins"), 10 + r.coins);
  EXPECT_EQ(engine().store().getInt("TOTALCOINEARNED"), r.coins);
  EXPECT_EQ(engine().store().getInt("TOTALCUSTSERVED"), r.served);
}

INSTANTIATE_TEST_SUITE_P(Kitchens, PlanningBotPlays,
                         ::testing::Values(PlannedLevel{"FirstKitchenNoDustbin", 1, 13},
                                           PlannedLevel{"FirstKitchenNoLostCustomer", 1, 8},
                                           PlannedLevel{"SecondKitchen", 2, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kitchen::scenario
