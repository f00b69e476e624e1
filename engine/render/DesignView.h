#pragma once
// The design area (1024 x 768, y up) stretched over an output of any size
// (pixels, origin top-left, y down). SDL's logical size cannot flip y, so
// the renderer carries this transform itself.
#include "engine/core/Director.h"
#include "engine/core/Geometry.h"

namespace engine {

inline Affine designToPixels(int outputWidth, int outputHeight) {
  const float sx = static_cast<float>(outputWidth) / kDesignSize.width;
  const float sy = static_cast<float>(outputHeight) / kDesignSize.height;
  return {sx, 0, 0, -sy, 0, static_cast<float>(outputHeight)};
}

}  // namespace engine
