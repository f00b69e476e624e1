#include "game/shell/ScreenRegistry.h"

#include <gtest/gtest.h>

#include "game/EngineGameFixture.h"
#include "game/shell/StandInScreens.h"

namespace game {
namespace {

class ScreenRegistryTest : public testing::EngineGameTest {
 protected:
  ScreenRegistry registry;
  // Dereferences the scene and its first child unchecked, so the scene must be non-null and
  // already have a layer.
  std::string LayerClass(engine::Scene* scene) { return scene->children().front()->className(); }
};

class FirstLayer : public engine::Layer {};
class SecondLayer : public engine::Layer {};

// Each instantiation is a plain function whose address can be registered as a builder, with the
// layer type marking which one ran.
template <class Layer>
engine::Scene* SceneOf() {
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(engine::make<Layer>());
  return scene;
}

TEST_F(ScreenRegistryTest, CreatesWhatWasRegisteredAndTheLastRegistrationWins) {
  EXPECT_EQ(registry.Create("MainScreen"), nullptr);
  registry.Register("MainScreen", &SceneOf<FirstLayer>);
  EXPECT_EQ(LayerClass(registry.Create("MainScreen")), "FirstLayer");
  registry.Register("MainScreen", &SceneOf<SecondLayer>);
  EXPECT_EQ(LayerClass(registry.Create("MainScreen")), "SecondLayer");
  // Registering a name twice replaces its builder, so the name is listed once.
  EXPECT_EQ(registry.Names(), std::vector<std::string>{"MainScreen"});
  registry.Unregister("MainScreen");
  EXPECT_FALSE(registry.Has("MainScreen"));
}

TEST_F(ScreenRegistryTest, TheLaunchScreensHaveStandInsOfTheirOwnName) {
  EXPECT_EQ(LayerClass(registry.CreateOrStandIn("Story")), "Story");
  EXPECT_EQ(LayerClass(registry.CreateOrStandIn("LoadingScreen")), "LoadingScreen");
  EXPECT_TRUE(engine().log().contains("LoadingScreen is not built yet"));
}

TEST_F(ScreenRegistryTest, OtherScreensStandInUnderTheirNodeName) {
  engine::Scene* scene = registry.CreateOrStandIn("MainScreen");
  engine::Node* layer = scene->children().front().get();
  EXPECT_EQ(layer->className(), "StandInScreen");
  EXPECT_EQ(layer->name(), "MainScreen");
  EXPECT_TRUE(layer->touchListeners().front()->swallow);
}

TEST_F(ScreenRegistryTest, ARegisteredScreenNeedsNoStandIn) {
  registry.Register("Story", &SceneOf<FirstLayer>);
  EXPECT_EQ(LayerClass(registry.CreateOrStandIn("Story")), "FirstLayer");
  EXPECT_FALSE(engine().log().contains("not built yet"));
}

}  // namespace
}  // namespace game
