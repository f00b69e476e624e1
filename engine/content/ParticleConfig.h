#pragma once
// What a particle ".plist" file says. Keys follow the common particle
// designer names (duration, maxParticles, particleLifespan,
// startParticleSize, finishParticleSize, startColorRed ... or a startColor
// array / dict, speed, angle, gravityx, gravityy, textureFileName, ...);
// unknown keys are ignored and missing ones take the defaults below.
// Colours are 0..1 floats; a colour given with any channel above 1 is read
// as 0..255.
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

class PlistValue;

struct ColorF {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const ColorF&) const = default;
};

struct ParticleConfig {
  static constexpr float kForever = -1;
  static constexpr float kSameAsStart = -1;

  float duration = kForever;  // seconds of emission; -1 = for ever
  int maxParticles = 0;       // live particles at most
  float emissionRate = 0;     // particles per second; 0 = maxParticles / lifespan
  float lifespan = 1, lifespanVariance = 0;
  float startSize = 0, startSizeVariance = 0;
  float finishSize = kSameAsStart, finishSizeVariance = 0;
  ColorF startColor{}, startColorVariance{0, 0, 0, 0};
  ColorF finishColor{}, finishColorVariance{0, 0, 0, 0};
  float speed = 0, speedVariance = 0;
  float angle = 0, angleVariance = 0;  // degrees, anticlockwise from +x
  Vec2 gravity{};
  float radialAccel = 0, radialAccelVariance = 0;
  float tangentialAccel = 0, tangentialAccelVariance = 0;
  Vec2 sourceVariance{};
  float rotationStart = 0, rotationStartVariance = 0;
  float rotationEnd = 0, rotationEndVariance = 0;
  std::string textureFile;
  int blendSource = 1, blendDestination = 771;  // GL blend factors, for a renderer

  float effectiveEmissionRate() const;

  static ParticleConfig fromPlist(const PlistValue& plist);
};

}  // namespace engine
