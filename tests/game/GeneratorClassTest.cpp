#include "game/shell/GeneratorClass.h"

#include <gtest/gtest.h>

#include "game/EngineGameFixture.h"

namespace game {
namespace {

using engine::Vec2;
using Kind = engine::AudioRecorder::Kind;

// The eased moves end within float rounding of their target.
::testing::AssertionResult At(const engine::Node* node, Vec2 expected) {
  const Vec2 p = node->position();
  if (p.distance(expected) < 0.01f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "at (" << p.x << ", " << p.y << "), expected (" << expected.x << ", "
                                       << expected.y << ")";
}

class ToolkitTest : public testing::EngineGameTest {
 protected:
  void SetUp() override {
    EngineGameTest::SetUp();
    engine().setPictureSizer([](const std::string&) { return engine::Size{300, 120}; });
    scene_ = engine::Scene::create();
    director().runWithScene(scene_);
    ToolPosI5 = 120;
  }
  engine::Node* Parent() { return scene_; }
  std::vector<std::string> EffectsPlayed() { return audio().filesPlayed(Kind::PlayEffect); }

  engine::Scene* scene_ = nullptr;
};

TEST_F(ToolkitTest, GetCenterIsHalfTheContentSizeWhereverTheNodeIs) {
  auto* node = engine::Node::create();
  node->setContentSize({300, 120});
  node->setPosition(700, -40);
  node->setScale(2.5f, 0.5f);
  EXPECT_EQ(Gen.GetCenter(node), Vec2(150, 60));
}

TEST_F(ToolkitTest, ASpriteWithoutAPositionWaitsOutsideTheDesignArea) {
  engine::Sprite* sprite = Gen.GetSprite(Parent(), 3, "25_6_19_VKT_PA_Timer.png");
  EXPECT_EQ(sprite->parent(), Parent());
  EXPECT_EQ(sprite->position(), Vec2(58645, 58451));
  EXPECT_EQ(sprite->localDepth(), 0);
  EXPECT_FALSE(sprite->boundingBox().intersects({{0, 0}, engine::kDesignSize}));
}

TEST_F(ToolkitTest, SpriteFormsPlaceLayerAndFade) {
  engine::Sprite* plain = Gen.GetSprite(Parent(), 0, "a.png", {100, 200});
  engine::Sprite* deep = Gen.GetSprite(Parent(), 0, "b.png", {300, 400}, 7);
  engine::Sprite* faint = Gen.GetSprite(Parent(), 0, "c.png", {500, 600}, 9, 40);
  EXPECT_EQ(plain->position(), Vec2(100, 200));
  EXPECT_EQ(plain->localDepth(), 0);
  EXPECT_EQ(plain->pictureName(), "a.png");
  EXPECT_EQ(plain->contentSize(), (engine::Size{300, 120}));
  EXPECT_EQ(deep->localDepth(), 7);
  EXPECT_EQ(faint->localDepth(), 9);
  EXPECT_EQ(faint->opacity(), 40);
  EXPECT_EQ(faint->position(), Vec2(500, 600));
}

TEST_F(ToolkitTest, AnEmptySpriteIsAnInvisibleCarrierAtTheOrigin) {
  engine::Sprite* carrier = Gen.GetSprite(Parent());
  EXPECT_EQ(carrier->parent(), Parent());
  EXPECT_EQ(carrier->position(), Vec2(0, 0));
  EXPECT_EQ(carrier->contentSize(), (engine::Size{0, 0}));
  EXPECT_TRUE(carrier->pictureName().empty());
}

TEST_F(ToolkitTest, EntryFromTheRightStartsBeyondTheEdgeAndEndsAtTheDestination) {
  auto* node = Gen.GetSprite(Parent(), 0, "panel.png", {0, 0});
  Gen.ObjEntryEffect(node, {512, 300}, 2, 0.5f, 0.3f, false);
  EXPECT_EQ(node->position(), Vec2(2120, 300));
  frames(17);  // the delay is 18 frames
  EXPECT_EQ(node->position(), Vec2(2120, 300));
  EXPECT_TRUE(EffectsPlayed().empty()) << "the sound starts with the move";
  frames(2);
  EXPECT_GT(node->position().x, 2120) << "ease back in-out first swings away";
  EXPECT_EQ(EffectsPlayed(), std::vector<std::string>{"entry_sfx.mp3"});
  seconds(0.5f);
  EXPECT_TRUE(At(node, {512, 300}));
}

struct ExitCase {
  int direction;
  int toolOffset;
  Vec2 target;
};

class SlideOutTest : public ToolkitTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(SlideOutTest, ExitGoesBeyondItsEdge) {
  ToolPosI5 = GetParam().toolOffset;
  auto* node = Gen.GetSprite(Parent(), 0, "panel.png", {300, 200});
  Gen.ObjExitEffect(node, GetParam().direction, 0.4f, 0.0f, true);
  seconds(0.5f);
  EXPECT_TRUE(At(node, GetParam().target));
  EXPECT_EQ(EffectsPlayed(), std::vector<std::string>{"exit_sfx.mp3"});
}

INSTANTIATE_TEST_SUITE_P(Directions, SlideOutTest,
                         ::testing::Values(ExitCase{1, 120, {-1120, 200}}, ExitCase{2, 120, {2120, 200}},
                                           ExitCase{3, 120, {300, 2120}}, ExitCase{4, 120, {300, -1120}},
                                           ExitCase{1, 0, {-1000, 200}}, ExitCase{3, 0, {300, 2000}},
                                           ExitCase{0, 120, {0, 0}}, ExitCase{5, 120, {0, 0}}));

TEST_F(ToolkitTest, EntryFromNoEdgeStartsWhereTheNodeIs) {
  auto* node = Gen.GetSprite(Parent(), 0, "panel.png", {40, 50});
  Gen.ObjEntryEffect(node, {512, 300}, 9, 0.2f, 0.0f, true);
  EXPECT_EQ(node->position(), Vec2(40, 50));
  seconds(0.3f);
  EXPECT_TRUE(At(node, {512, 300}));
}

TEST_F(ToolkitTest, SlidesAreSilentWhileTheSoundIsOff) {
  MUSIC = 0;
  auto* node = Gen.GetSprite(Parent(), 0, "panel.png", {300, 200});
  Gen.ObjExitEffect(node, 1, 0.2f, 0.0f, true);
  Gen.ObjEntryEffect(node, {300, 200}, 2, 0.2f, 0.3f, true);
  seconds(1);
  EXPECT_TRUE(EffectsPlayed().empty());
}

}  // namespace
}  // namespace game
