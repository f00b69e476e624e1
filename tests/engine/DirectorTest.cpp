// Scene changes, fades and the three pauses.
#include "EngineFixture.h"

using namespace engine;

namespace {
// Counts the frames in which its node's timers run; an interval of 0 means once per frame. The
// callback holds this object's address, so a Marker must stay in place for as long as the node can
// tick.
struct Marker {
  int ticks = 0;
  void attach(Node& n) { n.schedule("tick", [this](float) { ++ticks; }, 0); }
};
}  // namespace

TEST_F(EngineTest, ReplaceAtOnceTakesEffectInTheNextFrame) {
  Scene* next = Scene::create();
  // This only asks for the change. The old scene stays the running one until a frame is run, so
  // code after the call still sees it.
  director().replaceScene(next);
  EXPECT_EQ(director().runningScene(), scene_);
  frames(1);
  EXPECT_EQ(director().runningScene(), next);
}

TEST_F(EngineTest, FadeStartsTheIncomingAtOnceKeepsTheOutgoingAndBlocksInput) {
  Marker oldClock, newClock;
  oldClock.attach(*scene_);
  Scene* next = Scene::create();
  newClock.attach(*next);
  int taps = 0;
  next->addTouchListener({.began = [&](const Touch&) { ++taps; return true; }});
  scene_->addTouchListener({.began = [&](const Touch&) { ++taps; return true; }});

  director().replaceScene(next, 1.0f);
  frames(1);  // the fade begins at the end of this frame
  EXPECT_TRUE(director().inTransition());
  EXPECT_EQ(director().runningScene(), next);
  frames(30);
  // Both clocks run during the fade. The old one is a tick ahead because it also counted the frame
  // at whose end the fade began.
  EXPECT_EQ(newClock.ticks, 30);         // counting since the fade's start
  EXPECT_EQ(oldClock.ticks, 31);         // still running
  // Halfway through the fade both scenes have a touch listener, and neither may hear the tap.
  tap({10, 10});
  input().keyReleased(KeyCode::Back);
  EXPECT_EQ(taps, 0);
  frames(30);
  EXPECT_FALSE(director().inTransition());
  const int oldAtEnd = oldClock.ticks;
  frames(10);
  EXPECT_EQ(oldClock.ticks, oldAtEnd);   // released
  // One tap adds exactly one to the shared counter, so the new scene hears it and the released
  // scene does not.
  tap({10, 10});
  EXPECT_EQ(taps, 1);
}

TEST_F(EngineTest, PushHoldsTheSceneBelowAndPopResumesIt) {
  Marker below;
  below.attach(*scene_);
  int belowTaps = 0;
  scene_->addTouchListener({.began = [&](const Touch&) { ++belowTaps; return true; }});
  Scene* popup = Scene::create();
  director().pushScene(popup);
  frames(1);
  // Read after the frame that carries out the push, so a tick made before the push took effect
  // does not matter.
  const int held = below.ticks;
  frames(20);
  EXPECT_EQ(below.ticks, held);
  tap({5, 5});
  EXPECT_EQ(belowTaps, 0);
  director().popScene();
  // The pop is carried out in this frame, and the scene below does not tick in it. Six frames run
  // after popScene(), but only the last five are counted.
  frames(1);
  frames(5);
  EXPECT_EQ(below.ticks, held + 5);
  tap({5, 5});
  EXPECT_EQ(belowTaps, 1);
}

TEST_F(EngineTest, ReplacingWhileScenesArePushedReleasesTheWholeStack) {
  director().pushScene(Scene::create());
  frames(1);
  EXPECT_EQ(director().sceneStackDepth(), 2u);
  // The stack holds two scenes here. Replacing swaps out both, not just the top one, so the depth
  // falls to 1.
  director().replaceScene(Scene::create());
  frames(1);
  EXPECT_EQ(director().sceneStackDepth(), 1u);
}

TEST_F(EngineTest, DirectorPauseStopsTimeButNotTouchesOrKeys) {
  Marker clock;
  Node* n = addNode();
  clock.attach(*n);
  // The move covers 60 units in 60 frames. Ten frames before the pause and fifty after it finish
  // it exactly, which shows that the 30 paused frames were neither counted nor made up.
  n->runAction(moveBy(1.0f, {60, 0}));
  int taps = 0, keys = 0;
  n->addTouchListener({.began = [&](const Touch&) { ++taps; return true; }});
  n->addKeyListener({.released = [&](KeyCode k) { keys += k == KeyCode::Back; }});
  frames(10);
  director().pause();
  const float x = n->position().x;
  frames(30);
  EXPECT_EQ(clock.ticks, 10);
  EXPECT_EQ(n->position().x, x);
  tap({1, 1});
  input().keyReleased(KeyCode::Back);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(keys, 1);
  director().resume();
  frames(50);
  EXPECT_NEAR(n->position().x, 60, 1e-3);
}

