// The main music (title, level map and the kitchens it carries on into): a
// bouncy marimba hook over offbeat guitar and a walking bass, a clarinet
// for the middle eight, then the hook again with a glockenspiel on top.
// Form A (8 bars) B (8) A' (8); the last half bar is the dominant that
// leads back into the hook.
#include "soundgen/Pieces.h"

namespace qb::soundgen {

Piece mainTheme() {
  Piece p;
  p.name = "main theme";
  p.bpm = 126;
  p.bars = 24;
  const std::string hookChords = "C | G | Am | F | C | G | F G |";
  p.chords = hookChords + " C |" + "F | G | Em | Am | F | G | Dm | G |" + hookChords + " C G |";

  const std::string hookA =
      "E5:2 G5:2 r:2 C6:2 B5:2 G5:2 E5:4 | D5:2 G5:2 r:2 B5:2 A5:2 G5:2 D5:4 | C5:2 E5:2 A5:4 G5:2 E5:2 C5:4 |";
  const std::string hookB =
      "E5:2 G5:2 r:2 C6:2 B5:2 G5:2 E5:4 | D5:2 G5:2 r:2 B5:2 D6:2 B5:2 G5:4 | A5:2 G5:2 F5:2 A5:2 G5:2 F5:2 D5:4 |";
  const std::string hook = hookA + " D5:2 C5:2 A4:4 C5:6 r:2 |" + hookB + " C5:4 E5:2 G5:2 C6:4 r:4 |";
  const std::string hookAgain = hookA + " D5:2 C5:2 A4:4 F5:6 r:2 |" + hookB + " C5:4 E5:2 G5:2 r:2 D5:2 B4:2 D5:2 |";
  const std::string middle =
      "A5:6 G5:2 F5:4 C5:4 | B4:6 D5:2 G5:8 | G5:6 E5:2 B4:4 E5:4 | C5:4 E5:4 A5:8 |"
      "A5:4 C6:2 A5:2 G5:4 F5:4 | G5:4 B5:2 G5:2 D5:8 | F5:4 E5:2 D5:2 A4:4 D5:4 | B4:2 D5:2 G5:2 F5:2 D5:8 |";

  const Melody marimba{.instrument = {.channel = 0, .program = 12, .volume = 127, .pan = 58, .reverb = 36},
                       .velocity = 112, .legato = 0.85, .notes = hook + restBars(8) + hookAgain};
  const Melody clarinet{.instrument = {.channel = 5, .program = 71, .volume = 100, .pan = 66, .reverb = 46},
                        .velocity = 90, .legato = 0.94, .transpose = -12, .notes = restBars(8) + middle + restBars(8)};
  const Melody glockenspiel{.instrument = {.channel = 6, .program = 9, .volume = 104, .pan = 80, .reverb = 50},
                            .velocity = 80, .legato = 0.8, .transpose = 12, .notes = restBars(16) + hookAgain};
  p.melodies = {marimba, clarinet, glockenspiel};

  p.accompaniments = {
      {.instrument = {.channel = 1, .program = 24, .volume = 84, .pan = 40, .reverb = 30},
       .velocity = 64, .legato = 0.7, .lowestRoot = 55,
       .pattern = "r:2 1.3.5:2 r:2 1.3.5:2 r:2 1.3.5:2 r:2 1.3.5:2"},
      {.instrument = {.channel = 2, .program = 45, .volume = 127, .pan = 90, .reverb = 40},
       .velocity = 50, .legato = 0.8, .lowestRoot = 60,
       .pattern = "1:2 r:2 5:2 r:2 8:2 r:2 5:2 r:2"},
      {.instrument = {.channel = 3, .program = 33, .volume = 80, .pan = 64, .reverb = 20},
       .velocity = 92, .legato = 0.8, .lowestRoot = 36, .rootOnChange = true,
       .pattern = "1:3 1:1 5:2 8:2 1:3 1:1 5:2 3:2"},
  };

  std::string claps = std::string(8 * kStepsPerBar, '.');
  for (int bar = 0; bar < 8; ++bar) claps += "....x.......x...";
  claps += std::string(8 * kStepsPerBar, '.');
  p.drums = {
      {.key = 36, .velocity = 92, .steps = "x.....x.x.....x."},  // kick
      {.key = 38, .velocity = 78, .steps = "....x.......x..."},  // snare on two and four
      {.key = 42, .velocity = 60, .steps = "x.o.x.o.x.o.x.o."},  // closed hat
      {.key = 46, .velocity = 56, .steps = "................ ..............x."},  // open hat every other bar
      {.key = 49, .velocity = 74, .steps = drumBarOfCycle("x...............", 0, 8)},  // crash at each section
      {.key = 39, .velocity = 60, .steps = claps},  // claps lift the middle eight
      {.key = 50, .velocity = 70, .steps = drumBarOfCycle("............xx..", 7, 8)},  // a tom fill into each section
      {.key = 47, .velocity = 74, .steps = drumBarOfCycle("..............x.", 7, 8)},
      {.key = 45, .velocity = 80, .steps = drumBarOfCycle("...............x", 7, 8)},
  };
  p.drumVolume = 100;
  p.drumReverb = 26;
  p.reverbRoom = 0.4;
  p.reverbLevel = 0.55;
  return p;
}

}  // namespace qb::soundgen
