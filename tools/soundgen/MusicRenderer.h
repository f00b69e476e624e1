#pragma once
// A piece of music rendered as a seamless loop: two passes through the
// synthesiser, keeping the second. Its start then already holds what the
// end of a pass rings into it (release tails, reverb), exactly as it
// sounds when the player loops the file.
#include <string>

#include "soundgen/Audio.h"
#include "soundgen/Score.h"

namespace qb::soundgen {

// Stereo, loopFrames(piece) long. Throws std::invalid_argument for a
// faulty note table, or a tempo and length that do not make the loop a
// whole number of the synthesiser's 64-frame blocks.
Audio renderPiece(const Piece& piece, const std::string& soundfont);

}  // namespace qb::soundgen
