/*
 * Changes nodes over time through actions driven by a fraction t. FiniteAction::step turns summed
 * frame time into t and calls update, while finish delivers t = 1 once per start. Compounds own
 * their parts and drive them through start, update and finish, not step, so a part's own clock
 * stays unused inside them. One cancelled flag is handed down the whole tree, and compounds check
 * it after finishing a part, as that part may have stopped the run. The classes are local to this
 * source, so callers get them from the factory functions at the end.
 */
#include "engine/core/Action.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"

namespace engine {

// Both pointers are kept but not owned, so the target and the flag must outlive the run. A null
// flag reads as not cancelled.
void Action::start(Node* target, const bool* cancelled) {
  target_ = target;
  cancelled_ = cancelled;
}

// Clearing done_ lets the same object run again, which Repeat and RepeatForever rely on between
// cycles.
void FiniteAction::start(Node* target, const bool* cancelled) {
  Action::start(target, cancelled);
  elapsed_ = 0;
  done_ = false;
}

void FiniteAction::step(float dt) {
  if (done_) return;
  elapsed_ += dt;
  // A duration within the tolerance ends here whatever dt is, which also keeps the division below
  // away from zero.
  if (duration_ <= kTimeEpsilon || elapsed_ + kTimeEpsilon >= duration_) {
    finish();
  } else {
    update(static_cast<float>(elapsed_ / duration_));
  }
}

void FiniteAction::finish() {
  if (done_) return;
  // Set before update, whose side effects may lead back here; the nested call then returns at
  // once.
  done_ = true;
  update(1.0f);
}

namespace {

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Adds the change between the last fraction and this one.
class StepwiseAction : public FiniteAction {
 public:
  using FiniteAction::FiniteAction;
  void start(Node* target, const bool* cancelled) override {
    FiniteAction::start(target, cancelled);
    lastT_ = 0;
    // Called once the target is bound and lastT_ is zero, so overrides can read the node's state
    // at the start.
    begin();
  }
  void update(float t) override {
    // The slices add up to the whole change: steps at 0.25, 0.6 and 1 apply 0.25, 0.35 and 0.4 of
    // it. If t runs backwards, the slice is negative and takes some back.
    apply(t, lastT_);
    lastT_ = t;
  }

 protected:
  virtual void begin() {}
  virtual void apply(float t, float lastT) = 0;

 private:
  float lastT_ = 0;
};

class MoveBy final : public StepwiseAction {
 public:
  MoveBy(float d, Vec2 delta, bool absolute) : StepwiseAction(d), delta_(delta), to_(delta), absolute_(absolute) {}
  // An absolute goal becomes a delta from where the node stands at the start; to_ keeps the goal
  // so that a restart computes it afresh. From x = 30 to 100 the delta is 70, and if other code
  // shifts the node by 5 meanwhile it ends at 105.
  void begin() override { if (absolute_) delta_ = to_ - target_->position(); }
  void apply(float t, float lastT) override { target_->setPosition(target_->position() + delta_ * (t - lastT)); }

 private:
  Vec2 delta_, to_;
  bool absolute_;
};

class ScaleAction final : public FiniteAction {
 public:
  ScaleAction(float d, float sx, float sy, bool relative) : FiniteAction(d), sx_(sx), sy_(sy), relative_(relative) {}
  void start(Node* target, const bool* cancelled) override {
    FiniteAction::start(target, cancelled);
    fromX_ = target_->scaleX();
    fromY_ = target_->scaleY();
    // Relative scaling multiplies: from 2 with a factor of 1.5 the goal is 3, and update then adds
    // the difference of 1 in slices.
    toX_ = relative_ ? fromX_ * sx_ : sx_;
    toY_ = relative_ ? fromY_ * sy_ : sy_;
    lastX_ = fromX_;
    lastY_ = fromY_;
  }
  void update(float t) override {
    const float x = lerp(fromX_, toX_, t), y = lerp(fromY_, toY_, t);
    if (relative_) {  // by: keep what others set meanwhile
      target_->setScale(target_->scaleX() + (x - lastX_), target_->scaleY() + (y - lastY_));
    } else {
      // The absolute form overwrites the scale each step, so it lands on its goal whatever others
      // set on the way.
      target_->setScale(x, y);
    }
    lastX_ = x;
    lastY_ = y;
  }

