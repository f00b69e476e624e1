// Timer rules: delays, intervals, repeats, replacing keys, self-unscheduling.
#include "EngineFixture.h"

using namespace engine;

// A delay of zero still waits for a frame: the callback does not run inside scheduleOnce.
TEST_F(EngineTest, ScheduleOnceWithZeroDelayFiresInTheNextFrame) {
  Node* n = addNode();
  int fired = 0;
  n->scheduleOnce("k", [&](float) { ++fired; }, 0);
  EXPECT_EQ(fired, 0);
  frames(1);
  EXPECT_EQ(fired, 1);
  frames(5);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(n->isScheduled("k"));
}

TEST_F(EngineTest, RepeatingTimerFirstAfterDelayThenEveryIntervalThenStops) {
  Node* n = addNode();
  std::vector<int> at;
  // The arguments are interval 1, repeat 2 and delay 0.5. At 60 frames a second the first call
  // comes at frame 30 and two repeats follow at 90 and 150. Five seconds leave room for a wrong
  // fourth call at 210.
  n->schedule("k", [&](float) { at.push_back(int(director().frameCount())); }, 1.0f, 2, 0.5f);
  seconds(5);
  EXPECT_EQ(at, (std::vector<int>{30, 90, 150}));
}

TEST_F(EngineTest, TimerWithoutDelayWaitsOneInterval) {
  Node* n = addNode();
  std::vector<int> at;
  // With no delay given, the first call comes after a full interval, at frame 60 and not in the
  // next frame.
  n->schedule("clock", [&](float) { at.push_back(int(director().frameCount())); }, 1.0f);
  seconds(3);
  EXPECT_EQ(at, (std::vector<int>{60, 120, 180}));
}

TEST_F(EngineTest, SchedulingAnExistingKeyReplacesItAndMovesItLast) {
  Node* a = addNode();
  Node* b = addNode();
  int oldCalls = 0;
  a->scheduleOnce("k", [&](float) { ++oldCalls; }, 0.5f);
  b->scheduleOnce("other", [&](float) { log_.push_back("b"); }, 0.5f);
  // All are due at frame 30, so the log shows the order within one frame: the replaced "k" lost
  // its first place and runs behind "other".
  a->scheduleOnce("k", [&](float) { log_.push_back("a"); }, 0.5f);
  frames(30);
  EXPECT_EQ(oldCalls, 0);
  EXPECT_EQ(log_, (std::vector<std::string>{"b", "a"}));
}

TEST_F(EngineTest, TimerMayUnscheduleOrRescheduleItselfFromItsOwnCall) {
  Node* n = addNode();
  int calls = 0;
  // Two seconds would allow about 20 calls; removal during the third must prevent the fourth.
  n->schedule("self", [&](float) { if (++calls == 3) n->unschedule("self"); }, 0.1f);
  seconds(2);
  EXPECT_EQ(calls, 3);

  int again = 0;
  // The first call puts a new timer under the key that is just finishing, and cleaning up the old
  // one must not remove it. The inner callback does not reschedule, so the total is 2.
  n->scheduleOnce("again", [&](float) {
    if (++again < 3) n->scheduleOnce("again", [&](float) { ++again; }, 0.1f);
  }, 0.1f);
  seconds(1);
  EXPECT_EQ(again, 2);
}

TEST_F(EngineTest, UnschedulingSomethingNotScheduledDoesNothing) {
  Node* n = addNode();
  n->unschedule("nothing");
  EXPECT_FALSE(n->isScheduled("nothing"));
}

TEST_F(EngineTest, PerFrameUpdateRunsEveryFrameInItsPlace) {
  struct Counter : Node {
    int* count;
    explicit Counter(int* c) : count(c) {}
    void update(float) override { ++*count; }
  };
  int count = 0;
  auto* c = make<Counter>(&count);
  scene_->addChild(c);
  c->scheduleUpdate();
  c->scheduleUpdate();  // once only
  frames(10);
  EXPECT_EQ(count, 10);
  c->unscheduleUpdate();
  frames(3);
  EXPECT_EQ(count, 10);
}

TEST_F(EngineTest, ActionsAndTimersAreHeldUntilTheNodeEntersTheScene) {
  Node* loose = Node::create();
  // The node has no parent yet, so this reference keeps it alive.
  Ref<Node> keep(loose);
  int fired = 0;
  loose->scheduleOnce("k", [&](float) { ++fired; }, 0.5f);
  loose->runAction(moveBy(0.5f, {30, 0}));
  seconds(1);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(loose->position().x, 0);
  scene_->addChild(loose);
  // The second spent outside moved nothing; both finish within half a second of entering.
  seconds(0.5f);
  EXPECT_EQ(fired, 1);
  EXPECT_NEAR(loose->position().x, 30, 1e-3);
}

TEST_F(EngineTest, RemovingANodeStopsItsSubtreesActionsAndTimers) {
  Node* parent = addNode();
  Node* child = addNode(parent);
  int calls = 0;
  child->schedule("k", [&](float) { ++calls; }, 0);
  child->runAction(repeatForever(sequence(delayTime(0.1f), callFunc([&] { ++calls; }))));
  frames(1);
  // Taken after one frame, so the timer and the endless action have had a chance to run.
  const int before = calls;
  // Only the parent is removed, yet the child's callbacks must stop. Neither node is used
  // afterwards, since removal may destroy them.
  parent->removeFromParent();
  seconds(1);
  EXPECT_EQ(calls, before);
}
