// Skeleton nodes: tracks on the engine's frames, queues, slots, pauses.
#include "ContentFixture.h"
#include "engine/content/SkeletonDataCache.h"
#include "engine/content/SkeletonNode.h"

using namespace engine;

namespace {

// Several entries exist for one test each: "Blink" has no duration, so its length must come from
// its last key at 0.75 s; "Flash" lasts no time; "P_1_Food_1_un" is both a slot and hidden, so it
// exists with alpha 0; "Tint" brings its own setup colour. The unknown "futureField" must not stop
// the file from loading. Changing a duration here shifts the frame counts in the tests below.
constexpr const char* kGirl = R"({
  "name": "girl",
  "size": [120, 220],
  "colour": "#F1948A",
  "caption": "Jenny standing",
  "slots": ["body", "P_1_Food_1_un", {"name": "Tint", "color": [1, 0.5, 0.25, 0.75]}, "Badge"],
  "hidden": ["P_1_Food_1_un"],
  "animations": {
    "Hii": {"duration": 1.0},
    "Random": {"duration": 2.0},
    "Idle": {"duration": 2.0},
    "Blink": {"slots": {"body": {"color": [{"time": 0}, {"time": 0.75}]}}},
    "Flash": {"duration": 0}
  },
  "futureField": {"ignored": true}
})";

// Writes the skeleton and its atlas before a test body runs, because a node is expected to be
// loaded as soon as add() returns. Tests that need a bad or lone file write it themselves before
// they call add().
class SkeletonTest : public ContentTest {
 protected:
  SkeletonTest() {
    writeFile("girl.json", kGirl);
    writeFile("girl.atlas", "\ngirl.png\nsize: 120,220\nformat: RGBA8888\nbody\n  xy: 0, 0\n");
  }
  // One name picks both files, so add("ghost") gives a node with neither file on disk. The
  // returned pointer does not own the node; the scene holds it.
  SkeletonNode* add(const std::string& name = "girl") {
    SkeletonNode* s = SkeletonNode::create(name + ".json", name + ".atlas");
    scene_->addChild(s);
    return s;
  }
  // EXPECT_TRUE does not stop the test, so an empty track is recorded as a failure and the caller
  // goes on with a default state instead of reading an empty optional.
  static SkeletonTrackState state(SkeletonNode* s, int track = 1) {
    auto st = s->trackState(track);
    EXPECT_TRUE(st.has_value()) << "track " << track << " is empty";
    return st.value_or(SkeletonTrackState{});
  }
};

}  // namespace

TEST_F(SkeletonTest, ReadsSlotsAnimationsAndBounds) {
  SkeletonNode* s = add();
  EXPECT_TRUE(s->loaded());
  EXPECT_EQ(s->contentSize(), (Size{120, 220}));
  // The position is the middle of the figure's bottom edge: the box starts at x = 300 - 120 / 2 =
  // 240 and at y = 100.
  s->setPosition(300, 100);
  EXPECT_EQ(s->boundingBox(), (Rect{{240, 100}, {120, 220}}));  // standing on its position
  EXPECT_EQ(s->data()->colour, "#F1948A");
  EXPECT_EQ(s->data()->caption, "Jenny standing");
  EXPECT_FLOAT_EQ(s->animationDuration("Hii"), 1.0f);
  EXPECT_FLOAT_EQ(s->animationDuration("Blink"), 0.75f);  // from its latest key time
  // An unknown name gives 0 instead of an error, so a duration of 0 does not prove that the
  // animation exists.
  EXPECT_FLOAT_EQ(s->animationDuration("Nope"), 0.0f);
  EXPECT_EQ(s->data()->atlasPages, std::vector<std::string>{"girl.png"});
  EXPECT_EQ(s->slotColor("Tint"), (ColorF{1, 0.5f, 0.25f, 0.75f}));
  EXPECT_EQ(s->slotColor("body"), (ColorF{1, 1, 1, 1}));
  // Visible slots keep the order of the "slots" list; the hidden one is left out although it is a
  // real slot.
  EXPECT_EQ(s->visibleSlots(), (std::vector<std::string>{"body", "Tint", "Badge"}));
  EXPECT_TRUE(engine_->missingAssets().empty());
}

