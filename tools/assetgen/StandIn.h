#pragma once
// The stand-in of a picture no family draws yet: its manifest shape in its
// colour, in the house style (soft top light, darker base, outline), as an
// SVG template. It carries no caption; a wheel keeps its segment labels,
// which are what its segments are.
#include <map>
#include <string>

#include "assetdata/Manifest.h"

namespace qb::assetgen {

// fontFamilies: font name -> CSS family list (for the wheel's labels).
std::string standInSvg(const assets::Picture& picture, const std::map<std::string, std::string>& fontFamilies);

}  // namespace qb::assetgen
