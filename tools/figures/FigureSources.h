#pragma once
// The figure sources under assets/figures/ (described in assets/README.md),
// drawn in the house palette (assets/art/palette.tsv):
//   rigs.json     bone trees and slots of the figure views (front, side, back)
//   looks.json    each character's colours and the part drawings it wears
//   cast.json     which rig, look, motions and scale every skeleton uses
//   motions.json  animations as keys over the animation's length (0..1)
//   carried.tsv   the dish picture shown in each hand-item slot
//   parts/*.svg   the part drawings, with {colour} placeholders
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assetdata/Palette.h"

namespace qb::figures {

using Json = nlohmann::json;

struct Vec {
  double x = 0, y = 0;
};

struct RigBone {
  std::string name;
  std::string parent;  // "" for the root
  Vec at;              // the joint, in figure space (y up, feet at 0)
};

struct RigAttachment {
  std::string name;
  std::string part;  // a file under parts/ (no extension), or "@role" for the look's choice
};

struct RigSlot {
  std::string name;
  std::string bone;
  Vec centre, size;  // of its drawings, in figure space
  std::vector<RigAttachment> attachments;
  std::string setup;    // the attachment shown in the setup pose ("" for none)
  double shade = 1;     // far limbs are drawn in darker colours
  bool flipX = false;   // drawn mirrored (the other side's foot)
  int itemsOfHand = 0;  // 1 or 2: stands for the family's hand-item slots of that hand
  bool onlyIfFamilyHasIt = false;  // a slot the game names for some skeletons only
};

struct Rig {
  std::vector<RigBone> bones;
  std::vector<RigSlot> slots;  // back to front
};

struct Look {
  std::map<std::string, std::string> colours;  // name -> "#RRGGBB", or "$name" of a house colour
  std::map<std::string, std::string> parts;    // role -> part file ("" for none)
  std::map<std::string, Vec> sizes;            // slot -> size instead of the rig's
  std::map<std::string, Vec> offsets;          // slot -> moved by
};

struct CastEntry {
  std::string rig, look, motions;
  Vec scale{1, 1};
  std::string carried;  // the kitchen whose dishes the hands carry ("first", "second")
};

struct CarriedKey {
  std::string kitchen;
  int dish = 0;
  std::string stage;  // "un", "fry", "brn", "chp"
  auto operator<=>(const CarriedKey&) const = default;
};

struct Sources {
  std::filesystem::path partsFolder;
  assets::Palette house;  // assets/art/palette.tsv
  std::map<std::string, Rig> rigs;
  std::map<std::string, Look> looks;
  std::map<std::string, CastEntry> cast;
  Json motions;
  std::map<CarriedKey, std::string> carried;  // -> picture file name

  // The SVG text of a part; throws when it is missing.
  std::string partSvg(const std::string& part) const;
};

// `assets` is the assets folder (figures/ and art/palette.tsv in it).
// Throws std::runtime_error naming the file and the fault.
Sources loadSources(const std::filesystem::path& assets);

}  // namespace qb::figures
