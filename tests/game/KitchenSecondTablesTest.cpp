// The shared kitchen scene run on the second kitchen's tables, with its art
// from the unpacked pack: the build, a pick-up on its own path and a grill
// cycle. What is the second kitchen's alone (its stations' parts, the soup's
// ladle, its tutorial) comes with CP_PlayArea.
#include "KitchenFixture.h"
#include "StandInPack.h"
#include "game/kitchen/ActionCodes.h"

using namespace kitchen;
using namespace kitchen::scenario;

namespace {

class SecondKitchenOnTheSharedScene final : public KitchenScene {
 public:
  SecondKitchenOnTheSharedScene() : KitchenScene(secondKitchenTables()) { setName("CP_PlayArea"); }
  bool init() { return BuildKitchen(); }
};

class KitchenSecondTables : public KitchenTest {
 protected:
  KitchenScene& OpenSecond() {
    game::RESPATH_P2 = game::testing::StandInPackFolder();
    for (int dish = 1; dish <= 10; ++dish) engine().store().setBool(game::keys::AllFoodUnlocked(2, dish), true);
    game::LEVEL_NO = 12;
    game::LPTIME = 200;
    engine::Scene* scene = engine::Scene::create();
    auto* layer = engine::make<SecondKitchenOnTheSharedScene>();
    EXPECT_TRUE(layer->init());
    scene->addChild(layer);
    director().runWithScene(scene);
    return *layer;
  }
};

}  // namespace

TEST_F(KitchenSecondTables, BuildsWalksAndCooksFromItsOwnTables) {
  KitchenScene& k = OpenSecond();
  EXPECT_EQ(engine().missingAssets(), std::vector<std::string>{});
  EXPECT_TRUE(game::ISALLFOODUNLOCKED[2][7]);
  // Its units are named by unit, not by action code.
  EXPECT_NE(N("UnitNode_9"), nullptr);
  EXPECT_EQ(N("UnitNode_15"), nullptr);
  EXPECT_EQ(k.GirlPos, (engine::Vec2{0, 20}));
  EXPECT_EQ(figure("GirlStand")->file(), game::RESPATH_P2 + "27_8_19_VKT_girl_c_CP.json");

  TapNode("FoodPanel_1");  // dish 1 waits at stop point 3
  ASSERT_GE(FramesUntil([&] { return k.ActionQueue.empty(); }), 0);
  EXPECT_EQ(k.Hands.food(1), 1);
  EXPECT_EQ(shownSlots("GirlStand"), slots({"P_1_Food_1_un"}));

  k.QueueTarget(cp::ACT_GRILL_1);  // at the same stop point
  Step(1);
  EXPECT_EQ(N("UnitNode_1")->tag(), toInt(UnitState::UNIT_COOKING));
  EXPECT_EQ(dynamic_cast<engine::Sprite*>(N("UnitDish_1"))->pictureName(),
            game::RESPATH_P2 + "27_8_19_VKT_CP_Food1UseAn1.png");
  Step(F(3.5f));
  EXPECT_EQ(N("UnitNode_1")->tag(), toInt(UnitState::UNIT_READY));
  Step(F(7.0f));
  EXPECT_EQ(N("UnitNode_1")->tag(), toInt(UnitState::UNIT_BURNT));
}
