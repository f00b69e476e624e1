/*
 * Simulates a particle emitter as a scene node. A configuration comes from a plist or straight
 * from the caller; entering the scene schedules update(), which emits new particles, stops
 * emission when the duration is over, then ages and moves the live ones. The random generator is
 * seeded from a file name, so the same name and time steps give repeatable results. The active_
 * flag governs emission alone: after stopSystem() the particles already out live on to their end.
 */
#include "engine/content/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <ostream>

#include "engine/content/ContentSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {

std::uint32_t seedFromName(const std::string& name) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return hash;
}

inline ColorF clampColour(ColorF c) {
  return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
          std::clamp(c.a, 0.0f, 1.0f)};
}

}  // namespace

ParticleSystem::ParticleSystem() { setAnchorPoint({0.5f, 0.5f}); }

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
  auto* system = make<ParticleSystem>();
  system->load(plistFile);
  return system;
}

ParticleSystem* ParticleSystem::create(const ParticleConfig& config) {
  auto* system = make<ParticleSystem>();
  system->config_ = config;
  system->loaded_ = true;
  system->active_ = true;
  // There is no plist name here, so the texture name seeds the generator; configurations sharing a
  // texture draw the same random sequence.
  system->random_.seed(seedFromName(config.textureFile));
  if (!config.textureFile.empty()) system->setTexture(config.textureFile);
  return system;
}

void ParticleSystem::load(const std::string& plistFile) {
  file_ = plistFile;
  random_.seed(seedFromName(plistFile));
  Engine& engine = Engine::get();
  const PlistValue plist = engine.files().readPlist(plistFile);
  if (!plist.isDict()) {  // missing, damaged or not a particle file
    engine.reportMissingAsset(plistFile);
    // Returns before loaded_ and active_ are set, so a failed load does not start emission.
    return;
  }
  config_ = ParticleConfig::fromPlist(plist);
  loaded_ = true;
  active_ = true;
  if (config_.textureFile.empty()) return;
  // A texture named beside its file wins over one of the same name elsewhere.
  const std::string folder = std::filesystem::path(plistFile).parent_path().string();
  const std::string beside = folder.empty() ? config_.textureFile : folder + "/" + config_.textureFile;
  setTexture(findAssetFile(beside) ? beside : config_.textureFile);
}

