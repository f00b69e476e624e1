#pragma once
// A straight-alpha RGBA canvas with the few drawing operations the stand-in
// pictures need.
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

  void fillRect(const Rect& r, Colour c);
  void clearRect(const Rect& r);  // makes the rectangle transparent
  // Filled rectangle with rounded corners and a border of the given width.
  void roundedPanel(const Rect& r, Colour fill, Colour border, int radius, int borderWidth);
  // Filled ellipse inscribed in r, with a border.
  void ellipse(const Rect& r, Colour fill, Colour border, int borderWidth);
  // Ring between the radii (fractions of the half-size of r).
  void ring(const Rect& r, Colour c, float innerFraction);
  // Radial fade from c at the centre to transparent at the edge of r.
  void glow(const Rect& r, Colour c);
  // Pie slice of the ellipse in r between the two angles (degrees,
  // clockwise from the top).
  void pieSlice(const Rect& r, float fromDegrees, float toDegrees, Colour c);

  // Draws src (straight alpha) with its centre at (cx, cy), turned
  // clockwise by degrees.
  void drawRotated(const Image& src, float cx, float cy, float degrees);

 private:
  int width_, height_;
  std::vector<std::uint8_t> pixels_;
};

Colour shade(Colour c, float factor);           // darker (< 1) or lighter (> 1), alpha kept
Colour captionInk(Colour background);           // dark ink on light fills, white otherwise

}  // namespace qb::assetgen
