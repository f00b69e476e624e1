#pragma once
// The first kitchen at its busiest, for the benchmarks: level 40, every
// dish and tool unlocked, every station unit cooking and three walks queued.
#include <cstdlib>

#include "BenchSupport.h"
#include "engine/content/ContentSetup.h"
#include "engine/core/Engine.h"
#include "game/kitchen/ActionCodes.h"
#include "game/kitchen/scene/PlayArea.h"
#include "game/shell/EngineWiring.h"
#include "game/shell/GameState.h"
#include "game/shell/LevelDesignTables.h"
#include "game/shell/SavedKeys.h"
#include "hostlib/AssetFolder.h"

namespace benchsupport {

class BusyKitchen {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;
  // Rebuilt before the first dish is ready (3.5 s), so every unit cooks.
  static constexpr int kFramesPerKitchen = 180;

  BusyKitchen() : engine_(engine::EngineOptions{.echoLog = false}) {
    engine_.files().setWritablePath(dir_.path().string() + "/");
    engine::installContent(engine_, {sim::defaultAssetsDir()});
    game::ResetGameState();
    game::BindEngineServices();
    game::FillLevelDesignTables();
    for (int dish = 1; dish <= 14; ++dish) engine_.store().setBool(game::keys::FoodUnlocked(dish), true);
    for (int tool = 1; tool <= 5; ++tool) engine_.store().setBool(game::keys::ToolUnlocked(tool), true);
    game::ISFOODUNLOCKED[14] = true;
    game::LEVEL_NO = 40;
    game::LPTIME = 400;
  }
  ~BusyKitchen() { game::ResetGameState(); }
  BusyKitchen(const BusyKitchen&) = delete;
  BusyKitchen& operator=(const BusyKitchen&) = delete;

  engine::Engine& engine() { return engine_; }
  engine::Director& director() { return engine_.director(); }

  kitchen::PlayArea& open() {
    director().runWithScene(kitchen::PlayArea::createScene());
    director().step(kFrame);
    return *dynamic_cast<kitchen::PlayArea*>(director().runningScene()->getChildByName("PlayArea"));
  }

  // A fresh kitchen with every unit cooking and three walks queued.
  void fill() {
    kitchen::PlayArea& area = open();
    for (int unit = 1; unit <= 10; ++unit) {
      area.SetFood(kDishOfUnit[unit], kitchen::FoodStage::STAGE_RAW);
      area.LoadUnit(unit);
      if (area.unit(unit).state() != kitchen::UnitState::UNIT_COOKING) std::abort();  // measure a busy kitchen
    }
    for (kitchen::ActionCode code : {1, 10, 25}) area.QueueTarget(code);
  }

 private:
  // Each unit's dish: stoves, mixers, fryers, tandoors, boards.
  static constexpr kitchen::DishId kDishOfUnit[11] = {0, 2, 2, 3, 3, 1, 6, 4, 5, 9, 10};

  ScratchDir dir_;
  engine::Engine engine_;
};

}  // namespace benchsupport
