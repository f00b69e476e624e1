// Frame-exact timing rules the game's walks, cook timers and clocks rely on.
#include "EngineFixture.h"

using namespace engine;

// At 60 frames a second, 60 units in one second is one unit a frame. An action that stepped inside
// runAction would be a frame ahead of this.
TEST_F(EngineTest, ActionTakesFirstStepInNextFrameNeverInsideRun) {
  Node* n = addNode();
  n->runAction(moveBy(1.0f, {60, 0}));
  EXPECT_EQ(n->position().x, 0);  // run did not step it
  frames(1);
  EXPECT_NEAR(n->position().x, 1.0f, 1e-4);
}

// One second is 60 frames, so the callback must see frame count 60. Stopping at 59 first catches a
// delay that ends a frame early.
TEST_F(EngineTest, DelayOfOneSecondFiresInFrameSixtyNotBefore) {
  Node* n = addNode();
  int firedAt = -1;
  n->runAction(sequence(delayTime(1.0f), callFunc([&] { firedAt = int(director().frameCount()); })));
  frames(59);
  EXPECT_EQ(firedAt, -1);
  frames(1);
  EXPECT_EQ(firedAt, 60);
}

// Parts without duration do not cost a frame each: all four run in the first step, in their order,
// and none of them inside runAction.
TEST_F(EngineTest, ZeroLengthSequenceRunsEverythingInItsFirstStep) {
  Node* n = addNode();
  n->runAction(sequence(callFunc([&] { log_.push_back("a"); }), place({5, 6}), hide(),
                        callFunc([&] { log_.push_back("b"); })));
  EXPECT_TRUE(log_.empty());
  frames(1);
  EXPECT_EQ(log_, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(n->position(), (Vec2{5, 6}));
  EXPECT_FALSE(n->isVisible());
}

// Both timers sit on one node and the action on another, set up as timer, action, timer, all due
// in frame 30. Stepping node by node, or all timers before all actions, would not give the
// expected order. The walker node is also created first, which shows that node creation order does
// not decide either.
TEST_F(EngineTest, SameInstantRuleFollowsSetupOrderAcrossKinds) {
  // A walk's own end step is set up before the arrival timer: both fall due
  // in the same frame and must run in setup order.
  Node* walker = addNode();
  Node* other = addNode();
  other->scheduleOnce("arrival", [&](float) { log_.push_back("timer-first"); }, 0.5f);
  walker->runAction(sequence(delayTime(0.5f), callFunc([&] { log_.push_back("walk-end"); })));
  other->scheduleOnce("late", [&](float) { log_.push_back("timer-last"); }, 0.5f);
  frames(30);
  EXPECT_EQ(log_, (std::vector<std::string>{"timer-first", "walk-end", "timer-last"}));
}

// The outer timer fires in frame 1 and starts an action and a zero-delay timer from inside its
// callback. Neither may join the step in progress, so both count only in frame 2. Without that
// rule, a callback that restarts itself with no delay could keep one frame running without end.
TEST_F(EngineTest, SomethingRunDuringAStepStartsInTheNextFrame) {
  Node* n = addNode();
  int inner = 0;
  n->scheduleOnce("outer", [&](float) {
    n->runAction(callFunc([&] { ++inner; }));
    n->scheduleOnce("inner", [&](float) { ++inner; }, 0);
  }, 0);
  frames(1);
  EXPECT_EQ(inner, 0);
  frames(1);
  EXPECT_EQ(inner, 2);
}

// The parts take 30, 15 and 15 frames. Time has to carry over from one part to the next, since a
// frame lost at a hand-over would push the callback past frame 60.
TEST_F(EngineTest, SequenceOfIntervalsEndsAtTheSumOfDurations) {
  Node* n = addNode();
  int at = -1;
  n->runAction(sequence(moveBy(0.5f, {10, 0}), delayTime(0.25f), moveBy(0.25f, {0, 10}),
                        callFunc([&] { at = int(director().frameCount()); })));
  frames(59);
  EXPECT_EQ(at, -1);
  frames(1);
  EXPECT_EQ(at, 60);
  EXPECT_NEAR(n->position().x, 10, 1e-3);
  EXPECT_NEAR(n->position().y, 10, 1e-3);
}

// The move is over after 30 frames, yet the spawn still counts as one running action until the
// fade ends in frame 60.
TEST_F(EngineTest, SpawnLastsAsLongAsItsLongestPart) {
  Node* n = addNode();
  n->runAction(spawn(moveTo(0.5f, {50, 0}), fadeTo(1.0f, 0)));
  frames(30);
  EXPECT_NEAR(n->position().x, 50, 1e-3);
  EXPECT_EQ(n->runningActionCount(), 1);
  frames(30);
  EXPECT_EQ(n->opacity(), 0);
  EXPECT_EQ(n->runningActionCount(), 0);
}

// expectCalls is the number of inner calls after framesToRun frames, not the final number, which
// is times.
struct RepeatCase {
  unsigned times; float inner; int expectCalls; int framesToRun;
  friend void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.times << "x" << c.inner; }
};
class RepeatCount : public EngineTest, public ::testing::WithParamInterface<RepeatCase> {};
TEST_P(RepeatCount, CallsTheInnerActionExactlyNTimes) {
  const auto c = GetParam();
  Node* n = addNode();
  int calls = 0;
  n->runAction(repeat(sequence(delayTime(c.inner), callFunc([&] { ++calls; })), c.times));
  frames(c.framesToRun);
  EXPECT_EQ(calls, c.expectCalls);
  // Another 120 frames are enough for each row to finish; the longest, 3 x 0.5 s, needs 90 in all.
  // Reaching times and staying there shows that the repeat also stops.
  frames(120);
  EXPECT_EQ(calls, int(c.times));
}
// With 3 x 0.5 s the calls fall in frames 30, 60 and 90, so two have happened by frame 60. Four
// zero-length rounds all fit in one frame, 59 frames are one short of a second, and zero times
// never calls the inner action.
INSTANTIATE_TEST_SUITE_P(Table, RepeatCount,
                         ::testing::Values(RepeatCase{3, 0.5f, 2, 60}, RepeatCase{4, 0.0f, 4, 1},
                                           RepeatCase{1, 1.0f, 0, 59}, RepeatCase{0, 1.0f, 0, 1}),
                         [](const auto& info) {
                           // GoogleTest needs unique names made of letters, digits and
                           // underscores. The float is left out for its decimal point, so each row
                           // needs its own pair of times and frames.
                           return "times" + std::to_string(info.param.times) + "_frames" +
                                  std::to_string(info.param.framesToRun);
                         });

