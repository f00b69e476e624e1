#pragma once
// Timed actions run on nodes.
//
// Every action takes its first step in the frame after it was run; each step
// adds that frame's dt, and an action of duration d ends in the first step at
// which the summed dt reaches d (within kTimeEpsilon). Duration 0 ends in the
// first step. Instant actions inside a sequence all run in the one step that
// reaches them. "By" actions add their change step by step, so a value that
// other code sets meanwhile sticks. Stopping an action drops whatever it
// still had pending, callbacks included.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Node;

class Action {
 public:
  virtual ~Action() = default;
  // Binds to the target and resets; `cancelled` turns true when the run is
  // stopped, so compounds can stop midway through a step.
  virtual void start(Node* target, const bool* cancelled);
  virtual void step(float dt) = 0;
  virtual bool isDone() const = 0;

  Node* target() const { return target_; }
  void setTag(int tag) { tag_ = tag; }
  int tag() const { return tag_; }

 protected:
  bool cancelled() const { return cancelled_ && *cancelled_; }
  Node* target_ = nullptr;
  const bool* cancelled_ = nullptr;
  int tag_ = -1;
};

// An action of known duration, driven by its time fraction t in [0, 1]
// (eases may push t outside that range for a while).
class FiniteAction : public Action {
 public:
  explicit FiniteAction(float duration) : duration_(duration < 0 ? 0 : duration) {}
  float duration() const { return duration_; }
  void start(Node* target, const bool* cancelled) override;
  void step(float dt) override;
  bool isDone() const override { return done_; }
  // Sets the state for fraction t; t = 1 is the end state.
  virtual void update(float t) = 0;
  // Brings the action to its end state once.
  void finish();

 protected:
  float duration_;
  // Summed in double: 120 float steps of 1/60 s fall short of 2.0 s by more
  // than the tolerance.
  double elapsed_ = 0;
  bool done_ = false;
};

using ActionPtr = std::unique_ptr<Action>;
using FiniteActionPtr = std::unique_ptr<FiniteAction>;

// --- interval actions ---
FiniteActionPtr moveTo(float duration, Vec2 to);
FiniteActionPtr moveBy(float duration, Vec2 delta);
FiniteActionPtr scaleTo(float duration, float s);
FiniteActionPtr scaleTo(float duration, float sx, float sy);
FiniteActionPtr scaleBy(float duration, float s);
FiniteActionPtr scaleBy(float duration, float sx, float sy);
FiniteActionPtr rotateTo(float duration, float degrees);
FiniteActionPtr rotateBy(float duration, float degrees);
FiniteActionPtr rotateXTo(float duration, float degrees);
FiniteActionPtr rotateXBy(float duration, float degrees);
FiniteActionPtr fadeIn(float duration);
FiniteActionPtr fadeOut(float duration);
FiniteActionPtr fadeTo(float duration, std::uint8_t opacity);
FiniteActionPtr tintTo(float duration, Color3 color);
FiniteActionPtr tintBy(float duration, int dr, int dg, int db);
FiniteActionPtr jumpTo(float duration, Vec2 to, float height, int jumps);
FiniteActionPtr jumpBy(float duration, Vec2 delta, float height, int jumps);
FiniteActionPtr bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end);
FiniteActionPtr bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end);
// Progress bars (any node implementing Progressable).
FiniteActionPtr progressTo(float duration, float percent);
FiniteActionPtr progressFromTo(float duration, float fromPercent, float toPercent);
// Frame animation: pictures shown in turn on a sprite, `loops` times.
FiniteActionPtr animateFrames(std::vector<std::string> pictures, float secondsPerFrame, unsigned loops = 1,
                              bool restoreOriginal = false);
FiniteActionPtr delayTime(float duration);

// --- instant actions ---
FiniteActionPtr callFunc(std::function<void()> fn);
FiniteActionPtr show();
FiniteActionPtr hide();
FiniteActionPtr place(Vec2 position);
FiniteActionPtr removeSelf();

// --- compounds ---
FiniteActionPtr sequence(std::vector<FiniteActionPtr> parts);
FiniteActionPtr spawn(std::vector<FiniteActionPtr> parts);
FiniteActionPtr repeat(FiniteActionPtr inner, unsigned times);
ActionPtr repeatForever(FiniteActionPtr inner);

template <class... Parts>
FiniteActionPtr sequence(FiniteActionPtr first, Parts&&... rest) {
  std::vector<FiniteActionPtr> v;
  v.push_back(std::move(first));
  (v.push_back(std::forward<Parts>(rest)), ...);
  return sequence(std::move(v));
}
template <class... Parts>
FiniteActionPtr spawn(FiniteActionPtr first, Parts&&... rest) {
  std::vector<FiniteActionPtr> v;
  v.push_back(std::move(first));
  (v.push_back(std::forward<Parts>(rest)), ...);
  return spawn(std::move(v));
}

// Nodes whose percentage the progress actions drive.
class Progressable {
 public:
  virtual ~Progressable() = default;
  virtual float percentage() const = 0;
  virtual void setPercentage(float percent) = 0;
};

// Sprites whose picture the frame animation changes.
class PictureHolder {
 public:
  virtual ~PictureHolder() = default;
  virtual const std::string& pictureName() const = 0;
  virtual void setPicture(const std::string& file) = 0;
};

}  // namespace engine
