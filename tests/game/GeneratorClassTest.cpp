#include "game/shell/GeneratorClass.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/content/Label.h"
#include "engine/content/ParticleSystem.h"
#include "engine/content/ProgressBar.h"
#include "engine/content/SkeletonNode.h"
#include "engine/services/Random.h"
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

// Pictures all measure 300 by 120 here, so sizes and bounding boxes do not depend on asset files.
class ToolkitTest : public testing::EngineGameTest {
 protected:
  void SetUp() override {
    EngineGameTest::SetUp();
    engine().setPictureSizer([](const std::string&) { return engine::Size{300, 120}; });
    scene_ = engine::Scene::create();
    director().runWithScene(scene_);
    // The slides add this offset to their distance: 2000 + 120 gives 2120, and -1000 - 120 gives
    // -1120.
    ToolPosI5 = 120;
  }
  engine::Node* Parent() { return scene_; }
  std::vector<std::string> EffectsPlayed() { return audio().filesPlayed(Kind::PlayEffect); }

  engine::Scene* scene_ = nullptr;
};

// The position and the uneven scale are there to show that neither enters the result: half of 300
// by 120 is (150, 60).
TEST_F(ToolkitTest, GetCenterIsHalfTheContentSizeWhereverTheNodeIs) {
  auto* node = engine::Node::create();
  node->setContentSize({300, 120});
  node->setPosition(700, -40);
  node->setScale(2.5f, 0.5f);
  EXPECT_EQ(Gen.GetCenter(node), Vec2(150, 60));
}

// The 3 passed before the picture name does not become the depth, which stays 0.
TEST_F(ToolkitTest, ASpriteWithoutAPositionWaitsOutsideTheDesignArea) {
  engine::Sprite* sprite = Gen.GetSprite(Parent(), 3, "25_6_19_VKT_PA_Timer.png");
  EXPECT_EQ(sprite->parent(), Parent());
  EXPECT_EQ(sprite->position(), Vec2(58645, 58451));
  EXPECT_EQ(sprite->localDepth(), 0);
  EXPECT_FALSE(sprite->boundingBox().intersects({{0, 0}, engine::kDesignSize}));
}

// The depth comes from the argument after the position and the opacity from the one after that; a
// form without them leaves the depth at 0.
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

// The size stays zero although the fixture's sizer answers 300 by 120, because no picture is asked
// for.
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
  // The node jumps to its starting place at once, before the delay has run; only x changes edge,
  // while y is already the destination's.
  EXPECT_EQ(node->position(), Vec2(2120, 300));
  frames(17);  // the delay is 18 frames
  EXPECT_EQ(node->position(), Vec2(2120, 300));
  EXPECT_TRUE(EffectsPlayed().empty()) << "the sound starts with the move";
  // That makes 19 frames in all, one past the delay, so the move and its sound have just begun.
  frames(2);
  EXPECT_GT(node->position().x, 2120) << "ease back in-out first swings away";
  EXPECT_EQ(EffectsPlayed(), std::vector<std::string>{"entry_sfx.mp3"});
  // The move lasts half a second and one frame of it has passed, so this runs beyond its end.
  seconds(0.5f);
  EXPECT_TRUE(At(node, {512, 300}));
}

struct ExitCase {
  int direction;
  int toolOffset;
  Vec2 target;
};

// Inherits the scene, the sizer and the audio access, and sets its own tool offset for each case.
class SlideOutTest : public ToolkitTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(SlideOutTest, ExitGoesBeyondItsEdge) {
  ToolPosI5 = GetParam().toolOffset;
  auto* node = Gen.GetSprite(Parent(), 0, "panel.png", {300, 200});
  Gen.ObjExitEffect(node, GetParam().direction, 0.4f, 0.0f, true);
  seconds(0.5f);
  EXPECT_TRUE(At(node, GetParam().target));
  EXPECT_EQ(EffectsPlayed(), std::vector<std::string>{"exit_sfx.mp3"});
}

