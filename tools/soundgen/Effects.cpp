// The synthesised effects. Levels inside a recipe only set the balance of
// its parts: every sound is normalised afterwards.
#include <algorithm>
#include <array>
#include <cmath>

#include "soundgen/Dsp.h"
#include "soundgen/Recipes.h"

namespace qb::soundgen {
namespace {

Mono silence(const Cue& c) { return Mono(framesFor(c.seconds), 0.0f); }

// A short burst of filtered noise: the transient of a click or a tick.
void addNoiseClick(Mono& out, double at, double hertz, double seconds, double gain, Noise& noise) {
  Biquad band(Biquad::Shape::BandPass, hertz, 1.2);
  const auto from = framesFor(at);
  for (std::size_t i = 0; i < framesFor(seconds * 6) && from + i < out.size(); ++i)
    out[from + i] += static_cast<float>(gain * band.process(noise.next()) * decay(timeAt(i), seconds));
}

// A sine whose pitch glides exponentially from f0 to f1 over `glide` seconds.
void addGlide(Mono& out, double at, double f0, double f1, double glide, double ring, double gain) {
  Phase phase;
  const auto from = framesFor(at);
  for (std::size_t i = 0; from + i < out.size(); ++i) {
    const double t = timeAt(i);
    const double f = f0 * std::pow(f1 / f0, std::min(1.0, t / glide));
    const double env = std::min(1.0, t / 0.001) * decay(t, ring);
    if (env < 1e-5 && t > glide) break;
    out[from + i] += static_cast<float>(gain * env * std::sin(kTau * phase.advance(f)));
  }
}

// Noise through a band-pass that sweeps from f0 to f1, with a tonal trace.
Mono whoosh(const Cue& c, double f0, double f1) {
  Mono out = silence(c);
  Noise noise(c.seed);
  Biquad band(Biquad::Shape::BandPass, f0, 2.5);
  Phase phase;
  const double length = c.seconds;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeAt(i), x = t / length;
    const double f = f0 * std::pow(f1 / f0, x);
    if (i % 32 == 0) band.tune(f * 2, 2.5);
    const double window = std::pow(std::sin(3.141592653589793 * x), 2.0);
    const double tone = std::sin(kTau * phase.advance(f));
    out[i] = static_cast<float>(window * (band.process(noise.next()) * 2.2 + 0.35 * tone));
  }
  return out;
}

// One click of a spinning wheel: a short woody strike and a noise tick.
void addPegClick(Mono& out, double at, double hertz, double gain, Noise& noise) {
  addStrike(out, at, hertz, {{1.0, 1.0, 0.007}, {2.32, 0.45, 0.004}, {4.1, 0.25, 0.002}}, 0.05);
  addNoiseClick(out, at, hertz * 3.5, 0.0015, 0.6 * gain, noise);
}

}  // namespace

Mono tap(const Cue& c) {
  Mono out = silence(c);
  Noise noise(c.seed);
  addGlide(out, 0, c.pitch * 1.6, c.pitch, 0.006, 0.014, 1.0);
  addGlide(out, 0, c.pitch * 3.2, c.pitch * 2, 0.004, 0.006, 0.25);
  addNoiseClick(out, 0, 4000, 0.002, 0.5, noise);
  return out;
}

Mono click(const Cue& c) {
  // Two quick knocks, the second a little higher: "tik-tok".
  Mono out = silence(c);
  Noise noise(c.seed);
  for (const auto& [at, ratio] : {std::pair{0.0, 1.0}, std::pair{0.032, 1.25}}) {
    addGlide(out, at, c.pitch * ratio * 1.4, c.pitch * ratio, 0.005, 0.011, at == 0 ? 0.8 : 1.0);
    addNoiseClick(out, at, 2600, 0.0018, 0.45, noise);
  }
  return out;
}

Mono sweepUp(const Cue& c) { return whoosh(c, c.pitch, c.pitch * 4); }
Mono sweepDown(const Cue& c) { return whoosh(c, c.pitch, c.pitch / 4); }

Mono blip(const Cue& c) {
  // Two soft triangle notes a fifth apart: the sound switch.
  Mono out = silence(c);
  const std::array<double, 5> triangle{1.0, 0.0, 1.0 / 9, 0.0, 1.0 / 25};
  const double half = c.seconds * 0.42;
  struct Note {
    double at, length, ratio;
  };
  for (const Note& n : {Note{0.0, half, 1.0}, Note{half, c.seconds - half, 1.5}}) {
    Phase phase;
    for (std::size_t i = framesFor(n.at); i < out.size(); ++i) {
      const double env = attackRelease(timeAt(i) - n.at, n.length, 0.003, 0.012);
      out[i] += static_cast<float>(env * harmonics(phase.advance(c.pitch * n.ratio), triangle));
    }
  }
  return out;
}

Mono readyBell(const Cue& c) {
  // "Ding-ding!" a fifth up: a small bell struck twice, the way a kitchen
  // timer calls that something is done.
  Mono out = silence(c);
  const auto bell = [&](double at, double hertz) {
    addStrike(out, at, hertz, {{1.0, 1.0, 0.22}, {2.0, 0.4, 0.1}, {3.0, 0.18, 0.05}, {4.16, 0.12, 0.03}, {5.43, 0.06, 0.02}});
  };
  bell(0, c.pitch);
  bell(c.seconds * 0.34, c.pitch * 1.5);
  return out;
}