 private:
  float sx_, sy_;
  bool relative_;
  float fromX_ = 1, fromY_ = 1, toX_ = 1, toY_ = 1, lastX_ = 1, lastY_ = 1;
};

class RotateAction final : public StepwiseAction {
 public:
  RotateAction(float d, float degrees, bool absolute, bool aboutX)
      : StepwiseAction(d), amount_(degrees), to_(degrees), absolute_(absolute), aboutX_(aboutX) {}
  void begin() override {
    // A plain difference in degrees, without wrapping to the shorter way: from 350 to 10 turns
    // back by 340.
    if (absolute_) amount_ = to_ - (aboutX_ ? target_->rotationX() : target_->rotation());
  }
  void apply(float t, float lastT) override {
    const float change = amount_ * (t - lastT);
    if (aboutX_) target_->setRotationX(target_->rotationX() + change);
    else target_->setRotation(target_->rotation() + change);
  }

 private:
  float amount_, to_;
  bool absolute_, aboutX_;
};

class FadeAction final : public FiniteAction {
 public:
  FadeAction(float d, int to) : FiniteAction(d), to_(to) {}
  void start(Node* target, const bool* cancelled) override {
    FiniteAction::start(target, cancelled);
    // Fades begin at the opacity the node has, so fading in from 200 covers only the remaining 55.
    from_ = target_->opacity();
  }
  void update(float t) override {
    // The clamp keeps the cast in byte range when t leaves [0, 1]: from 200 to 255, t = 1.2 gives
    // 266, held at 255.
    const float v = std::clamp(lerp(float(from_), float(to_), t), 0.0f, 255.0f);
    target_->setOpacity(static_cast<std::uint8_t>(std::lround(v)));
  }

 private:
  int to_;
  int from_ = 255;
};

class TintAction final : public FiniteAction {
 public:
  TintAction(float d, int r, int g, int b, bool relative) : FiniteAction(d), r_(r), g_(g), b_(b), relative_(relative) {}
  void start(Node* target, const bool* cancelled) override {
    FiniteAction::start(target, cancelled);
    from_ = target_->color();
  }
  void update(float t) override {
    // Each step is computed from the color read at the start. A relative goal may lie outside the
    // byte range, with only the result clamped: 200 plus 100 heads for 300, is 250 halfway and
    // stays at 255 from t = 0.55 on.
    auto channel = [&](std::uint8_t from, int value) {
      const float to = relative_ ? float(from) + float(value) : float(value);
      return static_cast<std::uint8_t>(std::lround(std::clamp(lerp(float(from), to, t), 0.0f, 255.0f)));
    };
    target_->setColor({channel(from_.r, r_), channel(from_.g, g_), channel(from_.b, b_)});
  }

 private:
  int r_, g_, b_;
  bool relative_;
  Color3 from_{};
};

// Moves along a path given as an offset from the start; the offset between
// steps is added, so outside changes of position stick.
class PathAction : public StepwiseAction {
 public:
  using StepwiseAction::StepwiseAction;

