/*
 * Builds the prison chooser and decides what each tap on it does. Five cards lie on a strip that
 * slides between pages, while the arrows, the car and the other buttons stay fixed on the screen.
 * Choosing an open prison takes the lock, stores its number in Prison_No, drives the car to the
 * card and then fades to the level screen. Prison 2 may first lead to a download or unlock popup.
 * lock_ guards the screen's own buttons, and the popups answer by their opacity instead.
 */
#include "game/screens/PrisonSelection.h"

#include "engine/content/Label.h"
#include "engine/content/SkeletonNode.h"
#include "engine/core/Ease.h"
#include "engine/core/Engine.h"
#include "game/platform/BrixelBridge.h"
#include "game/screens/PrisonSelectionLayout.h"
#include "game/shell/ScreenFactory.h"
#include "game/shell/DownloadManager.h"
#include "game/shell/ContentPackSettings.h"
#include "game/shell/GameState.h"
#include "game/shell/GeneratorClass.h"
#include "game/shell/PopupManager.h"
#include "game/shell/PopupParts.h"
#include "game/shell/SavedKeys.h"
#include "game/shell/ScreenRegistry.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/ValueRanges.h"

namespace game {

using namespace chooser;
using popup::NamedSprite;
using popup::WithNumber;

namespace {

// The frame's own lock would swallow the popups' taps too; this screen
// keeps its own (see the header).
constexpr ScreenFrame kFrame{"PrisonSelection", true, FrameKind::Screen, false};
constexpr int kScreenTag = 100;
constexpr const char* kAllTouchSetTimer = "AllTouchSet";

// Ends at kCardScale, the size BuildStrip gives the cards, and not at 1.
engine::FiniteActionPtr CardPulse() {
  return engine::sequence(engine::scaleTo(0.1f, 1.1f), engine::scaleTo(0.1f, kCardScale));
}

}  // namespace

engine::Scene* PrisonSelection::createScene() { return ScreenFactory::SceneOf<PrisonSelection>("PrisonSelection"); }

PrisonSelection* PrisonSelection::create() { return ScreenFactory::Create<PrisonSelection>("PrisonSelection"); }

// The steps depend on each other: the cards need the strip, and the badge, panels and labels must
// exist before the saved state is shown on them.
bool PrisonSelection::Build() {
  BrixelBridge::firebase_event("PrisonSelection");
  if (!BuildScreenFrame(kFrame)) return false;
  setTag(kScreenTag);
  // Taken once, so the strip, cards and buttons built below share one language.
  languageAtBuild_ = ClampLanguage(LanNo);
  page_ = 0;

  BuildStrip();
  BuildCards();
  BuildScreenButtons();

  // Both characters start through timers with no delay, after the build; each call then schedules
  // the next.
  scheduleOnce("CharRandAnim", [this](float dt) { CharRandAnim(dt); }, 0);
  scheduleOnce("CharRandAnim1", [this](float dt) { CharRandAnim1(dt); }, 0);

  // Taps on the guarded buttons wait until AllTouchSet finds the lock not busy.
  Lock();
  scheduleOnce(kAllTouchSetTimer, [this](float dt) { AllTouchSet(dt); }, kTouchLockSeconds);

  // BuildCards gives the badge its download picture; with the pack already on the device the
  // locked picture replaces it.
  if (DownloadManager::CheckFileExist(std::string(kPackPresenceFolder))) prison2Badge_->setPicture(kLockedBadge);

  BuildDownloadPopup();
  BuildUnlockPopup();
  // Hides the badge, and DecidePrison2 takes a hidden badge to mean that prison 2 is open.
  if (SaveStore().getBool(keys::PrisonLock(2))) SetPrison2Open();
  ShowStarTotals();

  // Read again from the save before the explanation popup is built; the pictures above keep
  // languageAtBuild_.
  LanNo = ClampLanguage(SaveStore().getInt(keys::kLanguage));
  BuildExplanationPopup();
  overlay_ = PopupManager::create();
  // The screen also works without an overlay, which is why onTouchBegan tests the pointer.
  if (overlay_) addChild(overlay_, 5);
  return true;
}

// Everything placed on strip_ moves with it when TurnPage slides the page.
void PrisonSelection::BuildStrip() {
  strip_ = engine::Layer::create();
  strip_->setName("Strip");
  addChild(strip_);
  engine::Sprite* background =
      NamedSprite(strip_, "StripBackground", kStripBackground, {kStripBackgroundOffset * float(BtnPosI5), 0});
  // Anchored at its lower left corner, so the position gives the corner and not the centre.
  background->setAnchorPoint({0, 0});

  // Cards 2 to 5 first, then card 1, as they overlap.
  std::array<engine::Sprite*, kPrisons> cards{};
  // Creation order differs from numbering, so each card is stored under its prison number less
  // one: prison 1 is made last but sits in cards[0].
  for (int prison : {2, 3, 4, 5, 1}) {
    const CardRow& row = kCards[prison - 1];
    engine::Sprite* card = NamedSprite(strip_, popup::NumberedName("Prison", prison) + "Card",
                                       WithNumber(row.picture, languageAtBuild_), row.position.At(BtnPosI5));
    card->setScale(kCardScale);
    cards[prison - 1] = card;
  }
  prison1Card_ = cards[0];
  prison2Card_ = cards[1];
  // Lies on the strip and so moves with the card. It is fully transparent and serves as the tap
  // area.
  prison2HitBox_ = NamedSprite(strip_, "Prison2HitBox", kHitBoxPicture, prison2Card_->position(), kHitBoxDepth);
  prison2HitBox_->setScale(kPrison2HitScale);
  prison2HitBox_->setOpacity(0);

  for (int prison = 1; prison <= kPrisons; ++prison) {
    engine::Sprite* panel = NamedSprite(strip_, popup::NumberedName("StarPanel", prison), kStarPanel,
                                        kCards[prison - 1].starPanel, kStarPanelDepth);
    // Prison 1 is open from the start; SetPrison2Open shows the second panel.
    panel->setVisible(prison == 1);
    engine::Label* label = popup::NamedLabel(panel, popup::NumberedName("StarLabel", prison), "0/150", kStarFont,
                                             kStarLabelAt, kStarFontSize, popup::kWhite);
    label->setBold(true);
    starPanels_[prison - 1] = panel;
    starLabels_[prison - 1] = label;
  }

  // Prisons 3 to 5 carry a badge and have no branch in onTouchBegan.
  for (int prison = 3; prison <= kPrisons; ++prison) {
    engine::Sprite* badge = NamedSprite(cards[prison - 1], popup::NumberedName("ComingSoon", prison),
                                        WithNumber(kComingSoon, languageAtBuild_), kComingSoonAt);
    // The angles are absolute. After the last step the loop goes from +kRockDegrees straight to
    // -kRockDegrees in one step.
    badge->runAction(engine::repeatForever(engine::sequence(engine::rotateXTo(kRockStepSeconds, -kRockDegrees),
                                                            engine::rotateXTo(kRockStepSeconds, 0),
                                                            engine::rotateXTo(kRockStepSeconds, kRockDegrees))));
  }
}

// Call after BuildStrip, which sets prison1Card_ and prison2Card_. Each character is added before
// its card's front picture.
void PrisonSelection::BuildCards() {
  character1_ = Gen.GetSpineAnimation(prison1Card_, 1.0f, kCharacter1, kCharacterAt, kFirstAnimation);
  character1_->setName("Character1");
  NamedSprite(prison1Card_, "Prison1Front", kPrison1Front, Gen.GetCenter(prison1Card_));

  character2_ = Gen.GetSpineAnimation(prison2Card_, 1.0f, kCharacter2, kCharacterAt, kFirstAnimation);
  character2_->setName("Character2");
  character2_->setSlotAlpha(kHiddenSlot, 0);
  const engine::Vec2 centre = Gen.GetCenter(prison2Card_);
  NamedSprite(prison2Card_, "Prison2Front", kPrison2Front, centre);
  // More than decoration: its visibility is the screen's record of whether prison 2 is locked.
  prison2Badge_ = NamedSprite(prison2Card_, "Prison2Badge", WithNumber(kDownloadBadge, languageAtBuild_), centre);
  NamedSprite(prison2Card_, "Prison2Saliya", kPrison2Saliya, centre);
}

void PrisonSelection::BuildScreenButtons() {
  for (std::size_t i = 0; i < kClouds.size(); ++i) {
    const engine::Vec2 start = kClouds[i].start.At(BtnPosI5);
    engine::Sprite* cloud = NamedSprite(this, popup::NumberedName("Cloud", int(i) + 1), kCloud, start);
    // Each cloud glides to its end point, jumps back to its start and repeats. It belongs to the
    // screen, so turning a page does not move it.
    cloud->runAction(engine::repeatForever(
        engine::sequence(engine::moveTo(kCloudSeconds, kClouds[i].end.At(BtnPosI5)), engine::place(start))));
  }

  car_ = NamedSprite(this, "PoliceCar", WithNumber(kCar, languageAtBuild_), kCarStart);
  engine::Sprite* light = NamedSprite(car_, "CarLight", WithNumber(kCarLightFrame, 1), kCarLightAt);
  light->runAction(engine::repeatForever(engine::animateFrames(
      {WithNumber(kCarLightFrame, 1), WithNumber(kCarLightFrame, 2)}, kCarLightFrameSeconds)));
  // Kept in tires_ because RideTo spins them.
  for (std::size_t i = 0; i < tires_.size(); ++i) {
    tires_[i] = NamedSprite(car_, popup::NumberedName("Tire", int(i) + 1), kTire, kTiresAt[i], -1);
  }

  nextArrow_ = NamedSprite(this, "NextArrow", kArrow, kNextArrowAt.At(BtnPosI5));
  prevArrow_ = NamedSprite(this, "PrevArrow", kArrow, kPrevArrowAt.At(BtnPosI5));
  prevArrow_->setFlippedX(true);
  // The screen opens on page 0, where there is nothing to go back to. onTouchBegan accepts an
  // arrow at kArrowReady and so ignores this one until TurnPage restores it.
  prevArrow_->setOpacity(kArrowDimmed);

  moreGames_ = NamedSprite(this, "MoreGames", WithNumber(kMoreGames, languageAtBuild_), kMoreGamesAt.At(BtnPosI5), 1);
  // The two hops take 1 s and the squeezing 0.9 s beside them; with the 1.5 s rest the cycle is
  // 2.5 s.
  moreGames_->runAction(engine::repeatForever(engine::sequence(
      engine::spawn(engine::jumpBy(1.0f, {0, 0}, 5, 2),
                    engine::sequence(engine::scaleTo(0.3f, 0.9f, 1.0f), engine::scaleTo(0.3f, 1.0f, 0.9f),
                                     engine::scaleTo(0.3f, 1.0f))),
      engine::delayTime(1.5f))));
  home_ = NamedSprite(this, "Home", kHome, kHomeAt.At(BtnPosI5));

  // Unlike prison 2's box this one belongs to the screen and stays put when the strip slides, so
  // the first-page test in onTouchBegan is what keeps it quiet on other pages.
  prison1HitBox_ = NamedSprite(this, "Prison1HitBox", kHitBoxPicture, kPrison1HitAt, kHitBoxDepth);
  prison1HitBox_->setScale(kPrison1HitScale);
  prison1HitBox_->setOpacity(0);
  prison1HitBox_->setVisible(false);
}

// Adds up the saved stars of each prison and writes them to its label: levels with 3, 2 and 0
// stars give "5/150".
void PrisonSelection::ShowStarTotals() {
  for (int prison = 1; prison <= kPrisons; ++prison) {
    int total = 0;
    for (int level = 1; level <= kLevelsPerPrison; ++level) {
      // Prison 1 has its own key form, the others share one that takes the prison number. Values
      // are clamped before they are added, so a bad entry cannot distort the total.
      const int stars = ClampStars(SaveStore().getInt(prison == 1 ? keys::LevelStar(level)
                                                                   : keys::AllLevelStar(prison, level)));
      // LvlStar is indexed from level 1 and receives prison 1's stars alone.
      if (prison == 1) LvlStar[level] = stars;
      total += stars;
    }
    starLabels_[prison - 1]->setString(std::to_string(total) + "/150");
  }
}

// Needs the badge and the star panels, so it must follow BuildStrip and BuildCards. It changes
// what is shown and does not write the save.
void PrisonSelection::SetPrison2Open() {
  prison2Badge_->setVisible(false);
  starPanels_[1]->setVisible(true);
}

// Plays a random animation once and schedules itself for the moment it ends, so the chain goes on
// with a new draw each time.
void PrisonSelection::CharRandAnim(float /*dt*/) {
  const char* name = kCharacter1Animations[std::size_t(RandomInt(0, int(kCharacter1Animations.size()) - 1))];
  character1_->setAnimation(1, name, false);
  scheduleOnce("CharRandAnim", [this](float dt) { CharRandAnim(dt); }, character1_->animationDuration(name));
}

// The same chain for the second character, under its own timer name so that the two do not share a
// timer.
void PrisonSelection::CharRandAnim1(float /*dt*/) {
  const char* name = kCharacter2Animations[std::size_t(RandomInt(0, int(kCharacter2Animations.size()) - 1))];
  character2_->setAnimation(1, name, false);
  scheduleOnce("CharRandAnim1", [this](float dt) { CharRandAnim1(dt); }, character2_->animationDuration(name));
}

void PrisonSelection::AllTouchSet(float /*dt*/) {
  // A busy lock stays shut; whoever made it busy has to clear the count and schedule this again,
  // as TurnPage does.
  if (lock_.busy == 0) lock_.locked = false;
}

// One chain of tests, so a touch triggers one action at most, and the touch is claimed even when
// nothing is hit. The order settles overlaps: popup buttons are tested before prison 2's card and
// the arrows.
bool PrisonSelection::onTouchBegan(const engine::Touch& touch) {
  const engine::Vec2 at = touch.location;
  const bool open = !lock_.locked;
  const bool firstPage = page_ == 0;
  // Once a leave is under way nothing more may be bought or chosen here.
  if (leaving_ || (overlay_ && overlay_->ShopOpen)) return true;
  if (open && TouchHits(home_, at) && home_->opacity() == kButtonReady) {
    PlayPopupSound(kOtherButtonSound);
    home_->setOpacity(kButtonBusy);
    home_->runAction(PressPulse());
    Leave("MainScreen", kLeaveFadeSeconds);
  } else if (open && TouchHits(moreGames_, at) && moreGames_->opacity() == kButtonReady) {
    PlayPopupSound(kOtherButtonSound);
    moreGames_->runAction(PressPulse());
    moreGames_->setOpacity(kButtonBusy);
    // The fade ends at kButtonReady, so the button takes taps again after 1 s.
    moreGames_->runAction(engine::fadeTo(1.0f, kButtonReady));
    BrixelBridge::Show_MoreGames();
  } else if (open && firstPage && TouchHits(prison1HitBox_, at)) {
    ChoosePrison1();
  } else if (explanationPopup_->opacity() == kExplanationReady && TouchHits(explanationOk_, at)) {
    // The popup branches do not ask for an open lock, since DecidePrison2 takes the lock before it
    // opens a popup. Each popup's opacity says whether its buttons answer.
    CloseExplanation();
  } else if (unlockPopup_->opacity() == kUnlockReady && TouchHits(unlockYes_, at)) {
    TryUnlock();
  } else if (unlockPopup_->opacity() == kUnlockReady && TouchHits(unlockNo_, at)) {
    DeclineUnlock();
  } else if (open && firstPage && TouchHits(prison2HitBox_, at)) {
    DecidePrison2();
  } else if (open && TouchHits(nextArrow_, at) && nextArrow_->opacity() == kArrowReady) {
    TurnPage(+1);
  } else if (open && TouchHits(prevArrow_, at) && prevArrow_->opacity() == kArrowReady) {
    TurnPage(-1);
  }
  return true;
}

// Not held back by the touch lock; just a leave already under way stops it.
void PrisonSelection::onBackKey() { Leave("MainScreen", kLeaveFadeSeconds); }

// Setting the flag first keeps a Back key press during the car's ride and the ride's own ending
// from replacing the scene twice.
void PrisonSelection::Leave(const std::string& screen, float fadeSeconds) {
  if (leaving_) return;
  leaving_ = true;
  engine::Engine::get().director().replaceScene(ScreenRegistry::Shared().CreateOrStandIn(screen), fadeSeconds);
}

// Schedules no release of the lock, because the ride ends by leaving the screen.
void PrisonSelection::ChoosePrison1() {
  Lock();
  PlayPopupSound(kOtherButtonSound);
  BrixelBridge::firebase_event("PrisonSelect_1");
  Prison_No = 1;
  RideTo(prison1Card_, kCarStopPrison1);
}

// Set Prison_No before calling. The ride ends in the same level screen for both prisons, and no
// prison number is passed along.
void PrisonSelection::RideTo(engine::Node* card, engine::Vec2 carStop) {
  card->runAction(CardPulse());
  // Faded out, the arrows also lose the opacity that onTouchBegan asks for.
  for (engine::Sprite* arrow : {nextArrow_, prevArrow_}) arrow->runAction(engine::fadeTo(kArrowFadeSeconds, 0));

  auto& audio = engine::Engine::get().audio();
  sirenId_ = audio.playEffect(kSiren, false);
  // This sprite carries the timer that stops the siren after kSirenSeconds, apart from the car's
  // own sequence. The id is kept in a member so that the later callback can stop that one sound.
  engine::Sprite* sirenCarrier = Gen.GetSprite(this);
  sirenCarrier->setName("SirenCarrier");
  sirenCarrier->runAction(engine::sequence(engine::delayTime(kSirenSeconds), engine::callFunc([this] {
                                             engine::Engine::get().audio().stopEffect(sirenId_);
                                           })));

  // The level screen opens after kRideSeconds plus kRideRestSeconds, so the car is seen standing
  // at the card first.
  car_->runAction(engine::sequence(engine::moveTo(kRideSeconds, carStop), engine::delayTime(kRideRestSeconds),
                                   engine::callFunc([this] { Leave("LevelScreen", kLeaveFadeSeconds); })));
  for (engine::Sprite* tire : tires_) {
    tire->runAction(engine::repeat(engine::rotateBy(kTireTurnSeconds, 360), kTireTurns));
  }
}

// With the pack present, a visible badge leads to the unlock popup and a hidden one to the ride.
// Without the pack, a connection leads to the download popup and no connection to a toast. The
// badge does not matter while the pack is absent.
void PrisonSelection::DecidePrison2() {
  Lock();
  PlayPopupSound(kOtherButtonSound);
  const bool connected = BrixelBridge::CheckConnection();
  const bool packPresent = DownloadManager::CheckFileExist(std::string(kPackPresenceFolder));
  const bool prison2Locked = prison2Badge_->isVisible();
  if (packPresent && prison2Locked) {
    // The opacity becomes kUnlockReady after the popup has grown to full size; until then
    // onTouchBegan ignores Yes and No.
    unlockPopup_->runAction(engine::sequence(engine::easeBackOut(engine::scaleTo(kPopupSeconds, 1)),
                                             engine::callFunc([this] { unlockPopup_->setOpacity(kUnlockReady); })));
    unlockBackdrop_->runAction(engine::fadeIn(kPopupSeconds));
  } else if (packPresent) {
    Prison_No = 2;
    RideTo(prison2Card_, kCarStopPrison2);
  } else if (connected) {
    ShowDownPopup();
  } else {
    BrixelBridge::ShowToast();
    Unlock();
  }
}

// Takes +1 or -1 and does not check the range: the arrow at an end is dimmed, and onTouchBegan
// refuses dimmed arrows. Going from page 0 by +1 sets page_ to 1, slides the strip left by one
// shift and makes the back arrow ready.
void PrisonSelection::TurnPage(int step) {
  Lock();
  engine::Sprite* pressed = step > 0 ? nextArrow_ : prevArrow_;
  engine::Sprite* other = step > 0 ? prevArrow_ : nextArrow_;
  pressed->runAction(PressPulse());
  PlayPopupSound(kTapSound);
  page_ += step;
  // After a step in one direction there is a page to return to, so the opposite arrow is ready.
  other->setOpacity(kArrowReady);
  const float shift = iPhone5 ? kPageShiftWide : kPageShiftNarrow;
  strip_->runAction(engine::moveBy(kPageTurnSeconds, {-float(step) * shift, 0}));
  // The end lies at kLastPage going forward and at 0 going back.
  if (page_ == (step > 0 ? kLastPage : 0)) pressed->setOpacity(kArrowDimmed);
  // AllTouchSet releases the lock only at a count of 0, so without this the buttons could stay
  // locked after the slide.
  lock_.busy = 0;
  scheduleOnce(kAllTouchSetTimer, [this](float dt) { AllTouchSet(dt); }, kPageTurnLockSeconds);
}

}  // namespace game
