#pragma once
// The recipes behind the sounds table's kinds. Each takes the row's pitch
// and length and answers mono samples of exactly that length.
#include <cstdint>
#include <string>

#include "soundgen/Audio.h"

namespace qb::soundgen {

struct Cue {
  double pitch = 440;          // Hz: the kind's base note or voice
  double seconds = 0.5;
  std::uint32_t seed = 1;      // varies the noise from one name to the next
  std::string soundfont;       // for the kinds played on instruments
};

using Recipe = Mono (*)(const Cue&);

// Synthesised (Effects.cpp).
Mono tap(const Cue&);
Mono click(const Cue&);
Mono sweepUp(const Cue&);
Mono sweepDown(const Cue&);
Mono blip(const Cue&);
Mono readyBell(const Cue&);
Mono coin(const Cue&);
Mono star(const Cue&);
Mono confetti(const Cue&);
Mono bubblePop(const Cue&);
Mono carSiren(const Cue&);
Mono spinTicker(const Cue&);  // loops: the whole length repeats without a seam
Mono wheelRatchet(const Cue&);

// Voices of the customers (Voices.cpp).
Mono cheer(const Cue&);
Mono ooh(const Cue&);
Mono hum(const Cue&);
Mono giggle(const Cue&);
Mono grumble(const Cue&);

// Played on General MIDI instruments (InstrumentCues.cpp).
Mono fanfare(const Cue&);
Mono lossCue(const Cue&);
Mono arpeggio(const Cue&);

}  // namespace qb::soundgen
