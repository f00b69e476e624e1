// Rendering: FluidSynth gives the same samples every time, a piece's loop
// carries its own tails round to its start, loudness lands on its target,
// and the MP3 writer's tag makes the decoded length exact.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "Mp3Stream.h"
#include "soundgen/FluidRenderer.h"
#include "soundgen/Loudness.h"
#include "soundgen/Mp3Writer.h"
#include "soundgen/MusicRenderer.h"

namespace qb::soundgen {
namespace {

// One bar: a string note struck on the last beat, ringing over the bar line.
Piece lastBeatNote() {
  Piece p{.name = "test piece", .bpm = 105, .bars = 1, .chords = "C |"};
  p.melodies = {{.instrument = {.program = 48}, .velocity = 100, .legato = 1.0, .notes = "r:12 G4:4 |"}};
  return p;
}

double rms(const Audio& a, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from * 2; i < to * 2; ++i) sum += double(a.samples[i]) * a.samples[i];
  return std::sqrt(sum / double(2 * (to - from)));
}

Audio sine(int channels, double seconds, double amplitude) {
  Audio a{channels, {}};
  for (std::size_t i = 0; i < framesFor(seconds); ++i)
    for (int c = 0; c < channels; ++c) a.samples.push_back(static_cast<float>(amplitude * std::sin(6.283185307 * 997 * i / kRate)));
  return a;
}

TEST(Rendering, TheSynthesiserGivesTheSameSamplesEveryTime) {
  std::vector<MidiEvent> events;
  addSetup(events, 0, 0, 100, 64, 60);
  addNote(events, 100, 20000, 0, 60, 100);
  addNote(events, 5000, 30000, 0, 67, 90);
  const Audio first = renderMidi(events, 40000, {QB_SOUNDFONT});
  const Audio second = renderMidi(events, 40000, {QB_SOUNDFONT});
  EXPECT_EQ(first.samples, second.samples);
  EXPECT_GT(rms(first, 0, 40000), 0.001);
  EXPECT_THROW(renderMidi(events, 100, {"/no/such.sf2"}), std::runtime_error);
}

TEST(Rendering, ALoopStartsWithWhatItsEndRingsIntoIt) {
  const Piece piece = lastBeatNote();
  const Audio loop = renderPiece(piece, QB_SOUNDFONT);
  const std::size_t n = loop.frames(), beat = n / 4;
  ASSERT_EQ(n, loopFrames(piece));
  // The melody rests for the first three beats, yet the loop's start holds
  // the note of the last beat still sounding.
  EXPECT_GT(rms(loop, 0, 2000), 0.1 * rms(loop, 3 * beat, n));
  for (std::size_t c = 0; c < 2; ++c) {
    float nearEnd = 0;
    for (std::size_t i = n - 200; i < n; ++i) nearEnd = std::max(nearEnd, std::abs(loop.samples[2 * i + c] - loop.samples[2 * (i - 1) + c]));
    EXPECT_LE(std::abs(loop.samples[c] - loop.samples[2 * (n - 1) + c]), nearEnd) << "the seam jumps";
  }
}

TEST(Rendering, ALoopMustFillWholeSynthesiserBlocks) {
  Piece piece = lastBeatNote();
  piece.bpm = 120;  // a bar of 88200 frames: the passes would fall differently on the 64-frame blocks
  EXPECT_THROW(renderPiece(piece, QB_SOUNDFONT), std::invalid_argument);
}

TEST(Rendering, AFaultyNoteTableNamesItsPiece) {
  Piece piece = lastBeatNote();
  piece.melodies[0].notes = "r:12 G4:2 |";
  try {
    renderPiece(piece, QB_SOUNDFONT);
    ADD_FAILURE() << "accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("test piece: bar 1"), std::string::npos) << e.what();
  }
}

TEST(Rendering, LoudnessLandsOnTheTargetUnlessThePeakWouldPassTheCeiling) {
  Audio quiet = sine(2, 2.0, 0.05);
  normalise(quiet, {-20.0, 0.9, true});
  EXPECT_NEAR(integratedLoudness(quiet), -20.0, 0.05);
  Audio loudTarget = sine(2, 2.0, 0.05);
  normalise(loudTarget, {-1.0, 0.5, true});
  EXPECT_NEAR(samplePeak(loudTarget), 0.5, 1e-6);
  Audio silent{1, std::vector<float>(44100, 0.0f)};
  EXPECT_THROW(normalise(silent, {-20.0, 0.9, true}), std::runtime_error);
}

TEST(Rendering, AMonoSoundMeasuresAsTheSameSoundFromBothSpeakers) {
  EXPECT_NEAR(integratedLoudness(sine(1, 2.0, 0.2)), integratedLoudness(sine(2, 2.0, 0.2)), 0.01);
  // A short sound reads the loudness of its loudest 400 ms window, silence around it.
  const double shortOne = maxMomentaryLoudness(sine(2, 0.1, 0.2)), longOne = maxMomentaryLoudness(sine(2, 2.0, 0.2));
  EXPECT_NEAR(longOne - shortOne, 10 * std::log10(4.0), 0.3);
}

TEST(Rendering, TheMp3TagMakesTheDecodedLengthExactAndTheBytesRepeat) {
  for (const int channels : {1, 2}) {
    const Audio a = sine(channels, 0.73, 0.3);
    const auto bytes = encodeMp3(a, 4);
    std::string why;
    const auto mp3 = qb::assettest::readMp3(bytes, why);
    ASSERT_TRUE(mp3) << why;
    EXPECT_EQ(mp3->channels, channels);
    EXPECT_EQ(mp3->decodedFrames(), a.frames());
    EXPECT_EQ(encodeMp3(a, 4), bytes);
  }
}

}  // namespace
}  // namespace qb::soundgen
