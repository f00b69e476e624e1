/*
 * Turns a list of timed MIDI events into stereo samples by driving FluidSynth offline. addSetup
 * and addNote append events in whatever order the caller likes; renderMidi sorts its own copy,
 * then alternates between applying the events that are due and rendering up to the next one. That
 * way each event takes effect on its exact frame. Settings and synth belong to a single call, and
 * only the one-time preparation is shared between threads.
 */
#include "soundgen/FluidRenderer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace qb::soundgen {
namespace {

struct SettingsDeleter {
  void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
};
struct SynthDeleter {
  void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
};

// FluidSynth fills its shared default modulators when the first synth is
// made, and marks that done before it is: a second thread making a synth at
// the same moment can copy them half filled and play differently. So the
// first synth is made here, once, before any thread makes its own.
void prepareFluidSynth() {
  // Threads that arrive while the first is still inside call_once wait for it to finish, so none
  // can go on to a half-prepared library.
  static std::once_flag once;
  std::call_once(once, [] {
    for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
    std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(new_fluid_settings());
    // Declared after the settings so that it is destroyed before them; the synth must not outlive
    // the settings it was made from. renderMidi keeps the same order.
    std::unique_ptr<fluid_synth_t, SynthDeleter> first(new_fluid_synth(settings.get()));
  });
}

void apply(fluid_synth_t* synth, const MidiEvent& e) {
  switch (e.kind) {
    case MidiEvent::Kind::Program: fluid_synth_program_change(synth, e.channel, e.a); break;
    case MidiEvent::Kind::Control: fluid_synth_cc(synth, e.channel, e.a, e.b); break;
    case MidiEvent::Kind::NoteOff: fluid_synth_noteoff(synth, e.channel, e.a); break;
    case MidiEvent::Kind::NoteOn: fluid_synth_noteon(synth, e.channel, e.a, e.b); break;
  }
}

}  // namespace

Audio renderMidi(std::vector<MidiEvent> events, std::size_t frames, const SynthSetup& setup) {
  prepareFluidSynth();
  std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(new_fluid_settings());
  fluid_settings_setnum(settings.get(), "synth.sample-rate", kRate);
  fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
  fluid_settings_setint(settings.get(), "synth.reverb.active", 1);
  fluid_settings_setnum(settings.get(), "synth.reverb.room-size", setup.reverbRoom);
  fluid_settings_setnum(settings.get(), "synth.reverb.level", setup.reverbLevel);
  fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
  fluid_settings_setint(settings.get(), "synth.polyphony", 256);
  fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
  fluid_settings_setnum(settings.get(), "synth.gain", 0.5);
  std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings.get()));
  // The null check comes first, so a synth that could not be made is never handed to the loader;
  // both failures end in the same exception.
  if (!synth || fluid_synth_sfload(synth.get(), setup.soundfont.c_str(), 1) == FLUID_FAILED)
    throw std::runtime_error("cannot load the soundfont " + setup.soundfont);

  // Events on one frame follow the order of Kind, so a program change precedes the controllers and
  // a release precedes a new strike. Stable sorting keeps equal events as they were added.
  std::stable_sort(events.begin(), events.end(), [](const MidiEvent& x, const MidiEvent& y) {
    return x.frame != y.frame ? x.frame < y.frame : x.kind < y.kind;
  });
  Audio out{2, std::vector<float>(frames * 2)};
  std::vector<float> left(frames), right(frames);
  std::size_t done = 0;
  auto next = events.begin();
  // With events at 0 and 100 and frames = 250, this applies the first, renders 0 to 99, applies
  // the second and renders 100 to 249. Applying everything due leaves the next event later than
  // `done`, so each pass moves forward. Events at or past `frames` are never applied.
  while (done < frames) {
    while (next != events.end() && next->frame <= done) apply(synth.get(), *next++);
    const std::size_t until = next == events.end() ? frames : std::min(frames, next->frame);
    const auto count = static_cast<int>(until - done);
    fluid_synth_write_float(synth.get(), count, left.data() + done, 0, 1, right.data() + done, 0, 1);
    done = until;
  }
  for (std::size_t i = 0; i < frames; ++i) {
    out.samples[2 * i] = left[i];
    out.samples[2 * i + 1] = right[i];
  }
  return out;
}

// Controllers 7, 10, 91 and 93 are channel volume, pan, reverb send and chorus send.
void addSetup(std::vector<MidiEvent>& events, int channel, int program, int volume, int pan, int reverb) {
  using K = MidiEvent::Kind;
  events.push_back({0, K::Program, channel, program, 0});
  events.push_back({0, K::Control, channel, 7, volume});
  events.push_back({0, K::Control, channel, 10, pan});
  events.push_back({0, K::Control, channel, 91, reverb});
  events.push_back({0, K::Control, channel, 93, 0});  // no chorus send
}

void addNote(std::vector<MidiEvent>& events, std::size_t on, std::size_t off, int channel, int key, int velocity) {
  events.push_back({on, MidiEvent::Kind::NoteOn, channel, key, velocity});
  // A note lasts at least one frame. If on and off were both 500, the release would sort ahead of
  // its own attack and the note would keep sounding; here it moves to 501.
  events.push_back({std::max(off, on + 1), MidiEvent::Kind::NoteOff, channel, key, 0});
}

}  // namespace qb::soundgen
