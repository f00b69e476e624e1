#pragma once
// Told about every node whose own content a SceneRenderer draws, in drawing
// order, before and after it is drawn (the readability check reads the
// output around labels this way).
#include <SDL.h>

#include <optional>

#include "engine/core/Geometry.h"

namespace engine {

class Node;

struct DrawnNode {
  Node& node;
  Affine toPixels;  // node space to output pixels
  // What the ancestors pass down: opacity 0..1 and tint 0..1 per channel
  // (the node's own colour and opacity are not in these).
  float alpha = 1;
  float red = 1, green = 1, blue = 1;
  std::optional<SDL_Rect> clip;  // the scroll-view clip in force, if any
};

class DrawObserver {
 public:
  virtual ~DrawObserver() = default;
  virtual void willDraw(const DrawnNode& drawn) = 0;
  virtual void didDraw(const DrawnNode& drawn) = 0;
};

}  // namespace engine
