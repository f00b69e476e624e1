/*
 * Measures a sound with libebur128 and scales it in place by a single gain. normalise picks one of
 * the two loudness measures, reads the sample peak as well, and lets the smaller of the two
 * resulting gains win. Each measurement builds its own meter, so nothing carries over between
 * sounds.
 */
#include "soundgen/Loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace qb::soundgen {
namespace {

struct StateDeleter {
  void operator()(ebur128_state* s) const { ebur128_destroy(&s); }
};
using Meter = std::unique_ptr<ebur128_state, StateDeleter>;

Meter meter(const Audio& audio, int mode) {
  Meter m(ebur128_init(static_cast<unsigned>(audio.channels), kRate, mode));
  if (!m) throw std::runtime_error("ebur128_init failed");
  // A mono file sounds from both speakers: measure it as it is heard.
  if (audio.channels == 1) ebur128_set_channel(m.get(), 0, EBUR128_DUAL_MONO);
  return m;
}

void feed(ebur128_state* m, const float* samples, std::size_t frames) {
  if (frames > 0 && ebur128_add_frames_float(m, samples, frames) != EBUR128_SUCCESS) throw std::runtime_error("ebur128_add_frames_float failed");
}

}  // namespace

double integratedLoudness(const Audio& audio) {
  Meter m = meter(audio, EBUR128_MODE_I);
  feed(m.get(), audio.samples.data(), audio.frames());
  // Minus infinity stands for no measurable loudness, which normalise turns into an exception.
  double lufs = -HUGE_VAL;
  ebur128_loudness_global(m.get(), &lufs);
  return lufs;
}

double maxMomentaryLoudness(const Audio& audio) {
  Meter m = meter(audio, EBUR128_MODE_M);
  const std::size_t step = kRate / 100;  // look every 10 ms
  const std::vector<float> quiet(step * static_cast<std::size_t>(audio.channels), 0.0f);
  double loudest = -HUGE_VAL;
  const auto look = [&] {
    double lufs = -HUGE_VAL;
    if (ebur128_loudness_momentary(m.get(), &lufs) == EBUR128_SUCCESS) loudest = std::max(loudest, lufs);
  };
  // 40 steps of 10 ms fill the 400 ms window, so even the first look at a very short sound covers
  // a whole window.
  for (int i = 0; i < 40; ++i) feed(m.get(), quiet.data(), step);  // the window starts full of silence
  for (std::size_t at = 0; at < audio.frames(); at += step) {
    feed(m.get(), audio.samples.data() + at * static_cast<std::size_t>(audio.channels), std::min(step, audio.frames() - at));
    look();
  }
  // Another 400 ms of silence moves the window past the end of the sound, so its last samples are
  // weighed in every position.
  for (int i = 0; i < 40; ++i) {
    feed(m.get(), quiet.data(), step);
    look();
  }
  return loudest;
}

double samplePeak(const Audio& audio) {
  double peak = 0;
  for (const float s : audio.samples) peak = std::max(peak, static_cast<double>(std::abs(s)));
  return peak;
}

double normalise(Audio& audio, const LoudnessTarget& target) {
  const double measured = target.integrated ? integratedLoudness(audio) : maxMomentaryLoudness(audio);
  const double peak = samplePeak(audio);
  // Checked before any sample changes; it also keeps a zero peak out of the division below.
  if (!std::isfinite(measured) || peak <= 0) throw std::runtime_error("the sound is silent");
  // For a target of -16 LUFS and a reading of -22, loudness asks for about 2.0; with a peak of 0.8
  // and a ceiling of 0.9 the limit is 1.125, so the sound stays quieter than its target.
  const double gain = std::min(std::pow(10.0, (target.lufs - measured) / 20), target.peakCeiling / peak);
  for (float& s : audio.samples) s = static_cast<float>(s * gain);
  return gain;
}

}  // namespace qb::soundgen