TEST_F(SkeletonTest, NonLoopingAnimationEndsAfterItsDurationAndHoldsItsPose) {
  SkeletonNode* s = add();
  ASSERT_TRUE(s->setAnimation(1, "Hii", false));
  frames(59);
  EXPECT_FALSE(state(s).ended);
  frames(1);  // 60 steps of 1/60 s make 1.0 s
  EXPECT_TRUE(state(s).ended);
  // Two more seconds must change nothing: the time within the animation stays clamped at 1.0 and
  // the pass count stays at 1.
  frames(120);
  const SkeletonTrackState st = state(s);
  EXPECT_EQ(st.animation, "Hii");
  EXPECT_TRUE(st.ended);
  EXPECT_FALSE(st.loop);
  EXPECT_FLOAT_EQ(st.animationTime, 1.0f);
  EXPECT_EQ(st.passes, 1);
}

TEST_F(SkeletonTest, LoopingAnimationNeverEnds) {
  SkeletonNode* s = add();
  s->setAnimation(1, "Idle", true);
  // Nine seconds of 2 s passes are four whole passes (8 s) and 1 s into the fifth, so
  // animationTime wraps to 1 while trackTime keeps the full 9.
  seconds(9);
  const SkeletonTrackState st = state(s);
  EXPECT_EQ(st.animation, "Idle");
  EXPECT_FALSE(st.ended);
  EXPECT_EQ(st.passes, 4);
  EXPECT_NEAR(st.animationTime, 1.0f, 1e-3f);
  EXPECT_NEAR(st.trackTime, 9.0f, 1e-3f);
}

TEST_F(SkeletonTest, QueuedAnimationFollowsANonLoopingOneAfterItsDelay) {
  // "Random" lasts 2 s, which is 120 frames, and the delay counts from its end: 0.5 s adds 30
  // frames and moves the switch to frame 150.
  struct Case { float delay; int switchFrame; };
  for (const Case c : {Case{0, 120}, Case{0.5f, 150}}) {
    SkeletonNode* s = add();
    s->setAnimation(1, "Random", false);
    ASSERT_TRUE(s->addAnimation(1, "Idle", true, c.delay));
    EXPECT_EQ(state(s).queued, 1u);
    // Looking one frame before the switch and again on it pins the change to exactly one frame.
    frames(c.switchFrame - 1);
    EXPECT_EQ(s->currentAnimation(1), "Random") << c.delay;
    frames(1);
    EXPECT_EQ(s->currentAnimation(1), "Idle") << c.delay;
    EXPECT_NEAR(state(s).trackTime, 0, 1e-4f);
    EXPECT_TRUE(state(s).loop);
    scene_->removeChild(s);
  }
}

TEST_F(SkeletonTest, QueuedAnimationFollowsALoopingOneAtTheEndOfItsPass) {
  SkeletonNode* s = add();
  s->setAnimation(1, "Idle", true);  // 2 s passes
  // At 2.5 s "Idle" is in its second pass, which runs from 2 s to 4 s. The queued animation has to
  // wait for that pass to finish, so it is still waiting at 3.9 s.
  seconds(2.5f);
  s->addAnimation(1, "Hii", false);
  seconds(1.4f);
  EXPECT_EQ(s->currentAnimation(1), "Idle");
  seconds(0.1f);  // 4.0 s: the second pass ends
  EXPECT_EQ(s->currentAnimation(1), "Hii");
  // A queue of several: each waits for the one before it.
  s->setAnimation(1, "Hii", false);
  s->addAnimation(1, "Random", false);
  s->addAnimation(1, "Idle", true, 0.25f);
  // "Hii" ends at 1 s and "Random" fills 1 s to 3 s. The 0.25 s delay then holds "Random" as the
  // current animation until 3.25 s, so it is still there at 3.2 s.
  seconds(1);
  EXPECT_EQ(s->currentAnimation(1), "Random");
  seconds(2.2f);
  EXPECT_EQ(s->currentAnimation(1), "Random");
  seconds(0.05f);
  EXPECT_EQ(s->currentAnimation(1), "Idle");
}

