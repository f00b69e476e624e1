// The level map's build, its level buttons and pages, and its taps.
#include "game/screens/LevelScreen.h"

#include "engine/content/Label.h"
#include "engine/core/Engine.h"
#include "game/platform/BrixelBridge.h"
#include "game/shell/ScreenFactory.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/GameState.h"
#include "game/shell/GeneratorClass.h"
#include "game/shell/PopupManager.h"
#include "game/shell/PopupParts.h"
#include "game/shell/SavedKeys.h"
#include "game/shell/SavedProgress.h"
#include "game/shell/ScreenRegistry.h"
#include "game/shell/ValueRanges.h"

namespace game {
namespace {

using popup::NamedSprite;
using popup::NumberedName;
using popup::WithNumber;

constexpr int kScreenTag = 100;
constexpr int kButtonDepth = 5;
constexpr int kArrowDepth = 1;
constexpr float kLeaveFadeSeconds = 1.0f;
constexpr float kSpinLeaveDelay = 0.2f;
// Equals (kPages - 1) * kLevelsPerPage + 1, here 4 * 10 + 1 = 41. It is written out by hand, so a
// change to either count needs a change here too.
constexpr int kLastPageFirstLevel = 41;
constexpr const char* kTapSound = "Tap Button.mp3";

// The ten places of a page: the first five levels in the upper row, the
// next five below.
constexpr std::array<engine::Vec2, LevelScreen::kLevelsPerPage + 1> kSlotPositions{{
    {},
    {157, 445}, {334, 445}, {509, 445}, {685, 445}, {860, 445},
    {152, 240}, {329, 240}, {508, 240}, {689, 240}, {865, 240},
}};

// The More-games button's call for attention: a double hop with a squash,
// then a rest.
engine::ActionPtr MoreGamesWobble(engine::Vec2 at) {
  // The hop lasts 1.0 s and the three scalings 0.9 s side by side, so the spawn ends with the hop;
  // with the 1.5 s rest a round takes 2.5 s. The jump's target is the button's own place, so it
  // lands where it began and does not drift over the rounds.
  return engine::repeatForever(engine::sequence(
      engine::spawn(engine::jumpTo(1.0f, at, 5, 2),
                    engine::sequence(engine::scaleTo(0.3f, 0.9f, 1.0f), engine::scaleTo(0.3f, 1.0f, 0.9f),
                                     engine::scaleTo(0.3f, 1.0f))),
      engine::delayTime(1.5f)));
}

}  // namespace

engine::Scene* LevelScreen::createScene() { return ScreenFactory::SceneOf<LevelScreen>("LevelScreen"); }

// The order of the steps matters. The progress is read before the panel and the pages that show
// it, the arrows exist before BuildPages because setLvlStat dims them, and the overlay comes
// before the timers start. A false return leaves createScene with an empty scene.
bool LevelScreen::Build() {
  if (!BuildScreenFrame("LevelScreen")) return false;
  engine::KeyValueStore& store = SaveStore();
  // Clamped before anything else uses it: the number goes into the save keys and indexes the
  // per-prison tables in Unlocked and Stars.
  Prison_No = ClampPrison(Prison_No);

  // The next play of this prison's kitchen learns from these whether to
  // guide the player.
  ISHINTACTIVE = store.getBool(keys::FirstHint(Prison_No));
  HINTACTIVENO = ClampDish(Prison_No, store.getInt(keys::FirstHintNo(Prison_No)));
  BrixelBridge::firebase_event("LevelScreen");
  SelectedTab = 1;
  ISSPINOPEN = store.getBool(keys::kIsSpinOpen);
  ISPOPOPEN = false;
  LanNo = ClampLanguage(store.getInt(keys::kLanguage));
  CountUnlockedLevels();
  LoadProgress();
  BuildAchievementsPanel();

  // Page turns and level taps stay shut until the build is nearly done. CurPage 1 is only a
  // starting value; setLvlStat replaces it with the page of TOTALLEVELCOMP.
  SlideLock = true;
  CurPage = 1;
  setTag(kScreenTag);
  const std::string background =
      Prison_No == 1 ? std::string("25_6_19_VKT_LvlBG.png") : RESPATH_P2 + "25_6_19_VKT_CP_LSBG.png";
  NamedSprite(this, "LevelBackground", background, popup::kScreenCentre);

  BuildButtons();
  BuildPages();
  BuildFreeSpinPopup();

  // GateOpen reads Popups without a null check, so the build fails here rather than go on without
  // an overlay.
  Popups = PopupManager::create();
  if (!Popups) return false;
  addChild(Popups, 5);
  Popups->SET_TOPBAR();
  // The level popup waits off screen for a tap on a level: its pictures get
  // ready meanwhile, so that it does not open with a stall.
  engine::Engine::get().preparePictures(*Popups->LevelLayer);

  // An interval of 0 means every frame. TapSpin stops this timer by the same name, so the two
  // strings must stay equal.
  schedule("spineActive", [this](float) { spineActive(); }, 0);
  TakeUpSpinCooldown();
  SlideLock = false;
  TakeUpGroceryRefill();
  schedule("GrocInc", [this](float dt) { GrocInc(dt); }, 1.0f);
  scheduleUpdate();
  return true;
}

void LevelScreen::LoadProgress() {
  engine::KeyValueStore& store = SaveStore();
  ReadAchievementProgress(store);
  // The count just saved, or the one of an earlier visit when every level
  // is open.
  TOTALLEVELCOMP = store.getInt(keys::kTotalLevelComp);
  ReadPrisonLevels(store, Prison_No);
}

// The levels open in a row from level 1 (49 counts as 50). With every
// level open the count is 50 as well, so that the last page shows.
void LevelScreen::CountUnlockedLevels() {
  engine::KeyValueStore& store = SaveStore();
  // One past the last level, so that a loop that meets no lock leaves the count at 50.
  int firstLocked = kLevelCount + 1;
  for (int level = 1; level <= kLevelCount; ++level) {
    if (!store.getBool(keys::PrisonLevelUnlocked(Prison_No, level))) {
      firstLocked = level;
      // The first lock ends the count, so an unlocked level behind a locked one adds nothing.
      break;
    }
  }
  // With level 12 as the first locked one the count is 11, and the map opens on page 2. With level
  // 1 locked the count is 0, which setLvlStat passes through ClampLevel before it picks a page.
  int count = firstLocked - 1;
  if (count == kLevelCount - 1) count = kLevelCount;
  TOTALLEVELCOMP = count;
  store.setInt(keys::kTotalLevelComp, TOTALLEVELCOMP);
  store.flush();
}

void LevelScreen::BuildButtons() {
  // The buttons on the right add BtnPosI5 and those on the left subtract it, so one value shifts
  // both groups by the same distance in opposite directions.
  AchmtBtn = NamedSprite(this, "AchmtBtn", "UI_Achmt.png", engine::Vec2{860.0f + BtnPosI5, 700}, kButtonDepth);
  // A child of the button, so {15, 75} is measured in the button's own space and the marker moves
  // with it.
  AchmtMarker = NamedSprite(AchmtBtn, "AchmtMarker", "UI_AchmtMrk.png", {15, 75}, kButtonDepth);
  AchmtMarker->setVisible(ISACHMTAVAIL);
  AchmtMarker->runAction(engine::repeatForever(PressPulse()));
  // Needs the panel's rows, which Build has made before it calls BuildButtons.
  setAchmt();

  // Kept in one variable because the wobble must jump back to exactly the place where the button
  // stands.
  const engine::Vec2 moreGamesAt = engine::Vec2{960.0f + BtnPosI5, 700};
  MoreGamesBtn = NamedSprite(this, "MoreGamesBtn", WithNumber("UI_MoreGames%d.png", LanNo), moreGamesAt, kButtonDepth);
  MoreGamesBtn->runAction(MoreGamesWobble(moreGamesAt));
  BackBtn = NamedSprite(this, "BackBtn", "UI_Level.png", engine::Vec2{60.0f - BtnPosI5, 700}, kButtonDepth);
  LanguageBtn = NamedSprite(this, "LanguageBtn", "UI_Language.png", engine::Vec2{60.0f - BtnPosI5, 600}, kButtonDepth);
  BuildSpinButton();

  NextArrow = NamedSprite(this, "NextArrow", "25_6_19_VKT_LvlNext.png", {990, 340}, kArrowDepth);
  PrevArrow = NamedSprite(this, "PrevArrow", "25_6_19_VKT_LvlPrev.png", {35, 340}, kArrowDepth);
  // Opacity is state here as well as looks: the arrow taps act only at exactly kArrowActive. Both
  // arrows start active because setLvlStat, called later from BuildPages, only dims and never
  // brightens.
  NextArrow->setOpacity(kArrowActive);
  PrevArrow->setOpacity(kArrowActive);
}

void LevelScreen::BuildSpinButton() {
  SpinBtn = NamedSprite(this, "SpinBtn", "UI_Spin.png", engine::Vec2{170.0f - BtnPosI5, 650}, kButtonDepth);
  // The text pan and the timer plate are placed from the button's measured size: both are centred
  // across it, the pan 11 units above its top edge and the plate near its foot.
  const engine::Size button = SpinBtn->contentSize();
  SpinTextPan = NamedSprite(SpinBtn, "SpinTextPan", "25_6_19_VKT_LS_SpinTextPan.png",
                            {button.width / 2, button.height + 11}, -1);
  const engine::Vec2 pan = Gen.GetCenter(SpinTextPan);
  SpinText = NamedSprite(SpinTextPan, "SpinText", WithNumber("25_6_19_VKT_LS_SpinText%d.png", LanNo),
                         {pan.x, pan.y + 3});
  SpinTimerPlate = NamedSprite(SpinBtn, "SpinTimerPlate", "25_6_19_VKT_LS_SpinTimerB.png", {button.width / 2, 10});
  SpinTimerLabel = engine::Label::createWithTTF("", "fonts/arial.ttf", 22);
  SpinTimerLabel->setName("SpinTimerLabel");
  SpinTimerLabel->setColor(popup::kBlack);
  SpinTimerLabel->setPosition(Gen.GetCenter(SpinTimerPlate));
  SpinTimerPlate->addChild(SpinTimerLabel, 10);
  // Comes last, when the button, its text and its timer label all exist.
  SetSpinStartState();
}

void LevelScreen::BuildPages() {
  SlotPos = kSlotPositions;
  for (int page = 1; page <= kPages; ++page) {
    engine::Layer* layer = engine::Layer::create();
    layer->setName(NumberedName("LvlPage", page));
    layer->setTag(page);
    addChild(layer);
    // Every page starts parked; setLvlStat then moves the one to be shown to (0, 0).
    Park(*layer);
    LvlPage[static_cast<std::size_t>(page)] = layer;
  }
  // Each button becomes a child of its page, so sliding the page carries its ten buttons along.
  // Level 23 goes to page 22 / 10 + 1 = 3 and slot 22 % 10 + 1 = 3; level 20 goes to page 2, slot
  // 10.
  for (int level = 1; level <= kLevelCount; ++level) {
    const auto k = static_cast<std::size_t>(level);
    LvlBtn[k] = NamedSprite(LvlPage[static_cast<std::size_t>(PageOf(level))], NumberedName("LvlBtn", level),
                            WithNumber("25_6_19_VKT_LvlBtn%d.png", level),
                            SlotPos[static_cast<std::size_t>(SlotOf(level))]);
  }
  for (int level = 1; level <= kLevelCount; ++level) {
    const auto k = static_cast<std::size_t>(level);
    // TapLevels reads the level number back from this tag.
    LvlBtn[k]->setTag(level);
    const engine::Vec2 centre = Gen.GetCenter(LvlBtn[k]);
    LvlStarIcon[k] = NamedSprite(LvlBtn[k], NumberedName("LvlStarIcon", level), "25_6_19_VKT_LvlStar1.png", centre);
    LvlLockIcon[k] = NamedSprite(LvlBtn[k], NumberedName("LvlLockIcon", level), "25_6_19_VKT_LvlLock.png", centre);
    // Both pictures start hidden because setLvlStat only ever shows one. An unlocked level without
    // stars therefore keeps both hidden.
    LvlStarIcon[k]->setVisible(false);
    LvlLockIcon[k]->setVisible(false);
    setLvlStat(level);
  }
}

// Prison 1 has a table of its own, and the other prisons share one indexed by prison and level.
// The level is not clamped here, so callers must pass 1 to 50.
bool LevelScreen::Unlocked(int level) const {
  return Prison_No == 1 ? isLvlUnlocked[static_cast<std::size_t>(level)]
                        : ALLisLvlUnlocked[static_cast<std::size_t>(Prison_No)][static_cast<std::size_t>(level)];
}

int LevelScreen::Stars(int level) const {
  return Prison_No == 1 ? LvlStar[static_cast<std::size_t>(level)]
                        : ALLLvlStar[static_cast<std::size_t>(Prison_No)][static_cast<std::size_t>(level)];
}

void LevelScreen::setLvlStat(int level) {
  // The level indexes the picture arrays below, so it is brought into range first.
  level = ClampLevel(level);
  const auto k = static_cast<std::size_t>(level);
  if (!Unlocked(level)) {
    LvlLockIcon[k]->setVisible(true);
  } else if (const int stars = ClampStars(Stars(level)); stars > 0) {
    LvlStarIcon[k]->setPicture(WithNumber("25_6_19_VKT_LvlStar%d.png", stars));
    LvlStarIcon[k]->setVisible(true);
  }

  // From here on the argument plays no part: the page depends on TOTALLEVELCOMP alone, so the 50
  // calls made by BuildPages all settle on the same page. A count of 23 shows page 3 with both
  // arrows active, 10 or less dims the previous arrow, and 41 or more dims the next one.
  const int shown = ClampLevel(TOTALLEVELCOMP);
  CurPage = PageOf(shown);
  LvlPage[static_cast<std::size_t>(CurPage)]->setPosition(0, 0);
  if (shown <= kLevelsPerPage) PrevArrow->setOpacity(kArrowDimmed);
  if (shown >= kLastPageFirstLevel) NextArrow->setOpacity(kArrowDimmed);
}

// Reads Popups and AchmtBtn directly, so it may be called only once Build has made both.
bool LevelScreen::GateOpen() const {
  return !Popups->LanguageOpen && !Popups->ShopOpen && !Popups->LevelPopupOpen && AchmtBtn->opacity() == 255 &&
         !freespinactive;
}

// One touch triggers at most one of these: the loop in onTouchBegan stops at the first check that
// returns true. A check that returns false must have changed nothing, since the next one then gets
// the same touch.
const LevelScreen::TapCheck LevelScreen::kFirstMatchChecks[] = {
    &LevelScreen::TapNextArrow, &LevelScreen::TapPrevArrow, &LevelScreen::TapMoreGames,
    &LevelScreen::TapBack,      &LevelScreen::TapLanguage,  &LevelScreen::TapSpin,
    &LevelScreen::TapAchievements, &LevelScreen::TapPanelClose,
};

bool LevelScreen::onTouchBegan(const engine::Touch& touch) {
  for (TapCheck check : kFirstMatchChecks)
    if ((this->*check)(touch.location)) break;
  // These four run even when a check above has acted, so each must guard itself. After an arrow
  // tap, for instance, SlideLock is already set and TapLevels opens nothing on the incoming page.
  TapLevels(touch.location);
  TapClaimPopupButton(touch.location);
  TapFreeSpin(touch.location);
  TapTabs(touch.location);
  return true;
}

bool LevelScreen::TapNextArrow(engine::Vec2 designPoint) {
  // The page test keeps CurPage from passing 5, the last index of LvlPage, and SlideLock keeps a
  // second slide from starting during the first.
  if (!TouchHits(NextArrow, designPoint) || NextArrow->opacity() != kArrowActive || SlideLock || CurPage == kPages ||
      !GateOpen())
    return false;
  SlidePage(+1);
  return true;
}

bool LevelScreen::TapPrevArrow(engine::Vec2 designPoint) {
  // Stops at page 1, because slot 0 of LvlPage holds no layer.
  if (!TouchHits(PrevArrow, designPoint) || PrevArrow->opacity() != kArrowActive || SlideLock || CurPage == 1 ||
      !GateOpen())
    return false;
  SlidePage(-1);
  return true;
}

bool LevelScreen::TapMoreGames(engine::Vec2 designPoint) {
  if (!TouchHits(MoreGamesBtn, designPoint) || !GateOpen()) return false;
  MoreGamesBtn->runAction(PressPulse());
  PlayPopupSound(kTapSound);
  BrixelBridge::Show_MoreGames();
  BrixelBridge::firebase_event("MoreG_LevelS1");
  return true;
}

bool LevelScreen::TapBack(engine::Vec2 designPoint) {
  if (!TouchHits(BackBtn, designPoint) || !GateOpen()) return false;
  BackBtn->runAction(PressPulse());
  PlayPopupSound(kTapSound);
  LeaveForPrisonChooser();
  return true;
}

bool LevelScreen::TapLanguage(engine::Vec2 designPoint) {
  if (!TouchHits(LanguageBtn, designPoint) || !GateOpen()) return false;
  LanguageBtn->runAction(PressPulse());
  PlayPopupSound(kTapSound);
  Popups->ShowLanguagePopup();
  return true;
}

bool LevelScreen::TapSpin(engine::Vec2 designPoint) {
  // BeginLeaving must stay last in this chain. It sets leaving_ as it answers, so asking it
  // earlier would let a tap that missed the button block every later way off the map.
  if (SpinBtn->opacity() != 255 || !TouchHits(SpinBtn, designPoint) || !GateOpen() || !BeginLeaving()) return false;
  SpinBtn->runAction(PressPulse());
  PlayPopupSound(kTapSound);
  // Ends the per-frame readiness check, which would otherwise go on during the short wait before
  // the scene changes.
  unschedule("spineActive");
  // The scene changes only after 0.2 s. Until then leaving_ is set, so the Back key cannot start a
  // second change.
  SpinBtn->runAction(engine::sequence(engine::delayTime(kSpinLeaveDelay), engine::callFunc([] {
                                        BrixelBridge::firebase_event(WithNumber("SpinReward_%d", LEVEL_NO));
                                        TakeLeaveStamp();
                                        engine::Engine::get().director().replaceScene(
                                            ScreenRegistry::Shared().CreateOrStandIn("WheelSpine"));
                                      })));
  return true;
}

void LevelScreen::TapLevels(engine::Vec2 designPoint) {
  engine::Layer* page = LvlPage[static_cast<std::size_t>(CurPage)];
  // On page 3 this is 21, and the loop runs to 30.
  const int first = (CurPage - 1) * kLevelsPerPage + 1;
  for (int level = first; level < first + kLevelsPerPage; ++level) {
    engine::Sprite* button = LvlBtn[static_cast<std::size_t>(level)];
    if (button->parent() != page || !TouchHits(button, designPoint) || SlideLock || !GateOpen()) continue;
    const int tagged = button->tag();
    // A tap on a locked level is ignored without sound or popup.
    if (!Unlocked(tagged)) continue;
    // Boosts 1 to 4 are switched off before the popup opens, so none chosen for an earlier level
    // carries over.
    for (int boost = 1; boost <= 4; ++boost) ISBOOSTACTIVE[static_cast<std::size_t>(boost)] = false;
    LEVEL_NO = tagged;
    Popups->ShowLevelPopup(tagged);
  }
}

// The shown page leaves by one edge while its neighbour comes in by the
// other; the arrows settle when both have arrived.
void LevelScreen::SlidePage(int step) {
  engine::Sprite* arrow = step > 0 ? NextArrow : PrevArrow;
  arrow->runAction(PressPulse());
  // Held until the callback below runs, so no arrow or level tap acts while two pages are moving.
  SlideLock = true;
  PlayPopupSound(kTapSound);
  // The two edge codes are always opposite, and they swap with the direction of the turn.
  const int leaveTo = step > 0 ? 1 : 2;
  const int enterFrom = step > 0 ? 2 : 1;
  Gen.ObjExitEffect(LvlPage[static_cast<std::size_t>(CurPage)], leaveTo, kSlideSeconds, 0, true);
  // Must stand between the two effects: the exit needs the old page and the entry the new one. The
  // callback also reads the new value, so a turn from page 4 to 5 dims the next arrow.
  CurPage += step;
  Gen.ObjEntryEffect(LvlPage[static_cast<std::size_t>(CurPage)], {0, 0}, enterFrom, kSlideSeconds, 0, true);
  arrow->runAction(engine::sequence(engine::delayTime(kSlideSeconds), engine::callFunc([this, step] {
                                      SlideLock = false;
                                      if (step > 0) {
                                        // A step forward always leaves a page behind, so the other
                                        // arrow becomes active whatever page was reached.
                                        PrevArrow->setOpacity(kArrowActive);
                                        if (CurPage == kPages) NextArrow->setOpacity(kArrowDimmed);
                                      } else {
                                        NextArrow->setOpacity(kArrowActive);
                                        if (CurPage == 1) PrevArrow->setOpacity(kArrowDimmed);
                                      }
                                    })));
}

// Whatever is open on the map.
// After Play the overlay is already taking the player to the kitchen.
void LevelScreen::onBackKey() {
  if (Popups && Popups->LevelStarting()) return;
  LeaveForPrisonChooser();
}

// Tests and sets in one step, so only the first caller gets true. The wheel and the prison chooser
// share it, which keeps the map to a single scene change.
bool LevelScreen::BeginLeaving() {
  if (leaving_) return false;
  leaving_ = true;
  return true;
}

void LevelScreen::LeaveForPrisonChooser() {
  // Comes before the flags are cleared, so a repeated request changes no state either.
  if (!BeginLeaving()) return;
  // The Back key leaves with the panel or the free-spin popup open; they go
  // with the map, so the next screen's top bar must take taps again (the
  // free spin itself stays saved for the next map).
  ISACHIVEPOPUP = false;
  freespinactive = false;
  TakeLeaveStamp();
  engine::Engine::get().director().replaceScene(ScreenRegistry::Shared().CreateOrStandIn("PrisonSelection"),
                                                kLeaveFadeSeconds);
}

}  // namespace game
