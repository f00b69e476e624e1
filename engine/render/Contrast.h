#pragma once
// Colour contrast as the web's accessibility guidelines measure it: relative
// luminance of sRGB colours, and the ratio (L1 + 0.05) / (L2 + 0.05).
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// One sRGB channel (0..255) in linear light, 0..1.
inline double linearChannel(std::uint8_t value) {
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double relativeLuminance(double linearRed, double linearGreen, double linearBlue) {
  return 0.2126 * linearRed + 0.7152 * linearGreen + 0.0722 * linearBlue;
}

inline double relativeLuminance(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return relativeLuminance(linearChannel(r), linearChannel(g), linearChannel(b));
}

// 1 (no contrast) .. 21 (black on white), whichever is lighter.
inline double contrastRatio(double luminanceA, double luminanceB) {
  const auto [dark, light] = std::minmax(luminanceA, luminanceB);
  return (light + 0.05) / (dark + 0.05);
}

}  // namespace engine
