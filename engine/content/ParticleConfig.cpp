/*
 * Builds a particle configuration from a property list that may lack keys or store numbers in
 * several forms. fromPlist() reads the numeric settings through number() and the colours through
 * colour(), handing each the value to use when the key gives nothing usable. Some settings fall
 * back on ones read before them, so the order of the assignments matters.
 */
#include "engine/content/ParticleConfig.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/services/PlistValue.h"

namespace engine {
namespace {

// Accepts a bool, a number or text with a leading number: "12px" gives 12, while "px" gives the
// fallback, as does a value of another type.
float number(const PlistValue& dict, std::string_view key, float fallback) {
  const PlistValue& v = dict[key];
  if (v.isBool()) return v.asBool() ? 1.0f : 0.0f;
  if (v.isReal() || v.isInteger()) return static_cast<float>(v.asReal());
  if (v.isString()) {
    const char* text = v.asString().c_str();
    char* end = nullptr;
    const float parsed = std::strtof(text, &end);
    if (end != text) return parsed;
  }
  return fallback;
}

// A colour as four keys (prefix + Red/Green/Blue/Alpha), an array of 3 or 4
// numbers, or a dict of r/g/b/a (or red/green/blue/alpha).
ColorF colour(const PlistValue& dict, const std::string& prefix, ColorF fallback) {
  std::array<float, 4> c{fallback.r, fallback.g, fallback.b, fallback.a};
  const PlistValue& whole = dict[prefix];
  if (whole.isArray()) {
    for (std::size_t i = 0; i < 4 && i < whole.size(); ++i) c[i] = static_cast<float>(whole[i].asReal());
  } else if (whole.isDict()) {
    static constexpr const char* kShort[] = {"r", "g", "b", "a"};
    static constexpr const char* kLong[] = {"red", "green", "blue", "alpha"};
    // The short key wins over the long one, and a channel with neither keeps the fallback already
    // in c.
    for (std::size_t i = 0; i < 4; ++i) c[i] = number(whole, kShort[i], number(whole, kLong[i], c[i]));
  } else {
    static constexpr const char* kSuffix[] = {"Red", "Green", "Blue", "Alpha"};
    for (std::size_t i = 0; i < 4; ++i) c[i] = number(dict, prefix + kSuffix[i], c[i]);
  }
  // One channel above 1 puts the whole colour on the 0 to 255 scale: 255, 128, 0, 255 becomes
  // about 1, 0.5, 0, 1.
  if (std::any_of(c.begin(), c.end(), [](float v) { return v > 1.0f; }))
    for (float& v : c) v /= 255.0f;
  for (float& v : c) v = std::clamp(v, 0.0f, 1.0f);
  return {c[0], c[1], c[2], c[3]};
}

}  // namespace

float ParticleConfig::effectiveEmissionRate() const {
  if (emissionRate > 0) return emissionRate;
  // 100 particles living 4 seconds give 25 a second, which keeps the count near the maximum. With
  // a rate of 0 ParticleSystem::update() emits nothing.
  if (lifespan > 0 && maxParticles > 0) return static_cast<float>(maxParticles) / lifespan;
  return 0;
}

ParticleConfig ParticleConfig::fromPlist(const PlistValue& p) {
  ParticleConfig c;
  c.duration = number(p, "duration", c.duration);
  // Any negative duration becomes exactly kForever, since ParticleSystem::update() tests for that
  // value with a plain comparison.
  if (c.duration < 0) c.duration = kForever;
  // "totalParticles" counts when "maxParticles" gives no number; with neither the limit is 0.
  c.maxParticles = std::max(0, static_cast<int>(number(p, "maxParticles", number(p, "totalParticles", 0))));
  c.emissionRate = std::max(0.0f, number(p, "emissionRate", 0));
  c.lifespan = std::max(0.0f, number(p, "particleLifespan", c.lifespan));
  c.lifespanVariance = number(p, "particleLifespanVariance", 0);
  c.startSize = number(p, "startParticleSize", 0);
  c.startSizeVariance = number(p, "startParticleSizeVariance", 0);
  c.finishSize = number(p, "finishParticleSize", kSameAsStart);
  c.finishSizeVariance = number(p, "finishParticleSizeVariance", 0);
  c.startColor = colour(p, "startColor", c.startColor);
  c.startColorVariance = colour(p, "startColorVariance", c.startColorVariance);
  // Without a finish colour the start colour just read is used, so the configured colour does not
  // drift over a particle's life.
  c.finishColor = colour(p, "finishColor", c.startColor);
  c.finishColorVariance = colour(p, "finishColorVariance", c.finishColorVariance);
  c.speed = number(p, "speed", 0);
  c.speedVariance = number(p, "speedVariance", 0);
  c.angle = number(p, "angle", 0);
  c.angleVariance = number(p, "angleVariance", 0);
  c.gravity = {number(p, "gravityx", 0), number(p, "gravityy", 0)};
  c.radialAccel = number(p, "radialAcceleration", 0);
  c.radialAccelVariance = number(p, "radialAccelVariance", 0);
  c.tangentialAccel = number(p, "tangentialAcceleration", 0);
  c.tangentialAccelVariance = number(p, "tangentialAccelVariance", 0);
  c.sourceVariance = {number(p, "sourcePositionVariancex", 0), number(p, "sourcePositionVariancey", 0)};
  c.rotationStart = number(p, "rotationStart", 0);
  c.rotationStartVariance = number(p, "rotationStartVariance", 0);
  c.rotationEnd = number(p, "rotationEnd", c.rotationStart);
  c.rotationEndVariance = number(p, "rotationEndVariance", 0);
  c.textureFile = p["textureFileName"].asString();
  c.blendSource = static_cast<int>(number(p, "blendFuncSource", static_cast<float>(c.blendSource)));
  c.blendDestination = static_cast<int>(number(p, "blendFuncDestination", static_cast<float>(c.blendDestination)));
  return c;
}

}  // namespace engine
