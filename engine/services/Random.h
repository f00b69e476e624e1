#pragma once
// The game's one source of randomness: a Mersenne Twister (std::mt19937)
// that every draw shares, so a fixed seed replays a whole run. The host seeds
// it (from the device, or from a seed option for tests and replays).
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint32_t seed = std::mt19937::default_seed) : engine_(seed) {}

  void seed(std::uint32_t seed) { engine_.seed(seed); }
  // A seed from std::random_device, for hosts that want a fresh run.
  static std::uint32_t seedFromDevice();

  // A uniform integer in the closed range [lo, hi]. Bounds given the wrong
  // way round are swapped rather than being undefined behaviour.
  int uniformInt(int lo, int hi);

  std::mt19937& engine() { return engine_; }

 private:
  std::mt19937 engine_;
};

}  // namespace engine