Mono coin(const Cue& c) {
  // A bright two-note "ka-ching": a short note, then a fourth up ringing.
  Mono out = silence(c);
  const double first = std::min(0.06, c.seconds * 0.25);
  const auto note = [&](double at, double hertz, double length, double ring) {
    addStrike(out, at, hertz, {{1.0, 1.0, ring}, {3.0, 0.33, ring * 0.6}, {5.0, 0.2, ring * 0.4}, {2.76, 0.18, ring * 0.3}}, length);
  };
  note(0, c.pitch, first, 0.05);
  note(first, c.pitch * 4.0 / 3.0, c.seconds - first, (c.seconds - first) / 3);
  return out;
}

Mono star(const Cue& c) {
  // A glockenspiel strike with a quick run of glints above it.
  Mono out = silence(c);
  const double ring = c.seconds / 2.5;
  addStrike(out, 0, c.pitch, {{1.0, 1.0, ring}, {2.76, 0.45, ring / 2}, {5.40, 0.25, ring / 4}, {8.93, 0.12, ring / 6}});
  const double glints[] = {2.0, 2.52, 3.0, 4.0};
  for (int k = 0; k < 4; ++k)
    addStrike(out, 0.025 * (k + 1), c.pitch * glints[k], {{1.0, 0.22 - 0.03 * k, ring / 3}, {2.76, 0.06, ring / 8}});
  return out;
}

Mono confetti(const Cue& c) {
  // The popper's thump and crack, then paper rustling down.
  Mono out = silence(c);
  Noise noise(c.seed);
  addGlide(out, 0, 150, 55, 0.08, 0.05, 1.0);
  addNoiseClick(out, 0, 1800, 0.025, 1.2, noise);
  for (int k = 0; k < 90; ++k) {
    const double u = noise.between(0, 1);
    const double at = 0.04 + (c.seconds - 0.1) * std::pow(u, 1.6);
    const double gain = 0.5 * (1 - at / c.seconds) * noise.between(0.4, 1.0);
    addNoiseClick(out, at, noise.between(3000, 9000), noise.between(0.0008, 0.003), gain, noise);
  }
  return out;
}

Mono bubblePop(const Cue& c) {
  Mono out = silence(c);
  Noise noise(c.seed);
  addGlide(out, 0, c.pitch, c.pitch * 2.6, 0.04, 0.035, 1.0);
  addNoiseClick(out, 0, 3000, 0.001, 0.3, noise);
  return out;
}

Mono carSiren(const Cue& c) {
  // The car arrives: a two-tone siren over a running engine.
  Mono out = silence(c);
  const std::array<double, 5> horn{1.0, 0.5, 0.3, 0.2, 0.12};
  Phase siren, engine, wobble;
  Biquad tone(Biquad::Shape::LowPass, 3200, 0.8), rumble(Biquad::Shape::LowPass, 260, 0.9);
  constexpr double period = 0.84, glide = 0.03;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeAt(i), inPeriod = std::fmod(t, period);
    const double x = inPeriod < period / 2 ? std::min(1.0, inPeriod / glide) : 1 - std::min(1.0, (inPeriod - period / 2) / glide);
    const double f = c.pitch * (1 + 0.335 * x);
    const double swell = attackRelease(t, c.seconds, 0.25, 0.4);
    const double saw = 2 * engine.advance(46 + 4 * std::sin(kTau * wobble.advance(7))) - 1;
    out[i] = static_cast<float>(swell * (0.75 * tone.process(harmonics(siren.advance(f), horn)) + 0.5 * rumble.process(saw)));
  }
  return out;
}

Mono spinTicker(const Cue& c) {
  // Twelve clicks a second, tick and tock, over a tonal whirr whose
  // frequencies fit whole cycles into the length: the file loops seamlessly.
  const std::size_t frames = framesFor(c.seconds);
  Mono out(frames + framesFor(0.1), 0.0f);
  Noise noise(c.seed);
  const int clicks = std::max(2, static_cast<int>(std::lround(c.seconds * 12)) / 2 * 2);
  for (int k = 0; k < clicks; ++k) addPegClick(out, k * c.seconds / clicks, c.pitch * (k % 2 ? 0.75 : 1.0), 1.0, noise);
  const double whirr = std::round(110 * c.seconds) / c.seconds;
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = timeAt(i);
    out[i] += static_cast<float>(0.05 * (std::sin(kTau * whirr * t) + 0.5 * std::sin(kTau * 2 * whirr * t)));
  }
  // Silence past the end is folded onto the start; the noise of the clicks
  // must not run past where the fold puts it.
  foldTail(out, frames);
  return out;
}

Mono wheelRatchet(const Cue& c) {
  // The prize wheel: fast clicks while it is flung round, then slower and
  // slower until it settles with a last clunk.
  Mono out = silence(c);
  Noise noise(c.seed);
  struct Pace {
    double at, clicksPerSecond;
  };
  const std::array<Pace, 6> pace{{{0, 14}, {0.36, 34}, {0.38, 10}, {0.73, 6}, {0.95, 1.8}, {1.0, 1.0}}};
  const auto rate = [&](double t) {
    const double x = t / c.seconds;
    for (std::size_t k = 1; k < pace.size(); ++k) {
      if (x <= pace[k].at) {
        const double w = (x - pace[k - 1].at) / (pace[k].at - pace[k - 1].at);
        return pace[k - 1].clicksPerSecond + w * (pace[k].clicksPerSecond - pace[k - 1].clicksPerSecond);
      }
    }
    return pace.back().clicksPerSecond;
  };
  double t = 0;
  int k = 0;
  for (; t < c.seconds - 0.25; t += 1 / rate(t), ++k) addPegClick(out, t, c.pitch * (k % 2 ? 0.8 : 1.0), 1.0, noise);
  addStrike(out, t, c.pitch / 3, {{1.0, 1.2, 0.05}, {2.4, 0.5, 0.03}});  // it stops
  addNoiseClick(out, t, 1200, 0.004, 0.8, noise);
  return out;
}

}  // namespace qb::soundgen
