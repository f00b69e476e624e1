#pragma once
// A skeleton as read from NAME.json and NAME.atlas (our own small format,
// see assets/README.md):
//
//   { "name": "...",
//     "size": [w, h],                                (optional bounds; or
//                                                     "width"/"height")
//     "colour": "#RRGGBB", "caption": "...",         (optional: how a
//                                                     renderer draws a
//                                                     stand-in figure)
//     "slots": [ "slotA", {"name": "slotB", "color": [r, g, b, a]}, ... ],
//     "hidden": [ "slotA", ... ],                    (optional)
//     "animations": { "animName": {"duration": seconds}, ... } }
//
// Slot colours are 0..1 floats (an array, a dict of r/g/b/a, or a hex text
// "RRGGBBAA"; "alpha" or "hidden": true on a slot object set the alpha
// alone); a slot without a colour is white and opaque in the setup pose,
// and one listed under "hidden" is transparent. An animation without "duration" lasts until the latest "time" found
// anywhere inside it (keyframe-style files), or 0. Unknown fields are
// ignored. The atlas is a text file whose unindented lines ending in an
// image extension name its pictures.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ParticleConfig.h"
#include "engine/core/Geometry.h"

namespace engine {

struct SkeletonSlotData {
  std::string name;
  ColorF setupColor{};
};

struct SkeletonAnimationData {
  std::string name;
  float duration = 0;
};

struct SkeletonData {
  std::string name;
  Size bounds{};
  std::string colour;   // "#RRGGBB" of a stand-in figure, "" when not given
  std::string caption;  // words on a stand-in figure
  std::vector<SkeletonSlotData> slots;
  std::map<std::string, SkeletonAnimationData, std::less<>> animations;
  std::vector<std::string> atlasPages;

  const SkeletonAnimationData* findAnimation(std::string_view animation) const;
  // Index into `slots`, or -1.
  int findSlot(std::string_view slot) const;

  // Parses the JSON text; nothing when it is not a skeleton.
  static std::optional<SkeletonData> parseJson(const std::string& text);
  static std::vector<std::string> parseAtlasPages(const std::string& text);

 private:
  std::map<std::string, int, std::less<>> slotIndex_;
  void indexSlots();
};

}  // namespace engine
