#pragma once
// A straight-alpha RGBA picture: what the renderer hands the PNG writer, and
// what developer captions are blended into.
#include <cstdint>
#include <vector>

#include "assetdata/Manifest.h"

namespace qb::assetgen {

using assets::Colour;
using assets::Rect;

class Image {
 public:
  Image(int width, int height);  // fully transparent

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

  Colour at(int x, int y) const;
  void set(int x, int y, Colour c);
  // Draws c over the pixel with coverage 0..1 (source-over).
  void blend(int x, int y, Colour c, float coverage = 1.0f);

 private:
  int width_, height_;
  std::vector<std::uint8_t> pixels_;
};

Colour captionInk(Colour background);  // dark ink on light fills, white otherwise

}  // namespace qb::assetgen