TEST_F(SkeletonTest, AddingToAnEmptyTrackWaitsForTheDelay) {
  SkeletonNode* s = add();
  s->addAnimation(2, "Hii", false, 0.5f);
  EXPECT_EQ(s->currentAnimation(2), "Hii");
  // The delay shows as negative track time: the animation is current at once but starts at 0. It
  // therefore ends at 0.5 + 1.0 = 1.5 s, and not yet at 1.4 s.
  EXPECT_FLOAT_EQ(state(s, 2).trackTime, -0.5f);
  seconds(1.4f);
  EXPECT_FALSE(state(s, 2).ended);
  seconds(0.1f);
  EXPECT_TRUE(state(s, 2).ended);
}

TEST_F(SkeletonTest, SetAnimationReplacesWhatPlaysAndItsQueue) {
  SkeletonNode* s = add();
  s->setAnimation(1, "Random", false);
  s->addAnimation(1, "Idle", true);
  seconds(1);
  s->setAnimation(1, "Hii", false);
  EXPECT_EQ(state(s).queued, 0u);
  EXPECT_EQ(state(s).trackTime, 0);
  // Long enough for "Hii" to end. Had the queued "Idle" survived the replacement, it would be
  // playing by now.
  seconds(5);
  EXPECT_EQ(s->currentAnimation(1), "Hii");
  // Tracks are independent.
  s->setAnimation(3, "Idle", true);
  EXPECT_EQ(s->activeTracks(), (std::vector<int>{1, 3}));
  s->clearTracks();
  EXPECT_TRUE(s->activeTracks().empty());
  // A cleared track has no state at all, while currentAnimation() answers with an empty name, so
  // callers can compare names without checking first.
  EXPECT_FALSE(s->trackState(1).has_value());
  EXPECT_EQ(s->currentAnimation(1), "");
}

TEST_F(SkeletonTest, AnimationSetDuringAFrameStartsCountingInTheNext) {
  // Whichever was set up first, the timer or the skeleton's own update,
  // "Hii" set at 0.5 s ends at 1.5 s.
  for (bool timerFirst : {true, false}) {
    Node* carrier = Node::create();
    SkeletonNode* s = SkeletonNode::create("girl.json", "girl.atlas");
    // The order of the two addChild() calls is what differs between the passes: it decides whether
    // the skeleton or the timer's node joins the scene first.
    if (!timerFirst) scene_->addChild(s);
    scene_->addChild(carrier);
    carrier->scheduleOnce("play", [s](float) { s->setAnimation(1, "Hii", false); }, 0.5f);
    if (timerFirst) scene_->addChild(s);
    frames(30);
    ASSERT_EQ(s->currentAnimation(1), "Hii");
    // The frame that sets the animation must not count towards it in either order. Otherwise one
    // order would run a step of 1/60 s ahead and end after 59 more frames instead of 60.
    EXPECT_EQ(state(s).trackTime, 0) << timerFirst;
    frames(59);
    EXPECT_FALSE(state(s).ended) << timerFirst;
    frames(1);
    EXPECT_TRUE(state(s).ended) << timerFirst;
    scene_->removeAllChildren();
  }
}

TEST_F(SkeletonTest, TimeStopsWithTheDirectorPauseAndTheNodePause) {
  SkeletonNode* s = add();
  s->setAnimation(1, "Idle", true);
  seconds(0.5f);
  // Each pause is tried alone for 3 s. Track time has to stay at 0.5 s through both and then go on
  // from there, with no catching up.
  director().pause();
  seconds(3);
  EXPECT_NEAR(state(s).trackTime, 0.5f, 1e-4f);
  director().resume();
  s->pause();
  seconds(3);
  EXPECT_NEAR(state(s).trackTime, 0.5f, 1e-4f);
  s->resume();
  seconds(0.5f);
  EXPECT_NEAR(state(s).trackTime, 1.0f, 1e-4f);

  // Off the scene nothing moves; back on, it goes on.
  s->removeFromParent();
  scene_->addChild(s);
  // The scene lets go of the node when it is removed, so this reference keeps it alive through the
  // second of frames it spends without a parent.
  Ref<SkeletonNode> keep(s);
  s->removeFromParent();
  seconds(1);
  EXPECT_NEAR(state(s).trackTime, 1.0f, 1e-4f);
  scene_->addChild(s);
  seconds(1);
  EXPECT_NEAR(state(s).trackTime, 2.0f, 1e-4f);
}

