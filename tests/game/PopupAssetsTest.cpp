// Every picture, font, sound and particle the level, booster, target and shop
// popups, the leave-level popup and the help sheet ask for exists among the
// stand-in assets, in every display language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/LevelPopupFixture.h"
#include "game/shell/Ad_Popup.h"
#include "game/shell/HintPopup.h"
#include "game/shell/SavedKeys.h"

namespace game {
namespace {

using testing::LevelPopupTest;

TEST_F(LevelPopupTest, EveryAssetThePopupsAskForExists) {
  OpenLevelPopup(6);
  Save("Grocery", 10);
  TapNode("PlayButton");
  ASSERT_NE(Find("GroceryTail"), nullptr);
  seconds(1.5f);  // the target popup shows

  engine().store().setBool(keys::FoodUnlocked(2), true);
  for (int level = 1; level <= 50; ++level) {
    PopupManager* overlay = PopupManager::create();
    screen_->addChild(overlay, 5);
    overlay->Show_Target_Popup(level);
  }
  for (int language = 1; language <= 8; ++language) {
    LanNo = language;
    for (int stars = 1; stars <= 3; ++stars) {
      Save(keys::LevelStar(stars + 5), stars);
      PopupManager* overlay = PopupManager::create();
      screen_->addChild(overlay, 5);
      overlay->SET_TOPBAR();
      overlay->ShowLevelPopup(stars + 5);
      overlay->ShowBoosterPopup();
      PURCHASE_POPUP_ITEM = stars;
      overlay->Purchase_item_select();
      overlay->ShowPurchasePopup();
    }
    screen_->addChild(Ad_Popup::create(), 100);
    screen_->addChild(HintPopup::create(), 100);
  }
  frames(1);
  for (const auto& sound : audio().filesPlayed(engine::AudioRecorder::Kind::PlayEffect))
    engine().files().fullPathForFilename(sound);  // a missing one is reported
  EXPECT_EQ(engine().missingAssets(), std::vector<std::string>{});
}

}  // namespace
}  // namespace game
