#pragma once
// Renders MIDI events through FluidSynth with a General MIDI soundfont,
// offline and faster than real time. A fresh synthesiser per render, chorus
// off: the same events give the same samples, so the files are the same on
// every build.
#include <cstddef>
#include <string>
#include <vector>

#include "soundgen/Audio.h"

namespace qb::soundgen {

struct MidiEvent {
  // Sorting order within one frame: set-up first, releases before attacks
  // (a repeated note is released, then struck again).
  enum class Kind { Program, Control, NoteOff, NoteOn };
  std::size_t frame = 0;
  Kind kind = Kind::NoteOn;
  int channel = 0, a = 0, b = 0;  // program / controller and value / key and velocity
};

struct SynthSetup {
  std::string soundfont;
  double reverbRoom = 0.5, reverbLevel = 0.7;
};

// Stereo, `frames` long. Throws std::runtime_error when the soundfont does not load.
Audio renderMidi(std::vector<MidiEvent> events, std::size_t frames, const SynthSetup& setup);

// Helpers for writing events.
void addSetup(std::vector<MidiEvent>& events, int channel, int program, int volume, int pan, int reverb);
void addNote(std::vector<MidiEvent>& events, std::size_t on, std::size_t off, int channel, int key, int velocity);

}  // namespace qb::soundgen
