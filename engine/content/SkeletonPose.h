#pragma once
// A skeleton's pose at one moment: each bone's local values and world
// transform (skeleton space: y up, origin at the feet), and what each slot
// shows in what animated colour.
//
// Built from the setup pose, then each playing animation applied on top:
// a timeline sets its channel (rotation and position relative to the
// setup, scale as a factor of it), channels no timeline keys keep what the
// layers below gave them. Two poses blend channel by channel; a slot's
// attachment switches to the incoming pose's at the blend's midpoint.
#include <vector>

#include "engine/content/SkeletonData.h"

namespace engine {

struct SkeletonBonePose {
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SkeletonSlotPose {
  int attachment = -1;
  ColorF color{};  // multiplies with the slot's own colour
};

class SkeletonPose {
 public:
  void setToSetup(const SkeletonData& data);
  // `time` is the position inside the animation, already wrapped or clamped.
  void apply(const SkeletonData& data, const SkeletonAnimationData& animation, float time);
  // This pose moved `alpha` (0..1) of the way to `to`.
  void blendTowards(const SkeletonPose& to, float alpha);
  // World transforms from the local values (parents come before children).
  void computeWorld(const SkeletonData& data);

  const std::vector<SkeletonBonePose>& bones() const { return bones_; }
  const std::vector<Affine>& world() const { return world_; }
  const std::vector<SkeletonSlotPose>& slots() const { return slots_; }

 private:
  std::vector<SkeletonBonePose> bones_;
  std::vector<Affine> world_;
  std::vector<SkeletonSlotPose> slots_;
};

}  // namespace engine
