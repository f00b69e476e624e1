// The story's music: a flute song over harp arpeggios and soft strings,
// form A A' B A'' in four-bar phrases. The last bar turns on the dominant
// so that the loop leans back into its first bar.
#include "soundgen/Pieces.h"

namespace qb::soundgen {

Piece storyTheme() {
  Piece p;
  p.name = "story theme";
  p.bpm = 75;
  p.bars = 16;
  p.chords =
      "F | Am | Bb | C |"
      "F | Am | Bb C | F |"
      "Dm | Bb | Gm | C |"
      "F | Am | Bb | Gm7 C |";

  const std::string opening = "A4:4 Bb4:2 C5:2 F5:6 ";
  const std::string tune =
      opening + "E5:2 | D5:4 C5:2 D5:2 E5:8 | D5:4 Bb4:2 C5:2 D5:4 F5:4 | E5:6 D5:2 C5:8 |" +
      opening + "G5:2 | A5:4 G5:2 E5:2 C5:8 | D5:4 F5:4 E5:4 G5:4 | F5:12 r:4 |"
      "A5:4 F5:2 D5:2 A5:6 G5:2 | F5:4 D5:2 Bb4:2 D5:8 | G5:4 Bb5:2 A5:2 G5:4 D5:4 | E5:6 F5:2 G5:8 |" +
      opening + "E5:2 | D5:4 C5:2 D5:2 A4:8 | D5:4 F5:4 Bb5:4 A5:4 | G5:6 F5:2 E5:4 r:4 |";

  const Melody flute{.instrument = {.channel = 0, .program = 73, .volume = 112, .pan = 60, .reverb = 72},
                     .velocity = 84, .legato = 0.93, .notes = tune};

  // A cello answers in the second half, in long notes under the tune.
  const Melody cello{.instrument = {.channel = 3, .program = 42, .volume = 84, .pan = 76, .reverb = 70},
                     .velocity = 62, .legato = 0.97,
                     .notes = restBars(8) +
                              "D4:8 F4:8 | F4:8 D4:8 | Bb3:8 D4:8 | C4:8 E4:8 |"
                              "F4:16 | E4:16 | D4:16 | D4:8 E4:8 |"};
  p.melodies = {flute, cello};

  p.accompaniments = {
      {.instrument = {.channel = 1, .program = 46, .volume = 92, .pan = 44, .reverb = 70},
       .velocity = 58, .legato = 1.0, .lowestRoot = 53,
       .pattern = "1:2 5:2 8:2 10:2 12:2 10:2 8:2 5:2"},
      {.instrument = {.channel = 2, .program = 49, .volume = 76, .pan = 84, .reverb = 80},
       .velocity = 46, .legato = 1.0, .lowestRoot = 53,
       .pattern = "1.3.5:8 1.3.5:8"},
      {.instrument = {.channel = 4, .program = 32, .volume = 96, .pan = 64, .reverb = 40},
       .velocity = 76, .legato = 0.9, .lowestRoot = 41, .rootOnChange = true,
       .pattern = "1:8 5:6 8:2"},
  };

  p.drums = {
      {.key = 36, .velocity = 60, .steps = "x.......x......."},  // soft kick
      {.key = 37, .velocity = 52, .steps = "....x.......x..."},  // side stick
      {.key = 70, .velocity = 44, .steps = "x.o.x.o.x.o.x.o."},  // maracas
      {.key = 81, .velocity = 54, .steps = drumBarOfCycle("x...............", 0, 4)},  // a triangle opens each phrase
  };
  p.drumVolume = 112;
  p.drumReverb = 44;
  p.reverbRoom = 0.62;
  p.reverbLevel = 0.8;
  return p;
}

}  // namespace qb::soundgen