void ParticleSystem::setTexture(const std::string& pictureFile) {
  texture_ = pictureFile;
  if (!pictureFile.empty()) Engine::get().pictureSize(pictureFile);  // reports a missing one
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

void ParticleSystem::resetSystem() {
  particles_.clear();
  // A system that never loaded stays inactive. The generator is not reseeded, so a restart goes on
  // with the next random values.
  active_ = loaded_;
  elapsed_ = 0;
  emitCounter_ = 0;
}

void ParticleSystem::stopSystem() {
  active_ = false;
  elapsed_ = config_.duration;
  emitCounter_ = 0;
}

// For a 32-bit draw the shift leaves 24 bits, which a float holds exactly; 0 maps to -1 and
// 8388608 to 0, and the result stays below 1.
float ParticleSystem::spread() {
  // Our own mapping to a float, the same on every standard library.
  return static_cast<float>(random_() >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

// The order of the spread() calls is part of the result: adding, dropping or moving one changes
// later values of this particle and of those after it for the same seed.
void ParticleSystem::emitOne() {
  const ParticleConfig& c = config_;
  Particle p;
  p.timeToLive = std::max(0.0f, c.lifespan + c.lifespanVariance * spread());
  const Affine world = nodeToWorldTransform();
  // A Free particle records the emitter's world position at birth, so this origin does not follow
  // the emitter's later moves.
  p.origin = positionType_ == ParticlePositionType::Free ? world.apply({0, 0}) : Vec2{};
  p.offset = {c.sourceVariance.x * spread(), c.sourceVariance.y * spread()};

  const float radians = (c.angle + c.angleVariance * spread()) * std::numbers::pi_v<float> / 180.0f;
  const float speed = c.speed + c.speedVariance * spread();
  Vec2 velocity{std::cos(radians) * speed, std::sin(radians) * speed};
  if (positionType_ == ParticlePositionType::Free) {
    // The emitter's rotation and scale turn its jet in world space.
    velocity = {world.a * velocity.x + world.c * velocity.y, world.b * velocity.x + world.d * velocity.y};
    p.offset = {world.a * p.offset.x + world.c * p.offset.y, world.b * p.offset.x + world.d * p.offset.y};
  }
  p.velocity = velocity;
  p.radialAccel = c.radialAccel + c.radialAccelVariance * spread();
  p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVariance * spread();

  auto vary = [this](ColorF base, ColorF variance) {
    return clampColour({base.r + variance.r * spread(), base.g + variance.g * spread(),
                        base.b + variance.b * spread(), base.a + variance.a * spread()});
  };
  const ColorF start = vary(c.startColor, c.startColorVariance);
  const ColorF finish = vary(c.finishColor, c.finishColorVariance);
  // Avoids dividing by 0 below. The deltas are changes per second: alpha going from 1 to 0 over 2
  // seconds gives -0.5.
  const float life = p.timeToLive > 0 ? p.timeToLive : 1.0f;
  p.color = start;
  p.colorDelta = {(finish.r - start.r) / life, (finish.g - start.g) / life, (finish.b - start.b) / life,
                  (finish.a - start.a) / life};

  const float startSize = std::max(0.0f, c.startSize + c.startSizeVariance * spread());
  p.size = startSize;
  if (c.finishSize != ParticleConfig::kSameAsStart) {
    const float finishSize = std::max(0.0f, c.finishSize + c.finishSizeVariance * spread());
    p.sizeDelta = (finishSize - startSize) / life;
  }
  const float startAngle = c.rotationStart + c.rotationStartVariance * spread();
  const float endAngle = c.rotationEnd + c.rotationEndVariance * spread();
  p.rotation = startAngle;
  p.rotationDelta = (endAngle - startAngle) / life;
  particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
  const std::size_t limit = static_cast<std::size_t>(config_.maxParticles);
  if (active_) {
    const float rate = config_.effectiveEmissionRate();
    if (rate > 0) {
      const float interval = 1.0f / rate;
      // Time is not saved up while the system is full, so places that come free later are not
      // filled in a sudden burst.
      if (particles_.size() < limit) emitCounter_ += dt;
      // At 50 a second the interval is 0.02, so a step of 0.05 emits two particles and carries
      // 0.01 over to the next update.
      while (particles_.size() < limit && emitCounter_ + kTimeEpsilon >= interval) {
        emitOne();
        emitCounter_ -= interval;
      }
    }
    elapsed_ += static_cast<double>(dt);
    if (config_.duration != ParticleConfig::kForever && elapsed_ + kTimeEpsilon >= config_.duration) stopSystem();
  }

  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.timeToLive -= dt;
    if (p.timeToLive <= 0) {
      // The last particle fills the gap, which is cheap but changes the order; i stays put so that
      // the moved one gets its step too.
      particles_[i] = particles_.back();
      particles_.pop_back();
      continue;
    }
    // sqrt of the square, not hypot: no overflow at particle sizes, and hypot is the frame's dearest call.
    const float distance = std::sqrt(p.offset.x * p.offset.x + p.offset.y * p.offset.y);
    // A particle exactly at its origin has no outward direction, so radial and tangential pull are
    // both zero there.
    const Vec2 radial = distance > 0 ? p.offset * (1.0f / distance) : Vec2{};
    const Vec2 tangential{-radial.y, radial.x};
    const Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + config_.gravity;
    // Velocity is updated before the offset that uses it; swapping the two steps would change the
    // paths.
    p.velocity = p.velocity + accel * dt;
    p.offset = p.offset + p.velocity * dt;
    p.color = clampColour({p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt,
                           p.color.b + p.colorDelta.b * dt, p.color.a + p.colorDelta.a * dt});
    p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
    p.rotation += p.rotationDelta * dt;
    ++i;
  }

  // Comes last, so this function uses no member once the node has left its parent.
  if (autoRemove_ && isFinished()) {
    unscheduleUpdate();
    removeFromParent();
  }
}

void ParticleSystem::describe(std::ostream& out) const {
  out << "  particles file=\"" << file_ << "\" active=" << (active_ ? 1 : 0) << " count=" << particles_.size()
      << " duration=" << config_.duration << " startSize=" << config_.startSize << " texture=\"" << texture_
      << "\"\n";
}

}  // namespace engine
