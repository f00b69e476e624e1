// Touch dispatch: front-most first, swallowing, claims, keys.
#include "EngineFixture.h"

using namespace engine;

namespace {
// Makes listeners that append "name:event" to one shared log, so a test can compare the whole
// order of calls at once. The lambdas capture this, so the Recorder must outlive every touch sent
// to its listeners.
struct Recorder {
  std::vector<std::string>* log;
  TouchListener make(const std::string& name, bool claim, bool swallow) {
    TouchListener l;
    l.swallow = swallow;
    // The returned claim decides whether this listener gets the later moved and ended events.
    l.began = [this, name, claim](const Touch&) { log->push_back(name + ":began"); return claim; };
    l.moved = [this, name](const Touch&) { log->push_back(name + ":moved"); };
    l.ended = [this, name](const Touch&) { log->push_back(name + ":ended"); };
    return l;
  }
};
}  // namespace

TEST_F(EngineTest, FrontMostListenerGetsTheTouchFirst) {
  Recorder rec{&log_};
  Node* back = addNode(scene_, 0);
  Node* front = addNode(scene_, 10);
  Node* middle = addNode(scene_, 5);
  back->addTouchListener(rec.make("back", true, false));
  front->addTouchListener(rec.make("front", true, false));
  middle->addTouchListener(rec.make("middle", false, false));
  tap({1, 1});
  // Asked by depth 10, 5, 0, not in the order of adding. All three see began, but middle declined,
  // so it gets no ended.
  EXPECT_EQ(log_, (std::vector<std::string>{"front:began", "middle:began", "back:began", "front:ended",
                                            "back:ended"}));
}

TEST_F(EngineTest, SwallowingListenerHidesTheTouchFromThoseBehind) {
  Recorder rec{&log_};
  Node* back = addNode(scene_, 0);
  Node* front = addNode(scene_, 1);
  back->addTouchListener(rec.make("back", true, false));
  front->addTouchListener(rec.make("front", true, true));
  input().touchBegan(1, {3, 3});
  input().touchMoved(1, {4, 4});
  input().touchEnded(1, {4, 4});
  // Front both claims and swallows, so back misses the whole touch, not just its start.
  EXPECT_EQ(log_, (std::vector<std::string>{"front:began", "front:moved", "front:ended"}));
}

TEST_F(EngineTest, SwallowingListenerThatDeclinesLetsTheTouchGoOn) {
  Recorder rec{&log_};
  Node* back = addNode(scene_, 0);
  Node* front = addNode(scene_, 1);
  back->addTouchListener(rec.make("back", true, false));
  // Swallowing takes effect only together with a claim; this listener returns false, so back is
  // still asked.
  front->addTouchListener(rec.make("front", false, true));
  tap({3, 3});
  EXPECT_EQ(log_, (std::vector<std::string>{"front:began", "back:began", "back:ended"}));
}

TEST_F(EngineTest, ChildDrawnAboveParentIsAskedFirst) {
  Recorder rec{&log_};
  Node* parent = addNode(scene_, 0);
  Node* child = addNode(parent, 0);
  // A negative depth puts this child behind its own parent, while depth 0 puts the other child in
  // front. The touch order is therefore child, parent, under.
  Node* under = addNode(parent, -1);
  parent->addTouchListener(rec.make("parent", false, false));
  child->addTouchListener(rec.make("child", false, false));
  under->addTouchListener(rec.make("under", false, false));
  tap({0, 0});
  EXPECT_EQ(log_, (std::vector<std::string>{"child:began", "parent:began", "under:began"}));
}

TEST_F(EngineTest, TouchLocationsArriveInDesignCoordinates) {
  Vec2 seen;
  // Returns true to claim the touch, and keeps the location for the comparison below.
  scene_->addTouchListener({.began = [&](const Touch& t) { seen = t.location; return true; }});
  tap({512, 384});
  EXPECT_EQ(seen, (Vec2{512, 384}));
}

TEST_F(EngineTest, BackKeyReachesKeyListenersOfTheRunningScene) {
  std::vector<KeyCode> keys;
  addNode()->addKeyListener({.released = [&](KeyCode k) { keys.push_back(k); }});
  input().keyReleased(KeyCode::Back);
  EXPECT_EQ(keys, (std::vector<KeyCode>{KeyCode::Back}));
}
