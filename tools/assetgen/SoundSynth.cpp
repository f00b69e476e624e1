/*
 * Synthesises mono sounds from named recipes and encodes them as WAV data. synthesise finds the
 * recipe for a kind and hands it a silent buffer, to which the recipe adds notes, sweeps or clicks
 * on top of one another. The sums may pass 1.0, because encodeWav scales the loudest sample to 0.7
 * of full range. Frequencies are in hertz and times in seconds, which kSampleRate turns into
 * sample positions.
 */
#include "assetgen/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace qb::assetgen {
namespace {

constexpr double kTau = 6.283185307179586;

struct Noise {  // small deterministic generator: the sounds are the same on every build
  std::uint32_t state = 12345;
  double next() {
    // Unsigned overflow wraps at 2^32, which serves as the generator's modulus.
    state = state * 1664525u + 1013904223u;
    // The upper 24 bits, 0..16777215, map to -1 up to just below 1.
    return (state >> 8) / 8388608.0 - 1.0;
  }
};

// Rises from 0 over attack and falls back over release, since an abrupt start or stop is heard as
// a click. With a length of 0.5 and the default release, t = 0.485 gives 0.5.
double envelope(double t, double length, double attack = 0.005, double release = 0.03) {
  if (t < attack) return t / attack;
  if (t > length - release) return std::max(0.0, (length - t) / release);
  return 1.0;
}

// Adds a tone that starts at 'start' seconds: sine plus some harmonics,
// with an exponential decay.
void addNote(std::vector<float>& out, double start, double length, double freq, double decay, double amp = 1.0,
             double harmonics = 0.3) {
  const int from = static_cast<int>(start * kSampleRate);
  const int count = static_cast<int>(length * kSampleRate);
  // The second test cuts a note at the end of the buffer, so a recipe may place one that runs past
  // it.
  for (int i = 0; i < count && from + i < static_cast<int>(out.size()); ++i) {
    const double t = i / static_cast<double>(kSampleRate);
    const double p = kTau * freq * t;
    const double wave = std::sin(p) + harmonics * std::sin(2 * p) + harmonics * 0.5 * std::sin(3 * p);
    // decay is the time in seconds after which the exponential has fallen to 1/e, about 37
    // percent.
    out[from + i] += static_cast<float>(amp * wave * std::exp(-t / decay) * envelope(t, length));
  }
}

void addSweep(std::vector<float>& out, double f0, double f1, double noiseMix) {
  Noise noise;
  double phase = 0;
  const double length = out.size() / static_cast<double>(kSampleRate);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i / static_cast<double>(kSampleRate);
    // Glides by equal ratios rather than equal steps: from 400 to 800 it passes about 566 halfway.
    const double f = f0 * std::pow(f1 / f0, t / length);
    // The phase is summed up because the frequency changes; f times t would not follow the glide.
    phase += kTau * f / kSampleRate;
    // Half a sine wave over the whole buffer: silent at both ends, loudest in the middle.
    const double window = std::sin(3.14159265 * t / length);
    out[i] += static_cast<float>(window * ((1 - noiseMix) * std::sin(phase) + noiseMix * noise.next()));
  }
}

void addClick(std::vector<float>& out, double at, double freq) { addNote(out, at, 0.02, freq, 0.004, 1.0, 0.6); }

using Recipe = std::function<void(std::vector<float>&, double pitch, double seconds)>;

