/*
 * Stores pixels row by row, four bytes each, with colour not multiplied by alpha. Writes outside
 * the picture are dropped, so drawing may run over the edges, while at expects coordinates inside
 * it.
 */
#include "assetgen/Image.h"

#include <algorithm>
#include <cmath>

namespace qb::assetgen {
namespace {

// Adding 0.5 before the cast rounds to the nearest value; 255 becomes 255.5 and still ends as 255.
std::uint8_t clampByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

}  // namespace

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4, 0) {}

Colour Image::at(int x, int y) const {
  const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
  return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

void Image::set(int x, int y, Colour c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
  pixels_[i] = c.r;
  pixels_[i + 1] = c.g;
  pixels_[i + 2] = c.b;
  pixels_[i + 3] = c.a;
}

void Image::blend(int x, int y, Colour c, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
  const float sa = c.a / 255.0f * std::min(coverage, 1.0f);
  const Colour d = at(x, y);
  const float da = d.a / 255.0f;
  const float oa = sa + da * (1 - sa);
  // Nothing visible results, and mix would divide by zero.
  if (oa <= 0) return;
  // Straight alpha needs the division by oa. White at half coverage over opaque black has sa 0.5
  // and oa 1, giving 127.5, stored as 128.
  const auto mix = [&](std::uint8_t s, std::uint8_t t) { return clampByte((s * sa + t * da * (1 - sa)) / oa); };
  set(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), clampByte(oa * 255)});
}

Colour captionInk(Colour background) {
  // Green weighs most: pure green reaches 0.587 and gets dark ink, pure red 0.299 and gets white.
  const float luminance = (0.299f * background.r + 0.587f * background.g + 0.114f * background.b) / 255.0f;
  if (background.a < 128 || luminance < 0.55f) return {255, 255, 255, 255};
  return {32, 32, 32, 255};
}

}  // namespace qb::assetgen
