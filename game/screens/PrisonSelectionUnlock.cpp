// The chooser's price popup for prison 2 and the explanation of what is
// still short.
#include <vector>

#include "engine/content/Label.h"
#include "engine/core/Ease.h"
#include "game/screens/PrisonSelection.h"
#include "game/screens/PrisonSelectionLayout.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/GameState.h"
#include "game/shell/GeneratorClass.h"
#include "game/shell/PopupManager.h"
#include "game/shell/PopupParts.h"
#include "game/shell/SavedKeys.h"
#include "game/shell/ValueRanges.h"

namespace game {

using namespace chooser;
using popup::NamedSprite;

namespace {

// Each call makes a fresh action. The easing carries the popup a little past full size before it
// settles, and the shrink mirrors that at its start.
engine::FiniteActionPtr PopupGrow() { return engine::easeBackOut(engine::scaleTo(kPopupSeconds, 1)); }
engine::FiniteActionPtr PopupShrink() { return engine::easeBackIn(engine::scaleTo(kPopupSeconds, 0)); }

// Adds up the saved stars of levels 1 to 50, each clamped before it counts. It also refreshes the
// shared LvlStar table on the way, so calling it is more than a read.
int PrisonOneStars() {
  int total = 0;
  for (int level = 1; level <= kLevelsPerPrison; ++level) {
    LvlStar[level] = ClampStars(SaveStore().getInt(keys::LevelStar(level)));
    total += LvlStar[level];
  }
  return total;
}

void SaveAndFlush(std::string_view key, int value) {
  SaveStore().setInt(key, value);
  SaveStore().flush();
}

}  // namespace

// The popup hides by scale 0 and not by opacity, because its opacity is the state that tells
// whether its buttons take taps. The backdrop has no such role and simply starts transparent.
void PrisonSelection::BuildUnlockPopup() {
  unlockBackdrop_ = NamedSprite(this, "UnlockBackdrop", kBackdrop, kCentre, 1);
  unlockBackdrop_->setOpacity(0);
  unlockPopup_ = NamedSprite(this, "UnlockPopup", kUnlockPopup, kCentre, 1);
  unlockPopup_->setScale(0);
  const float centreX = Gen.GetCenter(unlockPopup_).x;

  engine::Label* text = popup::NamedLabel(unlockPopup_, "UnlockText", GetLanguageManager("UnkText"), kTextFont,
                                          {centreX, 185}, 40, kTextColour);
  text->setBold(true);
  text->setItalic(true);
  text->enableOutline({kTextColour.r, kTextColour.g, kTextColour.b, 0}, 2);
  NamedSprite(unlockPopup_, "UnlockPicture", kUnlockPicture, {centreX, 130})->setScale(1.2f);
  unlockYes_ = NamedSprite(unlockPopup_, "UnlockYes", kUnlockYes, kUnlockYesAt);
  unlockNo_ = NamedSprite(unlockPopup_, "UnlockNo", kUnlockNo, kUnlockNoAt);
}

// Hidden by scale for the same reason as the price popup. The opacity of the text label has a job
// of its own: it remembers which currency ran short until the popup closes.
void PrisonSelection::BuildExplanationPopup() {
  explanationPopup_ = NamedSprite(this, "ExplainPopup", kExplanationPopup, kCentre, 5);
  explanationPopup_->setScale(0);
  explanationOk_ = NamedSprite(explanationPopup_, "ExplainOk", popup::WithNumber(kExplanationOk, LanNo),
                               kExplanationOkAt, 5);
  const std::string text = GetLanguageManager("UnkPopup") + "\n             " + GetLanguageManager("UnkNeed");
  explanationText_ = popup::NamedLabel(explanationPopup_, "ExplainText", text, kTextFont,
                                       {Gen.GetCenter(explanationPopup_).x, 225}, 30, kTextColour);
  explanationText_->setBold(true);
  explanationText_->enableOutline({kTextColour.r, kTextColour.g, kTextColour.b, 0}, 1);
}

// Handles Yes on the price popup. It either pays, opens prison 2 and leaves for the level map, or
// swaps the popup for the explanation with a picture for each thing that is short. The touch lock
// stays on in both cases.
void PrisonSelection::TryUnlock() {
  unlockPopup_->setOpacity(kPopupClosed);
  unlockYes_->runAction(PressPulse());
  // Read once and used for both the check and the subtraction, so neither balance can fall below
  // zero. With 1600 coins, 40 diamonds and 32 stars, the player keeps 100 coins and 15 diamonds,
  // and the stars are untouched.
  const int coins = SaveStore().getInt(keys::kCoins);
  const int diamonds = SaveStore().getInt(keys::kDiamond);
  const int stars = PrisonOneStars();

  if (coins >= kUnlockCoins && diamonds >= kUnlockDiamonds && stars >= kUnlockStars) {
    prison2Badge_->setVisible(false);
    // The open prison is saved before the price is taken, so an interruption between the two does
    // not cost the player coins for a prison that stays locked.
    SaveStore().setBool(keys::PrisonLock(2), true);
    SaveStore().flush();
    unlockPopup_->runAction(engine::sequence(PopupShrink(), engine::callFunc([this] {
                                               // Set before leaving, because the level map is named
                                               // without a prison and this global carries the
                                               // choice.
                                               Prison_No = 2;
                                               Leave("LevelScreen", kUnlockLeaveFadeSeconds);
                                             })));
    unlockBackdrop_->runAction(engine::fadeOut(kPopupSeconds));
    SaveAndFlush(keys::kCoins, coins - kUnlockCoins);
    SaveAndFlush(keys::kDiamond, diamonds - kUnlockDiamonds);
    return;
  }

  // Taps pass from one popup to the other: the price popup already stands at 255, and this one
  // becomes ready.
  explanationPopup_->setOpacity(kExplanationReady);
  unlockPopup_->runAction(PopupShrink());
  explanationPopup_->runAction(engine::sequence(engine::delayTime(kPopupSeconds), PopupGrow()));

  std::vector<engine::Sprite*> items;
  // Places the picture at the origin for now; its real place depends on how many items there are,
  // which is known after the three checks.
  auto addItem = [&](int which, const char* name) {
    engine::Sprite* item = NamedSprite(explanationPopup_, name, kShortfallItems[std::size_t(which)], {0, 0});
    item->setTag(kShortfallTag);
    items.push_back(item);
  };
  if (coins < kUnlockCoins) {
    addItem(0, "ShortCoins");
    explanationText_->setOpacity(kMarkerCoins);
  }
  if (diamonds < kUnlockDiamonds) {
    addItem(1, "ShortDiamonds");
    explanationText_->setOpacity(kMarkerDiamonds);
  }
  if (stars < kUnlockStars) addItem(2, "ShortStars");
  // At least one check above must have failed for the code to get here, so the list is not empty
  // and the index cannot wrap. With 2000 coins, 10 diamonds and 12 stars there are two items: row
  // 1 puts diamonds at 245 and stars at 385.
  const auto& xs = kShortfallX[items.size() - 1];
  for (std::size_t i = 0; i < items.size(); ++i) items[i]->setPosition({xs[i], kShortfallY});
}

void PrisonSelection::DeclineUnlock() {
  unlockPopup_->setOpacity(kPopupClosed);
  unlockNo_->runAction(PressPulse());
  // The cards wait until the popup is gone, since the lock is cleared when the shrink ends.
  // Nothing is saved or spent.
  unlockPopup_->runAction(engine::sequence(PopupShrink(), engine::callFunc([this] { Unlock(); })));
  unlockBackdrop_->runAction(engine::fadeOut(kPopupSeconds));
}

// Going to 255 first blocks a second tap on OK; the clean-up and the possible visit to the shop
// follow once the popup has shrunk.
void PrisonSelection::CloseExplanation() {
  explanationPopup_->setOpacity(kPopupClosed);
  explanationOk_->runAction(PressPulse());
  unlockBackdrop_->runAction(engine::fadeOut(kPopupSeconds));
  explanationPopup_->runAction(engine::sequence(PopupShrink(), engine::callFunc([this] { ExplanationClosed(); })));
}

void PrisonSelection::ExplanationClosed() {
  // Each lookup gives one item and there are at most three, so three rounds empty the popup; spare
  // rounds find nothing. Leftovers would show up again beside the next shortfall.
  for (int i = 0; i < 3; ++i) {
    if (engine::Node* item = explanationPopup_->getChildByTag(kShortfallTag)) item->removeFromParent();
  }
  Unlock();
  // Read before the reset below, which prepares the label for the next attempt.
  const std::uint8_t marker = explanationText_->opacity();
  explanationText_->setOpacity(kMarkerNone);
  // When stars alone were short, the marker is still 255 and no shop opens, as there is no
  // currency to offer.
  if (marker != kMarkerCoins && marker != kMarkerDiamonds) return;
  if (!overlay_) return;
  // ShowPurchasePopup takes no argument, so the currency travels through this global and must be
  // set first.
  PURCHASE_POPUP_ITEM = marker == kMarkerCoins ? CURRENCY_COINS : CURRENCY_DIAMONDS;
  overlay_->ShowPurchasePopup();
  overlay_->Purchase_item_select();
}

}  // namespace game
