/*
 * Draws seeds from the device and bounded integers from the shared engine, whose state each draw
 * advances.
 */
#include "engine/services/Random.h"

#include <utility>

namespace engine {

std::uint32_t Random::seedFromDevice() {
  std::random_device device;
  return device();
}

int Random::uniformInt(int lo, int hi) {
  if (lo > hi) std::swap(lo, hi);
  return std::uniform_int_distribution<int>(lo, hi)(engine_);
}

}  // namespace engine
