// Reading the note tables: pitches and times, chords and degrees, drum
// steps, and the faults a table can have, each named with its bar.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "soundgen/Score.h"

namespace qb::soundgen {
namespace {

// Velocity is left out, so the pitch and timing checks hold whatever accents the reader adds.
struct Keyed {
  int start, length, key;
  bool operator==(const Keyed&) const = default;
};
std::vector<Keyed> keyed(const std::vector<Note>& notes) {
  std::vector<Keyed> out;
  for (const Note& n : notes) out.push_back({n.start, n.length, n.key});
  return out;
}

TEST(Score, MelodiesGiveKeysAndTimesInSixteenths) {
  // The rest yields no note but still takes its two sixteenths: D#4 ends at 6, and Bb3 starts at
  // 8. The second bar begins at 16.
  EXPECT_EQ(keyed(readMelody("C4:4 D#4:2 r:2 Bb3:8 | A5:16 |", 2, 90)),
            (std::vector<Keyed>{{0, 4, 60}, {4, 2, 63}, {8, 8, 58}, {16, 16, 81}}));
  // The last argument shifts each key in semitones, so C4 goes from 60 to 48.
  EXPECT_EQ(keyed(readMelody("C4:16 |", 1, 90, -12)), (std::vector<Keyed>{{0, 16, 48}}));
  // The octave number belongs to the letter, and the accidental is applied afterwards, so it may
  // cross the octave: B3 is 59 and B#3 is 60.
  EXPECT_EQ(keyOf("B#3"), 60);
  EXPECT_EQ(keyOf("Cb4"), 59);
}

TEST(Score, NotesOnTheBeatAreStruckHarder) {
  // The notes start at 0, 1, 2 and 4. The expected order of strength is the bar's start, then step
  // 2, then the odd step 1.
  const auto notes = readMelody("C4:1 C4:1 C4:2 C4:12 |", 1, 90);
  EXPECT_GT(notes[0].velocity, notes[2].velocity);
  EXPECT_GT(notes[2].velocity, notes[1].velocity);
}

TEST(Score, FaultyMelodiesAreRefusedNamingTheirBar) {
  struct Case {
    const char* notes;
    int bars;
    const char* expected;
  };
  const Case cases[] = {
      {"C4:16 | C4:4 |", 2, "bar 2"},          // a short bar
      {"C4:12 D4:8 |", 1, "runs over"},        // past the bar line
      {"H4:16 |", 1, "not a note name"},
      {"C4 C4:12 |", 1, "length"},
      {"C4:0 C4:16 |", 1, "at least one"},
      {"C4:16 | C4:16", 2, "not closed"},
      {"C4:16 |", 2, "has 1 bars"},
      {"C4:16 | C4:16 |", 1, "past the piece"},
      {"C11:16 |", 1, "MIDI range"},
  };
  for (const Case& c : cases) {
    try {
      readMelody(c.notes, c.bars, 90);
      // This failure is not fatal, so the remaining cases still run.
      ADD_FAILURE() << c.notes << " was accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << c.notes << ": " << e.what();
    }
  }
}

TEST(Score, ChordsShareTheirBarAndKnowTheirTones) {
  const auto chords = readChords("C | Am F | G7 Dm7 Esus4 Bb |", 3);
  // An assertion that stops the test, because the lines below index up to chords[6].
  ASSERT_EQ(chords.size(), 7u);
  // Am and F split the second bar into 8 and 8, starting at 16 and 24. The four chords of the
  // third bar get 4 each.
  EXPECT_EQ(chords[1].start, 16);
  EXPECT_EQ(chords[2].start, 24);
  EXPECT_EQ(chords[2].length, 8);
  EXPECT_EQ(chords[3].tones, (std::vector<int>{0, 4, 7, 10}));
  EXPECT_EQ(chords[5].tones, (std::vector<int>{0, 5, 7}));
  EXPECT_EQ(chords[6].root, 10);
  // Three chords cannot divide sixteen steps evenly.
  EXPECT_THROW(readChords("C F G |", 1), std::invalid_argument);
  EXPECT_THROW(readChords("Cmaj9 |", 1), std::invalid_argument);
  EXPECT_THROW(readChords("C | G |", 3), std::invalid_argument);
}

TEST(Score, AccompanimentsPlayDegreesOfTheChordThatSounds) {
  const auto chords = readChords("F | Bb C |", 2);
  // F is at 53, so degrees 1, 3, 5, 8 and 10 give 53, 57, 60, 65 and 69. In the second bar Bb
  // takes 58, its first root at or above 53. The pattern does not restart when C arrives at step
  // 8, so C (60) is heard from its fifth, 67.
  Accompaniment harp{.lowestRoot = 53, .pattern = "1:4 3:4 5:4 8.10:4"};
  EXPECT_EQ(keyed(playAccompaniment(harp, chords, 2)),
            (std::vector<Keyed>{{0, 4, 53}, {4, 4, 57}, {8, 4, 60}, {12, 4, 65}, {12, 4, 69},
                                {16, 4, 58}, {20, 4, 62}, {24, 4, 67}, {28, 4, 72}, {28, 4, 76}}));
}

TEST(Score, ABassPlaysTheRootWhereTheChordChanges) {
  const auto chords = readChords("Bb C |", 1);
  Accompaniment bass{.lowestRoot = 41, .pattern = "1:8 5:8"};
  EXPECT_EQ(keyed(playAccompaniment(bass, chords, 1)), (std::vector<Keyed>{{0, 8, 46}, {8, 8, 55}}));
  bass.rootOnChange = true;
  // The pattern asks for a fifth at step 8 (55), but the chord changes there, so the root 48
  // replaces it.
  EXPECT_EQ(keyed(playAccompaniment(bass, chords, 1)), (std::vector<Keyed>{{0, 8, 46}, {8, 8, 48}}));
  // The pattern fills only 12 of the bar's 16 steps.
  EXPECT_THROW(playAccompaniment({.pattern = "1:8 5:4"}, chords, 1), std::invalid_argument);
}

TEST(Score, DrumLinesRepeatTheirBarsAndWeighTheirHits) {
  // The spaces only group the steps. These 32 steps are two bars, so hits 0, 4 and 20 return 32
  // steps later.
  const auto hits = playDrums({.key = 38, .velocity = 80, .steps = "X...o... ........ ....x... ........"}, 4);
  EXPECT_EQ(keyed(hits), (std::vector<Keyed>{{0, 1, 38}, {4, 1, 38}, {20, 1, 38}, {32, 1, 38}, {36, 1, 38}, {52, 1, 38}}));
  EXPECT_EQ(hits[0].velocity, 100);
  EXPECT_EQ(hits[1].velocity, 48);
  EXPECT_EQ(hits[2].velocity, 80);
  EXPECT_THROW(playDrums({.steps = "x..."}, 1), std::invalid_argument);
  EXPECT_THROW(playDrums({.steps = "x..............#"}, 1), std::invalid_argument);
  // The bar index counts from zero: in a cycle of two, the hit lands in the second bar and the
  // first is silent.
  EXPECT_EQ(drumBarOfCycle("x...............", 1, 2), std::string(16, '.') + " x" + std::string(15, '.') + " ");
}

TEST(Score, APieceLoopsInAWholeNumberOfFrames) {
  Piece story{.bpm = 75, .bars = 16};
  // 64 beats at 75 per minute last 51.2 s, which is 2257920 frames at 44.1 kHz. The 96 beats at
  // 126 below last no round number of seconds, yet still give whole frames.
  EXPECT_EQ(loopFrames(story), 2257920u);  // 51.2 s
  Piece main{.bpm = 126, .bars = 24};
  EXPECT_EQ(loopFrames(main), 2016000u);
}

}  // namespace
}  // namespace qb::soundgen
