// The level map's achievements panel: 35 rows on three scrolling tabs, the
// Claim buttons that pay 1, 3 or 5 diamonds and move a row to its next
// tier, the claim popup that celebrates a claim, and the marker on the
// map's achievements button that says something can be claimed.
#include <cstdio>

#include "engine/content/Label.h"
#include "engine/content/ProgressBar.h"
#include "engine/content/ScrollView.h"
#include "engine/content/WidgetButton.h"
#include "engine/core/Ease.h"
#include "engine/core/Engine.h"
#include "game/platform/BrixelBridge.h"
#include "game/screens/AchievementCounters.h"
#include "game/screens/LevelScreen.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/GameState.h"
#include "game/shell/GeneratorClass.h"
#include "game/shell/LanguageText.h"
#include "game/shell/PopupManager.h"
#include "game/shell/PopupParts.h"
#include "game/shell/SavedKeys.h"
#include "game/shell/ValueRanges.h"

namespace game {
namespace {

using popup::NamedLabel;
using popup::NamedSprite;
using popup::NumberedName;
using popup::WithNumber;

constexpr int kPanelDepth = 100;
constexpr int kClaimDepth = 101;
constexpr float kRowHeight = 140;
constexpr engine::Vec2 kViewAt{30, 23};
constexpr engine::Size kViewSize{680, 560};
constexpr float kAnimationSeconds = 0.5f;
constexpr float kDropHeight = 50;
constexpr float kClaimLeaveDelay = 0.2f;
// Opacity doubles as the tap state. Handlers compare it with exactly 255, so 254 and 250 look
// almost the same on screen but refuse taps; fading one of these buttons would also disable it.
constexpr std::uint8_t kReady = 255;
constexpr std::uint8_t kBusy = 254;
constexpr std::uint8_t kUnderClaimPopup = 250;
constexpr const char* kTapSound = "Tap Button.mp3";
constexpr const char* kTextFont = "fonts/NotoSansCJKsc-Regular.otf";
constexpr const char* kProgressFont = "fonts/CarterOne.ttf";
constexpr const char* kCompleted = "Completed";
constexpr engine::Color3 kTitleBlue{0, 0, 255};
constexpr std::array<engine::Vec2, kAchievementTabs + 1> kTabPositions{{{}, {770, 510}, {770, 400}, {770, 290}}};

// The art of a row by its stage 1..4: picture numbers, 0 = hidden.
struct TierArt {
  int star;
  int cup;
  int diamond;
};
// Indexed by stage, with entry 0 unused. A row at stage 2 shows star 1, cup 1 and diamond 2; stage
// 4 has no further reward, so its diamond is hidden.
constexpr std::array<TierArt, 5> kTierArt{{{}, {0, 0, 1}, {1, 1, 2}, {2, 2, 3}, {3, 3, 0}}};
// Diamonds paid for claiming stage 1, 2, 3.
constexpr std::array<int, 4> kClaimDiamonds{0, 1, 3, 5};

std::string TabPicture(int tab, bool selected) {
  return "25_6_19_VKT_achvmain" + std::to_string(tab) + (selected ? "_2.png" : "_1.png");
}

// Two ints take at most 11 characters each, so the text with its slash and terminator fits the
// buffer.
std::string Progress(int counter, int goal) {
  char text[48];
  std::snprintf(text, sizeof text, "%d/%d", counter, goal);
  return text;
}

// The saved stage is clamped before use because it indexes kTierArt and the goals in ACHMTDATA.
int StageOf(int a) { return ClampAchievementStage(ACHMTSTAR[static_cast<std::size_t>(a)]); }
int GoalOf(int a, int stage) { return ACHMTDATA[static_cast<std::size_t>(a)][static_cast<std::size_t>(stage)]; }

// Number 0 only hides the sprite and leaves its old picture in place, as there is no picture to
// load for it.
void ShowArt(engine::Sprite* sprite, const char* pattern, int number) {
  sprite->setVisible(number > 0);
  if (number > 0) sprite->setPicture(WithNumber(pattern, number));
}

engine::ActionPtr EndlessPulse(float low, float half) {
  return engine::repeatForever(engine::sequence(engine::scaleTo(half, low), engine::scaleTo(half, 1.0f)));
}

// Placed 50 higher at once, then down in the time.
engine::FiniteActionPtr DropIn(engine::Node* node, bool bounce) {
  // The current position is taken as the resting place, so the node must not be in the middle of
  // another drop: its displaced position would become the new home.
  const engine::Vec2 home = node->position();
  node->setPosition(home.x, home.y + kDropHeight);
  engine::FiniteActionPtr fall = engine::moveTo(kAnimationSeconds, home);
  return bounce ? engine::easeBounceOut(std::move(fall)) : engine::easeBackOut(std::move(fall));
}

}  // namespace

// --- build ---

void LevelScreen::BuildAchievementsPanel() {
  // Every map starts with its panel closed; a map left by the Back key
  // while the panel was open must not leave the top bars of the next
  // screens ignoring their taps.
  ISACHIVEPOPUP = false;
  // The panel is built once per map and kept invisible by opacity 0 and scale 0; TapAchievements
  // animates both up and TapPanelClose brings them back.
  AchmtBackdrop = NamedSprite(this, "AchmtBackdrop", popup::kBackdrop, popup::kScreenCentre, kPanelDepth);
  AchmtBackdrop->setOpacity(0);
  AchmtPopup = NamedSprite(this, "AchmtPopup", "25_6_VKT_AchmtPopup.png", popup::kScreenCentre, kPanelDepth);
  AchmtPopup->setScale(0);
  NamedSprite(AchmtPopup, "AchmtTitle", WithNumber("25_6_VKT_AchmtTxt%d.png", LanNo), {373, 625}, 1);
  AchmtClose = NamedSprite(AchmtPopup, "AchmtClose", popup::kCloseButton, {735, 615});
  AchmtClose->setScale(0);
  for (int tab = 1; tab <= kAchievementTabs; ++tab) {
    const auto t = static_cast<std::size_t>(tab);
    AchmtTab[t] = NamedSprite(AchmtPopup, NumberedName("AchmtTab", tab), TabPicture(tab, tab == SelectedTab),
                              kTabPositions[t], -1);
    // The inner height follows the row count: tab 1 has 11 rows, so 11 * 140 = 1540 scrolls behind
    // a window 560 high.
    engine::ScrollView* view =
        engine::ScrollView::create(kViewSize, {kViewSize.width, kRowHeight * static_cast<float>(TabInfo(tab).Rows())});
    view->setName(NumberedName("AchmtView", tab));
    view->setBounceEnabled(true);
    view->setScrollBarEnabled(false);
    view->setPosition(kViewAt);
    AchmtPopup->addChild(view);
    // Views of unselected tabs are moved away rather than hidden; ShowTab brings one back by
    // setting its position.
    if (tab != 1) Park(*view);
    AchmtView[t] = view;
  }
  // Rows go into the views made above, and setAchmt writes to the widgets of all 35 rows, so this
  // order has to stay.
  for (int a = 1; a <= kAchievementsShown; ++a) BuildAchievementRow(a);
  BuildClaimPopup();
  setAchmt();
}

void LevelScreen::BuildAchievementRow(int a) {
  AchievementRow& row = AchmtRow[static_cast<std::size_t>(a)];
  const AchievementTab& tab = TabInfo(TabOf(a));
  engine::ScrollView* view = AchmtView[static_cast<std::size_t>(TabOf(a))];
  const float inner = kRowHeight * static_cast<float>(tab.Rows());
  // The y axis points up, so the first row gets the largest y. In tab 1 achievement 15 sits at
  // 1540 - 70 = 1470 and achievement 25 at 1470 - 10 * 140 = 70.
  const engine::Vec2 at{340, inner - kRowHeight / 2 - kRowHeight * static_cast<float>(a - tab.first)};
  engine::Node* rows = view->container();
  row.panel = NamedSprite(rows, NumberedName("AchmtRow", a), "25_6_VKT_AchmtPanel.png", at, 1);
  row.star = NamedSprite(rows, NumberedName("AchmtStar", a), "25_6_VKT_AchmtStar1.png", at, 1);
  row.diamond = NamedSprite(rows, NumberedName("AchmtDiamond", a), "25_6_VKT_AchmtDiaC1.png", at, 1);
  row.cup = NamedSprite(rows, NumberedName("AchmtCup", a), "25_6_VKT_AchmtCup1.png", at, 1);
  // Needs the star, diamond and cup sprites of the row to be set already.
  ShowTierArt(a);

  const engine::Vec2 centre = Gen.GetCenter(row.panel);
  row.claim = engine::WidgetButton::create("25_6_VKT_AchmtClaim1.png");
  row.claim->setName(NumberedName("AchmtClaim", a));
  // The tag carries the achievement number to event, which all the Claim buttons share.
  row.claim->setTag(a);
  row.claim->setPosition(525, 35);
  row.claim->setTouchCallback([this](engine::WidgetButton* sender, engine::TouchPhase phase) { event(sender, phase); });
  row.claim->setVisible(false);
  // The pulse starts here and runs while the button is still hidden, so setAchmt only has to make
  // the button visible.
  row.claim->runAction(EndlessPulse(0.9f, 0.1f));
  row.panel->addChild(row.claim);
  row.frame = NamedSprite(row.panel, NumberedName("AchmtFrame", a), "25_6_VKT_AchmtProgB.png", {centre.x - 35, 25});
  const engine::Vec2 frame = Gen.GetCenter(row.frame);
  row.bar = Gen.GetHorizontalProgress(row.frame, 0, "25_6_VKT_AchmtProgF.png", frame);
  row.bar->setName(NumberedName("AchmtBar", a));
  row.progress = NamedLabel(row.frame, NumberedName("AchmtProgress", a), "", kProgressFont, {frame.x, frame.y + 5}, 25,
                            popup::kWhite);
  row.progress->enableBold();
  row.progress->enableOutline({0, 0, 0, 255}, 1);
  row.title = NamedLabel(row.panel, NumberedName("AchmtName", a), "", kTextFont, {centre.x - 35, 95}, 25, kTitleBlue);
  row.title->enableBold();
  row.description =
      NamedLabel(row.panel, NumberedName("AchmtText", a), "", kTextFont, {centre.x - 35, 65}, 20, popup::kBlack);

  // A finished row has a stage beyond kMaxStars, so the limit keeps it on the description of its
  // last tier.
  const int stage = StageOf(a);
  LanguageManager(row.description, AchievementDescriptionKey(a, std::min(stage, kMaxStars)), 0);
  LanguageManager(row.title, AchievementTitleKey(a), 0);
}

void LevelScreen::BuildClaimPopup() {
  // Both nodes wait at the parking position until a claim. BuildFreeSpinPopup also borrows
  // ClaimBackdrop, so it must exist before that runs.
  ClaimBackdrop = NamedSprite(this, "ClaimBackdrop", popup::kBackdrop, ParkPosition, kClaimDepth);
  ClaimPopup = NamedSprite(this, "ClaimPopup", "25_6_19_VKT_claim_popup.png", ParkPosition, kClaimDepth);
  ClaimPopup->setScale(0);
  const engine::Size size = ClaimPopup->contentSize();
  const engine::Vec2 centre = Gen.GetCenter(ClaimPopup);
  // This title and the text below it are placeholders; Claim sets both for the achievement just
  // claimed.
  ClaimTitle = NamedLabel(ClaimPopup, "ClaimTitle", "Samosa Master", kTextFont, {centre.x, size.height - 60}, 35,
                          kTitleBlue);
  ClaimTitle->enableBold();
  ClaimText = NamedLabel(ClaimPopup, "ClaimText", "Serve 50 Samosas", kTextFont, {centre.x, size.height - 110}, 22,
                         popup::kBlack);
  ClaimText->enableBold();
  ClaimStar = NamedSprite(ClaimPopup, "ClaimStar", "25_6_VKT_claim_star3.png", centre);
  ClaimTrophy = NamedSprite(ClaimPopup, "ClaimTrophy", "25_6_VKT_claim_trophy1.png", centre);
  ClaimDiamond = NamedSprite(ClaimPopup, "ClaimDiamond", "25_6_VKT_claim_dmnd1.png", centre);
  ClaimBtn = NamedSprite(ClaimPopup, "ClaimBtn", WithNumber("25_6_VKT_claim_btn%d.png", LanNo), {centre.x, 30});
}

void LevelScreen::ShowTierArt(int a) {
  const AchievementRow& row = AchmtRow[static_cast<std::size_t>(a)];
  const TierArt& art = kTierArt[static_cast<std::size_t>(StageOf(a))];
  ShowArt(row.star, "25_6_VKT_AchmtStar%d.png", art.star);
  ShowArt(row.cup, "25_6_VKT_AchmtCup%d.png", art.cup);
  ShowArt(row.diamond, "25_6_VKT_AchmtDiaC%d.png", art.diamond);
}

// --- progress ---

// Never hides a button or the marker: only a claim does.
void LevelScreen::setAchmt() {
  for (int a = 1; a <= kAchievementsShown; ++a) {
    const AchievementRow& row = AchmtRow[static_cast<std::size_t>(a)];
    const int stage = StageOf(a);
    const int counter = AchievementCounter(a);
    const int goal = GoalOf(a, stage);
    // With a counter of 0 or more, a goal above it is positive, so the division below cannot meet
    // a zero. A count of 20 towards 50 gives 100 / 50 * 20 = 40 percent.
    if (counter < goal) {
      row.progress->setString(Progress(counter, goal));
      row.bar->setPercentage(100.0f / static_cast<float>(goal) * static_cast<float>(counter));
      continue;
    }
    row.progress->setString(kCompleted);
    row.bar->setPercentage(100);
    // A row whose last tier has been claimed still reads as completed, but it must not offer its
    // button or raise the marker again.
    if (stage >= kAchievementDoneStage) continue;
    row.claim->setVisible(true);
    if (AchmtMarker) AchmtMarker->setVisible(true);
    ISACHMTAVAIL = true;
  }
}

// --- claims ---

void LevelScreen::event(engine::WidgetButton* sender, engine::TouchPhase phase) {
  // Acts on release only, so a touch that merely begins on the button claims nothing.
  if (phase != engine::TouchPhase::Ended || !sender || sender->opacity() != kReady) return;
  const int a = sender->tag();
  // The range check protects the row array, and the visibility check drops a second tap, since
  // Claim hides the button first.
  if (a < 1 || a > kAchievementsShown || !sender->isVisible()) return;
  Claim(a);
}

// Expects a row whose goal is reached and whose stage is below kAchievementDoneStage, which is
// when setAchmt shows the button. A higher stage would index past kClaimDiamonds.
void LevelScreen::Claim(int a) {
  AchievementRow& row = AchmtRow[static_cast<std::size_t>(a)];
  row.claim->setVisible(false);
  // The flag and the marker are lowered for the whole panel here; the setAchmt call further down
  // raises them again if another row can still be claimed.
  ISACHMTAVAIL = false;
  AchmtMarker->setVisible(false);

  engine::KeyValueStore& store = SaveStore();
  // This is the stage being entered, so the tier being paid is stage - 1. Claiming the first tier
  // makes stage 2 and pays kClaimDiamonds[1] = 1.
  const int stage = StageOf(a) + 1;
  ACHMTSTAR[static_cast<std::size_t>(a)] = stage;
  int diamonds = kClaimDiamonds[static_cast<std::size_t>(stage - 1)];
  // Another tier remains. Counts beyond the old goal are not carried over: 60 served against a
  // goal of 50 also restarts at 0.
  if (stage <= kMaxStars) {
    // The first and second tiers start the count again.
    if (int* counter = AchievementCounterSlot(a)) {
      *counter = 0;
      // The saved count is zeroed together with the one in memory; otherwise the next load would
      // bring the old count back and the new tier would start partly filled.
      store.setInt(AchievementCounterKey(a), 0);
    }
    row.bar->setPercentage(0);
    LanguageManager(row.description, AchievementDescriptionKey(a, stage), 0);
    row.progress->setString(Progress(AchievementCounter(a), GoalOf(a, stage)));
  } else {
    row.bar->setPercentage(100);
    row.progress->setString(kCompleted);
  }
  // Uses the stage raised above, and comes before the drops so that the new star and cup are what
  // falls into place.
  ShowTierArt(a);
  row.cup->runAction(DropIn(row.cup, false));
  row.star->runAction(DropIn(row.star, false));
  store.setInt(keys::AchievementStar(a), stage);
  // The new stage is written out before the diamonds are paid, so an interruption in between
  // cannot leave the same tier open to a second claim.
  store.flush();

  // Must follow the stage change and the counter reset, or the row just claimed would count as
  // claimable again.
  setAchmt();
  Popups->DIAMOND_INCREMENT(diamonds, true);
  // The lists stay disabled until TapClaimPopupButton has finished closing the popup.
  for (int tab = 1; tab <= kAchievementTabs; ++tab) AchmtView[static_cast<std::size_t>(tab)]->setEnabled(false);
  Show_ClaimPopup(a);
  LanguageManager(ClaimTitle, AchievementTitleKey(a), 0);
  // The popup names the tier just completed, while the row behind it already describes the next
  // one.
  LanguageManager(ClaimText, AchievementDescriptionKey(a, stage - 1), 0);
}

void LevelScreen::Show_ClaimPopup(int a) {
  // Claim has already raised the stage, so one is taken off to get the claimed tier: a row now at
  // stage 3 shows the pictures numbered 2.
  const int claimed = std::clamp(StageOf(a) - 1, 1, kMaxStars);
  ClaimStar->setPicture(WithNumber("25_6_VKT_claim_star%d.png", claimed));
  ClaimTrophy->setPicture(WithNumber("25_6_VKT_claim_trophy%d.png", claimed));
  ClaimDiamond->setPicture(WithNumber("25_6_VKT_claim_dmnd%d.png", claimed));
  // The trophy and star stay hidden while the popup grows, then appear and bounce down from the
  // callback below.
  ClaimTrophy->setVisible(false);
  ClaimStar->setVisible(false);
  // Any value other than 255 makes TapPanelClose refuse, so the panel cannot be closed underneath
  // the claim popup.
  AchmtClose->setOpacity(kUnderClaimPopup);
  ClaimBackdrop->setPosition(popup::kScreenCentre);
  ClaimPopup->setPosition(popup::kScreenCentre);
  ClaimPopup->runAction(engine::sequence(engine::easeBackOut(engine::scaleTo(kAnimationSeconds, 1)),
                                         engine::callFunc([this] {
                                           for (engine::Sprite* prize : {ClaimTrophy, ClaimStar}) {
                                             prize->setVisible(true);
                                             prize->runAction(DropIn(prize, true));
                                           }
                                         })));
}

// --- taps ---

bool LevelScreen::OverlayClosed() const {
  // The shop, language, level and free-spin popups can lie over the map, so the close button and
  // the tabs ask this before taking a tap.
  return !Popups->LanguageOpen && !Popups->ShopOpen && !Popups->LevelPopupOpen && !freespinactive;
}

// Check 7 of the map's taps.
bool LevelScreen::TapAchievements(engine::Vec2 designPoint) {
  // The return value tells the caller whether the tap was used.
  if (!TouchHits(AchmtBtn, designPoint) || !GateOpen()) return false;
  ISACHIVEPOPUP = true;
  // Refreshes the rows first, because the choice of tab below depends on ISACHMTAVAIL and on which
  // Claim buttons are visible.
  setAchmt();
  BrixelBridge::firebase_event(WithNumber("Achievement_%d", LEVEL_NO));
  if (ISACHMTAVAIL) {
    // The search runs by achievement number, not by tab order. If 3 and 20 can both be claimed,
    // tab 2 opens at 3 * 7 = 21 percent, although 20 is on tab 1.
    for (int a = 1; a <= kAchievementsShown; ++a) {
      if (!AchmtRow[static_cast<std::size_t>(a)].claim->isVisible()) continue;
      // Has to come before the jump: it updates SelectedTab and scrolls all the views back to the
      // top.
      ShowTab(TabOf(a));
      AchmtView[static_cast<std::size_t>(SelectedTab)]->jumpToPercentVertical(TabInfo(SelectedTab).PercentOf(a));
      break;
    }
  } else {
    for (int tab = 1; tab <= kAchievementTabs; ++tab) AchmtView[static_cast<std::size_t>(tab)]->jumpToTop();
  }

  AchmtBtn->runAction(PressPulse());
  PlayPopupSound(kTapSound);
  // The button stays busy for as long as the panel is open and becomes ready again at the end of
  // the closing animation.
  AchmtBtn->setOpacity(kBusy);
  AchmtBackdrop->runAction(engine::fadeIn(kAnimationSeconds));
  PlayPopupSound(kPopupOpenSound);
  AchmtPopup->runAction(engine::easeBackOut(engine::scaleTo(kAnimationSeconds, 1)));
  // The close button is still at scale 0, and the first step of the pulse is what makes it grow,
  // so it appears once the panel has reached full size.
  AchmtClose->runAction(
      engine::sequence(engine::delayTime(kAnimationSeconds), engine::callFunc([this] {
                         AchmtClose->runAction(EndlessPulse(0.95f, 0.3f));
                       })));
  return true;
}

// Check 8 of the map's taps.
bool LevelScreen::TapPanelClose(engine::Vec2 designPoint) {
  // The opacity check covers two cases: 250 while the claim popup is up and 254 while the panel is
  // already closing.
  if (AchmtClose->opacity() != kReady || !TouchHits(AchmtClose, designPoint) || !OverlayClosed()) return false;
  // Ends the endless pulse first, as it would otherwise fight the press animation over the same
  // scale.
  AchmtClose->stopAllActions();
  AchmtClose->runAction(PressPulse());
  PlayPopupSound(kTapSound);
  AchmtClose->setOpacity(kBusy);
  AchmtBackdrop->runAction(engine::fadeOut(kAnimationSeconds));
  // The state is reset only after the panel has shrunk, so it counts as open for that half second
  // and its map button takes no tap. The close button returns to scale 0, as it was built, ready
  // for the next opening.
  AchmtPopup->runAction(engine::sequence(engine::easeBackIn(engine::scaleTo(kAnimationSeconds, 0)),
                                         engine::callFunc([this] {
                                           AchmtClose->stopAllActions();
                                           AchmtClose->setOpacity(kReady);
                                           AchmtClose->setScale(0);
                                           AchmtBtn->setOpacity(kReady);
                                           ISACHIVEPOPUP = false;
                                         })));
  return true;
}

// Check 10: the claim popup goes, and the panel takes taps again.
void LevelScreen::TapClaimPopupButton(engine::Vec2 designPoint) {
  // A waiting free spin blocks this button too, since its popup shares ClaimBackdrop.
  if (!TouchHits(ClaimBtn, designPoint) || ClaimBtn->opacity() != kReady || freespinactive) return;
  ClaimBtn->setOpacity(kBusy);
  ClaimBtn->runAction(PressPulse());
  PlayPopupSound(kTapSound);
  // The popup shrinks after 0.2 s and the callback runs 0.5 s later. It undoes what Claim and
  // Show_ClaimPopup locked, so the lists and the close button stay blocked for the full 0.7 s.
  ClaimPopup->runAction(engine::sequence(
      engine::delayTime(kClaimLeaveDelay), engine::easeBackIn(engine::scaleTo(kAnimationSeconds, 0)),
      engine::callFunc([this] {
        for (int tab = 1; tab <= kAchievementTabs; ++tab) AchmtView[static_cast<std::size_t>(tab)]->setEnabled(true);
        ClaimBtn->setOpacity(kReady);
        AchmtClose->setOpacity(kReady);
        Park(*ClaimBackdrop);
        Park(*ClaimPopup);
      })));
}

// Check 12: another tab, scrolled to its last row that can be claimed.
void LevelScreen::TapTabs(engine::Vec2 designPoint) {
  for (int tab = 1; tab <= kAchievementTabs; ++tab) {
    // The selected tab is skipped, so tapping it again does not throw away its scroll position.
    if (tab == SelectedTab || !TouchHits(AchmtTab[static_cast<std::size_t>(tab)], designPoint) || !OverlayClosed())
      continue;
    ShowTab(tab);
    // With nothing to claim, the new tab stays at the top, where ShowTab left it.
    if (!ISACHMTAVAIL) return;
    const AchievementTab& info = TabInfo(tab);
    // There is no break, so later jumps override earlier ones: with 27 and 30 claimable on tab 3
    // the view goes to 20 percent and ends at 50.
    for (int a = info.first; a <= info.last; ++a)
      if (AchmtRow[static_cast<std::size_t>(a)].claim->isVisible())
        AchmtView[static_cast<std::size_t>(tab)]->jumpToPercentVertical(info.PercentOf(a));
    return;
  }
}

// Parks all three views and scrolls them to the top before placing the chosen one, so a caller
// that wants another scroll position must set it afterwards.
void LevelScreen::ShowTab(int tab) {
  SelectedTab = tab;
  for (int t = 1; t <= kAchievementTabs; ++t) {
    const auto k = static_cast<std::size_t>(t);
    AchmtTab[k]->setPicture(TabPicture(t, t == tab));
    Park(*AchmtView[k]);
    AchmtView[k]->jumpToTop();
  }
  AchmtView[static_cast<std::size_t>(tab)]->setPosition(kViewAt);
}

}  // namespace game
