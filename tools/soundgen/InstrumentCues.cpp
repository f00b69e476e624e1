// Effects played on General MIDI instruments: short phrases whose key
// follows the row's pitch and whose timing follows its length.
#include <cmath>
#include <vector>

#include "soundgen/FluidRenderer.h"
#include "soundgen/Recipes.h"
#include "soundgen/Score.h"

namespace qb::soundgen {
namespace {

int keyNear(double hertz) { return static_cast<int>(std::lround(69 + 12 * std::log2(hertz / 440.0))); }

struct Hit {
  double at, length;  // share of the sound's length
  int channel, key, velocity;
};

Mono play(const Cue& c, std::vector<MidiEvent> setup, std::initializer_list<Hit> hits) {
  const auto frames = framesFor(c.seconds);
  for (const Hit& h : hits) {
    const auto on = framesFor(h.at * c.seconds);
    addNote(setup, on, on + framesFor(h.length * c.seconds), h.channel, h.key, h.velocity);
  }
  const Audio stereo = renderMidi(std::move(setup), frames, {c.soundfont, 0.45, 0.6});
  Mono out(frames);
  for (std::size_t i = 0; i < frames; ++i) out[i] = 0.5f * (stereo.samples[2 * i] + stereo.samples[2 * i + 1]);
  return out;
}

std::vector<MidiEvent> instruments(std::initializer_list<std::pair<int, int>> channelPrograms, int reverb) {
  std::vector<MidiEvent> events;
  for (const auto& [channel, program] : channelPrograms) addSetup(events, channel, program, 110, 64, reverb);
  return events;
}

}  // namespace

Mono fanfare(const Cue& c) {
  // "Ta-ta-taaa!" on brass, up the major chord to the octave, with a
  // timpani stroke and a cymbal on the long note.
  const int r = keyNear(c.pitch);
  constexpr int brass = 0, trumpet = 1, timpani = 2, drums = kDrumChannel;
  return play(c, instruments({{brass, 61}, {trumpet, 56}, {timpani, 47}, {drums, 0}}, 40),
              {{0.00, 0.10, trumpet, r, 100},
               {0.11, 0.10, trumpet, r + 4, 104},
               {0.22, 0.10, trumpet, r + 7, 108},
               {0.33, 0.55, trumpet, r + 12, 118},
               {0.33, 0.55, brass, r, 96},
               {0.33, 0.55, brass, r + 4, 92},
               {0.33, 0.55, brass, r + 7, 92},
               {0.33, 0.40, timpani, r - 24, 110},
               {0.33, 0.40, drums, 49, 90}});
}

Mono lossCue(const Cue& c) {
  // A clarinet steps down the minor chord over a bassoon, ending low.
  const int top = keyNear(c.pitch);  // the fifth of the minor key
  constexpr int clarinet = 0, bassoon = 1, timpani = 2;
  return play(c, instruments({{clarinet, 71}, {bassoon, 70}, {timpani, 47}}, 50),
              {{0.00, 0.18, clarinet, top, 96},
               {0.20, 0.18, clarinet, top - 4, 92},
               {0.40, 0.18, clarinet, top - 5, 88},
               {0.60, 0.36, clarinet, top - 7, 84},
               {0.00, 0.38, bassoon, top - 19, 84},
               {0.40, 0.56, bassoon, top - 31, 88},
               {0.60, 0.30, timpani, top - 31, 70}});
}

Mono arpeggio(const Cue& c) {
  // A celesta runs up the major chord over a harp; a glockenspiel glint on top.
  const int r = keyNear(c.pitch);
  constexpr int celesta = 0, harp = 1, glockenspiel = 2;
  return play(c, instruments({{celesta, 8}, {harp, 46}, {glockenspiel, 9}}, 60),
              {{0.00, 0.8, celesta, r, 100},
               {0.09, 0.8, celesta, r + 4, 100},
               {0.18, 0.7, celesta, r + 7, 104},
               {0.27, 0.7, celesta, r + 12, 110},
               {0.00, 0.9, harp, r - 12, 80},
               {0.05, 0.9, harp, r - 5, 74},
               {0.36, 0.6, glockenspiel, r + 24, 84}});
}

}  // namespace qb::soundgen