 protected:
  // Between starts the result may depend on t alone, as apply asks for the previous fraction again
  // to get the difference.
  virtual Vec2 offsetAt(float t) const = 0;
  void apply(float t, float lastT) override {
    target_->setPosition(target_->position() + (offsetAt(t) - offsetAt(lastT)));
  }
};

class JumpAction final : public PathAction {
 public:
  // A jump count below 1 is taken as 1.
  JumpAction(float d, Vec2 delta, float height, int jumps, bool absolute)
      : PathAction(d), delta_(delta), to_(delta), height_(height), jumps_(std::max(1, jumps)), absolute_(absolute) {}
  void begin() override { if (absolute_) delta_ = to_ - target_->position(); }
  Vec2 offsetAt(float t) const override {
    // Past the end the path holds at its goal instead of beginning another hop.
    if (t >= 1.0f) return delta_;
    // Each jump is a parabola over its own share of the path. With height 50 and 2 jumps, t = 0.25
    // gives frac 0.5 and the peak of 50, while t = 0.5 gives frac 0, back on the straight line.
    const float frac = std::fmod(t * float(jumps_), 1.0f);
    const float y = height_ * 4.0f * frac * (1.0f - frac);
    return {delta_.x * t, delta_.y * t + y};
  }

 private:
  Vec2 delta_, to_;
  float height_;
  int jumps_;
  bool absolute_;
};

class BezierAction final : public PathAction {
 public:
  BezierAction(float d, Vec2 c1, Vec2 c2, Vec2 end, bool absolute)
      : PathAction(d), c1_(c1), c2_(c2), end_(end), absolute_(absolute) {}
  void begin() override {
    // The given points stay untouched and the relative ones are rebuilt at each start, so a
    // repeated absolute curve sets out from the node's new position.
    if (absolute_) {
      const Vec2 from = target_->position();
      rc1_ = c1_ - from; rc2_ = c2_ - from; rend_ = end_ - from;
    } else {
      rc1_ = c1_; rc2_ = c2_; rend_ = end_;
    }
  }
  Vec2 offsetAt(float t) const override {
    // A cubic Bezier curve whose first point is the start, at offset zero, so its term drops out.
    // At t = 0.5 the three weights are 0.375, 0.375 and 0.125.
    const float u = 1 - t;
    return rc1_ * (3 * u * u * t) + rc2_ * (3 * u * t * t) + rend_ * (t * t * t);
  }

 private:
  Vec2 c1_, c2_, end_, rc1_, rc2_, rend_;
  bool absolute_;
};

class ProgressAction final : public FiniteAction {
 public:
  ProgressAction(float d, float from, float to, bool fromCurrent) : FiniteAction(d), from_(from), to_(to), fromCurrent_(fromCurrent) {}
  void start(Node* target, const bool* cancelled) override {
    FiniteAction::start(target, cancelled);
    // On a target that is not Progressable the action changes nothing but still takes its time.
    bar_ = dynamic_cast<Progressable*>(target);
    if (bar_ && fromCurrent_) from_ = bar_->percentage();
  }
  void update(float t) override { if (bar_) bar_->setPercentage(lerp(from_, to_, t)); }

 private:
  float from_, to_;
  bool fromCurrent_;
  Progressable* bar_ = nullptr;
};

class AnimateFrames final : public FiniteAction {
 public:
  AnimateFrames(std::vector<std::string> pictures, float perFrame, unsigned loops, bool restore)
      : FiniteAction(perFrame * float(pictures.size()) * float(std::max(1u, loops))),
        pictures_(std::move(pictures)), loops_(std::max(1u, loops)), restore_(restore) {}
  void start(Node* target, const bool* cancelled) override {
    FiniteAction::start(target, cancelled);
    holder_ = dynamic_cast<PictureHolder*>(target);
    if (holder_) original_ = holder_->pictureName();
    // Matches no index, so the first frame is set even when it is picture 0.
    shown_ = -1;
  }
  void update(float t) override {
    if (!holder_ || pictures_.empty()) return;
    if (t >= 1.0f && restore_) {
      holder_->setPicture(original_);
      return;
    }
    const long total = long(pictures_.size()) * long(loops_);
    // Spreads t over the frames of all loops; the clamp keeps t = 1 on the last one. With 3
    // pictures and 2 loops there are 6 frames: t = 0.7 gives frame 4, which is index 1.
    const long frame = std::clamp(long(std::floor(t * float(total))), 0L, total - 1);
    const int index = int(frame % long(pictures_.size()));
    if (index != shown_) {
      shown_ = index;
      holder_->setPicture(pictures_[std::size_t(index)]);
    }
  }

