#pragma once
// The font families templates ask for with {{font:NAME}}: the family of the
// face the font map gives NAME, then the fallbacks' families, as one CSS
// family list, so that words in any of the eight languages find a face.
#include <map>
#include <string>

#include "assetdata/FontMap.h"

namespace qb::assetgen {

// name -> "'DejaVu Sans', 'Noto Sans CJK SC'" for every file and system
// entry of the map. Throws when a face cannot be opened.
std::map<std::string, std::string> fontFamilies(const assets::FontMap& map);

}  // namespace qb::assetgen
