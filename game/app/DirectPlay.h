#pragma once
// Opening a kitchen straight from a host (--scene PlayArea or CP_PlayArea
// with --level N and --boost K), without the level map and its popups: the
// level setup is filled as the target popup fills it before a play.
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/shell/ScreenRegistry.h"

namespace kitchen {

struct DirectPlay {
  int level = 1;            // 1..50
  std::vector<int> boosts = {};  // BoostKind numbers 1..4 to play with
  // The second prison's unpacked art, when it is not where a download puts
  // it (RESPATH_P2); empty keeps that place.
  std::string packFolder = {};
};

// LEVEL_NO, ISBOOSTACTIVE, Prison_No (1 or 2) and, as the target popup draws
// them, TARGETVALUE of the level's kinds, RECIPETYPE3 and LPTIME.
void FillLevelSetup(const DirectPlay& play, int prison = 1);

// "PlayArea" and "CP_PlayArea" in the registry: the first kitchen opened
// fills the level setup for the play in its prison; every opening builds
// the kitchen.
void RegisterKitchenScreens(game::ScreenRegistry& registry, DirectPlay play = {});

}  // namespace kitchen