 private:
  std::vector<std::string> pictures_;
  unsigned loops_;
  bool restore_;
  PictureHolder* holder_ = nullptr;
  std::string original_;
  int shown_ = -1;
};

class Delay final : public FiniteAction {
 public:
  using FiniteAction::FiniteAction;
  // The time kept by the base class is the whole effect; in a sequence it holds back the next
  // part.
  void update(float) override {}
};

class Instant final : public FiniteAction {
 public:
  explicit Instant(std::function<void(Node&)> fn) : FiniteAction(0), fn_(std::move(fn)) {}
  // Fractions short of the end are ignored. finish supplies t = 1 with done_ already set, so the
  // function runs once per start.
  void update(float t) override { if (t >= 1.0f && fn_) fn_(*target_); }

 private:
  std::function<void(Node&)> fn_;
};

class Sequence final : public FiniteAction {
 public:
  // ends_ holds running totals: parts of 0.5, 0 and 1 s give 0.5, 0.5 and 1.5. The base starts
  // with duration 0 because the sum is known only after the loop.
  explicit Sequence(std::vector<FiniteActionPtr> parts) : FiniteAction(0), parts_(std::move(parts)) {
    float end = 0;
    for (auto& p : parts_) {
      end += p->duration();
      ends_.push_back(end);
    }
    duration_ = end;
  }
  void start(Node* target, const bool* cancelled) override {
    FiniteAction::start(target, cancelled);
    current_ = 0;
    currentStarted_ = false;
  }
  void update(float t) override {
    const float now = t * duration_;
    while (current_ < parts_.size()) {
      FiniteAction& part = *parts_[current_];
      // Parts start when reached, not together with the sequence, so an absolute move measures
      // from the position that earlier parts left.
      if (!currentStarted_) {
        part.start(target_, cancelled_);
        currentStarted_ = true;
      }
      // One long step may finish several parts. With ends 0.5, 0.5 and 1.5, now = 0.6 finishes the
      // first two and updates the third at 0.1. Testing t as well finishes the remaining parts at
      // the end, whatever the rounding of now.
      if (t >= 1.0f || now + timeTolerance(ends_[current_]) >= ends_[current_]) {
        part.finish();
        // A callback in the part may have stopped the run, and later parts must then not start.
        if (cancelled()) return;
        ++current_;
        currentStarted_ = false;
        continue;
      }
      // A zero-length part ends where the one before it did, so the test above has already
      // finished it and the division is by a positive duration.
      const float begin = ends_[current_] - part.duration();
      part.update((now - begin) / part.duration());
      return;
    }
  }

 private:
  std::vector<FiniteActionPtr> parts_;
  std::vector<float> ends_;
  std::size_t current_ = 0;
  bool currentStarted_ = false;
};

class Spawn final : public FiniteAction {
 public:
  explicit Spawn(std::vector<FiniteActionPtr> parts) : FiniteAction(0), parts_(std::move(parts)) {
    // The longest part sets the duration. Beside a 2 s part, one of 1 s finishes at t = 0.5.
    for (auto& p : parts_) duration_ = std::max(duration_, p->duration());
  }
  void start(Node* target, const bool* cancelled) override {
    FiniteAction::start(target, cancelled);
    for (auto& p : parts_) {
      p->start(target, cancelled);
      // The parameter hides the member function of the same name, hence this->.
      if (this->cancelled()) return;
    }
  }
  void update(float t) override {
    const float now = t * duration_;
    for (auto& p : parts_) {
      // A finished part keeps its end state, even if t later falls back below its end.
      if (p->isDone()) continue;
      if (t >= 1.0f || now + timeTolerance(p->duration()) >= p->duration()) p->finish();
      else p->update(now / p->duration());
      if (cancelled()) return;
    }
  }