TEST_F(SkeletonTest, SlotColoursRoundTripAndReturnToTheSetupPose) {
  SkeletonNode* s = add();
  // A hidden slot is still found; it is hidden by alpha 0. An unknown slot gives an empty optional
  // instead, as a later test checks.
  EXPECT_EQ(s->slotColor("P_1_Food_1_un")->a, 0.0f);
  ASSERT_TRUE(s->setSlotAlpha("P_1_Food_1_un", 1));
  EXPECT_EQ(s->slotColor("P_1_Food_1_un"), (ColorF{1, 1, 1, 1}));
  ASSERT_TRUE(s->setSlotColor("body", {0.2f, 0.4f, 0.6f, 0}));
  EXPECT_EQ(s->slotColor("body"), (ColorF{0.2f, 0.4f, 0.6f, 0}));
  // Visibility follows alpha: "body" dropped out when its alpha became 0, and the food slot came
  // in when its alpha became 1.
  EXPECT_EQ(s->visibleSlots(), (std::vector<std::string>{"P_1_Food_1_un", "Tint", "Badge"}));
  // Animations leave slot colours alone.
  s->setAnimation(1, "Idle", true);
  seconds(3);
  EXPECT_EQ(s->slotColor("P_1_Food_1_un")->a, 1.0f);
  // The setup pose includes the "hidden" list as well as the slots' own colours, so the food slot
  // goes back to alpha 0 and not to opaque white.
  s->setToSetupPose();
  EXPECT_EQ(s->slotColor("P_1_Food_1_un")->a, 0.0f);
  EXPECT_EQ(s->slotColor("body"), (ColorF{1, 1, 1, 1}));
  EXPECT_EQ(s->slotColor("Tint"), (ColorF{1, 0.5f, 0.25f, 0.75f}));
  EXPECT_EQ(s->currentAnimation(1), "Idle");  // the setup pose keeps the tracks
}

TEST_F(SkeletonTest, MissingSlotsAndAnimationsAreIgnored) {
  SkeletonNode* s = add();
  s->setAnimation(1, "Idle", true);
  // A name that is not found must be turned down before the track is touched; otherwise a wrong
  // name would stop "Idle" or leave something in its queue.
  EXPECT_FALSE(s->setAnimation(1, "NoSuchAnim", false));
  EXPECT_FALSE(s->addAnimation(1, "NoSuchAnim", false, 0));
  EXPECT_EQ(s->currentAnimation(1), "Idle");
  EXPECT_EQ(state(s).queued, 0u);
  EXPECT_FALSE(s->setSlotAlpha("P_9_Food_99_un", 1));
  EXPECT_FALSE(s->setSlotColor("", {}));
  EXPECT_FALSE(s->slotColor("P_9_Food_99_un"));
  EXPECT_FALSE(s->hasSlot("P_9_Food_99_un"));
  s->clearTrack(7);  // empty track: nothing to do
  // Only files count as missing assets; unknown slot and animation names are told to the caller by
  // the return value alone.
  EXPECT_TRUE(engine_->missingAssets().empty());
}

TEST_F(SkeletonTest, MissingFilesGiveAnEmptySkeletonReportedOnce) {
  SkeletonNode* a = add("ghost");
  // The second node asks for the same absent file, which is what the count of one report further
  // down depends on.
  SkeletonNode* b = add("ghost");
  for (SkeletonNode* s : {a, b}) {
    EXPECT_FALSE(s->loaded());
    EXPECT_FALSE(s->setAnimation(1, "Idle", true));
    EXPECT_FALSE(s->setSlotAlpha("body", 0));
    EXPECT_TRUE(s->visibleSlots().empty());
    s->setToSetupPose();
    s->clearTracks();
  }
  seconds(1);
  EXPECT_TRUE(reportedMissing("ghost.json"));
  const auto missing = engine_->missingAssets();
  EXPECT_EQ(std::count(missing.begin(), missing.end(), "ghost.json"), 1);

  // This file exists but is cut off in the middle of its JSON. It ends up in the same list as a
  // file that is not there.
  writeFile("broken.json", "{\"slots\": [");
  EXPECT_FALSE(add("broken")->loaded());
  EXPECT_TRUE(reportedMissing("broken.json"));

  // Without its atlas the skeleton still plays; the atlas is reported.
  writeFile("lonely.json", kGirl);
  SkeletonNode* lonely = add("lonely");
  EXPECT_TRUE(lonely->setAnimation(1, "Hii", false));
  EXPECT_TRUE(reportedMissing("lonely.atlas"));
}

