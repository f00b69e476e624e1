/*
 * Bends the time fraction of an action through a curve. Each factory function takes ownership of
 * an inner action and passes it with a curve to eased(), which wraps both in an Eased action of
 * the same duration. On every update the wrapper sends the curved fraction to the inner action,
 * except at the end, where it finishes the inner action directly.
 */
#include "engine/core/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace ease {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

// A rate above 1 starts slowly: t = 0.5 with rate 2 gives 0.25.
float in(float t, float rate) { return std::pow(t, rate); }
float out(float t, float rate) { return std::pow(t, 1.0f / rate); }
// The two halves meet at 0.5. With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float inOut(float t, float rate) {
  t *= 2;
  if (t < 1) return 0.5f * std::pow(t, rate);
  return 1.0f - 0.5f * std::pow(2.0f - t, rate);
}
float sineIn(float t) { return 1.0f - std::cos(t * kPi / 2); }
float sineOut(float t) { return std::sin(t * kPi / 2); }
float sineInOut(float t) { return -0.5f * (std::cos(kPi * t) - 1.0f); }
// Negative until t is about 0.63, for example about -0.088 at t = 0.5, so the inner action is
// briefly driven backwards past its start.
float backIn(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }
float backOut(float t) {
  t -= 1;
  return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
}
float backInOut(float t) {
  // Each half is scaled by 0.5, so a larger constant is needed to keep the overshoot at about 0.1,
  // as in backIn.
  const float s = kBackOvershoot * 1.525f;
  t *= 2;
  if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
  t -= 2;
  return 0.5f * (t * t * ((s + 1) * t + s) + 2);
}
// Four parabolas that join at height 1. Since 7.5625 is 2.75 squared, the first reaches 1 at t = 1
// / 2.75; the later ones dip to 0.75, 0.9375 and 0.984375, and the last ends at 1.
float bounceOut(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) { t -= 1.5f / 2.75f; return 7.5625f * t * t + 0.75f; }
  if (t < 2.5f / 2.75f) { t -= 2.25f / 2.75f; return 7.5625f * t * t + 0.9375f; }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}
// The clamp keeps a t slightly above 1 from taking the root of a negative number, which would give
// NaN.
float circleIn(float t) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t)); }
float circleOut(float t) {
  t -= 1;
  return std::sqrt(std::max(0.0f, 1.0f - t * t));
}
float elasticOut(float t, float period) {
  // At t = 1 the formula can still be off by up to 2^-10, so both ends are fixed here.
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  // A shift of a quarter period starts the sine at -1, which makes the curve start at 0. With
  // period 0.3, t = 0.15 gives about 1.35.
  const float s = period / 4;
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

}  // namespace ease

namespace {

class Eased final : public FiniteAction {
 public:
  // The base class is initialised first, so the duration is read before inner is moved away; inner
  // must not be null.
  Eased(FiniteActionPtr inner, std::function<float(float)> curve)
      : FiniteAction(inner->duration()), inner_(std::move(inner)), curve_(std::move(curve)) {}
  void start(Node* target, const bool* cancelled) override {
    FiniteAction::start(target, cancelled);
    inner_->start(target, cancelled);
  }
  void update(float t) override {
    if (t >= 1.0f) inner_->finish();  // end exactly where the inner action ends
    else inner_->update(curve_(t));
  }

 private:
  FiniteActionPtr inner_;
  std::function<float(float)> curve_;
};

FiniteActionPtr eased(FiniteActionPtr inner, std::function<float(float)> curve) {
  return std::make_unique<Eased>(std::move(inner), std::move(curve));
}

}  // namespace

// The rate is captured by value because the curve is called long after this function has returned.
FiniteActionPtr easeIn(FiniteActionPtr a, float rate) { return eased(std::move(a), [rate](float t) { return ease::in(t, rate); }); }
FiniteActionPtr easeOut(FiniteActionPtr a, float rate) { return eased(std::move(a), [rate](float t) { return ease::out(t, rate); }); }
FiniteActionPtr easeInOut(FiniteActionPtr a, float rate) { return eased(std::move(a), [rate](float t) { return ease::inOut(t, rate); }); }
FiniteActionPtr easeSineIn(FiniteActionPtr a) { return eased(std::move(a), ease::sineIn); }
FiniteActionPtr easeSineOut(FiniteActionPtr a) { return eased(std::move(a), ease::sineOut); }
FiniteActionPtr easeSineInOut(FiniteActionPtr a) { return eased(std::move(a), ease::sineInOut); }
FiniteActionPtr easeBackIn(FiniteActionPtr a) { return eased(std::move(a), ease::backIn); }
FiniteActionPtr easeBackOut(FiniteActionPtr a) { return eased(std::move(a), ease::backOut); }
FiniteActionPtr easeBackInOut(FiniteActionPtr a) { return eased(std::move(a), ease::backInOut); }
FiniteActionPtr easeBounceOut(FiniteActionPtr a) { return eased(std::move(a), ease::bounceOut); }
FiniteActionPtr easeCircleIn(FiniteActionPtr a) { return eased(std::move(a), ease::circleIn); }
FiniteActionPtr easeCircleOut(FiniteActionPtr a) { return eased(std::move(a), ease::circleOut); }
FiniteActionPtr easeElasticOut(FiniteActionPtr a, float period) {
  return eased(std::move(a), [period](float t) { return ease::elasticOut(t, period); });
}

}  // namespace engine
