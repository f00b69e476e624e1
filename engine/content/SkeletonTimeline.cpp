#include "engine/content/SkeletonTimeline.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// One coordinate of the cubic through 0, p1, p2, 1 at parameter s.
float cubic(float p1, float p2, float s) {
  const float u = 1 - s;
  return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
}

// Index of the last key at or before `time`, or -1 before the first.
template <class Keys>
int keyAtOrBefore(const Keys& keys, float time) {
  auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                [](float t, const auto& key) { return t < key.time; });
  return static_cast<int>(after - keys.begin()) - 1;
}

}  // namespace

SkeletonCurve SkeletonCurve::bezier(float cx1, float cy1, float cx2, float cy2) {
  return {Kind::Bezier, std::clamp(cx1, 0.0f, 1.0f), cy1, std::clamp(cx2, 0.0f, 1.0f), cy2};
}

float SkeletonCurve::apply(float x) const {
  x = std::clamp(x, 0.0f, 1.0f);
  switch (kind) {
    case Kind::Linear: return x;
    case Kind::Stepped: return x >= 1 ? 1 : 0;
    case Kind::Bezier: break;
  }
  // x(s) rises monotonically with clamped control points: bisect for the
  // parameter whose x is the time fraction, then read y there.
  float lo = 0, hi = 1;
  for (int i = 0; i < 24; ++i) {
    const float mid = (lo + hi) / 2;
    (cubic(cx1, cx2, mid) < x ? lo : hi) = mid;
  }
  return cubic(cy1, cy2, (lo + hi) / 2);
}

std::array<float, 4> SkeletonValueTimeline::sample(float time, const std::array<float, 4>& fallback) const {
  if (keys.empty()) return fallback;
  const int i = keyAtOrBefore(keys, time);
  if (i < 0) return keys.front().value;
  if (i + 1 >= static_cast<int>(keys.size())) return keys.back().value;
  const SkeletonKey& a = keys[static_cast<std::size_t>(i)];
  const SkeletonKey& b = keys[static_cast<std::size_t>(i) + 1];
  const float span = b.time - a.time;
  const float f = a.curve.apply(span > 0 ? (time - a.time) / span : 1);
  std::array<float, 4> out{};
  for (std::size_t c = 0; c < out.size(); ++c) out[c] = a.value[c] + (b.value[c] - a.value[c]) * f;
  return out;
}

int SkeletonAttachmentTimeline::sample(float time, int fallback) const {
  const int i = keyAtOrBefore(keys, time);
  return i < 0 ? fallback : keys[static_cast<std::size_t>(i)].attachment;
}

}  // namespace engine
