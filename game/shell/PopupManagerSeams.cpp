// Where the popups still to be built join the overlay: their build on their
// own layer, their Show… operations and their rows of the touch table. Each
// does nothing yet; a popup moves its pieces into its own file when it is
// built, and the overlay's frame around them stays as it is.
#include "game/shell/PopupManager.h"

namespace game {

// Language popup: its flags, close button and backdrop on LanguageLayer.
void PopupManager::BuildLanguagePopup() {}
void PopupManager::ShowLanguagePopup() {}
void PopupManager::TouchLanguageFlags(engine::Vec2 /*designPoint*/) {}
void PopupManager::TouchLanguageClose(engine::Vec2 /*designPoint*/) {}

// Shop: panel, tabs and video item on ShopLayer; the video item calls
// RequestRewardedVideo with PURCHASE_POPUP_ITEM.
void PopupManager::BuildShopPopup() {}
void PopupManager::Purchase_item_select() {}
void PopupManager::ShowPurchasePopup() {}
void PopupManager::TouchShopClose(engine::Vec2 /*designPoint*/) {}
void PopupManager::TouchShopTabs(engine::Vec2 /*designPoint*/) {}
void PopupManager::TouchShopVideo(engine::Vec2 /*designPoint*/) {}

// Level popup with its boosts on LevelLayer (it fills LevelPanel and
// VideoButton); its video button asks for REWARD_FREE_PLAY.
void PopupManager::BuildLevelPopup() {}
void PopupManager::ShowLevelPopup(int /*level*/) {}
void PopupManager::TouchBoostButtons(engine::Vec2 /*designPoint*/) {}
void PopupManager::TouchBoostCancels(engine::Vec2 /*designPoint*/) {}
void PopupManager::TouchPlayButton(engine::Vec2 /*designPoint*/) {}
void PopupManager::TouchVideoButton(engine::Vec2 /*designPoint*/) {}

// Target popup on TargetLayer; the callers have moved the layer to (0, 0).
void PopupManager::BuildTargetPopup() {}
void PopupManager::Show_Target_Popup(int /*level*/) {}

// Booster popup on BoosterLayer.
void PopupManager::BuildBoosterPopup() {}
void PopupManager::ShowBoosterPopup() {}
void PopupManager::TouchBoosterClose(engine::Vec2 /*designPoint*/) {}
void PopupManager::TouchBuyButtons(engine::Vec2 /*designPoint*/) {}

}  // namespace game