// The tenth beat is due on the very last frame of the ten seconds, so a loop that lost even one
// frame along the way would show only nine.
TEST_F(EngineTest, RepeatForeverKeepsItsBeatAndCountsAsOneAction) {
  Node* n = addNode();
  int beats = 0;
  n->runAction(repeatForever(sequence(delayTime(1.0f), callFunc([&] { ++beats; }))));
  seconds(10);
  EXPECT_EQ(beats, 10);
  EXPECT_EQ(n->runningActionCount(), 1);
}

// A "by" action adds its share each frame instead of setting start plus progress. Halfway x is 50,
// the outside change makes it 57, and the remaining 50 gives 107. The move has no y part, so the
// 40 set meanwhile stays.
TEST_F(EngineTest, ByActionsKeepChangesMadeMeanwhile) {
  Node* n = addNode();
  n->runAction(moveBy(1.0f, {100, 0}));
  frames(30);
  n->setPositionY(40);  // someone else moves it
  n->setPositionX(n->position().x + 7);
  frames(30);
  EXPECT_NEAR(n->position().x, 107, 1e-3);
  EXPECT_EQ(n->position().y, 40);
}

// The callback is due in frame 30 and the stop comes after frame 10. Two more seconds show that it
// is dropped and not merely late.
TEST_F(EngineTest, StoppingActionsDropsPendingCallbacks) {
  Node* n = addNode();
  int calls = 0;
  n->runAction(sequence(delayTime(0.5f), callFunc([&] { ++calls; })));
  frames(10);
  n->stopAllActions();
  EXPECT_EQ(n->runningActionCount(), 0);
  seconds(2);
  EXPECT_EQ(calls, 0);
}

// Both callbacks have no length and would run in the same step, so the sequence must notice the
// stop between its parts.
TEST_F(EngineTest, CallbackStoppingItsOwnSequenceEndsItThere) {
  Node* n = addNode();
  n->runAction(sequence(callFunc([&] { log_.push_back("a"); n->stopAllActions(); }),
                        callFunc([&] { log_.push_back("b"); })));
  frames(3);
  EXPECT_EQ(log_, (std::vector<std::string>{"a"}));
}

// The probe overwrites seenInside every frame, so the value checked is the one from frame 30. It
// still counts the finished delay, which leaves the count only after the steps of that frame.
TEST_F(EngineTest, FinishedActionLeavesTheCountAtTheEndOfItsStep) {
  Node* n = addNode();
  int seenInside = -1;
  n->runAction(delayTime(0.5f));
  Node* probe = addNode();
  probe->schedule("probe", [&](float) { seenInside = n->runningActionCount(); }, 0);
  frames(30);  // the delay ends in this frame; the probe steps after it
  EXPECT_EQ(seenInside, 1);
  EXPECT_EQ(n->runningActionCount(), 0);
}

