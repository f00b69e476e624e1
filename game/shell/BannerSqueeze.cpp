/*
 * Pure arithmetic without state: a 100 pixel banner on an 800 pixel frame gives 0.875, a 400 pixel
 * one is cut to 200 and gives 0.75.
 */
#include "game/shell/BannerSqueeze.h"

#include <algorithm>

namespace game {

std::optional<float> BannerSqueezeScaleY(float currentScaleY, int bannerHeightPixels, float frameHeightPixels) {
  if (currentScaleY != 1.0f) return std::nullopt;
  if (!(frameHeightPixels > 0.0f)) return 1.0f;
  const float banner = std::clamp(static_cast<float>(bannerHeightPixels), 0.0f, frameHeightPixels / 4.0f);
  return 1.0f - banner / frameHeightPixels;
}

}  // namespace game
