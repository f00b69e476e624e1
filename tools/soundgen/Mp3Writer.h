#pragma once
// MPEG-1 layer III through LAME, variable bit rate, with the LAME tag in
// the first frame: it records the encoder's delay and padding, and the
// decoder SDL_mixer uses (mpg123) trims both, so the decoded sound is
// exactly as long as the samples given. No ID3 tag, no time stamps: the
// same samples give the same bytes.
#include <cstdint>
#include <vector>

#include "soundgen/Audio.h"

namespace qb::soundgen {

// quality: LAME's VBR scale, 0 (best, largest) .. 9. Throws std::runtime_error.
std::vector<std::uint8_t> encodeMp3(const Audio& audio, int quality);

}  // namespace qb::soundgen
