#pragma once
// Colours of the drawn art: the shared palette (assets/art/palette.tsv) and
// the shades every template derives from a base colour.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "assetdata/Manifest.h"

namespace qb::assets {

std::string toHex(Colour c);                         // "#RRGGBB"; alpha is left out
Colour mix(Colour from, Colour to, float amount);    // amount 0 gives from, 1 gives to
// light, lighter: towards white; dark, darker: towards black; edge: the
// outline, a deep warm shade of the colour. Throws on any other name.
Colour derivedShade(Colour base, const std::string& shade);

struct Palette {
  std::map<std::string, Colour> colours;  // "green", and optional "green.dark" overrides

  std::optional<Colour> find(const std::string& name) const;
  // name, name.shade, name.shade.shade...: the palette's own entry when it
  // has one, else the last shade derived from the rest. Throws when the base
  // is unknown.
  Colour resolve(const std::string& nameWithShade) const;
};

// Columns name, colour. Throws on a malformed colour or a repeated name.
Palette readPalette(const std::filesystem::path& path);

}  // namespace qb::assets
