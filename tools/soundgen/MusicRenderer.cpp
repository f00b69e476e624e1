/*
 * Turns a piece's tables into one list of MIDI events covering two passes, then cuts the first
 * pass off the rendered audio. Chords are read once and shared by the accompaniments, and each
 * part adds its channel setup ahead of its notes. Steps become frames only in addNotes, through
 * Timeline.
 */
#include "soundgen/MusicRenderer.h"

#include <cmath>
#include <stdexcept>

#include "soundgen/FluidRenderer.h"

namespace qb::soundgen {
namespace {

// renderPiece erases exactly one pass, so another number here would change the length of its
// result.
constexpr int kPasses = 2;
constexpr std::size_t kSynthBlockFrames = 64;

struct Timeline {
  double perStep;
  // Rounds each position from the start of the piece, so errors do not add up: with perStep
  // 5512.5, step 3 is 16537.5 and becomes frame 16538.
  std::size_t at(double step) const { return static_cast<std::size_t>(std::llround(step * perStep)); }
};

void addNotes(std::vector<MidiEvent>& events, const std::vector<Note>& notes, int channel, double legato,
              const Timeline& time, int passSteps) {
  for (int pass = 0; pass < kPasses; ++pass) {
    for (const Note& n : notes) {
      // With 16 bars passSteps is 256, so a note at step 4 returns at 260. Legato moves only the
      // end: length 4 at 0.9 stops 3.6 steps after the start.
      const double start = n.start + pass * passSteps;
      addNote(events, time.at(start), time.at(start + n.length * legato), channel, n.key, n.velocity);
    }
  }
}

}  // namespace

Audio renderPiece(const Piece& piece, const std::string& soundfont) {
  // The synthesiser takes events at the start of its 64-frame blocks: both
  // passes fall the same way on them only if a pass is whole blocks long.
  if (loopFrames(piece) % kSynthBlockFrames != 0)
    throw std::invalid_argument(std::string(piece.name) + ": a loop of " + std::to_string(loopFrames(piece)) +
                                " frames is not a whole number of synthesiser blocks");
  const Timeline time{framesPerStep(piece)};
  const int passSteps = piece.bars * kStepsPerBar;
  std::vector<MidiEvent> events;
  try {
    const auto chords = readChords(piece.chords, piece.bars);
    for (const Melody& m : piece.melodies) {
      const Instrument& i = m.instrument;
      addSetup(events, i.channel, i.program, i.volume, i.pan, i.reverb);
      addNotes(events, readMelody(m.notes, piece.bars, m.velocity, m.transpose), i.channel, m.legato, time, passSteps);
    }
    for (const Accompaniment& a : piece.accompaniments) {
      const Instrument& i = a.instrument;
      addSetup(events, i.channel, i.program, i.volume, i.pan, i.reverb);
      addNotes(events, playAccompaniment(a, chords, piece.bars), i.channel, a.legato, time, passSteps);
    }
    addSetup(events, kDrumChannel, 0, piece.drumVolume, 64, piece.drumReverb);
    for (const DrumLine& d : piece.drums) addNotes(events, playDrums(d, piece.bars), kDrumChannel, 1.0, time, passSteps);
  } catch (const std::invalid_argument& e) {
    // The readers know only the bar and token, so the piece's name is added here.
    throw std::invalid_argument(std::string(piece.name) + ": " + e.what());
  }

  const std::size_t loop = loopFrames(piece);
  Audio both = renderMidi(std::move(events), kPasses * loop, {soundfont, piece.reverbRoom, piece.reverbLevel});
  // Stereo samples are interleaved, so a pass of loop frames is 2 * loop values.
  both.samples.erase(both.samples.begin(), both.samples.begin() + static_cast<std::ptrdiff_t>(2 * loop));
  return both;
}

}  // namespace qb::soundgen
