#pragma once
// Decoded pictures as the renderer needs them, and where it gets them from.
// The renderer only asks a PictureSource, so the loader behind it can be the
// PNG files below or the content layer's picture cache.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// Straight (not premultiplied) RGBA, 4 bytes a pixel, rows top to bottom.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba&) const = default;
};

// The pixel at (x, y), x from the left, y from the top; transparent black
// outside the picture.
inline Rgba pixelAt(const Picture& p, int x, int y) {
  if (x < 0 || y < 0 || x >= p.width || y >= p.height) return {};
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)) * 4;
  return {p.rgba[i], p.rgba[i + 1], p.rgba[i + 2], p.rgba[i + 3]};
}

class PictureSource {
 public:
  virtual ~PictureSource() = default;
  // The picture of that name, or null when there is none. The pointer stays
  // valid for the source's lifetime.
  virtual const Picture* find(const std::string& name) = 0;
};

}  // namespace engine
