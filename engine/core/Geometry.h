#pragma once
// Points, sizes, rectangles, colours and 2-D affine transforms in design units
// (y grows upwards, as on the design area of 1024 x 768).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::hypot(x, y); }
  float distance(Vec2 o) const { return (*this - o).length(); }
  bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }
};

struct Size {
  float width = 0, height = 0;
  constexpr bool operator==(const Size&) const = default;
};

struct Rect {
  Vec2 origin;
  Size size;
  constexpr float minX() const { return origin.x; }
  constexpr float minY() const { return origin.y; }
  constexpr float maxX() const { return origin.x + size.width; }
  constexpr float maxY() const { return origin.y + size.height; }
  constexpr float midX() const { return origin.x + size.width * 0.5f; }
  constexpr float midY() const { return origin.y + size.height * 0.5f; }
  // Edges included; a non-finite point is in no rectangle.
  bool containsPoint(Vec2 p) const {
    return p.isFinite() && p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
  }
  bool intersects(const Rect& o) const {
    return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
  }
  constexpr bool operator==(const Rect&) const = default;
};

struct Color3 {
  std::uint8_t r = 255, g = 255, b = 255;
  constexpr bool operator==(const Color3&) const = default;
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine identity() { return {}; }
  static constexpr Affine translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this applied after o: (this * o)(p) = this(o(p))
  constexpr Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  float determinant() const { return a * d - b * c; }
  bool invertible() const { return std::fabs(determinant()) > 1e-12f; }
  // A transform that cannot be inverted maps every point to a non-finite one,
  // so nothing downstream (hit tests above all) ever matches it.
  Affine inverse() const {
    if (!invertible()) {
      constexpr float nan = std::numeric_limits<float>::quiet_NaN();
      return {0, 0, 0, 0, nan, nan};
    }
    const float det = determinant();
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }
  Rect applyToRect(const Rect& r) const {
    const Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                       apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
      x0 = std::min(x0, q.x); x1 = std::max(x1, q.x);
      y0 = std::min(y0, q.y); y1 = std::max(y1, q.y);
    }
    return {{x0, y0}, {x1 - x0, y1 - y0}};
  }
};

}  // namespace engine