TEST_F(EngineTest, NodePauseStopsItsOwnThingsButNotItsChildren) {
  Node* parent = addNode();
  Node* child = addNode(parent);
  Marker p, c;
  p.attach(*parent);
  c.attach(*child);
  int parentTaps = 0, childTaps = 0;
  parent->addTouchListener({.began = [&](const Touch&) { ++parentTaps; return true; }});
  child->addTouchListener({.began = [&](const Touch&) { ++childTaps; return true; }});
  parent->pause();
  frames(10);
  // Both nodes can hear this tap, so the two counters show that the pause silences the parent's
  // listener and leaves the child's alone.
  tap({0, 0});
  EXPECT_EQ(p.ticks, 0);
  EXPECT_EQ(c.ticks, 10);
  EXPECT_EQ(parentTaps, 0);
  EXPECT_EQ(childTaps, 1);
  parent->resume();
  // Only one tick arrives after resuming; the ten frames missed during the pause are not replayed.
  frames(1);
  EXPECT_EQ(p.ticks, 1);
}

TEST_F(EngineTest, StoppedFrameLoopDoesNothingAtAll) {
  Marker clock;
  clock.attach(*scene_);
  Scene* next = Scene::create();
  director().replaceScene(next);
  // Stopping goes further than pausing: the frame counter stands still too, and the scene change
  // already asked for is kept back. It is carried out in the first frame after the restart.
  director().stopAnimation();
  frames(30);
  EXPECT_EQ(clock.ticks, 0);
  EXPECT_EQ(director().runningScene(), scene_);
  EXPECT_EQ(director().frameCount(), 0u);
  director().startAnimation();
  frames(1);
  EXPECT_EQ(director().runningScene(), next);
}

TEST_F(EngineTest, PausesAreKeptApart) {
  // Director pause and node pause: resuming one leaves the other in force.
  Marker clock;
  Node* n = addNode();
  clock.attach(*n);
  n->pause();
  director().pause();
  director().resume();
  frames(5);
  EXPECT_EQ(clock.ticks, 0);
  // Now the other way round: the node is free to run, and the director's pause alone has to hold
  // it.
  n->resume();
  director().pause();
  frames(5);
  EXPECT_EQ(clock.ticks, 0);
  director().resume();
  frames(5);
  EXPECT_EQ(clock.ticks, 5);
}

TEST_F(EngineTest, PostedFunctionsRunAfterTimersInTheSameFrame) {
  std::vector<std::function<void()>> posted;
  engine_->setPostedFunctionRunner([&] {
    // The batch is moved out before it runs, so a function that posts another adds to the emptied
    // list and not to the one being looped over. The new one waits for the next call.
    auto batch = std::move(posted);
    posted.clear();
    for (auto& f : batch) f();
  });
  Node* n = addNode();
  n->scheduleOnce("t", [&](float) { log_.push_back("timer"); }, 0);
  // Posted before any frame has run, yet it must come second: the order is set by the phases of
  // the frame, not by who asked first.
  posted.push_back([&] { log_.push_back("posted"); });
  frames(1);
  EXPECT_EQ(log_, (std::vector<std::string>{"timer", "posted"}));
}

TEST_F(EngineTest, NodeRemovedInsideItsOwnCallbackLivesUntilTheFrameEnds) {
  // Reports the moment of its destruction through a pointer, so the flag it points to must outlive
  // the node.
  struct Probe : Node {
    bool* destroyed;
    explicit Probe(bool* d) : destroyed(d) {}
    ~Probe() override { *destroyed = true; }
  };
  bool destroyed = false;
  auto* p = make<Probe>(&destroyed);
  scene_->addChild(p);
  bool aliveAfterRemove = false;
  p->scheduleOnce("k", [&, p](float) {
    p->removeFromParent();
    // The node has already left its parent here, and the callback being run belongs to it. It has
    // to survive until the callback returns and be gone once the frame is over.
    aliveAfterRemove = !destroyed && p->name().empty();  // still safe to touch
  }, 0);
  frames(1);
  EXPECT_TRUE(aliveAfterRemove);
  EXPECT_TRUE(destroyed);
}