// The node is removed while its own sequence is being stepped, and it takes a child with it. The
// sequence must not touch the node again afterwards.
TEST_F(EngineTest, RemoveSelfInsideItsOwnSequenceIsSafe) {
  Node* n = addNode();
  Node* child = addNode(n);
  int after = 0;
  n->runAction(sequence(removeSelf(), callFunc([&] { ++after; })));
  frames(2);
  EXPECT_EQ(scene_->childCount(), 0u);
  EXPECT_EQ(after, 0);  // removal stopped the rest
  (void)child;
}

// Three pictures of 0.1 s, played twice, fill exactly 36 frames. Only changes of picture are
// recorded, so the list checks their order, and a fall back to a.png at the end would add a
// seventh entry.
TEST_F(EngineTest, FrameAnimationShowsEachPictureForItsTime) {
  auto* s = Sprite::create();
  scene_->addChild(s);
  s->runAction(animateFrames({"a.png", "b.png", "c.png"}, 0.1f, 2));
  std::vector<std::string> seen;
  for (int i = 0; i < 36; ++i) {
    frames(1);
    if (seen.empty() || seen.back() != s->pictureName()) seen.push_back(s->pictureName());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"a.png", "b.png", "c.png", "a.png", "b.png", "c.png"}));
}

struct EaseCase {
  // wrap puts the curve around an inner action. name is both the failure text and the test's
  // suffix, so it must be unique and hold only letters and digits or underscores.
  friend void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; } const char* name; std::function<FiniteActionPtr(FiniteActionPtr)> wrap; };
