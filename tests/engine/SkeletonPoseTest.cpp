// The skeletal runtime's poses: bones, keys and curves sampled at exact
// times, attachment switches, colour keys, mixes, looping, pauses, atlases.
#include <cmath>

#include "ContentFixture.h"
#include "engine/content/SkeletonNode.h"

using namespace engine;

namespace {

// An arm hangs from the hip; the hand sits 30 along the arm's axis.
constexpr const char* kRig = R"({
  "name": "rig", "size": [100, 200],
  "bones": [
    {"name": "root"},
    {"name": "hip", "parent": "root", "y": 80},
    {"name": "arm", "parent": "hip", "x": 20, "y": 40, "rotation": 90, "length": 30},
    {"name": "hand", "parent": "arm", "x": 30},
    {"name": "stray", "parent": "later"},
    {"name": "later"}
  ],
  "slots": [
    {"name": "torso", "bone": "hip", "attachment": "torso"},
    {"name": "eyes", "bone": "hip", "attachment": "open"},
    {"name": "hand", "bone": "hand", "attachment": "hand"},
    {"name": "cup", "bone": "nowhere", "attachment": "missing"}
  ],
  "drawOrder": ["hand", "torso"],
  "attachments": {
    "torso": {"torso": {"region": "body", "y": 30, "width": 40, "height": 60}},
    "eyes": {"open": {}, "closed": {}},
    "hand": {"hand": {"rotation": 45, "scaleX": -1}}
  },
  "mixes": [{"from": "wave", "to": "nod", "duration": 0.5}],
  "animations": {
    "wave": {"duration": 2, "bones": {"arm": {"rotate": [
      {"time": 0, "angle": 0}, {"time": 1, "angle": 40}, {"time": 2, "angle": 0}]}}},
    "nod": {"duration": 1, "bones": {"arm": {"rotate": [{"time": 0, "angle": -20}]}}},
    "step": {"duration": 1, "bones": {"hip": {"translate": [
      {"time": 0, "x": 0, "y": 0, "curve": "stepped"}, {"time": 0.5, "x": 10, "y": -4}]}}},
    "ease": {"duration": 1, "bones": {"hip": {"scale": [
      {"time": 0, "curve": [0.3333333, 0, 0.6666667, 1]}, {"time": 1, "x": 2, "y": 3}]}}},
    "smooth": {"duration": 1, "bones": {"hip": {"scale": [
      {"time": 0, "curve": [0, 0, 1, 1]}, {"time": 1, "x": 2, "y": 3}]}}},
    "blink": {"duration": 1, "slots": {"eyes": {"attachment": [
      {"time": 0.25, "name": "closed"}, {"time": 0.5, "name": "open"}, {"time": 0.75, "name": null}]}}},
    "flush": {"duration": 1, "slots": {"torso": {"color": [
      {"time": 0, "color": "FFFFFFFF"}, {"time": 1, "color": [1, 0, 0, 0.5]}]}}}
  }
})";

class SkeletonPoseTest : public ContentTest {
 protected:
  SkeletonPoseTest() {
    writeFile("rig.json", kRig);
    writeFile("rig.atlas", "rig.png\n  size: 64, 64\n  region: body 0, 0, 40, 60\n  region: hand 40, 0, 10, 10\n");
    writeFile("old.json", R"({"name": "old", "size": [120, 220], "colour": "#F1948A", "caption": "standing",)"
                          R"( "slots": ["body", "P_1_Food_1_un"], "hidden": ["P_1_Food_1_un"],)"
                          R"( "animations": {"Idle": {"duration": 2.0}, "Blink": {"slots": {"body": {"color": [{"time": 0.75}]}}}}})");
    writeFile("old.atlas", "\nold.png\nsize: 120,220\nformat: RGBA8888\nbody\n  xy: 0, 0\n");
  }
  SkeletonNode* add(const std::string& name = "rig") {
    SkeletonNode* s = SkeletonNode::create(name + ".json", name + ".atlas");
    scene_->addChild(s);
    return s;
  }
  static Vec2 boneAt(SkeletonNode* s, const char* bone) {
    return s->pose().world()[static_cast<std::size_t>(s->data()->findBone(bone))].apply({0, 0});
  }
  static float rotation(SkeletonNode* s, const char* bone) {
    return s->pose().bones()[static_cast<std::size_t>(s->data()->findBone(bone))].rotation;
  }
  // The name of what the slot shows, "" for nothing.
  static std::string attachment(SkeletonNode* s, const char* slot) {
    const auto i = static_cast<std::size_t>(s->data()->findSlot(slot));
    const int shown = s->pose().slots()[i].attachment;
    return shown < 0 ? "" : s->data()->slots[i].attachments[static_cast<std::size_t>(shown)].name;
  }
};

