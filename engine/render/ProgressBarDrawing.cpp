// Progress bars: the visible part of the bar's sprite, a rectangle (bar
// kind) or a sector swept clockwise from twelve o'clock (radial kind).
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/content/ProgressBar.h"
#include "engine/render/QuadDrawing.h"
#include "engine/render/SceneRenderer.h"

namespace engine {

namespace {

// Where a ray from `from` (inside `box`) leaves the box.
Vec2 rayToEdge(Vec2 from, Vec2 direction, const Rect& box) {
  float t = std::numeric_limits<float>::infinity();
  if (direction.x > 1e-6f) t = std::min(t, (box.maxX() - from.x) / direction.x);
  if (direction.x < -1e-6f) t = std::min(t, (box.minX() - from.x) / direction.x);
  if (direction.y > 1e-6f) t = std::min(t, (box.maxY() - from.y) / direction.y);
  if (direction.y < -1e-6f) t = std::min(t, (box.minY() - from.y) / direction.y);
  return std::isfinite(t) ? from + direction * t : from;
}

// Angles clockwise from twelve o'clock, in degrees.
Vec2 directionAt(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  return {std::sin(radians), std::cos(radians)};
}

float clockAngleOf(Vec2 v) {
  float degrees = std::atan2(v.x, v.y) * 180.0f / std::numbers::pi_v<float>;
  return degrees < 0 ? degrees + 360.0f : degrees;
}

// The sector as a fan of triangles over the box; each sample point lies on
// the box's edge, and the box's corners inside the sweep are samples too so
// the edge is followed exactly.
void drawSector(SDL_Renderer* renderer, const Affine& toPixels, const Rect& box, Vec2 centre, float sweep,
                bool anticlockwise, SDL_Texture* texture, SDL_Color color) {
  constexpr float kStepDegrees = 5;
  std::vector<float> angles;
  for (float a = 0; a < sweep; a += kStepDegrees) angles.push_back(a);
  angles.push_back(sweep);
  for (Vec2 corner : {Vec2{box.minX(), box.minY()}, Vec2{box.maxX(), box.minY()}, Vec2{box.minX(), box.maxY()},
                      Vec2{box.maxX(), box.maxY()}}) {
    float a = clockAngleOf(corner - centre);
    if (anticlockwise) a = a == 0 ? 0 : 360.0f - a;
    if (a < sweep) angles.push_back(a);
  }
  std::sort(angles.begin(), angles.end());

  auto vertexAt = [&](Vec2 local) {
    const Vec2 p = toPixels.apply(local);
    const float u = box.size.width > 0 ? (local.x - box.minX()) / box.size.width : 0;
    const float v = box.size.height > 0 ? 1 - (local.y - box.minY()) / box.size.height : 0;
    return SDL_Vertex{{p.x, p.y}, color, {u, v}};
  };
  std::vector<SDL_Vertex> vertices{vertexAt(centre)};
  for (float a : angles) {
    Vec2 d = directionAt(anticlockwise ? -a : a);
    vertices.push_back(vertexAt(rayToEdge(centre, d, box)));
  }
  std::vector<int> indices;
  for (int i = 1; i + 1 < int(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  // One call a triangle: see drawQuad on SDL's software rectangle shortcut.
  for (std::size_t i = 0; i < indices.size(); i += 3)
    SDL_RenderGeometry(renderer, texture, vertices.data(), int(vertices.size()), indices.data() + i, 3);
}

}  // namespace

void SceneRenderer::drawProgressBar(ProgressBar& bar, const Inherited& here) {
  Sprite* sprite = bar.sprite();
  if (!sprite || !sprite->isVisible()) return;
  SDL_Color color = tint(bar, here);
  // The sprite is drawn through the bar, not as a child: its own colour and
  // opacity still count.
  const Color3 own = sprite->color();
  color = {std::uint8_t(color.r * own.r / 255), std::uint8_t(color.g * own.g / 255),
           std::uint8_t(color.b * own.b / 255), std::uint8_t(color.a * sprite->opacity() / 255)};
  SDL_Texture* texture = sprite->hasPicture() ? textures_.texture(sprite->pictureName()) : nullptr;
  const Rect whole{{0, 0}, bar.contentSize()};
  if (bar.drawnFraction() <= 0) return;
  if (bar.type() == ProgressType::Radial) {
    const float sweep = bar.radialSweepDegrees();
    if (sweep >= 360.0f) {
      drawQuad(renderer_, here.toPixels, whole, texture, {}, color);
      return;
    }
    const Vec2 mid = bar.midpoint();
    const Vec2 centre{whole.size.width * std::clamp(mid.x, 0.0f, 1.0f), whole.size.height * std::clamp(mid.y, 0.0f, 1.0f)};
    drawSector(renderer_, here.toPixels, whole, centre, sweep, bar.isReverseDirection(), texture, color);
    return;
  }
  const Rect f = bar.visibleFraction();
  UvRect uv{f.minX(), 1 - f.maxY(), f.maxX(), 1 - f.minY()};
  if (sprite->isFlippedX()) uv = {1 - f.minX(), 1 - f.maxY(), 1 - f.maxX(), 1 - f.minY()};
  drawQuad(renderer_, here.toPixels, bar.visibleRect(), texture, uv, color);
}

}  // namespace engine
