#pragma once
// The second kitchen (CP_PlayArea) on a real engine, its art read from the
// stand-in pack the build unpacks, with the first kitchen's fixture's
// frames, taps and look-ups.
#include <string>
#include <vector>

#include "KitchenFixture.h"
#include "StandInPack.h"
#include "engine/content/Label.h"
#include "game/kitchen/ActionCodes.h"
#include "game/kitchen2/CP_PlayArea.h"

namespace kitchen::scenario {

struct SecondPlay {
  int level = 12;
  int seconds = 200;
  std::vector<int> dishes = range(1, 10);  // unlocked
  std::vector<int> tools = range(1, 4);
  std::vector<int> boosts = {};
  bool tutorial = false;
  int tutorialDish = 1;
};

class SecondKitchenTest : public KitchenTest {
 protected:
  // The folder the build unpacks the stand-in pack into.
  static std::string PackFolder() { return game::testing::StandInPackFolder(); }

  // Saves the second prison's unlocks, sets the level setup and runs the
  // kitchen's scene.
  CP_PlayArea& OpenSecond(const SecondPlay& play = {}) {
    engine::KeyValueStore& store = engine().store();
    const auto has = [](const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); };
    for (int dish = 1; dish <= 10; ++dish) store.setBool(game::keys::AllFoodUnlocked(2, dish), has(play.dishes, dish));
    for (int tool = 1; tool <= 4; ++tool) store.setBool(game::keys::AllToolUnlocked(2, tool), has(play.tools, tool));
    game::RESPATH_P2 = PackFolder();
    game::Prison_No = 2;
    game::LEVEL_NO = play.level;
    game::LPTIME = play.seconds;
    for (int boost = 1; boost <= 4; ++boost) game::ISBOOSTACTIVE[boost] = has(play.boosts, boost);
    game::ISHINTACTIVE = play.tutorial;
    game::HINTACTIVENO = play.tutorialDish;
    game::HINTTOUCHNO = toInt(TutorialStep::STEP_WAIT);
    if (director().runningScene()) {
      // A second play in one test: the new scene takes over at the next step.
      director().replaceScene(CP_PlayArea::createScene());
      Step(1);
    } else {
      director().runWithScene(CP_PlayArea::createScene());
    }
    cp_ = dynamic_cast<CP_PlayArea*>(director().runningScene()->getChildByName("CP_PlayArea"));
    EXPECT_NE(cp_, nullptr);
    kitchen_ = cp_;
    return *cp_;
  }

  CP_PlayArea& cp() { return *cp_; }
  const kitchen::KitchenShift& shift() { return *cp().shift(); }

  // A target at each goal that changes nothing when visited with empty
  // hands: momo unit 1, grill units 1 and 2, oven unit 1.
  static std::string TargetAt(int point) {
    switch (point) {
      case 1: return "UnitNode_3";
      case 3: return "UnitNode_1";
      case 4: return "UnitNode_2";
      case 6: return "UnitNode_7";
      default: return "";
    }
  }
  // Walks the heroine to a goal and lets her arrive.
  void StandAt(int point) {
    TapNode(TargetAt(point));
    ASSERT_GE(FramesUntilIdle(), 0);
    ASSERT_EQ(cp().GirlPos, cp().tables().walk.WayPoint[static_cast<std::size_t>(point)]);
  }

  // The first customer whose order shows and who can be tapped.
  int WaitingCustomer() {
    for (int c = 1; c <= 5; ++c) {
      engine::Node* bubble = N("OrderBubble_" + std::to_string(c));
      if (bubble && bubble->scale() >= 1.0f && !cp().TapLock.isLocked(cp::ACT_CUSTOMER_1 + c - 1) &&
          N("CustHitBox_" + std::to_string(c))->position() != game::ParkPosition)
        return c;
    }
    return 0;
  }
  // The dishes customer c still wants, slot by slot (0 for a served or
  // unused slot).
  std::vector<DishId> OpenDishes(int c) {
    std::vector<DishId> out;
    for (int k = 1; k <= 2; ++k) {
      engine::Node* slot = N("OrderSlot_" + std::to_string(c) + "_" + std::to_string(k));
      out.push_back(slot->isVisible() ? slot->tag() : 0);
    }
    return out;
  }
  std::string Picture(const std::string& name) {
    auto* sprite = dynamic_cast<engine::Sprite*>(N(name));
    return sprite ? sprite->pictureName() : "";
  }
  std::string Text(const std::string& name);

 private:
  CP_PlayArea* cp_ = nullptr;
};

inline std::string SecondKitchenTest::Text(const std::string& name) {
  auto* label = dynamic_cast<engine::Label*>(N(name));
  return label ? label->string() : "";
}

}  // namespace kitchen::scenario
