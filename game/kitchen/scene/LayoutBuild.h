#pragma once
// Makes a kitchen's nodes from its layout rows, in their order: pictures,
// skeletons, labels, bars and particles through the toolkit, placed,
// named, shown or hidden by the unlocks, with their idle motions running.
// Both kitchens build this way; only their rows differ.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Node.h"
#include "game/kitchen/KitchenFlags.h"
#include "game/kitchen/KitchenTables.h"
#include "game/kitchen/scene/KitchenNodes.h"

namespace kitchen {

struct LayoutContext {
  const KitchenTables& tables;
  engine::Node& layer;
  UnlockState unlocks;
  int language = 1;       // fills the language pictures' "%d"
  float btnShift = 0;     // BtnPosI5
  float toolShift = 0;    // ToolPosI5
  bool portrait = false;  // the visible height exceeds the width
  std::string packPath;   // prefix of the pictures read from the pack
  std::function<std::string(std::string_view key)> text;  // a caption in the display language
};

// The file a row's picture or skeleton is read from.
std::string rowAsset(const LayoutContext& context, const LayoutRow& row);

// Whether the row's unlock rule holds.
bool unlockHolds(const UnlockRule& rule, const UnlockState& unlocks);

// Starts a row's idle motion on a node, for ever.
void runMotion(const Motion& motion, bool fromPack, const std::string& packPath, engine::Node& node);

// Builds every row whose parent exists, adding each node to `nodes`.
void buildLayout(const LayoutContext& context, KitchenNodes& nodes);

}  // namespace kitchen
