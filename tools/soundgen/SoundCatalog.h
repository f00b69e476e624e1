#pragma once
// What each kind of the sounds table is made of, and how loud it ends up.
//
// Loudness: music is brought to an integrated -18 LUFS, every effect to a
// loudest 400 ms window of -21 LUFS, so effects sit a little under the
// music; no sample passes -1 dBFS (a short click that would need more
// stays quieter).
#include <cstdint>
#include <string>
#include <vector>

#include "assetdata/SoundTable.h"
#include "soundgen/Audio.h"

namespace qb::soundgen {

constexpr double kMusicLufs = -18.0;
constexpr double kEffectLufs = -21.0;
constexpr double kPeakCeiling = 0.891;  // -1 dBFS

bool isKnownKind(const std::string& kind);
bool isMusic(const std::string& kind);

// The row's sound, normalised. Throws std::runtime_error for an unknown
// kind, or a music row whose length is not its piece's loop length.
Audio renderSound(const assets::SoundSpec& row, const std::string& soundfont);

// renderSound, as an MP3 file.
std::vector<std::uint8_t> makeSoundFile(const assets::SoundSpec& row, const std::string& soundfont);

}  // namespace qb::soundgen
