#pragma once
// motions.json -> the animations of a skeleton file.
//
//   { "curves": { "smooth": [0.42, 0, 0.58, 1], ... },
//     "expressions": { "smile": { "eyes": "eyes_open", "mouth": "mouth_smile" }, ... },
//     "sets": { "NAME": {
//         "extends": "OTHER",       motions and poses not found here come from there
//         "fallback": "Idle",       the motion of an animation the set does not list
//         "mix": 0.15,              seconds of blending between animations
//         "poses": { "carry_l": { "arm_lower_l.rotate": 72, "hand_l.translate": [0, 3] } },
//         "motions": { "Idle": {
//             "base": "OTHER_MOTION",   start from that motion of the set
//             "pose": ["carry_l"],      held for the whole animation
//             "curve": "smooth",        the keys' curve unless a key names its own
//             "repeat": 2,              the keys played that many times over the length
//             "keys": { "torso.rotate": [[0, 0], [0.5, 3, "out"], [1, 0]],
//                       "head.translate": [[0, 0, 0], [0.5, 0, 2]],
//                       "torso.scale": [[0, 1, 1], [0.5, 1, 1.03]],
//                       "tear_l.attachment": [[0, "tear"], [0.9, null]],
//                       "head.color": [[0, "FFFFFFFF"], [0.5, "FFB0A0FF"]] },
//             "face": [[0, "smile"], [0.6, "blink"], [0.66, "smile"]] } } } } }
//
// Key times are fractions (0..1) of the animation's length, which the
// skeleton catalogue fixes; a channel names a bone (rotate, translate,
// scale) or a slot (attachment, color). Channels of bones or slots the
// figure lacks are left out, and so are attachments its slots do not have.
#include <functional>
#include <string>

#include "figures/FigureSources.h"

namespace qb::figures {

struct FigureParts {
  std::function<bool(const std::string&)> hasBone;
  // Whether the slot exists and has that attachment.
  std::function<bool(const std::string& slot, const std::string& attachment)> hasAttachment;
  std::function<bool(const std::string&)> hasSlot;
};

// The animation body {"duration", "bones", "slots"} for one animation name.
nlohmann::ordered_json buildAnimation(const Json& motions, const std::string& set, const std::string& animation,
                                      double seconds, const FigureParts& figure);

// The set's mix time (0 when it names none).
double mixOf(const Json& motions, const std::string& set);

}  // namespace qb::figures
