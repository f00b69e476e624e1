#pragma once
// Reading single pixels of an RGBA picture (tests, screenshot checks).
#include <cstdint>

#include "engine/content/RgbaImage.h"

namespace engine {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba&) const = default;
};

// The pixel at (x, y), x from the left, y from the top; transparent black
// outside the picture.
inline Rgba pixelAt(const RgbaImage& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return {};
  const std::uint8_t* p = image.at(x, y);
  return {p[0], p[1], p[2], p[3]};
}

}  // namespace engine