// The axis that is not moved keeps the node's 300 or 200. With an offset of 0 the distance is the
// plain 1000 or 2000. Directions outside 1 to 4 have no edge and end at the origin.
INSTANTIATE_TEST_SUITE_P(Directions, SlideOutTest,
                         ::testing::Values(ExitCase{1, 120, {-1120, 200}}, ExitCase{2, 120, {2120, 200}},
                                           ExitCase{3, 120, {300, 2120}}, ExitCase{4, 120, {300, -1120}},
                                           ExitCase{1, 0, {-1000, 200}}, ExitCase{3, 0, {300, 2000}},
                                           ExitCase{0, 120, {0, 0}}, ExitCase{5, 120, {0, 0}}));

// Direction 9 is none of the four edges, so there is no jump to a starting place, but the move to
// the destination still runs.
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
  // The entry waits 0.3 seconds, so it starts after the 0.2 second exit is over. One second covers
  // both slides and any sound they would play.
  Gen.ObjEntryEffect(node, {300, 200}, 2, 0.2f, 0.3f, true);
  seconds(1);
  EXPECT_TRUE(EffectsPlayed().empty());
}

// The factories over content nodes, with the stand-in assets.
class ToolkitContentTest : public testing::EngineGameTest {
 protected:
  // Unlike ToolkitTest, this sets no picture sizer and leaves ToolPosI5 as it is.
  void SetUp() override {
    EngineGameTest::SetUp();
    scene_ = engine::Scene::create();
    director().runWithScene(scene_);
  }
  // Looks at direct children only and keeps their order, so the last entry is the one drawn on
  // top.
  template <class T>
  std::vector<T*> ChildrenOf() {
    std::vector<T*> found;
    for (const auto& child : scene_->children())
      if (auto* node = dynamic_cast<T*>(child.get())) found.push_back(node);
    return found;
  }
  engine::Scene* scene_ = nullptr;
};

TEST_F(ToolkitContentTest, HorizontalBarsFillFromTheLeftVerticalOnesFromTheBottom) {
  engine::ProgressBar* across = Gen.GetHorizontalProgress(scene_, 1, "25_6_19_VKT_PA_Timer.png", {200, 700});
  engine::ProgressBar* up = Gen.GetVerticalProgress(scene_, 1, "25_6_19_VKT_PA_Timer.png", {300, 700});
  EXPECT_FLOAT_EQ(across->percentage(), 0.0f);
  EXPECT_EQ(across->position(), Vec2(200, 700));
  // The 1 passed to the factory is not the depth, just as with sprites.
  EXPECT_EQ(across->localDepth(), 0);
  across->setPercentage(50);
  up->setPercentage(50);
  EXPECT_EQ(across->visibleFraction(), (engine::Rect{{0, 0}, {0.5f, 1}}));
  EXPECT_EQ(up->visibleFraction(), (engine::Rect{{0, 0}, {1, 0.5f}}));
}

// The animation is on track 1, so code that asks track 0 would not find it.
TEST_F(ToolkitContentTest, SkeletonsLoopTheirAnimationOnTrackOne) {
  engine::SkeletonNode* skeleton = Gen.GetSpineAnimation(scene_, 0.7f, "25_6_19_VKT_main", {512, 100}, "Random");
  ASSERT_TRUE(skeleton->loaded());
  EXPECT_EQ(skeleton->currentAnimation(1), "Random");
  EXPECT_TRUE(skeleton->trackState(1)->loop);
  EXPECT_FLOAT_EQ(skeleton->scaleX(), 0.7f);
  EXPECT_FLOAT_EQ(skeleton->scaleY(), 0.7f);
  EXPECT_EQ(skeleton->position(), Vec2(512, 100));
  EXPECT_EQ(skeleton->parent(), scene_);
  EXPECT_TRUE(engine().missingAssets().empty());
}

