#pragma once
// A rendered sound: interleaved float samples in -1..1 at kRate.
#include <cstddef>
#include <vector>

namespace qb::soundgen {

constexpr int kRate = 44100;

using Mono = std::vector<float>;

struct Audio {
  int channels = 1;
  std::vector<float> samples;  // interleaved
  std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

inline std::size_t framesFor(double seconds) { return static_cast<std::size_t>(seconds * kRate + 0.5); }

inline Audio monoAudio(Mono samples) { return {1, std::move(samples)}; }

}  // namespace qb::soundgen
