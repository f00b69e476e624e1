// The heroine's hands on her four figures: the item of a busy hand shows in
// that hand's slot, the slots of an empty hand are hidden (the figures'
// animations never change slot colours), and the standing figure's
// animation follows the hands.
#include "game/kitchen/scene/KitchenScene.h"

namespace kitchen {
namespace {

constexpr std::string_view kCarryingViews[] = {"GirlStand", "GirlFront", "GirlSide", "GirlBack"};

}  // namespace

void KitchenScene::SetFood(DishId dish, FoodStage stage) {
  if (const int hand = Hands.put(dish, stage)) ShowHandItem(hand, dish, stage);
  RefreshPose();
}

void KitchenScene::ShowHandItem(int hand, DishId dish, FoodStage stage) {
  HideHandItems(hand);
  const auto slot = handSlotName(tables_, hand, dish, stage);
  if (!slot) return;  // no art for this dish at this stage: the hand holds it unseen
  for (std::string_view view : kCarryingViews) {
    if (engine::SkeletonNode* figure = girl(view)) figure->setSlotAlpha(*slot, 1.0f);
  }
}

void KitchenScene::HideHandItems(int hand) {
  if (hand != 1 && hand != 2) return;
  for (std::string_view view : kCarryingViews) {
    engine::SkeletonNode* figure = girl(view);
    if (!figure) continue;
    for (const std::string& slot : handSlots_[static_cast<std::size_t>(hand)]) figure->setSlotAlpha(slot, 0.0f);
  }
}

void KitchenScene::RefreshPose() {
  if (engine::SkeletonNode* stand = girl("GirlStand")) {
    stand->setAnimation(kKitchenTrack, std::string(idleAnimation(tables_, Hands.girlHands())), true);
  }
}

}  // namespace kitchen
