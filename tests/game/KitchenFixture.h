#pragma once
// The first kitchen on a real engine with the stand-in assets: a level set
// up as the target popup leaves it, the scene built through the engine,
// frames stepped on virtual time, taps on named nodes.
//
// Frames are 1/64 s here: the walks' and the cooking cycles' times are
// whole numbers of such frames, so their moments are checked to the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineGameFixture.h"
#include "sim/KitchenBot.h"
#include "engine/content/SkeletonNode.h"
#include "game/kitchen/scene/PlayArea.h"
#include "game/shell/GameState.h"
#include "game/shell/LevelDesignTables.h"
#include "game/shell/SavedKeys.h"

namespace kitchen::scenario {

inline std::vector<int> range(int first, int last) {
  std::vector<int> v;
  for (int i = first; i <= last; ++i) v.push_back(i);
  return v;
}

struct LevelPlay {
  int level = 5;
  int seconds = 125;
  std::vector<int> dishes = range(1, 14);  // unlocked
  std::vector<int> tools = range(1, 5);
  std::vector<int> boosts = {};
  bool tutorial = false;
  int tutorialDish = 14;
};

class KitchenTest : public game::testing::EngineGameTest {
 protected:
  static constexpr FoodStage RAW = FoodStage::STAGE_RAW;
  static constexpr FoodStage COOKED = FoodStage::STAGE_COOKED;
  static constexpr FoodStage BURNT = FoodStage::STAGE_BURNT;
  static constexpr FoodStage CHOPPED = FoodStage::STAGE_CHOPPED;

  static constexpr int kFps = 64;
  static int F(float seconds) { return static_cast<int>(seconds * kFps + 0.5f); }
  void Step(int n) {
    for (int i = 0; i < n; ++i) director().step(1.0f / kFps);
  }

  void SetUp() override {
    EngineGameTest::SetUp();
    game::FillLevelDesignTables();
  }

  // Saves the unlocks, sets the level setup and runs the kitchen's scene.
  PlayArea& Open(const LevelPlay& play = {}) {
    engine::KeyValueStore& store = engine().store();
    const auto has = [](const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); };
    for (int dish = 1; dish <= 14; ++dish) store.setBool(game::keys::FoodUnlocked(dish), has(play.dishes, dish));
    for (int tool = 1; tool <= 5; ++tool) store.setBool(game::keys::ToolUnlocked(tool), has(play.tools, tool));
    game::ISFOODUNLOCKED[14] = has(play.dishes, 14);  // the build keeps the tea's flag from memory
    game::LEVEL_NO = play.level;
    game::LPTIME = play.seconds;
    for (int boost = 1; boost <= 4; ++boost) game::ISBOOSTACTIVE[boost] = has(play.boosts, boost);
    game::ISHINTACTIVE = play.tutorial;
    game::HINTACTIVENO = play.tutorialDish;
    director().runWithScene(PlayArea::createScene());
    area_ = dynamic_cast<PlayArea*>(director().runningScene()->getChildByName("PlayArea"));
    EXPECT_NE(area_, nullptr);
    kitchen_ = area_;
    return *area_;
  }

  PlayArea& area() { return *area_; }
  engine::Node* N(const std::string& name) { return director().runningScene()->findByName(name); }
  engine::SkeletonNode* figure(const std::string& name) { return dynamic_cast<engine::SkeletonNode*>(N(name)); }

  void TapNode(const std::string& name) {
    engine::Node* node = N(name);
    ASSERT_NE(node, nullptr) << name;
    const engine::Rect box = node->worldBoundingBox();
    tap({box.midX(), box.midY()});
  }

  // Steps until `done` holds; the number of frames it took, or -1.
  int FramesUntil(const std::function<bool()>& done, int most = kFps * 30) {
    for (int n = 1; n <= most; ++n) {
      Step(1);
      if (done()) return n;
    }
    return -1;
  }
  // Lets the test player play until the level-done popup shows (200 s at
  // most); the player reads its result off the screen, so it is handed back.
  std::unique_ptr<sim::KitchenBot> PlayWithBot() {
    auto bot = std::make_unique<sim::KitchenBot>(*kitchen_, sim::tapCentreOf(engine()));
    FramesUntil(
        [&] {
          bot->step();
          return bot->finished();
        },
        kFps * 200);
    return bot;
  }

  int FramesUntilIdle(int most = kFps * 30) {
    return FramesUntil([this] { return kitchen_->ActionQueue.empty(); }, most);
  }

  // Stops the heroine at a stop point by walking to a target there.
  void WalkTo(int point) {
    TapNode(kTargetAt[point]);
    ASSERT_GE(FramesUntilIdle(), 0);
    ASSERT_EQ(area().GirlPos, area().tables().walk.WayPoint[static_cast<std::size_t>(point)]);
  }

  // A target at each stop point: panels 1, 5, 6 and 10 on the upper row,
  // the fryer, a stove, a mixer and a chopping board on the lower one.
  static inline const std::string kTargetAt[9] = {"",          "FoodPanel_1", "FoodPanel_5", "FoodPanel_6", "FoodPanel_10",
                                                  "UnitNode_19", "UnitNode_15", "UnitNode_18", "UnitNode_24"};

  // The hand-item slots shown (the figure's body parts are always shown).
  std::vector<std::string> shownSlots(const std::string& view) {
    std::vector<std::string> slots = figure(view)->visibleSlots();
    std::erase_if(slots, [](const std::string& s) { return s.rfind("P_", 0) != 0; });
    return slots;
  }
  // The kitchen the test runs, either one.
  KitchenScene* kitchen_ = nullptr;
  int effectsPlayed(const std::string& file) {
    const auto played = audio().filesPlayed(engine::AudioRecorder::Kind::PlayEffect);
    return static_cast<int>(std::count(played.begin(), played.end(), file));
  }

 private:
  PlayArea* area_ = nullptr;
};

inline std::vector<std::string> slots(std::initializer_list<const char*> names) { return {names.begin(), names.end()}; }

}  // namespace kitchen::scenario