 private:
  std::vector<FiniteActionPtr> parts_;
};

class Repeat final : public FiniteAction {
 public:
  // Bases are initialized before members, so the duration is read before inner is moved away.
  Repeat(FiniteActionPtr inner, unsigned times)
      : FiniteAction(inner->duration() * float(times)), inner_(std::move(inner)), times_(times) {}
  void start(Node* target, const bool* cancelled) override {
    FiniteAction::start(target, cancelled);
    cycle_ = 0;
    // With zero times the inner action is neither started nor updated.
    if (times_ > 0) inner_->start(target, cancelled);
  }
  void update(float t) override {
    const float length = inner_->duration();
    const float now = t * duration_;
    // Finishes each cycle whose end is reached: with length 0.5 and 4 times, now = 1.2 ends two
    // cycles and updates the third at 0.4. An instant inner action runs all its cycles in one
    // update.
    while (cycle_ < times_ && (t >= 1.0f || length <= kTimeEpsilon ||
                               now + timeTolerance(float(cycle_ + 1) * length) >= float(cycle_ + 1) * length)) {
      inner_->finish();
      if (cancelled()) return;
      if (++cycle_ < times_) inner_->start(target_, cancelled_);
    }
    if (cycle_ < times_) inner_->update((now - float(cycle_) * length) / length);
  }

 private:
  FiniteActionPtr inner_;
  unsigned times_;
  unsigned cycle_ = 0;
};

// Derives from Action, having no duration, so the type system keeps it out of sequences and
// spawns.
class RepeatForever final : public Action {
 public:
  explicit RepeatForever(FiniteActionPtr inner) : inner_(std::move(inner)) {}
  void start(Node* target, const bool* cancelled) override {
    Action::start(target, cancelled);
    elapsed_ = 0;
    inner_->start(target, cancelled);
  }
  void step(float dt) override {
    const float length = inner_->duration();
    // Handled apart because the loop below would not end with a length of zero.
    if (length <= kTimeEpsilon) {  // an instant loop runs once a frame
      inner_->finish();
      if (!cancelled()) inner_->start(target_, cancelled_);
      return;
    }
    elapsed_ += dt;
    while (elapsed_ + kTimeEpsilon >= length) {
      inner_->finish();
      if (cancelled()) return;
      // Overshoot carries into the next cycle, so the loop does not drift: length 0.5 at 0.6 goes
      // on from 0.1. The max matters when the tolerance ends a cycle slightly early and the rest
      // is negative.
      elapsed_ = std::max(0.0, elapsed_ - length);
      inner_->start(target_, cancelled_);
    }
    inner_->update(static_cast<float>(elapsed_ / length));
  }
  bool isDone() const override { return false; }

