// The test player plays whole levels of the second kitchen by tapping what
// it sees; what the level-done popup shows is what was saved.
#include "SecondKitchenFixture.h"

namespace kitchen::scenario {
namespace {

class SecondKitchenBot : public SecondKitchenTest, public ::testing::WithParamInterface<int> {};

TEST_P(SecondKitchenBot, PlaysALevelToItsResultAndTheTotalsAgree) {
  const int level = GetParam();
  engine().store().setInt("Coins", 10);
  OpenSecond({.level = level, .seconds = 60});
  const std::unique_ptr<sim::KitchenBot> bot = PlayWithBot();
  ASSERT_TRUE(bot->result().has_value());
  Step(F(5.0f));  // the stars land one after another
  const sim::BotResult r = *bot->result();
  EXPECT_GT(r.served, 0);
  EXPECT_EQ(engine().missingAssets(), std::vector<std::string>{});
  EXPECT_EQ(engine().store().getInt("Coins"), 10 + r.coins);
  EXPECT_EQ(engine().store().getInt("TOTALCOINEARNED"), r.coins);
  EXPECT_EQ(engine().store().getInt("TOTALCUSTSERVED"), r.served);
  int dishesServed = 0;
  for (int dish = 1; dish <= 10; ++dish) dishesServed += engine().store().getInt(game::keys::AllFoodServed(2, dish));
  EXPECT_GE(dishesServed, r.served);
}

INSTANTIATE_TEST_SUITE_P(Levels, SecondKitchenBot, ::testing::Values(1, 12, 40));

}  // namespace
}  // namespace kitchen::scenario