class EaseEndPoints : public EngineTest, public ::testing::WithParamInterface<EaseCase> {};
TEST_P(EaseEndPoints, StartAndEndExactlyWhereTheInnerActionDoes) {
  Node* n = addNode();
  n->setPosition(10, 20);
  n->runAction(GetParam().wrap(moveTo(0.5f, {110, 220})));
  frames(1);
  // A loose bound, 40 of the 100 units, because some curves start fast and others first move
  // backwards. The end is checked to float precision, since a curve must not leave the node beside
  // its target.
  EXPECT_LT(std::abs(n->position().x - 10), 40) << GetParam().name;
  frames(29);
  EXPECT_FLOAT_EQ(n->position().x, 110) << GetParam().name;
  EXPECT_FLOAT_EQ(n->position().y, 220) << GetParam().name;
}
INSTANTIATE_TEST_SUITE_P(
    Table, EaseEndPoints,
    ::testing::Values(EaseCase{"in", [](FiniteActionPtr a) { return easeIn(std::move(a), 2); }},
                      EaseCase{"out", [](FiniteActionPtr a) { return easeOut(std::move(a), 2); }},
                      EaseCase{"inOut", [](FiniteActionPtr a) { return easeInOut(std::move(a), 3); }},
                      EaseCase{"sineIn", [](FiniteActionPtr a) { return easeSineIn(std::move(a)); }},
                      EaseCase{"sineOut", [](FiniteActionPtr a) { return easeSineOut(std::move(a)); }},
                      EaseCase{"sineInOut", [](FiniteActionPtr a) { return easeSineInOut(std::move(a)); }},
                      EaseCase{"backIn", [](FiniteActionPtr a) { return easeBackIn(std::move(a)); }},
                      EaseCase{"backOut", [](FiniteActionPtr a) { return easeBackOut(std::move(a)); }},
                      EaseCase{"backInOut", [](FiniteActionPtr a) { return easeBackInOut(std::move(a)); }},
                      EaseCase{"bounceOut", [](FiniteActionPtr a) { return easeBounceOut(std::move(a)); }},
                      EaseCase{"circleIn", [](FiniteActionPtr a) { return easeCircleIn(std::move(a)); }},
                      EaseCase{"circleOut", [](FiniteActionPtr a) { return easeCircleOut(std::move(a)); }},
                      EaseCase{"elasticOut", [](FiniteActionPtr a) { return easeElasticOut(std::move(a)); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The curve is a plain function of progress and needs no engine. It dips below 0 early, passes 1
// late and crosses the middle at exactly 0.5.
TEST(EaseCurves, BackInOutOvershootsAtBothEnds) {
  EXPECT_LT(ease::backInOut(0.1f), 0.0f);
  EXPECT_GT(ease::backInOut(0.9f), 1.0f);
  EXPECT_FLOAT_EQ(ease::backInOut(0.5f), 0.5f);
}

// Six parts run side by side on one node for 15 frames and must not disturb each other. The two
// jumps rise 30 but land again, so y ends at 0 while x has moved by 40.
TEST_F(EngineTest, IntervalActionsReachTheirTargets) {
  Node* n = addNode();
  n->setOpacity(255);
  n->runAction(spawn(scaleTo(0.25f, 2.0f, -1.0f), rotateTo(0.25f, 90), fadeOut(0.25f), tintTo(0.25f, {10, 20, 30}),
                     jumpBy(0.25f, {40, 0}, 30, 2), rotateXBy(0.25f, 60)));
  frames(15);
  EXPECT_FLOAT_EQ(n->scaleX(), 2.0f);
  EXPECT_FLOAT_EQ(n->scaleY(), -1.0f);
  EXPECT_FLOAT_EQ(n->rotation(), 90);
  EXPECT_EQ(n->opacity(), 0);
  EXPECT_EQ(n->color(), (Color3{10, 20, 30}));
  EXPECT_NEAR(n->position().x, 40, 1e-3);
  EXPECT_NEAR(n->position().y, 0, 1e-3);
  EXPECT_NEAR(n->rotationX(), 60, 1e-3);
}

TEST_F(EngineTest, BezierEndsAtItsEndPoint) {
  Node* n = addNode();
  n->setPosition(100, 100);
  n->runAction(bezierTo(0.5f, {150, 300}, {250, 300}, {300, 100}));
  frames(15);
  // Halfway along the cubic curve, y is (100 + 3 * 300 + 3 * 300 + 100) / 8 = 250, while a
  // straight line would stay at 100.
  EXPECT_GT(n->position().y, 150);  // it arcs
  frames(15);
  EXPECT_NEAR(n->position().x, 300, 1e-3);
  EXPECT_NEAR(n->position().y, 100, 1e-3);
}

// Times are summed so that n frames of 1/60 s reach n/60 s exactly, however
// long: a walk of 2.5 s arrives in frame 150, a 30 s patience in frame 1800.
class FrameExactTiming : public EngineTest, public ::testing::WithParamInterface<float> {};
TEST_P(FrameExactTiming, DelaysActionsAndTimersEndInTheirFrame) {
  const float seconds = GetParam();
  // Rounded instead of cut, so a product just below a whole number still gives the right frame:
  // 7.5 s is frame 450.
  const int expected = int(std::lround(seconds * 60));
  Node* n = addNode();
  int delayAt = -1, moveAt = -1, timerAt = -1, lateStepAt = -1;
  n->runAction(sequence(delayTime(seconds), callFunc([&] { delayAt = int(director().frameCount()); })));
  n->runAction(sequence(moveBy(seconds, {10, 0}), callFunc([&] { moveAt = int(director().frameCount()); })));
  // The same total split in two checks that the hand-over adds no rounding. Every duration in the
  // table must therefore be at least 0.5 s.
  n->runAction(sequence(delayTime(0.5f), delayTime(seconds - 0.5f),
                        callFunc([&] { lateStepAt = int(director().frameCount()); })));
  n->scheduleOnce("t", [&](float) { timerAt = int(director().frameCount()); }, seconds);
  // Two spare frames let a late callback record its wrong frame, which tells more than the -1 of
  // one that never ran.
  frames(expected + 2);
  EXPECT_EQ(delayAt, expected);
  EXPECT_EQ(moveAt, expected);
  EXPECT_EQ(lateStepAt, expected);
  EXPECT_EQ(timerAt, expected);
}
// The suffix is in milliseconds to avoid a decimal point, which test names cannot hold: 2.5 s
// becomes ms2500.
INSTANTIATE_TEST_SUITE_P(Table, FrameExactTiming, ::testing::Values(1.0f, 2.0f, 2.5f, 4.0f, 7.5f, 30.0f, 40.0f),
                         [](const auto& info) { return "ms" + std::to_string(int(info.param * 1000)); });

// 660 seconds are 39,600 frames, and the last tick is due exactly on the last one. Error that
// built up over the run would lose that tick or move it.
TEST_F(EngineTest, RepeatingClockKeepsItsBeatOverALongLevel) {
  Node* n = addNode();
  int ticks = 0, lastTickFrame = 0;
  n->schedule("clock", [&](float) { ++ticks; lastTickFrame = int(director().frameCount()); }, 1.0f);
  frames(660 * 60);
  EXPECT_EQ(ticks, 660);
  EXPECT_EQ(lastTickFrame, 660 * 60);
}
