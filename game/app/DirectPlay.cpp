/*
 * Fills the global level state for a kitchen opened directly and registers scene factories for
 * both kitchens. The factories share one flag, so whichever kitchen opens first uses the setup and
 * later openings leave the globals alone. Prison_No has to be set before the columns are filled,
 * because FillColumn picks its picture names by it.
 */
#include "game/app/DirectPlay.h"

#include <memory>
#include <utility>

#include "game/kitchen/NamePattern.h"
#include "game/kitchen/scene/PlayArea.h"
#include "game/kitchen2/CP_PlayArea.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/GameState.h"
#include "game/shell/TargetManager.h"
#include "game/shell/ValueRanges.h"

namespace kitchen {
namespace {

// The dish pictures of the target popup, by prison.
struct PrisonDishes {
  const char* icon;
  int count;
};
// Indexed by Prison_No; row 0 has no dishes, so the search loop does not run for it.
const PrisonDishes kDishes[3] = {{"", 0},
                                 {"25_6_19_VKT_level_food%d.png", game::kFirstPrisonDishCount},
                                 {"25_6_19_VKT_CP_level_food%d.png", game::kSecondPrisonDishCount}};

// The target popup fills a column: a dish picture names the food target's dish.
void FillColumn(int level, int n) {
  // RECIPETYPE3 stays as it was when no picture matches, so a target that is not a dish keeps what
  // an earlier column found. If several columns match, the last one wins.
  const std::string icon = game::TargetManager::GetTargetIcon(level, n);
  const PrisonDishes& dishes = kDishes[game::Prison_No];
  for (int dish = 1; dish <= dishes.count; ++dish) {
    if (icon == fillNumbers(dishes.icon, {dish})) {
      game::RECIPETYPE3 = dish;
      return;
    }
  }
}

void DrawLevelTime(int level) {
  game::LPTIME = game::RandomInt(game::TARGETTIME[level][1], game::TARGETTIME[level][2]);
}

}  // namespace

void FillLevelSetup(const DirectPlay& play, int prison) {
  const int level = game::ClampLevel(play.level);
  game::Prison_No = game::ClampPrison(prison);
  game::LEVEL_NO = level;
  game::ISBOOSTACTIVE = {};
  for (int boost : play.boosts) {
    if (boost >= 1 && boost < static_cast<int>(game::ISBOOSTACTIVE.size())) game::ISBOOSTACTIVE[boost] = true;
  }
  // position counts only the kinds that are on: with kinds 2 and 5 on, kind 2 takes value 1 and
  // kind 5 takes value 2.
  int position = 1;
  for (int kind = 1; kind <= 5; ++kind) {
    if (game::ISTARGETON[level][kind]) game::TARGETVALUE[level][kind] = game::TargetManager::GetTargetValue(level, position++);
  }
  game::RECIPETYPE3 = 0;
  const int targets = game::TargetManager::GetTargetNo(level);
  // Both branches fill the columns and draw the time once; only the order differs.
  if (targets == 1) {
    DrawLevelTime(level);
    FillColumn(level, 1);
  } else {
    for (int n = 1; n <= targets; ++n) FillColumn(level, n);
    DrawLevelTime(level);
  }
}

void RegisterKitchenScreens(game::ScreenRegistry& registry, DirectPlay play) {
  // Only the first kitchen opened plays this setup; a kitchen reached later
  // through the level map plays what its popups fixed.
  auto played = std::make_shared<bool>(false);
  registry.Register("PlayArea", [play, played] {
    if (!std::exchange(*played, true)) FillLevelSetup(play);
    return PlayArea::createScene();
  });
  registry.Register("CP_PlayArea", [play, played] {
    if (!std::exchange(*played, true)) {
      FillLevelSetup(play, 2);
      if (!play.packFolder.empty()) {
        // Ensures one trailing slash: packs/p2 becomes packs/p2/.
        game::RESPATH_P2 = play.packFolder.back() == '/' ? play.packFolder : play.packFolder + "/";
      }
    }
    return CP_PlayArea::createScene();
  });
}

}  // namespace kitchen