// Built on the first call and kept. Recipes that ignore seconds take their length from the buffer.
const std::map<std::string, Recipe>& recipes() {
  static const std::map<std::string, Recipe> table = {
      {"tap", [](auto& o, double f, double s) { addNote(o, 0, s, f, 0.015, 1.0, 0.5); }},
      {"click", [](auto& o, double f, double s) { addNote(o, 0, s, f, 0.02, 1.0, 0.9); }},
      {"blip", [](auto& o, double f, double s) { addNote(o, 0, s, f, 0.08, 1.0, 0.1); }},
      {"pop", [](auto& o, double f, double) { addSweep(o, f, 2 * f, 0.05); }},
      {"sweepup", [](auto& o, double f, double) { addSweep(o, f, 3 * f, 0.3); }},
      {"sweepdown", [](auto& o, double f, double) { addSweep(o, f, f / 3, 0.3); }},
      {"beep", [](auto& o, double f, double s) {
         addNote(o, 0, s * 0.35, f, 1.0, 1.0, 0.1);
         addNote(o, s * 0.5, s * 0.35, f, 1.0, 1.0, 0.1);
       }},
      {"coin", [](auto& o, double f, double s) {
         addNote(o, 0, s * 0.3, f, 0.2, 0.8, 0.2);
         // Starts at a quarter of the length while the first note lasts to 0.3 of it, so the two
         // overlap briefly.
         addNote(o, s * 0.25, s * 0.75, f * 1.335, 0.15, 1.0, 0.2);
       }},
      {"chime", [](auto& o, double f, double s) {
         addNote(o, 0, s, f, s / 3, 1.0, 0.0);
         // Partials at uneven multiples of the pitch sound like a bell; the higher ones are
         // quieter and fade sooner.
         addNote(o, 0, s, f * 2.76, s / 5, 0.4, 0.0);
         addNote(o, 0, s, f * 5.4, s / 8, 0.2, 0.0);
       }},
      {"arpeggio", [](auto& o, double f, double s) {
         const double steps[] = {1.0, 1.26, 1.5, 2.0};
         // Each note starts a fifth of the length after the one before and is held to the end: 0,
         // 0.2, 0.4 and 0.6 for one second.
         for (int k = 0; k < 4; ++k) addNote(o, k * s / 5, s - k * s / 5, f * steps[k], s / 4, 0.7);
       }},
      {"fanfare", [](auto& o, double f, double s) {
         const double steps[] = {1.0, 1.26, 1.5};
         for (int k = 0; k < 3; ++k) addNote(o, k * s * 0.12, s * 0.14, f * steps[k], 1.0, 0.8, 0.6);
         addNote(o, s * 0.36, s * 0.64, f * 2.0, s, 0.9, 0.6);
         addNote(o, s * 0.36, s * 0.64, f * 1.26, s, 0.5, 0.4);
       }},
      {"fail", [](auto& o, double f, double s) {
         const double steps[] = {1.0, 0.944, 0.891, 0.84};
         // Three notes of 0.2 and a last one of 0.4 fill the length exactly, each about a semitone
         // lower.
         for (int k = 0; k < 4; ++k) addNote(o, k * s * 0.2, k == 3 ? s * 0.4 : s * 0.2, f * steps[k], 0.5, 0.8, 0.4);
       }},
      {"confetti", [](auto& o, double, double s) {
         Noise pick;
         // Maps the draw to 0..1 and keeps starts out of the last 0.05 seconds, so a click of 0.02
         // fits. The pitch falls between 700 and 2300.
         for (int k = 0; k < 24; ++k) addClick(o, (pick.next() * 0.5 + 0.5) * (s - 0.05), 1500 + 800 * pick.next());
       }},
      {"siren", [](auto& o, double f, double) {
         double phase = 0;
         for (std::size_t i = 0; i < o.size(); ++i) {
           const double t = i / static_cast<double>(kSampleRate);
           // Changes tone every half second; the running phase carries over, so the wave does not
           // jump.
           const double freq = std::fmod(t, 1.0) < 0.5 ? f : f * 1.35;
           phase += kTau * freq / kSampleRate;
           o[i] += static_cast<float>(0.8 * std::sin(phase) + 0.2 * std::sin(3 * phase));
         }
       }},
      {"ticker", [](auto& o, double f, double s) {
         // 12 clicks a second, a whole number per loop, so it repeats seamlessly.
         const int clicks = std::max(1, static_cast<int>(s * 12));
         for (int k = 0; k < clicks; ++k) addClick(o, k * s / clicks, f);
       }},
      {"ratchet", [](auto& o, double f, double s) {
         // Gaps grow by 6 percent, putting clicks at 0, 0.04 and 0.0824 and so on, which sounds
         // like a wheel slowing down.
         for (double t = 0, gap = 0.04; t < s - 0.03; t += gap, gap *= 1.06) addClick(o, t, f);
       }},
      {"voice", [](auto& o, double f, double s) {
         // A sawtooth through two vowel resonances, with a little vibrato.
         double phase = 0, b1 = 0, b2 = 0, c1 = 0, c2 = 0;
         // A two-pole resonator: y1 and y2 are its last two outputs, so each resonance needs its
         // own pair. With r below 1 the ringing dies away.
         const auto resonate = [](double in, double& y1, double& y2, double fc) {
           const double r = 0.97, w = kTau * fc / kSampleRate;
           const double y = in + 2 * r * std::cos(w) * y1 - r * r * y2;
           y2 = y1;
           y1 = y;
           return y * (1 - r);
         };
         for (std::size_t i = 0; i < o.size(); ++i) {
           const double t = i / static_cast<double>(kSampleRate);
           // phase counts cycles here, not radians, so its fraction gives the sawtooth directly:
           // 0.25 becomes -0.5.
           phase += (f * (1 + 0.03 * std::sin(kTau * 5 * t))) / kSampleRate;
           const double saw = 2 * (phase - std::floor(phase)) - 1;
           const double vowel = resonate(saw, b1, b2, 700) + resonate(saw, c1, c2, 1150);
           o[i] += static_cast<float>(vowel * envelope(t, s, 0.03, 0.12));
         }
       }},
      {"buzz", [](auto& o, double f, double s) {
         for (std::size_t i = 0; i < o.size(); ++i) {
           const double t = i / static_cast<double>(kSampleRate);
           const double square = std::sin(kTau * f * t) > 0 ? 1.0 : -1.0;
           // The middle factor makes the loudness pulse between 0.2 and 1.0 twelve times a second.
           o[i] += static_cast<float>(square * (0.6 + 0.4 * std::sin(kTau * 12 * t)) * envelope(t, s, 0.01, 0.08));
         }
       }},
      {"music", [](auto& o, double f, double s) {
         // Sixteen beats of a pentatonic tune over a root-and-fifth bass;
         // the last beat leads back to the first, so the loop closes.
         const double scale[] = {1.0, 1.125, 1.25, 1.5, 1.667, 2.0};
         // Indices into scale, so they must stay within 0..5, one for each beat.
         const int tune[] = {0, 2, 3, 4, 3, 2, 1, 2, 0, 3, 5, 4, 3, 2, 1, 0};
         const double beat = s / 16;
         for (int k = 0; k < 16; ++k) {
           addNote(o, k * beat, beat * 0.95, f * 2 * scale[tune[k]], beat * 0.8, 0.5, 0.2);
           // A bass note on every second beat: the root for the first four beats of each eight,
           // then the fifth.
           if (k % 2 == 0) addNote(o, k * beat, beat * 1.9, (k % 8 < 4 ? f : f * 1.5) / 2, beat * 2, 0.4, 0.1);
         }
       }},
  };
  return table;
}

}  // namespace

