/*
 * Builds a pose in stages: setToSetup fills the local values, apply lays each animation over them,
 * blendTowards mixes in a second pose, and computeWorld derives the world transforms. setToSetup
 * must run first, because it sizes the arrays the other stages index. The world transforms are a
 * snapshot, so computeWorld has to run again after any later change to the local values.
 */
#include "engine/content/SkeletonPose.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Scales first, then rotates, then moves. With rotation 90 and scaleX 2 the first pair is (0, 2):
// the bone's x axis points up at double length.
Affine boneTransform(const SkeletonBonePose& b) {
  const float radians = b.rotation * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians), s = std::sin(radians);
  return {c * b.scaleX, s * b.scaleX, -s * b.scaleY, c * b.scaleY, b.x, b.y};
}

}  // namespace

void SkeletonPose::setToSetup(const SkeletonData& data) {
  bones_.resize(data.bones.size());
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    const SkeletonBoneData& b = data.bones[i];
    bones_[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY};
  }
  slots_.resize(data.slots.size());
  // The animated colour starts at ColorF's default, not at the file's slot colour, because it is a
  // factor on the slot's own colour.
  for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i] = {data.slots[i].setupAttachment, ColorF{}};
}

void SkeletonPose::apply(const SkeletonData& data, const SkeletonAnimationData& animation, float time) {
  using Kind = SkeletonBoneTimeline::Kind;
  for (const SkeletonBoneTimeline& t : animation.bones) {
    const std::size_t i = static_cast<std::size_t>(t.bone);
    // The cast turns a negative index into a huge one, so this single test rejects both ends of
    // the range.
    if (i >= bones_.size()) continue;
    const SkeletonBoneData& setup = data.bones[i];
    SkeletonBonePose& pose = bones_[i];
    switch (t.kind) {
      // Counted from the setup value, not from the current pose, so a later animation replaces an
      // earlier one's rotation: setup 10 with key value 5 gives 15, whatever was there before.
      case Kind::Rotate: pose.rotation = setup.rotation + t.values.sample(time, {0, 0, 0, 0})[0]; break;
      case Kind::Translate: {
        const auto v = t.values.sample(time, {0, 0, 0, 0});
        pose.x = setup.x + v[0];
        pose.y = setup.y + v[1];
        break;
      }
      case Kind::Scale: {
        const auto v = t.values.sample(time, {1, 1, 0, 0});
        pose.scaleX = setup.scaleX * v[0];
        pose.scaleY = setup.scaleY * v[1];
        break;
      }
    }
  }
  for (const SkeletonColorTimeline& t : animation.colors) {
    const std::size_t i = static_cast<std::size_t>(t.slot);
    if (i >= slots_.size()) continue;
    const auto v = t.values.sample(time, {1, 1, 1, 1});
    slots_[i].color = {v[0], v[1], v[2], v[3]};
  }
  for (const SkeletonAttachmentTimeline& t : animation.attachments) {
    const std::size_t i = static_cast<std::size_t>(t.slot);
    // The current attachment is the fallback, so lower layers show through until the first key's
    // time.
    if (i < slots_.size()) slots_[i].attachment = t.sample(time, slots_[i].attachment);
  }
}

void SkeletonPose::blendTowards(const SkeletonPose& to, float alpha) {
  if (to.bones_.size() != bones_.size() || to.slots_.size() != slots_.size()) return;
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    SkeletonBonePose& a = bones_[i];
    const SkeletonBonePose& b = to.bones_[i];
    a = {lerp(a.x, b.x, alpha), lerp(a.y, b.y, alpha), lerp(a.rotation, b.rotation, alpha),
         lerp(a.scaleX, b.scaleX, alpha), lerp(a.scaleY, b.scaleY, alpha)};
  }
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    SkeletonSlotPose& a = slots_[i];
    const SkeletonSlotPose& b = to.slots_[i];
    a.color = {lerp(a.color.r, b.color.r, alpha), lerp(a.color.g, b.color.g, alpha), lerp(a.color.b, b.color.b, alpha),
               lerp(a.color.a, b.color.a, alpha)};
    if (alpha >= 0.5f) a.attachment = b.attachment;
  }
}

void SkeletonPose::computeWorld(const SkeletonData& data) {
  world_.resize(bones_.size());
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    const int parent = data.bones[i].parent;
    const Affine local = boneTransform(bones_[i]);
    // A parent counts only when its index is lower, since its world transform is then already
    // computed in this pass. Roots use their local transform alone.
    world_[i] = parent >= 0 && static_cast<std::size_t>(parent) < i ? world_[static_cast<std::size_t>(parent)] * local : local;
  }
}

}  // namespace engine
