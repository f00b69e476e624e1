#pragma once
// Signal building blocks of the effect recipes: noise, oscillators,
// resonant filters, envelopes. Everything is deterministic: the same recipe
// gives the same samples on every build.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "soundgen/Audio.h"

namespace qb::soundgen {

constexpr double kTau = 6.283185307179586;

inline double timeAt(std::size_t i) { return static_cast<double>(i) / kRate; }

// Uniform noise in -1..1 (a 32-bit LCG).
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  double next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / 8388608.0 - 1.0;
  }
  double between(double lo, double hi) { return lo + (hi - lo) * (next() * 0.5 + 0.5); }

 private:
  std::uint32_t state_;
};

// A phase in cycles (0..1) that follows a changing frequency.
class Phase {
 public:
  double advance(double hertz) {
    value_ += hertz / kRate;
    value_ -= static_cast<double>(static_cast<long long>(value_));
    return value_;
  }
  double value() const { return value_; }

 private:
  double value_ = 0;
};

// Two-pole filter (the usual biquad forms). Retuning keeps the state, so a
// filter can sweep without clicks.
class Biquad {
 public:
  enum class Shape { LowPass, HighPass, BandPass };
  Biquad(Shape shape, double hertz, double q) : shape_(shape) { tune(hertz, q); }
  void tune(double hertz, double q);
  double process(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  Shape shape_;
  double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Linear attack, hold, linear release over `length` seconds.
double attackRelease(double t, double length, double attack, double release);
inline double decay(double t, double seconds) { return t < 0 ? 0 : std::exp(-t / seconds); }

// One partial of a struck or plucked tone: frequency ratio, amplitude and
// decay time (seconds).
struct Partial {
  double ratio, amplitude, decay;
};

// Adds a struck tone starting at `at` seconds, damped to silence at `length`.
void addStrike(Mono& out, double at, double hertz, std::initializer_list<Partial> partials, double length = 10.0);

// Adds `in` into `out` from `at` seconds, scaled; what would run past the end is dropped.
void mixInto(Mono& out, const Mono& in, double at, double gain = 1.0);

// A linear fade to silence over the last `seconds`, so a sound cut while
// it still rings does not end in a click.
void fadeOut(Mono& signal, double seconds);

// For a loop: folds what rings past `frames` back onto the start, then cuts.
void foldTail(Mono& signal, std::size_t frames);

// Additive tone: sum of sin(k * phase) * amplitude[k - 1].
double harmonics(double phase, std::span<const double> amplitudes);

}  // namespace qb::soundgen