std::vector<float> synthesise(const assets::SoundSpec& spec) {
  const auto& table = recipes();
  const auto recipe = table.find(spec.kind);
  if (recipe == table.end()) throw std::runtime_error(spec.name + ": unknown sound kind '" + spec.kind + "'");
  std::vector<float> samples(static_cast<std::size_t>(spec.seconds * kSampleRate), 0.0f);
  recipe->second(samples, spec.pitch, spec.seconds);
  return samples;
}

std::vector<std::uint8_t> encodeWav(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  // Silence has no peak to divide by and stays silent. A peak of 1.4 gives a gain of 0.5.
  const float gain = peak > 0 ? 0.7f / peak : 0.0f;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<std::uint8_t> out(44 + dataBytes);
  std::size_t at = 0;
  const auto text = [&](const char (&s)[5]) {
    for (int i = 0; i < 4; ++i) out[at++] = static_cast<std::uint8_t>(s[i]);
  };
  // Writes the lowest byte first, as WAV requires, whatever the byte order of the machine.
  const auto little = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at++] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  text("RIFF");
  // The RIFF size leaves out its own first 8 bytes: 44 + dataBytes - 8.
  little(36 + dataBytes, 4);
  text("WAVE");
  text("fmt ");
  little(16, 4);
  little(1, 2);  // PCM
  little(1, 2);  // mono
  little(kSampleRate, 4);
  little(kSampleRate * 2, 4);  // bytes per second
  little(2, 2);                // bytes per frame
  little(16, 2);               // bits per sample
  text("data");
  little(dataBytes, 4);
  for (float s : samples) {
    const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s * gain, -1.0f, 1.0f) * 32767.0f));
    // The unsigned cast keeps the bit pattern, so -1 is written as FF FF.
    little(static_cast<std::uint16_t>(v), 2);
  }
  return out;
}

}  // namespace qb::assetgen
