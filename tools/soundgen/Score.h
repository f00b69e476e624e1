#pragma once
// Music written as note tables, all in 4/4 with times in sixteenth notes:
// a chord progression (one to four chords a bar), melodies written note by
// note, accompaniments that play a one-bar rhythm of chord degrees on
// whichever chord sounds, and drum lines of sixteen steps a bar on the
// General MIDI percussion channel.
#include <string>
#include <string_view>
#include <vector>

namespace qb::soundgen {

constexpr int kStepsPerBar = 16;
constexpr int kDrumChannel = 9;

struct Instrument {
  int channel = 0;   // MIDI channel 0..15
  int program = 0;   // General MIDI program 0..127
  int volume = 100;  // controller 7
  int pan = 64;      // controller 10
  int reverb = 40;   // controller 91
};

// "E5:2 G5:2 r:2 C6:4 |": pitch (C4 is key 60) or r for a rest, then the
// length in sixteenths; '|' closes a bar, and every bar holds sixteen.
struct Melody {
  Instrument instrument = {};
  int velocity = 90;
  double legato = 0.9;  // the share of each note's length that sounds
  int transpose = 0;    // semitones
  std::string notes = {};
};

// One bar of chord degrees and lengths, repeated every bar: "1:4 5:4 8:8".
// Degrees count up the chord like a scale (1 root, 3 third, 5 fifth, 7
// seventh or the octave, 8 the octave, 10 the third above, ...); "1.3.5:8"
// sounds them together.
struct Accompaniment {
  Instrument instrument = {};
  int velocity = 70;
  double legato = 0.9;
  int lowestRoot = 48;         // the chord's root sits at this key or the next above
  bool rootOnChange = false;   // a note starting on a chord change plays the root (a bass line)
  std::string pattern = {};
};

// 'X' accent, 'x' hit, 'o' soft, '.' nothing; spaces are ignored. The line
// repeats for as many bars as it spans (16 steps a bar).
struct DrumLine {
  int key = 36;
  int velocity = 90;
  std::string steps = {};
};

// The tempo and the bars must make the loop a whole number of 64-frame
// blocks (the synthesiser's step): at 75 beats a minute any number of bars
// does, at 126 an even number, at 120 a multiple of eight.
struct Piece {
  std::string_view name = {};
  int bpm = 120;
  int bars = 16;
  std::string chords = {};  // "C | G | F G | C": bars split by '|', a bar's chords share it evenly
  std::vector<Melody> melodies = {};
  std::vector<Accompaniment> accompaniments = {};
  std::vector<DrumLine> drums = {};
  int drumVolume = 100;
  int drumReverb = 30;
  double reverbRoom = 0.5;   // the synthesiser's reverb room size, 0..1
  double reverbLevel = 0.7;  // and its output level
};

// A note of a part, in sixteenths from the piece's start.
struct Note {
  int start = 0, length = 0;
  int key = 60, velocity = 90;
};

struct Chord {
  int start = 0, length = 0;
  int root = 0;            // pitch class, C = 0
  std::vector<int> tones = {};  // semitones above the root, starting with 0
};

// The readers throw std::invalid_argument naming the piece's bar and token.
std::vector<Note> readMelody(std::string_view notes, int bars, int velocity, int transpose = 0);
std::vector<Chord> readChords(std::string_view chords, int bars);
std::vector<Note> playAccompaniment(const Accompaniment& part, const std::vector<Chord>& chords, int bars);
std::vector<Note> playDrums(const DrumLine& line, int bars);

// Table-writing helpers: bars of rest for a melody, and a drum bar that
// sounds only in one bar of a cycle (`bar` counts from 0).
std::string restBars(int bars);
std::string drumBarOfCycle(std::string_view steps, int bar, int cycleBars);

// Key of a pitch name ("C4" = 60, "F#3", "Bb5").
int keyOf(std::string_view pitch);

// Frames of one sixteenth and of the whole piece.
double framesPerStep(const Piece& piece);
std::size_t loopFrames(const Piece& piece);

}  // namespace qb::soundgen