void expectNear(Vec2 seen, Vec2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(seen.x, expected.x, tolerance);
  EXPECT_NEAR(seen.y, expected.y, tolerance);
}

}  // namespace

TEST_F(SkeletonPoseTest, SetupPosePlacesBonesThroughTheirParents) {
  SkeletonNode* s = add();
  ASSERT_TRUE(s->data()->hasAttachments());
  expectNear(boneAt(s, "hip"), {0, 80});
  expectNear(boneAt(s, "arm"), {20, 120});
  expectNear(boneAt(s, "hand"), {20, 150});  // 30 along the arm, turned a quarter up
  const SkeletonData& d = *s->data();
  EXPECT_EQ(d.bones[static_cast<std::size_t>(d.findBone("stray"))].parent, -1);  // its parent came later
  EXPECT_EQ(d.slots[static_cast<std::size_t>(d.findSlot("cup"))].bone, 0);      // unknown bone: the first
  EXPECT_EQ(d.slots[static_cast<std::size_t>(d.findSlot("cup"))].setupAttachment, -1);
  EXPECT_EQ(attachment(s, "eyes"), "open");
  EXPECT_EQ(d.drawOrder, (std::vector<int>{2, 0, 1, 3}));
  // Attachments find their regions; one naming none has no picture to draw.
  EXPECT_EQ(d.slots[0].attachments[0].regionIndex, d.atlas.findRegion("body"));
  EXPECT_EQ(d.slots[1].attachments[0].regionIndex, -1);
  EXPECT_EQ(d.slots[1].attachments.size(), 2u);
  const Affine hand = d.slots[2].attachments[0].placement();
  expectNear(hand.apply({1, 0}), {-std::sqrt(0.5f), -std::sqrt(0.5f)});  // mirrored, then turned 45
}

TEST_F(SkeletonPoseTest, RotateKeysInterpolateAtExactTimesAndLoopsWrap) {
  SkeletonNode* s = add();
  s->setAnimation(1, "wave", true);
  struct Case { int frames; float angle; };
  // Cumulative frames of 1/60 s: 0.5, 1.0, 1.5, 2.5 (the second pass), 3.0.
  for (const Case c : {Case{30, 110}, Case{30, 130}, Case{30, 110}, Case{60, 110}, Case{30, 130}}) {
    frames(c.frames);
    EXPECT_NEAR(rotation(s, "arm"), c.angle, 1e-2f) << "at " << s->trackState(1)->trackTime;
  }
  // The hand follows its turning parent: at 130 degrees it points up and left.
  const float r = 130 * 3.14159265f / 180;
  expectNear(boneAt(s, "hand"), {20 + 30 * std::cos(r), 120 + 30 * std::sin(r)}, 1e-2f);
  // A non-looping animation holds its last key.
  s->setAnimation(1, "wave", false);
  frames(200);
  EXPECT_NEAR(rotation(s, "arm"), 90, 1e-3f);
}

