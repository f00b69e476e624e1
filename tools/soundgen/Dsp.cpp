/*
 * Does the per-sample arithmetic behind the sound recipes: filter coefficients, envelopes,
 * additive tones and buffer edits. The functions that layer sound add to what the buffer already
 * holds and stop at its end, so the caller fixes the length first. foldTail alone changes that
 * length, so it belongs after everything that may ring past the loop point.
 */
#include "soundgen/Dsp.h"

#include <algorithm>
#include <cmath>

namespace qb::soundgen {

// The frequency is held between 10 Hz and 19845 Hz, below half the sample rate; q must not be
// zero.
void Biquad::tune(double hertz, double q) {
  const double w = kTau * std::clamp(hertz, 10.0, kRate * 0.45) / kRate;
  const double alpha = std::sin(w) / (2 * q), c = std::cos(w);
  double b0 = 0, b1 = 0, b2 = 0;
  switch (shape_) {
    case Shape::LowPass: b0 = b2 = (1 - c) / 2; b1 = 1 - c; break;
    case Shape::HighPass: b0 = b2 = (1 + c) / 2; b1 = -(1 + c); break;
    case Shape::BandPass: b0 = alpha; b1 = 0; b2 = -alpha; break;  // 0 dB at the centre
  }
  // Dividing by a0 here spares process() a division per sample.
  const double a0 = 1 + alpha;
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = -2 * c / a0;
  a2_ = (1 - alpha) / a0;
}

// A zero attack or release never reaches its division, because the range check has returned by
// then.
double attackRelease(double t, double length, double attack, double release) {
  if (t < 0 || t > length) return 0;
  if (t < attack) return t / attack;
  if (t > length - release) return (length - t) / release;
  return 1;
}

void addStrike(Mono& out, double at, double hertz, std::initializer_list<Partial> partials, double length) {
  const auto from = framesFor(at);
  const auto count = std::min(framesFor(length), out.size() > from ? out.size() - from : 0);
  for (const Partial& p : partials) {
    const double step = kTau * hertz * p.ratio / kRate;
    if (hertz * p.ratio >= kRate * 0.45) continue;  // above what the file can hold
    for (std::size_t i = 0; i < count; ++i) {
      const double t = timeAt(i);
      const double edges = std::min({1.0, t / 0.0015, (length - t) / 0.003});  // no click at the strike or the cut
      out[from + i] += static_cast<float>(p.amplitude * edges * std::exp(-t / p.decay) * std::sin(step * i));
    }
  }
}

void mixInto(Mono& out, const Mono& in, double at, double gain) {
  const auto from = framesFor(at);
  for (std::size_t i = 0; i < in.size() && from + i < out.size(); ++i) out[from + i] += static_cast<float>(in[i] * gain);
}

void fadeOut(Mono& signal, double seconds) {
  const std::size_t frames = std::min(signal.size(), framesFor(seconds));
  for (std::size_t i = 0; i < frames; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(frames);
}

// With frames = 100, sample 100 lands on 0 and sample 250 on 50. A shorter signal is padded with
// silence.
void foldTail(Mono& signal, std::size_t frames) {
  for (std::size_t i = frames; i < signal.size(); ++i) signal[(i - frames) % frames] += signal[i];
  signal.resize(frames);
}

double harmonics(double phase, std::span<const double> amplitudes) {
  double sum = 0;
  for (std::size_t k = 0; k < amplitudes.size(); ++k) sum += amplitudes[k] * std::sin(kTau * (k + 1) * phase);
  return sum;
}

}  // namespace qb::soundgen
