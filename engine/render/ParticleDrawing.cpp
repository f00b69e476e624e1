// Particle systems: each live particle a square of its size, colour and
// spin, textured when the system has a picture.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/content/ParticleSystem.h"
#include "engine/render/DesignView.h"
#include "engine/render/QuadDrawing.h"
#include "engine/render/SceneRenderer.h"

namespace engine {

namespace {

constexpr int kGlOne = 1;  // the plist's blend factors are OpenGL's

std::uint8_t unitToByte(float unit) { return std::uint8_t(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

void SceneRenderer::drawParticles(ParticleSystem& system, const Inherited& here) {
  if (system.particles().empty()) return;
  SDL_Texture* texture = system.texture().empty() ? nullptr : textures_.texture(system.texture());
  const bool additive = system.config().blendDestination == kGlOne;
  const SDL_BlendMode mode = additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (texture) SDL_SetTextureBlendMode(texture, mode);
  SDL_SetRenderDrawBlendMode(renderer_, mode);

  // Free particles live in world (design) space, grouped ones in the
  // emitter's own.
  const Affine space = system.positionType() == ParticlePositionType::Grouped ? here.toPixels : designView();
  const SDL_Color tone = tint(system, here);
  for (const Particle& p : system.particles()) {
    if (p.size <= 0) continue;
    const float radians = p.rotation * std::numbers::pi_v<float> / 180.0f;  // clockwise
    const float c = std::cos(radians) * p.size, s = std::sin(radians) * p.size;
    const Vec2 at = p.position();
    const Affine square{c, -s, s, c, at.x, at.y};
    const SDL_Color color{unitToByte(p.color.r * tone.r / 255.0f), unitToByte(p.color.g * tone.g / 255.0f),
                          unitToByte(p.color.b * tone.b / 255.0f), unitToByte(p.color.a * tone.a / 255.0f)};
    drawQuad(renderer_, space * square, {{-0.5f, -0.5f}, {1, 1}}, texture, {}, color);
  }

  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

}  // namespace engine