// Skeletons parsed ahead on a background thread: a node is built from what
// was parsed there, and what could not be is loaded and reported as ever.
TEST_F(SkeletonTest, SkeletonsParsedAheadAreUsedAndFaultsAreStillReported) {
  writeFile("broken.json", "{ not json");
  // The atlas gives the bad JSON its partner, so this pair, unlike "lonely", can be picked up for
  // parsing ahead.
  writeFile("broken.atlas", "broken.png\n");
  writeFile("lonely.json", kGirl);  // no atlas beside it: not parsed ahead
  SkeletonDataCache& cache = engine_->component<SkeletonDataCache>();
  cache.prepareFolders({root_.string()});
  // The wait must come before "girl.json" is rewritten below, or the background thread might read
  // the new 10 by 10 size.
  cache.waitUntilPrepared();
  // Not read again: the figure keeps the size parsed ahead.
  writeFile("girl.json", R"({"name": "girl", "size": [10, 10]})");
  SkeletonNode* girl = add();
  EXPECT_TRUE(girl->loaded());
  EXPECT_EQ(girl->contentSize(), (Size{120, 220}));
  // The fault in "broken.json" stays unreported until a node asks for that skeleton, so the list
  // is still empty after preparing.
  EXPECT_TRUE(engine_->missingAssets().empty());
  EXPECT_EQ(add("girl")->data(), girl->data());  // one copy for every node

  EXPECT_FALSE(add("broken")->loaded());
  EXPECT_TRUE(reportedMissing("broken.json"));
  EXPECT_TRUE(add("lonely")->loaded());
  EXPECT_TRUE(reportedMissing("lonely.atlas"));
}

TEST_F(SkeletonTest, ListenersHearPassesAndEnds) {
  SkeletonNode* s = add();
  std::vector<std::string> heard;
  s->setCompleteListener([&](int track, const std::string& name, int passes) {
    heard.push_back("complete " + std::to_string(track) + " " + name + " " + std::to_string(passes));
  });
  s->setEndListener([&](int track, const std::string& name) {
    heard.push_back("end " + std::to_string(track) + " " + name);
  });
  s->setAnimation(1, "Hii", false);
  s->addAnimation(1, "Idle", true);
  // "Hii" completes and ends at 1 s, then "Idle" completes passes at 3 s and 5 s. Replacing or
  // clearing a track fires the end listener without a completion, which is why "Random" is heard
  // only as ended.
  seconds(5);
  s->setAnimation(1, "Random", false);
  s->clearTracks();
  EXPECT_EQ(heard, (std::vector<std::string>{"complete 1 Hii 1", "end 1 Hii", "complete 1 Idle 1",
                                             "complete 1 Idle 2", "end 1 Idle", "end 1 Random"}));
}

TEST_F(SkeletonTest, ZeroLengthAnimationsEndInTheirFirstStep) {
  SkeletonNode* s = add();
  s->setAnimation(1, "Flash", false);
  s->addAnimation(1, "Hii", false);
  // One step has to both finish "Flash" and move on to "Hii"; the queue does not wait for another
  // frame.
  frames(1);
  EXPECT_EQ(s->currentAnimation(1), "Hii");
  s->setAnimation(2, "Flash", true);  // a zero-length loop: no endless passes
  s->addAnimation(2, "Hii", false);
  frames(1);
  EXPECT_EQ(s->currentAnimation(2), "Hii");
}