 private:
  FiniteActionPtr inner_;
  double elapsed_ = 0;
};

}  // namespace

// Mind the flag after the values: for move, rotate, jump and bezier true means an absolute goal,
// for scale and tint it means a relative change.
FiniteActionPtr moveTo(float d, Vec2 to) { return std::make_unique<MoveBy>(d, to, true); }
FiniteActionPtr moveBy(float d, Vec2 delta) { return std::make_unique<MoveBy>(d, delta, false); }
FiniteActionPtr scaleTo(float d, float s) { return std::make_unique<ScaleAction>(d, s, s, false); }
FiniteActionPtr scaleTo(float d, float sx, float sy) { return std::make_unique<ScaleAction>(d, sx, sy, false); }
FiniteActionPtr scaleBy(float d, float s) { return std::make_unique<ScaleAction>(d, s, s, true); }
FiniteActionPtr scaleBy(float d, float sx, float sy) { return std::make_unique<ScaleAction>(d, sx, sy, true); }
FiniteActionPtr rotateTo(float d, float deg) { return std::make_unique<RotateAction>(d, deg, true, false); }
FiniteActionPtr rotateBy(float d, float deg) { return std::make_unique<RotateAction>(d, deg, false, false); }
FiniteActionPtr rotateXTo(float d, float deg) { return std::make_unique<RotateAction>(d, deg, true, true); }
FiniteActionPtr rotateXBy(float d, float deg) { return std::make_unique<RotateAction>(d, deg, false, true); }
FiniteActionPtr fadeIn(float d) { return std::make_unique<FadeAction>(d, 255); }
FiniteActionPtr fadeOut(float d) { return std::make_unique<FadeAction>(d, 0); }
FiniteActionPtr fadeTo(float d, std::uint8_t o) { return std::make_unique<FadeAction>(d, o); }
FiniteActionPtr tintTo(float d, Color3 c) { return std::make_unique<TintAction>(d, c.r, c.g, c.b, false); }
FiniteActionPtr tintBy(float d, int r, int g, int b) { return std::make_unique<TintAction>(d, r, g, b, true); }
FiniteActionPtr jumpTo(float d, Vec2 to, float h, int n) { return std::make_unique<JumpAction>(d, to, h, n, true); }
FiniteActionPtr jumpBy(float d, Vec2 delta, float h, int n) { return std::make_unique<JumpAction>(d, delta, h, n, false); }
FiniteActionPtr bezierTo(float d, Vec2 c1, Vec2 c2, Vec2 e) { return std::make_unique<BezierAction>(d, c1, c2, e, true); }
FiniteActionPtr bezierBy(float d, Vec2 c1, Vec2 c2, Vec2 e) { return std::make_unique<BezierAction>(d, c1, c2, e, false); }
// The 0 is overwritten at the start with the bar's current percentage.
FiniteActionPtr progressTo(float d, float p) { return std::make_unique<ProgressAction>(d, 0, p, true); }
FiniteActionPtr progressFromTo(float d, float from, float to) { return std::make_unique<ProgressAction>(d, from, to, false); }
FiniteActionPtr animateFrames(std::vector<std::string> pictures, float perFrame, unsigned loops, bool restore) {
  return std::make_unique<AnimateFrames>(std::move(pictures), perFrame, loops, restore);
}
FiniteActionPtr delayTime(float d) { return std::make_unique<Delay>(d); }

FiniteActionPtr callFunc(std::function<void()> fn) {
  // An empty function is accepted and does nothing.
  return std::make_unique<Instant>([fn = std::move(fn)](Node&) { if (fn) fn(); });
}
FiniteActionPtr show() { return std::make_unique<Instant>([](Node& n) { n.setVisible(true); }); }
FiniteActionPtr hide() { return std::make_unique<Instant>([](Node& n) { n.setVisible(false); }); }
FiniteActionPtr place(Vec2 p) { return std::make_unique<Instant>([p](Node& n) { n.setPosition(p); }); }
FiniteActionPtr removeSelf() { return std::make_unique<Instant>([](Node& n) { n.removeFromParent(); }); }

// Ownership of the parts passes to the compound. They must not be null, as the constructors of
// Sequence, Spawn and Repeat read their durations at once.
FiniteActionPtr sequence(std::vector<FiniteActionPtr> parts) { return std::make_unique<Sequence>(std::move(parts)); }
FiniteActionPtr spawn(std::vector<FiniteActionPtr> parts) { return std::make_unique<Spawn>(std::move(parts)); }
FiniteActionPtr repeat(FiniteActionPtr inner, unsigned times) { return std::make_unique<Repeat>(std::move(inner), times); }
ActionPtr repeatForever(FiniteActionPtr inner) { return std::make_unique<RepeatForever>(std::move(inner)); }

}  // namespace engine
