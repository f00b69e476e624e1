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

  std::vector<Vec2> edge;
  for (float a : angles) edge.push_back(rayToEdge(centre, directionAt(anticlockwise ? -a : a), box));
  std::vector<Vec2> triangles;
  for (std::size_t i = 0; i + 1 < edge.size(); ++i) triangles.insert(triangles.end(), {centre, edge[i], edge[i + 1]});
  drawPictureTriangles(renderer, toPixels, box, triangles.data(), int(triangles.size()), texture, color);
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
  const Rect whole{{0, 0}, bar.contentSize()};
  if (bar.drawnFraction() <= 0 || !onOutput(here.toPixels, whole)) return;
  SDL_Texture* texture = sprite->hasPicture() ? textures_.texture(sprite->pictureName()) : nullptr;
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
