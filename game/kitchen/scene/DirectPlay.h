#pragma once
// Opening the first kitchen straight from a host (--scene PlayArea with
// --level N and --boost K), without the level map and its popups: the
// level setup is filled as the target popup fills it before a play.
#include <vector>

#include "engine/core/Scene.h"
#include "game/shell/ScreenRegistry.h"

namespace kitchen {

struct DirectPlay {
  int level = 1;            // 1..50
  std::vector<int> boosts = {};  // BoostKind numbers 1..4 to play with
};

// LEVEL_NO, ISBOOSTACTIVE, Prison_No and, as the target popup draws them,
// TARGETVALUE of the level's kinds, RECIPETYPE3 and LPTIME.
void FillLevelSetup(const DirectPlay& play);

// "PlayArea" in the registry: each opening fills the level setup for the
// play, then builds the kitchen.
void RegisterKitchenScreens(game::ScreenRegistry& registry, DirectPlay play = {});

}  // namespace kitchen