TEST_F(SkeletonPoseTest, SteppedKeysHoldUntilTheNextKey) {
  SkeletonNode* s = add();
  s->setAnimation(1, "step", true);
  frames(15);  // 0.25 s
  expectNear(boneAt(s, "hip"), {0, 80});
  frames(14);  // just before 0.5 s
  expectNear(boneAt(s, "hip"), {0, 80});
  frames(1);
  expectNear(boneAt(s, "hip"), {10, 76});
  frames(15);
  expectNear(boneAt(s, "hip"), {10, 76});
}

TEST_F(SkeletonPoseTest, BezierCurvesShapeTheWayBetweenKeys) {
  // Control points at thirds keep time linear: y = 3x^2 - 2x^3.
  const SkeletonCurve thirds = SkeletonCurve::bezier(1 / 3.0f, 0, 2 / 3.0f, 1);
  const SkeletonCurve straight = SkeletonCurve::bezier(0, 0, 1, 1);
  for (float x : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) {
    EXPECT_NEAR(thirds.apply(x), 3 * x * x - 2 * x * x * x, 1e-4f) << x;
    EXPECT_NEAR(straight.apply(x), x, 1e-4f) << x;  // both coordinates the same cubic
  }
  EXPECT_FLOAT_EQ(SkeletonCurve{SkeletonCurve::Kind::Stepped}.apply(0.99f), 0);

  SkeletonNode* s = add();
  s->setAnimation(1, "ease", false);
  frames(15);
  const auto& hip = s->pose().bones()[1];
  EXPECT_NEAR(hip.scaleX, 1 + 0.15625f, 1e-3f);      // 1 -> 2 eased, a quarter of the way in time
  EXPECT_NEAR(hip.scaleY, 1 + 2 * 0.15625f, 1e-3f);  // 1 -> 3
}

TEST_F(SkeletonPoseTest, AttachmentKeysSwitchWhatASlotShows) {
  SkeletonNode* s = add();
  const std::string open = "open", closed = "closed", none;
  s->setAnimation(1, "blink", false);
  struct Case { int frames; std::string shown; };
  for (const Case& c : {Case{6, open}, Case{12, closed}, Case{18, open}, Case{12, none}}) {
    frames(c.frames);
    EXPECT_EQ(attachment(s, "eyes"), c.shown) << "at " << s->trackState(1)->trackTime;
  }
  s->clearTracks();
  EXPECT_EQ(attachment(s, "eyes"), open);  // the setup pose again
}

TEST_F(SkeletonPoseTest, ColourKeysTintOverTheGamesColour) {
  SkeletonNode* s = add();
  s->setSlotColor("torso", {0.5f, 1, 1, 1});
  s->setAnimation(1, "flush", false);
  frames(30);
  const ColorF animated = s->pose().slots()[0].color;
  EXPECT_NEAR(animated.g, 0.5f, 1e-3f);
  EXPECT_NEAR(animated.a, 0.75f, 1e-3f);
  EXPECT_EQ(s->slotColor("torso"), (ColorF{0.5f, 1, 1, 1}));  // the game's colour reads back as set
}

TEST_F(SkeletonPoseTest, AMixBlendsTheOutgoingAnimationIntoTheNewOne) {
  SkeletonNode* s = add();
  s->setAnimation(1, "wave", true);
  frames(60);  // the arm at 130
  ASSERT_TRUE(s->setAnimation(1, "nod", true));
  EXPECT_EQ(s->currentAnimation(1), "nod");  // the track switches at once
  EXPECT_FLOAT_EQ(s->mixRemaining(1), 0.5f);
  frames(15);
  // Half way: wave has run on to 1.25 s (120), nod holds 70.
  EXPECT_NEAR(rotation(s, "arm"), (120 + 70) / 2.0f, 1e-2f);
  frames(15);
  EXPECT_NEAR(rotation(s, "arm"), 70, 1e-3f);
  EXPECT_FLOAT_EQ(s->mixRemaining(1), 0);
  // A pair the file gives no mix switches at once.
  s->setAnimation(1, "wave", true);
  EXPECT_FLOAT_EQ(s->mixRemaining(1), 0);
  frames(30);
  EXPECT_NEAR(rotation(s, "arm"), 110, 1e-2f);
}

