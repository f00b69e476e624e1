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

}  // namespace game
