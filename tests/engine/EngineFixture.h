/*
 * Gives engine tests a fixture that owns an engine, runs one scene in it and advances time only
 * when the test asks. The PrintTo overloads sit in the engine namespace so that gtest finds them
 * by argument type and prints readable values on failure. Nodes go under the running scene unless
 * a parent is given.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Ease.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Size& s, std::ostream* os) { *os << s.width << " x " << s.height; }
inline void PrintTo(const Color3& c, std::ostream* os) { *os << "rgb(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << ")"; }
}  // namespace engine

// A fresh engine with one running scene, stepped at a fixed 1/60 s.
class EngineTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  EngineTest() : engine_(std::make_unique<engine::Engine>()) {
    scene_ = engine::Scene::create();
    director().runWithScene(scene_);
  }
  // Resets here, while log_ still exists; members alone would be destroyed in reverse order, log_
  // before engine_.
  ~EngineTest() override { engine_.reset(); }

  engine::Director& director() { return engine_->director(); }
  engine::InputDispatcher& input() { return engine_->input(); }
  void frames(int n) { for (int i = 0; i < n; ++i) director().step(kDt); }
  // Rounds to the nearest frame: 0.1 s gives 6.
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }

  engine::Node* addNode(engine::Node* parent = nullptr, int depth = 0) {
    engine::Node* n = engine::Node::create();
    (parent ? parent : scene_)->addChild(n, depth);
    return n;
  }
  void tap(engine::Vec2 p, int id = 1) {
    input().touchBegan(id, p);
    input().touchEnded(id, p);
  }

  std::unique_ptr<engine::Engine> engine_;
  engine::Scene* scene_ = nullptr;
  std::vector<std::string> log_;
};