TEST_F(SkeletonPoseTest, AQueuedAnimationMixesInWhenItsTurnComes) {
  SkeletonNode* s = add();
  s->setAnimation(1, "wave", false);
  s->addAnimation(1, "nod", true);
  frames(120);  // wave ends at 2 s, nod takes over with 0.5 s of mixing
  EXPECT_EQ(s->currentAnimation(1), "nod");
  EXPECT_NEAR(s->mixRemaining(1), 0.5f, 1e-4f);
  frames(15);
  EXPECT_NEAR(rotation(s, "arm"), (90 + 70) / 2.0f, 1e-2f);  // wave held at its end (90)
}

TEST_F(SkeletonPoseTest, ThePoseStandsStillUnderEveryPause) {
  SkeletonNode* s = add();
  s->setAnimation(1, "wave", true);
  frames(30);
  const float before = rotation(s, "arm");
  director().pause();
  frames(30);
  EXPECT_FLOAT_EQ(rotation(s, "arm"), before);
  director().resume();
  s->pause();
  frames(30);
  EXPECT_FLOAT_EQ(rotation(s, "arm"), before);
  s->resume();
  Ref<SkeletonNode> keep(s);
  s->removeFromParent();
  frames(30);
  EXPECT_FLOAT_EQ(rotation(s, "arm"), before);
  scene_->addChild(s);
  frames(30);
  EXPECT_NEAR(rotation(s, "arm"), 130, 1e-2f);
}

TEST_F(SkeletonPoseTest, AFileOfTheOlderFormStillLoadsAndPlays) {
  SkeletonNode* s = add("old");
  ASSERT_TRUE(s->loaded());
  const SkeletonData& d = *s->data();
  EXPECT_EQ(d.bones.size(), 1u);
  EXPECT_EQ(d.bones[0].name, "root");
  EXPECT_FALSE(d.hasAttachments());
  EXPECT_EQ(d.atlasPages, std::vector<std::string>{"old.png"});
  EXPECT_FLOAT_EQ(s->animationDuration("Blink"), 0.75f);
  EXPECT_EQ(s->slotColor("P_1_Food_1_un")->a, 0);
  s->setAnimation(1, "Blink", true);
  frames(30);
  EXPECT_EQ(s->pose().slots()[0].color, (ColorF{}));  // a key without a colour is white
  EXPECT_EQ(s->visibleSlots(), std::vector<std::string>{"body"});
}

TEST_F(SkeletonPoseTest, AtlasPagesAndRegions) {
  const SkeletonAtlas atlas = SkeletonAtlas::parse(
      "# parts\nparts.png\n  size: 64, 64\n  region: head 0, 0, 30, 28\n  region: bad 0, 0, 0, 5\n"
      "  region: short 1, 2\nfood/Dish_1.png\nsomething else\n");
  ASSERT_EQ(atlas.pages.size(), 2u);
  ASSERT_EQ(atlas.regions.size(), 2u);  // head, and the dish page whole
  EXPECT_EQ(atlas.regions[0].name, "head");
  EXPECT_FALSE(atlas.regions[0].wholePage);
  EXPECT_EQ(atlas.regions[0].width, 30);
  EXPECT_EQ(atlas.findRegion("Dish_1"), 1);
  EXPECT_TRUE(atlas.regions[1].wholePage);
  EXPECT_EQ(atlas.regions[1].page, 1);

  // Pages are read from beside the atlas when they are there.
  writeFile("pack/fig.json", kRig);
  writeFile("pack/fig.atlas", "fig.png\nshared.png\n");
  writePicture("pack/fig.png", 4, 4);
  SkeletonNode* s = SkeletonNode::create(pathOf("pack/fig.json"), pathOf("pack/fig.atlas"));
  EXPECT_EQ(s->data()->atlas.pages[0].path, pathOf("pack/fig.png"));
  EXPECT_EQ(s->data()->atlas.pages[1].path, "shared.png");
}
