#pragma once
// Keyed timelines of a skeleton animation and the curves between keys.
//
// A key's curve shapes the way from that key to the next one:
// - linear: straight interpolation;
// - stepped: the key's value holds until the next key;
// - bezier: a cubic from (0, 0) to (1, 1) through the control points
//   (cx1, cy1) and (cx2, cy2); x is the fraction of the time between the
//   keys, y the fraction of the value change. cx1 and cx2 are clamped to
//   0..1 so that time never runs backwards.
// Before its first key a timeline holds the first key's value, after its
// last key the last one's.
#include <array>
#include <string>
#include <vector>

namespace engine {

struct SkeletonCurve {
  enum class Kind { Linear, Stepped, Bezier };
  Kind kind = Kind::Linear;
  float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;

  static SkeletonCurve bezier(float cx1, float cy1, float cx2, float cy2);
  // The value fraction reached at `timeFraction` (0..1) of the way.
  float apply(float timeFraction) const;
};

// Up to four channels: rotate uses one (degrees), translate and scale two
// (x, y), colour four (r, g, b, a).
struct SkeletonKey {
  float time = 0;
  std::array<float, 4> value{};
  SkeletonCurve curve;
};

struct SkeletonValueTimeline {
  std::vector<SkeletonKey> keys;  // in time order
  // Nothing to sample in an empty timeline: answers `fallback`.
  std::array<float, 4> sample(float time, const std::array<float, 4>& fallback) const;
  float lastTime() const { return keys.empty() ? 0 : keys.back().time; }
};

struct SkeletonBoneTimeline {
  enum class Kind { Rotate, Translate, Scale };
  int bone = 0;
  Kind kind = Kind::Rotate;
  SkeletonValueTimeline values;
};

struct SkeletonColorTimeline {
  int slot = 0;
  SkeletonValueTimeline values;
};

// Always stepped: from each key's time the slot shows the named attachment
// (an index into the slot's attachments, or -1 for none).
struct SkeletonAttachmentTimeline {
  struct Key {
    float time = 0;
    int attachment = -1;
  };
  int slot = 0;
  std::vector<Key> keys;
  // The attachment at `time`; before the first key, `fallback`.
  int sample(float time, int fallback) const;
};

}  // namespace engine
