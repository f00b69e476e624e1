#pragma once
// The game's two pieces of music, written as note tables.
#include "soundgen/Score.h"

namespace qb::soundgen {

// The intro story's music: gentle, F major, 75 beats a minute, 16 bars.
Piece storyTheme();
// The title, map and kitchens' music: light and catchy, C major, 126 beats
// a minute, 24 bars.
Piece mainTheme();

}  // namespace qb::soundgen
