#pragma once
// assets/manifest.tsv: the stand-in pictures, one row per picture name.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qb::assets {

struct Colour {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;  // picture pixels, origin top left
};

enum class ShapeKind { Panel, Round, Ring, Glow, Wheel, Overlay, Hole };

struct Shape {
  ShapeKind kind = ShapeKind::Panel;
  // Overlay: the drawn parts (one or more, drawn in order); Hole: the one
  // transparent part.
  std::vector<Rect> rects;
};

enum class AssetSet { Main, Pack };

struct Picture {
  std::string name;
  int width = 0, height = 0;
  Colour colour;
  AssetSet set = AssetSet::Main;
  Shape shape;
  // "\n" already turned into line breaks; a wheel's segments and an
  // overlay's parts take one '|'-separated part each.
  std::string caption;
};

Colour parseColour(const std::string& text);  // "#RRGGBB" or "#RRGGBBAA"
Shape parseShape(const std::string& text);    // "panel", "overlay:x,y,w,h[;x,y,w,h...]", ...
AssetSet parseSet(const std::string& text);   // "main" or "pack"

// Throws std::runtime_error naming the line of a malformed row, a duplicate
// name, a size outside 1..4096, or a shape rectangle outside the picture.
std::vector<Picture> readManifest(const std::filesystem::path& path);

}  // namespace qb::assets