TEST(DesignResolution, FramePixelsStretchOntoTheDesignArea) {
  Engine e({.frameSize = {2048, 1536}});
  auto& d = e.director();
  EXPECT_EQ(d.visibleSize(), (Size{1024, 768}));
  // Frame pixels count down from the top left and design units count up from the bottom left, so y
  // is flipped.
  EXPECT_EQ(d.frameToDesign({0, 0}), (Vec2{0, 768}));
  EXPECT_EQ(d.frameToDesign({2048, 1536}), (Vec2{1024, 0}));
  d.setFrameSize({1280, 720});
  // Each axis has its own scale: x is 640 * 1024 / 1280 = 512, and y is 768 - 360 * 768 / 720 =
  // 384.
  EXPECT_EQ(d.frameToDesign({640, 360}), (Vec2{512, 384}));
  EXPECT_EQ(d.designToFrame({512, 384}), (Vec2{640, 360}));
}

TEST_F(EngineTest, AReplacedOrPoppedSceneLeavesNothingPendingBehind) {
  struct Probe : Node {
    bool* destroyed;
    explicit Probe(bool* d) : destroyed(d) {}
    ~Probe() override { *destroyed = true; }
  };
  bool replacedGone = false, fadedGone = false, poppedGone = false;
  // Gives a scene a node with a timer and an action that never finish by themselves. If either
  // survived its scene or kept the node alive, the flag would stay false or the scheduler would
  // not be empty at the end.
  auto arm = [](Scene* s, bool* flag) {
    auto* p = make<Probe>(flag);
    s->addChild(p);
    p->schedule("forever", [](float) {}, 1.0f);
    p->runAction(repeatForever(delayTime(1.0f)));
  };
  arm(scene_, &replacedGone);
  director().replaceScene(Scene::create());
  frames(2);
  EXPECT_TRUE(replacedGone);

  arm(director().runningScene(), &fadedGone);
  director().replaceScene(Scene::create(), 0.5f);
  seconds(1);
  EXPECT_TRUE(fadedGone);

  Scene* top = Scene::create();
  arm(top, &poppedGone);
  director().pushScene(top);
  frames(1);
  director().popScene();
  frames(2);
  EXPECT_TRUE(poppedGone);
  EXPECT_EQ(engine_->scheduler().size(), 0u);
}

TEST_F(EngineTest, InputSwitchedOffBeforeAFadeComesBackWhenTheFadeEnds) {
  director().setInputEnabled(false);
  frames(10);
  EXPECT_FALSE(director().inputEnabled());  // no fade yet: it stays off

  Scene* next = Scene::create();
  int taps = 0, keys = 0;
  next->addTouchListener({.began = [&](const Touch&) { ++taps; return true; }});
  next->addKeyListener({.released = [&](KeyCode) { ++keys; }});
  director().replaceScene(next, 0.5f);
  // One frame starts the 0.5 s fade and 29 of its 30 frames follow, so input is tested just before
  // the end.
  frames(1 + 29);
  tap({10, 10});
  input().keyReleased(KeyCode::Back);
  EXPECT_EQ(taps + keys, 0);
  frames(1);
  EXPECT_FALSE(director().inTransition());
  // The end of a fade turns input on whatever its state was before, so code that wants it to stay
  // off has to switch it off again.
  EXPECT_TRUE(director().inputEnabled());
  tap({10, 10});
  input().keyReleased(KeyCode::Back);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(keys, 1);
}

TEST_F(EngineTest, AChangeAskedForDuringAFadeWaitsForTheFadesEnd) {
  for (const float secondFade : {0.0f, 0.5f}) {
    SCOPED_TRACE(secondFade);
    // The second pass starts from the scene the first one left running, so the outgoing scene is
    // read afresh each time.
    Scene* first = director().runningScene();
    Scene* fadingIn = Scene::create();
    director().replaceScene(fadingIn, 1.0f);
    frames(1);  // the 1 s fade starts here
    frames(10);
    Scene* third = Scene::create();
    director().replaceScene(third, secondFade);
    frames(49);  // 59 of the fade's 60 frames have run
    EXPECT_EQ(director().runningScene(), fadingIn);
    EXPECT_EQ(director().outgoingScene(), first);
    frames(1);  // the fade ends, and the waiting change applies in the same frame
    EXPECT_EQ(director().runningScene(), third);
    if (secondFade > 0) {
      // The waiting change has a fade of its own. It starts in the frame that ended the first one,
      // with the scene that had just faded in now on its way out; 30 frames are its 0.5 s.
      EXPECT_EQ(director().outgoingScene(), fadingIn);
      frames(30);
    }
    EXPECT_FALSE(director().inTransition());
  }
}
