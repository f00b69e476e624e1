#pragma once
// Part drawings: SVG templates in the house template language
// (assetdata/SvgTemplate.h: {{$skin}}, {{$skin.light}}, {{$skin.edge}}, ...),
// filled with a look's colours over the house palette and drawn by librsvg.
#include <map>
#include <string>

#include "assetdata/Palette.h"
#include "assetgen/Image.h"

namespace qb::figures {

// The house palette with the look's colours over it ("#RRGGBB", or "$name"
// for a house colour), each darkened towards black by 1 - `shade` (far
// limbs); the house's own colours stay as they are.
assets::Palette lookPalette(const assets::Palette& house, const std::map<std::string, std::string>& colours,
                            double shade);

// The template filled and drawn stretched over width x height pixels,
// mirrored when `flipX`. Throws std::runtime_error naming `where`.
assetgen::Image drawPart(const std::string& svg, const assets::Palette& palette, int width, int height, bool flipX,
                         const std::string& where);

}  // namespace qb::figures
