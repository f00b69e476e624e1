#pragma once
// A skeleton as read from NAME.json and NAME.atlas (our own format, also
// described in assets/README.md). Space: y up, origin at the figure's feet,
// angles in degrees counter-clockwise.
//
//   { "name": "...",
//     "size": [w, h],                 optional bounds (or "width"/"height",
//                                     also under "skeleton")
//     "colour": "#RRGGBB", "caption": "...",  optional: how a figure without
//                                     attachments is drawn (a stand-in)
//     "bones": [ {"name": "root"},
//                {"name": "torso", "parent": "root", "x": 0, "y": 80,
//                 "rotation": 0, "scaleX": 1, "scaleY": 1, "length": 60}, ...],
//     "slots": [ "slotA",
//                {"name": "head", "bone": "head", "attachment": "head",
//                 "color": [r, g, b, a]}, ... ],
//     "hidden": [ "slotA", ... ],
//     "drawOrder": [ "slotB", "slotA", ... ],     optional
//     "attachments": { "head": { "head": {"region": "head", "x": 0, "y": 28,
//                                          "rotation": 0, "width": 60,
//                                          "height": 58, "scaleX": 1,
//                                          "scaleY": 1} } },
//     "defaultMix": 0.1,              optional: seconds over which a new
//     "mixes": [ {"from": "a", "to": "b", "duration": 0.2} ],  animation
//                                     on a track takes over from the last
//     "animations": { "name": {
//         "duration": seconds,
//         "bones": { "torso": { "rotate":    [{"time": 0, "angle": 5, "curve": ...}],
//                               "translate": [{"time": 0, "x": 0, "y": 2}],
//                               "scale":     [{"time": 0, "x": 1, "y": 1}] } },
//         "slots": { "eyes": { "attachment": [{"time": 0.5, "name": "closed"}],
//                              "color":      [{"time": 0, "color": "FFFFFFFF"}] } } } } }
//
// Bones: listed parents first; a bone naming a parent not listed before it
// hangs from no parent. A file without bones gets one bone, "root". Each
// bone's transform is its parent's, then its position, rotation and scale.
//
// Slots are listed in the order their index is kept (`findSlot`, the order
// of visibleSlots()); they are drawn back to front in that order unless
// "drawOrder" lists them (slots it leaves out follow in slot order). A
// slot hangs from its bone (the first bone when none or an unknown one is
// named) and shows its setup "attachment" (none when not given). Colours
// are 0..1 floats: an array, a dict of r/g/b/a, or a hex text "RRGGBBAA";
// "alpha", or "hidden": true, on a slot object set the alpha alone; a slot
// without a colour is white and opaque, and one listed under "hidden" is
// transparent.
//
// An attachment is a picture region (its "region", by default its own
// name) drawn centred at (x, y) in its bone's space, turned by "rotation",
// "width" x "height" in size (the region's own pixel size when not given),
// then scaled (negative mirrors).
//
// Animation timelines: bone "rotate" adds degrees to the bone's rotation,
// "translate" adds to its position, "scale" multiplies its scale; slot
// "attachment" switches what the slot shows (name null: nothing), "color"
// multiplies with the colour the game sets on the slot (so the game's
// colours read back as set, and its alpha 0 still hides the slot). A key's
// "curve" is "linear" (the default), "stepped" or [cx1, cy1, cx2, cy2]
// (SkeletonTimeline.h). Keys missing their values take the neutral one
// (angle 0, offset 0, scale 1, white).
//
// An animation lasts its "duration"; without one, until the latest "time"
// found anywhere inside it, or 0. Unknown fields are ignored.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ParticleConfig.h"
#include "engine/content/SkeletonAtlas.h"
#include "engine/content/SkeletonTimeline.h"
#include "engine/core/Geometry.h"

namespace engine {

struct SkeletonBoneData {
  std::string name;
  int parent = -1;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
};

struct SkeletonAttachmentData {
  std::string name;
  std::string region;
  float x = 0, y = 0, rotation = 0, width = 0, height = 0, scaleX = 1, scaleY = 1;
  int regionIndex = -1;  // into the atlas's regions, once the atlas is read
  // Offset, turn and scale in the bone's space (size not included).
  Affine placement() const;
};

struct SkeletonSlotData {
  std::string name;
  ColorF setupColor{};
  int bone = 0;
  int setupAttachment = -1;
  std::vector<SkeletonAttachmentData> attachments;
  // Index into `attachments`, or -1.
  int findAttachment(std::string_view attachment) const;
};

struct SkeletonAnimationData {
  std::string name;
  float duration = 0;
  std::vector<SkeletonBoneTimeline> bones;
  std::vector<SkeletonColorTimeline> colors;
  std::vector<SkeletonAttachmentTimeline> attachments;
};

struct SkeletonData {
  std::string name;
  Size bounds{};
  std::string colour;   // "#RRGGBB" of a stand-in figure, "" when not given
  std::string caption;  // words on a stand-in figure (developer captions)
  std::vector<SkeletonBoneData> bones;
  std::vector<SkeletonSlotData> slots;
  std::vector<int> drawOrder;  // slot indices, back to front
  std::map<std::string, SkeletonAnimationData, std::less<>> animations;
  float defaultMix = 0;
  std::map<std::pair<std::string, std::string>, float> mixes;
  SkeletonAtlas atlas;
  std::vector<std::string> atlasPages;  // the page files, as written

  const SkeletonAnimationData* findAnimation(std::string_view animation) const;
  // Index into `slots`, or -1.
  int findSlot(std::string_view slot) const;
  int findBone(std::string_view bone) const;
  // Seconds over which `to` takes over from `from` on a track.
  float mixDuration(const std::string& from, const std::string& to) const;
  // True when some slot has an attachment to draw.
  bool hasAttachments() const;

  // Parses the JSON text; nothing when it is not a skeleton.
  static std::optional<SkeletonData> parseJson(const std::string& text);
  // Takes the atlas and points every attachment at its region.
  void useAtlas(SkeletonAtlas atlas);

 private:
  void indexSlots();
  std::map<std::string, int, std::less<>> slotIndex_;
};

}  // namespace engine
