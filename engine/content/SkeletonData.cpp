/*
 * Resolves names inside a parsed skeleton and links its parts by index. Lookups give -1 or null
 * when nothing matches. indexSlots() has to run once the slot list is filled, since findSlot()
 * reads only the map it builds, while useAtlas() works on attachments that are already parsed.
 */
#include "engine/content/SkeletonData.h"

#include <numbers>

namespace engine {

Affine SkeletonAttachmentData::placement() const {
  const float radians = rotation * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians), s = std::sin(radians);
  // Scale comes first, then the turn, then the offset: with scaleX 2 and a rotation of 90, the x
  // axis lands on (0, 2).
  return {c * scaleX, s * scaleX, -s * scaleY, c * scaleY, x, y};
}

int SkeletonSlotData::findAttachment(std::string_view attachment) const {
  for (std::size_t i = 0; i < attachments.size(); ++i)
    if (attachments[i].name == attachment) return static_cast<int>(i);
  return -1;
}

const SkeletonAnimationData* SkeletonData::findAnimation(std::string_view animation) const {
  auto it = animations.find(animation);
  return it == animations.end() ? nullptr : &it->second;
}

int SkeletonData::findSlot(std::string_view slot) const {
  auto it = slotIndex_.find(slot);
  return it == slotIndex_.end() ? -1 : it->second;
}

int SkeletonData::findBone(std::string_view bone) const {
  for (std::size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == bone) return static_cast<int>(i);
  return -1;
}

float SkeletonData::mixDuration(const std::string& from, const std::string& to) const {
  // The pair is ordered, so a mix from a to b says nothing about b to a.
  auto it = mixes.find({from, to});
  return it == mixes.end() ? defaultMix : it->second;
}

bool SkeletonData::hasAttachments() const {
  for (const SkeletonSlotData& s : slots)
    if (!s.attachments.empty()) return true;
  return false;
}

void SkeletonData::indexSlots() {
  slotIndex_.clear();
  for (std::size_t i = 0; i < slots.size(); ++i) slotIndex_.emplace(slots[i].name, static_cast<int>(i));
}

void SkeletonData::useAtlas(SkeletonAtlas parsed) {
  atlas = std::move(parsed);
  atlasPages.clear();
  for (const SkeletonAtlasPage& page : atlas.pages) atlasPages.push_back(page.file);
  for (SkeletonSlotData& slot : slots)
    for (SkeletonAttachmentData& a : slot.attachments) a.regionIndex = atlas.findRegion(a.region);
}

}  // namespace engine
