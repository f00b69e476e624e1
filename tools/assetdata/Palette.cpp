/*
 * Looks up named colours and works out shades of them on demand. Palette::resolve prefers a name
 * found in the table; otherwise it takes off the last dotted suffix, resolves the rest and hands
 * the result to derivedShade, which blends it towards white, black or the edge ink. Derived shades
 * are not stored.
 */
#include "assetdata/Palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "assetdata/Tsv.h"

namespace qb::assets {
namespace {

struct ShadeRule {
  const char* name;
  Colour towards;
  float amount;
};

// The outline ink is a warm near-black, so outlines read as shading of the
// colour rather than as black lines.
constexpr Colour kWhite{255, 255, 255, 255};
constexpr Colour kBlack{0, 0, 0, 255};
constexpr Colour kEdgeInk{43, 22, 10, 255};
constexpr std::array kShades{ShadeRule{"light", kWhite, 0.35f}, ShadeRule{"lighter", kWhite, 0.65f},
                             ShadeRule{"dark", kBlack, 0.22f},   ShadeRule{"darker", kBlack, 0.42f},
                             ShadeRule{"edge", kEdgeInk, 0.62f}};

std::uint8_t channel(float from, float to, float amount) {
  // Clamping keeps amounts outside 0..1 within a byte, and lround rounds where a cast would cut
  // off: 100 towards 255 by 0.35 is 154.25, so 154.
  return static_cast<std::uint8_t>(std::lround(std::clamp(from + (to - from) * amount, 0.0f, 255.0f)));
}

}  // namespace

std::string toHex(Colour c) {
  // Seven characters and the terminating zero fill this exactly. Alpha is not written.
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
  return text;
}

Colour mix(Colour from, Colour to, float amount) {
  return {channel(from.r, to.r, amount), channel(from.g, to.g, amount), channel(from.b, to.b, amount),
          channel(from.a, to.a, amount)};
}

Colour derivedShade(Colour base, const std::string& shade) {
  for (const auto& rule : kShades) {
    if (shade == rule.name) {
      Colour c = mix(base, rule.towards, rule.amount);
      // The targets are opaque, so mix would also pull a translucent base towards opaque. Its own
      // alpha is put back.
      c.a = base.a;
      return c;
    }
  }
  throw std::runtime_error("unknown shade '" + shade + "' (light, lighter, dark, darker, edge)");
}

std::optional<Colour> Palette::find(const std::string& name) const {
  const auto it = colours.find(name);
  if (it == colours.end()) return std::nullopt;
  return it->second;
}

Colour Palette::resolve(const std::string& nameWithShade) const {
  // The full name is tried first, so a table row called "wood.dark" overrides the computed shade.
  if (const auto own = find(nameWithShade)) return *own;
  // "wood.dark.light": the light shade of whatever "wood.dark" is.
  const auto dot = nameWithShade.rfind('.');
  if (dot == std::string::npos) throw std::runtime_error("no palette colour '" + nameWithShade + "'");
  // Each call shortens the name by one suffix, so the recursion ends at a table colour or an
  // error. With only "wood" in the table and a channel of 200, dark gives 156 and light of that
  // gives 191.
  return derivedShade(resolve(nameWithShade.substr(0, dot)), nameWithShade.substr(dot + 1));
}

Palette readPalette(const std::filesystem::path& path) {
  const TsvTable table = readTsv(path);
  const std::size_t name = table.column("name"), colour = table.column("colour");
  Palette palette;
  for (const auto& row : table.rows) {
    try {
      // emplace leaves an existing entry alone and reports it, so a repeated name is an error
      // instead of a silent choice between two colours.
      if (!palette.colours.emplace(row.cells[name], parseColour(row.cells[colour])).second) {
        throw std::runtime_error("repeated colour name '" + row.cells[name] + "'");
      }
    } catch (const std::exception& e) {
      throw std::runtime_error(path.string() + ":" + std::to_string(row.line) + ": " + e.what());
    }
  }
  return palette;
}

}  // namespace qb::assets
