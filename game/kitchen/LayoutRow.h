#pragma once
// One node of a kitchen's fixed art: what it is, where it sits, how deep, at
// what scale, whether it shows at the start and what it does while idle.
// The rows of a kitchen come in creation order, which decides the drawing
// order of siblings of equal depth.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace kitchen {

enum class NodeKind {
  Empty,  // an empty toolkit sprite (carriers, action nodes)
  Sprite,
  Skeleton,  // `asset` is the skeleton name (".json" and ".atlas")
  TtfLabel,  // `asset` is the text key, or a literal text when `literalText`
  SystemLabel,
  HorizontalBar,  // progress bars of the picture `asset`
  VerticalBar,
  RadialBar,
  Particle,  // `asset` is the ".plist" file
};

// What fills a "%d" in the asset name.
enum class NameArg { None, Index, Language };

// Where the node goes.
enum class Place {
  At,             // `pos`, in the parent's space
  ParentCentre,   // the centre of the parent's content
  ParentCentreX,  // the parent's horizontal centre, at height `pos.y`
  Parked,         // ParkPosition (100000, 100000)
};

// The edge offsets of the screen frame, added to x.
enum class EdgeShift { None, MinusBtnPos, PlusBtnPos, MinusToolPos, PlusToolPos };

// Whether the node exists or shows, by the unlock flags.
struct UnlockRule {
  enum class Kind { Always, WhileFoodUnlocked, WhileFoodLocked, WhileToolUnlocked, WhileToolLocked };
  Kind kind = Kind::Always;
  int number = 0;           // dish or tool
  bool createOnly = false;  // made only while the rule holds (else made and shown or hidden)
};

// Idle motions that run from the build on, for ever.
struct MotionStep {
  enum class Kind { MoveBy, ScaleTo, Wait, Picture };
  Kind kind = Kind::Wait;
  engine::Vec2 value{};  // MoveBy: the delta; ScaleTo: (sx, sy)
  float seconds = 0;
  std::string_view picture;  // Picture
};

struct Motion {
  enum class Kind {
    None,
    Bounce,  // the top buttons' jump-and-squash: wait `before`, bounce, wait `after`
    Turn,    // a full turn every `after` seconds
    Loop,    // `steps` in turn
  };
  Kind kind = Kind::None;
  float before = 0;
  float after = 0;
  std::vector<MotionStep> steps;
};

struct LabelStyle {
  std::string_view font;  // a TTF file or a system font name
  float size = 0;
  bool white = true;  // white or black
  bool bold = false;
};

// The node names of a kitchen's target panel.
struct TargetPanelNames {
  std::string_view panel, back, title, slot, icon, label;
};

struct LayoutRow {
  std::string_view node;  // the field's name
  int index = 0;          // element of an array field; 0 for a single node
  int subIndex = 0;       // second index of a two-level array (OrderSlot[c][k])
  NodeKind kind = NodeKind::Sprite;
  std::string_view asset;
  NameArg nameArg = NameArg::None;
  bool fromPack = false;    // read from the downloaded pack's folder
  std::string_view parent;  // "" = the kitchen layer
  int parentIndex = 0;
  int parentSubIndex = 0;
  Place place = Place::At;
  engine::Vec2 pos{};
  std::optional<engine::Vec2> portraitPos = std::nullopt;  // when the visible height exceeds the width
  EdgeShift shift = EdgeShift::None;
  int depth = 0;
  engine::Vec2 scale{1, 1};
  std::optional<engine::Vec2> anchor = std::nullopt;
  bool visible = true;
  std::optional<int> tag = std::nullopt;
  std::optional<int> opacity = std::nullopt;
  std::optional<float> percent = std::nullopt;  // progress bars: the starting percentage
  std::string_view animation;                   // skeleton: the looping start animation
  LabelStyle label;
  bool literalText = false;
  UnlockRule unlock;
  Motion motion;
};

}  // namespace kitchen
