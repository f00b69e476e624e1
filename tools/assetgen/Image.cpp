#include "assetgen/Image.h"

#include <algorithm>
#include <cmath>

namespace qb::assetgen {
namespace {

constexpr float kPi = 3.14159265358979f;

std::uint8_t clampByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

// Distance-based coverage of a pixel centre against an edge, for soft edges.
float edgeCoverage(float insideDistance) { return std::clamp(insideDistance + 0.5f, 0.0f, 1.0f); }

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
  if (oa <= 0) return;
  const auto mix = [&](std::uint8_t s, std::uint8_t t) { return clampByte((s * sa + t * da * (1 - sa)) / oa); };
  set(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), clampByte(oa * 255)});
}

void Image::fillRect(const Rect& r, Colour c) {
  for (int y = std::max(0, r.y); y < std::min(height_, r.y + r.height); ++y) {
    for (int x = std::max(0, r.x); x < std::min(width_, r.x + r.width); ++x) set(x, y, c);
  }
}

void Image::clearRect(const Rect& r) { fillRect(r, {0, 0, 0, 0}); }

void Image::roundedPanel(const Rect& r, Colour fill, Colour border, int radius, int borderWidth) {
  const float rad = static_cast<float>(std::max(0, std::min({radius, r.width / 2, r.height / 2})));
  for (int y = std::max(0, r.y); y < std::min(height_, r.y + r.height); ++y) {
    for (int x = std::max(0, r.x); x < std::min(width_, r.x + r.width); ++x) {
      const float px = x + 0.5f - r.x, py = y + 0.5f - r.y;
      // Signed distance inside the rounded rectangle.
      const float qx = std::max(rad - px, px - (r.width - rad)), qy = std::max(rad - py, py - (r.height - rad));
      float inside;
      if (qx > 0 && qy > 0) inside = rad - std::hypot(qx, qy);
      else inside = std::min({px, py, r.width - px, r.height - py});
      const float cover = edgeCoverage(inside);
      if (cover <= 0) continue;
      blend(x, y, inside < borderWidth ? border : fill, cover);
    }
  }
}

void Image::ellipse(const Rect& r, Colour fill, Colour border, int borderWidth) {
  const float cx = r.x + r.width / 2.0f, cy = r.y + r.height / 2.0f;
  const float rx = r.width / 2.0f, ry = r.height / 2.0f;
  const float scale = std::min(rx, ry);
  for (int y = std::max(0, r.y); y < std::min(height_, r.y + r.height); ++y) {
    for (int x = std::max(0, r.x); x < std::min(width_, r.x + r.width); ++x) {
      const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      const float inside = (1.0f - std::sqrt(dx * dx + dy * dy)) * scale;
      const float cover = edgeCoverage(inside);
      if (cover > 0) blend(x, y, inside < borderWidth ? border : fill, cover);
    }
  }
}

void Image::ring(const Rect& r, Colour c, float innerFraction) {
  const float cx = r.x + r.width / 2.0f, cy = r.y + r.height / 2.0f;
  const float rx = r.width / 2.0f, ry = r.height / 2.0f, scale = std::min(rx, ry);
  for (int y = std::max(0, r.y); y < std::min(height_, r.y + r.height); ++y) {
    for (int x = std::max(0, r.x); x < std::min(width_, r.x + r.width); ++x) {
      const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      const float d = std::sqrt(dx * dx + dy * dy);
      const float inside = std::min(1.0f - d, d - innerFraction) * scale;
      const float cover = edgeCoverage(inside);
      if (cover > 0) blend(x, y, c, cover);
    }
  }
}

void Image::glow(const Rect& r, Colour c) {
  const float cx = r.x + r.width / 2.0f, cy = r.y + r.height / 2.0f;
  const float rx = r.width / 2.0f, ry = r.height / 2.0f;
  for (int y = std::max(0, r.y); y < std::min(height_, r.y + r.height); ++y) {
    for (int x = std::max(0, r.x); x < std::min(width_, r.x + r.width); ++x) {
      const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      const float fade = 1.0f - std::sqrt(dx * dx + dy * dy);
      if (fade > 0) blend(x, y, c, fade * fade);
    }
  }
}

void Image::pieSlice(const Rect& r, float fromDegrees, float toDegrees, Colour c) {
  const float cx = r.x + r.width / 2.0f, cy = r.y + r.height / 2.0f;
  const float rx = r.width / 2.0f, ry = r.height / 2.0f;
  for (int y = std::max(0, r.y); y < std::min(height_, r.y + r.height); ++y) {
    for (int x = std::max(0, r.x); x < std::min(width_, r.x + r.width); ++x) {
      const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      if (dx * dx + dy * dy > 1.0f) continue;
      // Angle clockwise from the top: the picture's y grows downwards.
      float a = std::atan2(dx, -dy) * 180.0f / kPi;
      if (a < 0) a += 360.0f;
      float from = std::fmod(fromDegrees + 720.0f, 360.0f), to = std::fmod(toDegrees + 720.0f, 360.0f);
      const bool in = from <= to ? (a >= from && a < to) : (a >= from || a < to);
      if (in) set(x, y, c);
    }
  }
}

void Image::drawRotated(const Image& src, float cx, float cy, float degrees) {
  const float a = degrees * kPi / 180.0f, ca = std::cos(a), sa = std::sin(a);
  const float hw = src.width() / 2.0f, hh = src.height() / 2.0f;
  const int reach = static_cast<int>(std::ceil(std::hypot(hw, hh)));
  for (int y = static_cast<int>(cy) - reach; y <= static_cast<int>(cy) + reach; ++y) {
    for (int x = static_cast<int>(cx) - reach; x <= static_cast<int>(cx) + reach; ++x) {
      // Inverse of a clockwise turn in a y-down picture.
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      const float sx = dx * ca + dy * sa + hw, sy = -dx * sa + dy * ca + hh;
      const int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
      if (ix < 0 || iy < 0 || ix >= src.width() || iy >= src.height()) continue;
      const Colour c = src.at(ix, iy);
      if (c.a > 0) blend(x, y, c);
    }
  }
}

Colour shade(Colour c, float factor) {
  return {clampByte(c.r * factor), clampByte(c.g * factor), clampByte(c.b * factor), c.a};
}

Colour captionInk(Colour background) {
  const float luminance = (0.299f * background.r + 0.587f * background.g + 0.114f * background.b) / 255.0f;
  if (background.a < 128 || luminance < 0.55f) return {255, 255, 255, 255};
  return {32, 32, 32, 255};
}

}  // namespace qb::assetgen
