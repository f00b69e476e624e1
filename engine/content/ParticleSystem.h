#pragma once
// A particle emitter read from a ".plist" file (ParticleConfig).
//
// It starts emitting when it enters the running scene and advances with the
// frame (its own per-frame update, so the director pause and a pause of the
// node hold it). Emission lasts `duration` seconds (-1: for ever); the live
// particles then die out. A finished system (emission over, no particle
// left) stays where it is unless autoRemoveOnFinish is set.
//
// The simulation is deterministic: each system draws from its own generator
// seeded from its file name (or setRandomSeed), never from the game's shared
// random engine, so particles cannot disturb the game's draws.
//
// Particles move in the parent-independent world space (they stay behind
// when the emitter moves) unless the position type is Grouped, in which
// case they live in the emitter's own coordinates.
//
// A missing or unreadable file gives an empty, inactive system; the name is
// reported once to the missing-asset log.
#include <cstdint>
#include <iosfwd>
#include <random>
#include <string>
#include <vector>

#include "engine/content/ParticleConfig.h"
#include "engine/core/Node.h"

namespace engine {

struct Particle {
  Vec2 origin;  // emitter position at emission (world), or (0, 0) when grouped
  Vec2 offset;  // position relative to the origin
  Vec2 velocity;
  float radialAccel = 0, tangentialAccel = 0;
  ColorF color, colorDelta;
  float size = 0, sizeDelta = 0;
  float rotation = 0, rotationDelta = 0;
  float timeToLive = 0;

  Vec2 position() const { return origin + offset; }
};

enum class ParticlePositionType { Free, Grouped };

class ParticleSystem : public Node {
 public:
  static ParticleSystem* create(const std::string& plistFile);
  static ParticleSystem* create(const ParticleConfig& config);
  ParticleSystem();

  const std::string& file() const { return file_; }
  bool loaded() const { return loaded_; }
  const ParticleConfig& config() const { return config_; }

  // Restarts emission and drops every live particle.
  void resetSystem();
  // Ends emission; live particles run out their lives.
  void stopSystem();
  // Emitting now.
  bool isActive() const { return active_; }
  // Emission over and no particle left.
  bool isFinished() const { return !active_ && particles_.empty(); }

  std::size_t particleCount() const { return particles_.size(); }
  const std::vector<Particle>& particles() const { return particles_; }

  void setDuration(float seconds) { config_.duration = seconds < 0 ? ParticleConfig::kForever : seconds; }
  float duration() const { return config_.duration; }
  void setStartSize(float size) { config_.startSize = size; }
  float startSize() const { return config_.startSize; }
  void setTotalParticles(int count) { config_.maxParticles = count < 0 ? 0 : count; }
  int totalParticles() const { return config_.maxParticles; }
  void setEmissionRate(float perSecond) { config_.emissionRate = perSecond < 0 ? 0 : perSecond; }
  float emissionRate() const { return config_.effectiveEmissionRate(); }
  // The picture drawn for each particle; reported once when missing.
  void setTexture(const std::string& pictureFile);
  const std::string& texture() const { return texture_; }
  void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
  bool autoRemoveOnFinish() const { return autoRemove_; }
  void setPositionType(ParticlePositionType type) { positionType_ = type; }
  ParticlePositionType positionType() const { return positionType_; }
  void setRandomSeed(std::uint32_t seed) { random_.seed(seed); }
  // Seconds of emission so far.
  float elapsed() const { return static_cast<float>(elapsed_); }

  void update(float dt) override;
  void onEnter() override;

  void describe(std::ostream& out) const;

 private:
  void load(const std::string& plistFile);
  void emitOne();
  float spread();  // uniform in [-1, 1)

  std::string file_;
  bool loaded_ = false;
  ParticleConfig config_;
  std::string texture_;
  std::vector<Particle> particles_;
  std::mt19937 random_;
  ParticlePositionType positionType_ = ParticlePositionType::Free;
  bool active_ = false;
  bool autoRemove_ = false;
  double elapsed_ = 0;  // double: a long emission sums many frame steps
  float emitCounter_ = 0;
};

}  // namespace engine
