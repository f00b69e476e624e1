// The customers' voices: a glottal buzz through three moving formants
// (the resonances that make a vowel), sung in short syllables. Each kind is
// a table of syllables: when, how the pitch moves, which vowels it passes.
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "soundgen/Dsp.h"
#include "soundgen/Recipes.h"

namespace qb::soundgen {
namespace {

struct Vowel {
  double f1, f2, f3;  // formant frequencies, Hz (an adult's)
};
constexpr Vowel kA{800, 1250, 2600}, kE{520, 1850, 2550}, kI{330, 2250, 3000}, kO{520, 880, 2450},
    kU{340, 820, 2300}, kSchwa{560, 1480, 2500}, kM{260, 1000, 2400};

struct Syllable {
  double start, length;           // share of the sound's length
  double pitchFrom, pitchPeak, pitchTo;  // times the voice's pitch: at the start, halfway, at the end
  Vowel from, to;
  double breath = 0;              // share of the syllable opened by an "h"
  bool nasal = false;             // lips closed: "mm"
};

double lerp(double a, double b, double x) { return a + (b - a) * x; }

double contour(const Syllable& s, double x) {
  return x < 0.5 ? lerp(s.pitchFrom, s.pitchPeak, x * 2) : lerp(s.pitchPeak, s.pitchTo, x * 2 - 1);
}

// `roughness` 0..1 adds the growl of an annoyed voice: jitter, a flutter
// and a subharmonic.
Mono speak(const Cue& c, std::span<const Syllable> syllables, double roughness) {
  Mono out(framesFor(c.seconds), 0.0f);
  Noise noise(c.seed);
  Phase glottis, flutter;
  const double formantScale = c.pitch > 250 ? 1.17 : 1.0;  // a smaller speaker, shorter vocal tract
  Biquad f1(Biquad::Shape::BandPass, 500, 5), f2(Biquad::Shape::BandPass, 1500, 12), f3(Biquad::Shape::BandPass, 2500, 16);
  double jitter = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeAt(i) / c.seconds;
    const auto s = std::find_if(syllables.begin(), syllables.end(), [t](const Syllable& y) { return t >= y.start && t < y.start + y.length; });
    double source = 0;
    if (s != syllables.end()) {
      const double x = (t - s->start) / s->length;
      const double seconds = s->length * c.seconds;
      jitter = 0.97 * jitter + 0.03 * noise.next();
      const double vibrato = 1 + 0.012 * std::sin(kTau * 5.5 * timeAt(i)) + roughness * 0.06 * jitter;
      const double f0 = c.pitch * contour(*s, x) * vibrato;
      const double phase = glottis.advance(f0);
      double buzz = 0;
      for (int k = 1; k * f0 < 5000 && k <= 40; ++k) buzz += std::sin(kTau * k * phase) / std::pow(k, 1.1);
      buzz += roughness * 0.5 * std::sin(kTau * phase / 2);
      buzz *= 1 - roughness * 0.35 * (0.5 + 0.5 * std::sin(kTau * flutter.advance(33)));
      const double voiced = s->breath > 0 ? std::clamp((x - s->breath) / 0.15, 0.0, 1.0) : 1.0;
      const double breath = s->breath > 0 ? (1 - voiced) * 1.8 + 0.04 : 0.03;
      const double envelope = attackRelease(x * seconds, seconds, 0.018, 0.05);
      source = envelope * (voiced * buzz * 0.25 + breath * noise.next());
      if (i % 32 == 0) {
        const Vowel v{lerp(s->from.f1, s->to.f1, x), lerp(s->from.f2, s->to.f2, x), lerp(s->from.f3, s->to.f3, x)};
        f1.tune(v.f1 * formantScale, v.f1 / 90);
        f2.tune(v.f2 * formantScale, v.f2 / 110);
        f3.tune(v.f3 * formantScale, v.f3 / 160);
      }
      if (s->nasal) source *= 0.8;
    }
    const bool nasal = s != syllables.end() && s->nasal;
    out[i] = static_cast<float>(f1.process(source) * (nasal ? 1.6 : 1.0) + f2.process(source) * (nasal ? 0.08 : 0.6) +
                                f3.process(source) * (nasal ? 0.05 : 0.3));
  }
  return out;
}

}  // namespace

Mono cheer(const Cue& c) {  // "yay!"
  const Syllable s[] = {{0.0, 0.36, 1.0, 1.3, 1.45, kI, kA}, {0.36, 0.54, 1.45, 1.42, 1.2, kA, kE}};
  return speak(c, s, 0);
}

Mono ooh(const Cue& c) {  // "oooh!", pleased
  const Syllable s[] = {{0.02, 0.86, 1.0, 1.38, 0.94, kU, kO}};
  return speak(c, s, 0);
}

Mono hum(const Cue& c) {  // "mm-hm!", approving
  const Syllable s[] = {{0.0, 0.3, 1.0, 1.02, 0.95, kM, kM, 0, true}, {0.4, 0.5, 1.12, 1.36, 1.3, kM, kM, 0.12, true}};
  return speak(c, s, 0);
}

Mono giggle(const Cue& c) {  // "hee-hee-hee"
  const Syllable s[] = {{0.00, 0.22, 1.35, 1.42, 1.3, kE, kI, 0.3},
                        {0.30, 0.22, 1.25, 1.32, 1.2, kE, kI, 0.3},
                        {0.60, 0.26, 1.15, 1.22, 1.05, kE, kI, 0.3}};
  return speak(c, s, 0);
}

Mono grumble(const Cue& c) {  // "hmph!", annoyed
  const Syllable s[] = {{0.0, 0.66, 1.0, 0.92, 0.72, kSchwa, kU, 0.08}, {0.7, 0.26, 0.7, 0.68, 0.62, kM, kM, 0.6, true}};
  return speak(c, s, 0.8);
}

}  // namespace qb::soundgen