// The last argument is the tag, as the 4 of the system label shows, and the numbers before the
// colour are x, y and font size.
TEST_F(ToolkitContentTest, LabelsAlignLeftAndTopAboveTheirSiblings) {
  engine::Label* ttf = Gen.createLabel(scene_, "1000", "25_6_19_VKT_TOPBARM_FONTFILE.TTF", 150, 62, 20,
                                       {255, 255, 255}, 1);
  engine::Label* system = Gen.createLabelSystem(scene_, "Play", "Arial", 10, 20, 30, {10, 20, 30}, 4);
  EXPECT_EQ(ttf->string(), "1000");
  EXPECT_EQ(ttf->fontName(), "25_6_19_VKT_TOPBARM_FONTFILE.TTF");
  EXPECT_FALSE(ttf->isSystemFont());
  EXPECT_FLOAT_EQ(ttf->fontSize(), 20);
  EXPECT_EQ(ttf->position(), Vec2(150, 62));
  EXPECT_EQ(ttf->tag(), 1);
  EXPECT_EQ(ttf->localDepth(), 1);
  EXPECT_EQ(ttf->horizontalAlignment(), engine::TextHAlign::Left);
  EXPECT_EQ(ttf->verticalAlignment(), engine::TextVAlign::Top);
  EXPECT_EQ(ttf->dimensions(), (engine::Size{0, 0}));
  EXPECT_TRUE(system->isSystemFont());
  EXPECT_EQ(system->color(), (engine::Color3{10, 20, 30}));
  EXPECT_EQ(system->tag(), 4);
}

// The arguments after the two flags are depth, duration and rotation. A finished burst is not
// removed from its parent, so whoever plays bursts repeatedly gathers nodes; the celebration test
// below runs with 200 of them.
TEST_F(ToolkitContentTest, AParticleBurstStaysAChildWhenItHasFinished) {
  Gen.PlayParAny(scene_, "25_6_19_VKT_Coin_EventParticle.plist", {400, 300}, true, false, 12, 0.2f, 45);
  auto bursts = ChildrenOf<engine::ParticleSystem>();
  ASSERT_EQ(bursts.size(), 1u);
  engine::ParticleSystem* burst = bursts.front();
  EXPECT_TRUE(burst->loaded());
  EXPECT_FLOAT_EQ(burst->duration(), 0.2f);
  EXPECT_FLOAT_EQ(burst->rotation(), 45);
  EXPECT_EQ(burst->localDepth(), 12);
  EXPECT_EQ(burst->position(), Vec2(400, 300));
  seconds(10);
  EXPECT_TRUE(burst->isFinished());
  EXPECT_EQ(burst->parent(), scene_);
}

TEST_F(ToolkitContentTest, TheCelebrationDrawsItsBurstSoundAndVoiceFromTheSharedEngine) {
  MUSIC = 0;  // the celebration asks for its sounds all the same
  engine().random().seed(99);
  // Starts from the same seed as the game's generator, so it yields the same numbers as long as
  // both draw in the same order and with the same ranges.
  engine::Random replay(99);
  std::map<std::string, int> bursts;
  int voices = 0;
  constexpr int kCelebrations = 200;
  for (int i = 0; i < kCelebrations; ++i) {
    // Drops the previous celebration's sounds, so the comparison below sees just this one's.
    audio().clear();
    Gen.PlayCompPar(scene_, {512, 384});
    // The draws are burst, sound, then a coin toss, and a voice number only when the toss gives 2.
    // One draw more, fewer or in another place would put every later celebration out of step.
    const std::string burst = "EventParticle" + std::to_string(replay.uniformInt(1, 10)) + ".plist";
    std::vector<std::string> sounds{"EventCompleteSFX" + std::to_string(replay.uniformInt(1, 12)) + ".mp3"};
    if (replay.uniformInt(1, 2) == 2) {
      sounds.push_back("vac_snd_" + std::to_string(replay.uniformInt(1, 16)) + ".mp3");
      ++voices;
    }
    // All bursts have depth 50 and none is removed, so the newest is the last child.
    engine::ParticleSystem* made = ChildrenOf<engine::ParticleSystem>().back();
    ASSERT_EQ(made->file(), burst);
    ASSERT_EQ(made->localDepth(), 50);
    ASSERT_EQ(audio().filesPlayed(Kind::PlayEffect), sounds);
    ++bursts[burst];
  }
  EXPECT_EQ(bursts.size(), 10u) << "every burst comes up";
  // About 100 voices are expected from an even toss; the bounds work out to more than 66 and fewer
  // than 133. The seed is fixed, so the count is the same in every run.
  EXPECT_GT(voices, kCelebrations / 3);
  EXPECT_LT(voices, 2 * kCelebrations / 3);
  EXPECT_TRUE(engine().missingAssets().empty());
}

}  // namespace
}  // namespace game
