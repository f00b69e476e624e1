#pragma once
// Loudness by EBU R 128 (libebur128), and the one gain that brings a sound
// to its target without letting its peak pass the ceiling. A mono sound is
// measured as it is heard, from both speakers.
#include "soundgen/Audio.h"

namespace qb::soundgen {

// Integrated loudness in LUFS (for music).
double integratedLoudness(const Audio& audio);
// The loudest 400 ms window in LUFS (for effects, most of them shorter
// than the integrated measure's gate); the sound is measured in silence.
double maxMomentaryLoudness(const Audio& audio);
double samplePeak(const Audio& audio);

struct LoudnessTarget {
  double lufs;            // what the measure should read
  double peakCeiling;     // largest sample allowed, full scale = 1
  bool integrated;        // the measure: integrated, or the loudest 400 ms
};

// Scales the sound to the target, or less when the peak would pass the
// ceiling. Answers the gain applied.
double normalise(Audio& audio, const LoudnessTarget& target);

}  // namespace qb::soundgen
