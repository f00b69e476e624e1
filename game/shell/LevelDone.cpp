// The level-done popup on the overlay's ResultLayer: the result of a level
// credited and saved at once, then an animated summary with one button,
// Next, that leads on to the unlock machine after a win or back to the
// level map through the loading screen after a loss.
#include "game/shell/LevelDone.h"

#include <array>

#include "engine/content/Label.h"
#include "engine/content/ProgressBar.h"
#include "engine/core/Ease.h"
#include "engine/core/Engine.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/GameState.h"
#include "game/shell/GeneratorClass.h"
#include "game/shell/PopupManager.h"
#include "game/shell/SavedKeys.h"
#include "game/shell/ScreenRegistry.h"
#include "game/shell/ValueRanges.h"

namespace game {
namespace {

constexpr const char* kBackdrop = "BlackBg.png";
constexpr const char* kPanel = "25_6_19_VKT_leveldone.png";
constexpr const char* kBarBack = "25_6_19_VKT_proback.png";
constexpr const char* kBar = "25_6_19_VKT_probar.png";
constexpr const char* kBarCoin = "25_6_19_VKT_procoin.png";
constexpr const char* kTitleFont = "fonts/NotoSansCJKsc-Regular.otf";
constexpr const char* kTextFont = "fonts/CarterOne.ttf";
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Color4 kTitleOutline{33, 44, 103, 255};
constexpr float kTitleOutlineWidth = 3;

constexpr std::array<engine::Vec2, 3> kStarPositions{{{195, 280}, {308, 304}, {420, 280}}};
constexpr float kStarStartScale = 1.3f;
constexpr float kIconRowY = 200;
// The time, served and earned captions are placed by hand about 28 to 30 units right of these
// three icons (158, 328 and 500), so moving an icon means moving its caption too.
constexpr std::array<float, 3> kIconRowX{130, 300, 470};
constexpr float kLastIconY = 70;
constexpr float kBarY = 135;
constexpr float kTitleY = 380;
constexpr float kNextY = -20;

// Prisons 2..5 have their own key families; no other prison has any.
constexpr int kLastPrisonWithKeys = 5;

// Banner tags: what the Next button does.
constexpr int kBannerLost = 1;
// The banner's tag carries the outcome from ShowLevelDone to LeaveResult, so the tag must be set
// whenever the picture is.
constexpr int kBannerWon = 2;

// Timing, from ShowLevelDone: the panel pops in, waits, then the summary
// animates; Next grows 3.0 s into that animation and pulses for ever.
constexpr float kPanelPopSeconds = 0.5f;
constexpr float kPanelWaitSeconds = 0.7f;
constexpr float kBarFillSeconds = 1.0f;
constexpr float kFirstStarDelay = 0.5f;
constexpr float kStarInterval = 0.3f;
constexpr float kStarLandSeconds = 0.3f;
constexpr float kNextDelay = 3.0f;
constexpr float kNextPulseStep = 0.2f;
constexpr float kNextPulseRest = 1.0f;
constexpr float kLeaveDelay = 0.2f;
constexpr float kLeaveFadeSeconds = 1.0f;
// Indexed by the star count, so it needs one entry for each of 0..3 stars.
constexpr std::array kBarPercentByStars{0.0f, 53.0f, 72.0f, 100.0f};
constexpr int kCountStepSmall = 5;
constexpr int kCountStepLarge = 10;
constexpr int kLargeCoinCount = 200;  // from here the counter steps by 10

constexpr const char* kStarSound = "25_6_19_VKT_LevelC_StarSFX.mp3";
constexpr const char* kFailedSound = "25_6_19_VKT_LevelFailed_SFX.mp3";
constexpr const char* kCountTimer = "ResultCount";
// The panel's opacity doubles as its state. The two values differ by one step, too little to see,
// yet enough for OpacityLock to tell a waiting panel from one that is leaving.
constexpr std::uint8_t kPanelReady = 255;
constexpr std::uint8_t kPanelLeaving = 254;

std::string Numbered(const char* prefix, int number) { return prefix + std::to_string(number) + ".png"; }

engine::Label* Caption(engine::Node* parent, const char* name, const std::string& text, const char* font,
                         engine::Vec2 at, float size) {
  engine::Label* label = Gen.createLabel(parent, text, font, at.x, at.y, size, kWhite, 0);
  label->setName(name);
  return label;
}

engine::Sprite* Picture(engine::Node* parent, std::string_view name, const std::string& file, engine::Vec2 at) {
  engine::Sprite* sprite = Gen.GetSprite(parent, 0, file, at);
  sprite->setName(name);
  return sprite;
}

}  // namespace

// Unlocking does not depend on `stars`, so a caller must come here only after a win; ShowLevelDone
// does so for stars above 0.
void RecordLevelWin(int prison, int level, int stars) {
  // Saving under another prison's keys would damage its progress.
  if (prison < 1 || prison > kLastPrisonWithKeys) return;
  level = ClampLevel(level);
  stars = ClampStars(stars);
  auto& store = SaveStore();
  // Prison 1 keeps its progress in arrays of its own, the others share arrays indexed by prison.
  // Binding references here lets the rest of the function write the right global without asking
  // again.
  bool& nextUnlocked = prison == 1 ? isLvlUnlocked[level + 1] : ALLisLvlUnlocked[prison][level + 1];
  int& keptStars = prison == 1 ? LvlStar[level] : ALLLvlStar[prison][level];

  nextUnlocked = true;
  store.setBool(keys::PrisonLevelUnlocked(prison, level + 1), true);
  const std::string starKey = keys::PrisonLevelStar(prison, level);
  // The saved count, not the global, is what the new result must beat, and the global is brought
  // in line with it even when nothing is stored. With 2 saved, a 1-star win leaves 2 in both; a
  // 3-star win puts 3 in both.
  keptStars = ClampStars(store.getInt(starKey));
  if (keptStars < stars) {
    keptStars = stars;
    store.setInt(starKey, stars);
  }
  store.flush();
}

std::string PlayTimeText(int minutes, int seconds) { return AmountText(minutes) + ":" + AmountText(seconds); }

float ResultBarPercent(int stars) { return kBarPercentByStars[static_cast<std::size_t>(ClampStars(stars))]; }

// Builds everything once with placeholder texts and pictures; ShowLevelDone fills in the real
// ones. All but the backdrop hang under ResultPanel, directly or through the bar's back, so
// scaling that one node from 0 to 1 brings in the whole summary.
void PopupManager::BuildLevelDonePopup() {
  Gen.GetSprite(ResultLayer, 0, kBackdrop, {512, 384});
  ResultPanel = Picture(ResultLayer, "ResultPanel", kPanel, {512, 364});
  ResultPanel->setScale(0);
  ResultPanel->setOpacity(kPanelReady);
  const float cx = Gen.GetCenter(ResultPanel).x;

  for (std::size_t i = 0; i < kStarPositions.size(); ++i) {
    const int star = static_cast<int>(i) + 1;
    ResultStar[star] = Picture(ResultPanel, "ResultStar" + std::to_string(star),
                               Numbered("25_6_19_VKT_ld_star", star), kStarPositions[i]);
    // Stars wait hidden and oversized; RunResultAnimation shows the earned ones and drops them to
    // scale 1. Unearned stars get no action and stay hidden.
    ResultStar[star]->setScale(kStarStartScale);
    ResultStar[star]->setVisible(false);
  }
  ResultBanner = Picture(ResultPanel, "ResultBanner", Numbered("25_6_19_VKT_ld_com", 1), {290, 474});
  for (int icon = 1; icon <= 4; ++icon) {
    const engine::Vec2 at = icon <= 3 ? engine::Vec2{kIconRowX[static_cast<std::size_t>(icon - 1)], kIconRowY}
                                      : engine::Vec2{cx, kLastIconY};
    ResultIcon[icon] = Picture(ResultPanel, "ResultIcon" + std::to_string(icon),
                               Numbered("25_6_19_VKT_ld_obj", icon), at);
  }

  engine::Sprite* barBack = Gen.GetSprite(ResultPanel, 0, kBarBack, {cx, kBarY});
  ResultBar = Gen.GetHorizontalProgress(barBack, 0, kBar, Gen.GetCenter(barBack));
  ResultBar->setName("ResultBar");
  Gen.GetSprite(barBack, 0, kBarCoin, Gen.GetCenter(barBack));

  ResultTitle = Caption(ResultPanel, "ResultTitle", "Level 1", kTitleFont, {cx, kTitleY}, 40);
  ResultTitle->enableBold();
  ResultTitle->enableOutline(kTitleOutline, kTitleOutlineWidth);
  ResultNext = Picture(ResultPanel, "ResultNext", Numbered("25_6_19_VKT_LCNext", ClampLanguage(LanNo)), {cx, kNextY});
  ResultNext->setScale(0);
  CoinCounter = Caption(ResultPanel, "CoinCounter", "0", kTextFont, {316, 70}, 40);
  ServedText = Caption(ResultPanel, "ServedText", "0", kTextFont, {328, 198}, 30);
  TimeText = Caption(ResultPanel, "TimeText", "00:00", kTextFont, {158, 195}, 25);
  EarnedText = Caption(ResultPanel, "EarnedText", "0/0", kTextFont, {500, 197}, 22);
}

void PopupManager::ShowLevelDone(int minutes, int seconds, int served, int coins, int tips, int stars) {
  // A level ends once: a second call neither credits again nor shows again.
  if (levelDoneShown_) return;
  levelDoneShown_ = true;
  stars = ClampStars(stars);

  // Progress first, so that leaving the game during the animation keeps it.
  COIN_INCREMENT(coins);
  // Pictures and title are set again here because LanNo may have changed since the popup was
  // built.
  const int language = ClampLanguage(LanNo);
  ResultNext->setPicture(Numbered("25_6_19_VKT_LCNext", language));
  ResultTitle->setString(LanguageText("Level") + " " + std::to_string(LEVEL_NO));
  if (stars > 0) {
    ResultBanner->setPicture(Numbered("25_6_19_VKT_ld_com", language));
    ResultBanner->setTag(kBannerWon);
    RecordLevelWin(Prison_No, LEVEL_NO, stars);
  } else {
    ResultBanner->setPicture(Numbered("25_6_19_VKT_ld_failed", language));
    ResultBanner->setTag(kBannerLost);
  }
  // Called after COIN_INCREMENT and RecordLevelWin, as it touches only labels and leaves no
  // progress behind.
  ShowResultTexts(minutes, seconds, served, coins, tips);

  ResultLayer->setPosition(0, 0);
  ResultPanel->setScale(0);
  PlayPopupSound(kPopupOpenSound);
  // The summary starts 0.5 + 0.7 = 1.2 s after this call, which puts the start of Next's pulse at
  // 4.2 s. The callback captures the clamped star count, on which the loop over ResultStar relies
  // to stay within its three stars.
  ResultPanel->runAction(engine::sequence(
      engine::easeBackOut(engine::scaleTo(kPanelPopSeconds, 1.0f)), engine::delayTime(kPanelWaitSeconds),
      engine::callFunc([this, stars, coins] { RunResultAnimation(stars, coins); })));
}

void PopupManager::ShowResultTexts(int minutes, int seconds, int served, int coins, int tips) {
  TimeText->setString(PlayTimeText(minutes, seconds));
  ServedText->setString(AmountText(served));
  // `coins` already includes the tips, so they are split here: 120 coins with 20 tips read
  // "100/20".
  EarnedText->setString(std::to_string(coins - tips) + "/" + std::to_string(tips));
}

void PopupManager::RunResultAnimation(int stars, int coins) {
  // After a loss the bar gets no action and stays as built.
  if (stars > 0) ResultBar->runAction(engine::progressFromTo(kBarFillSeconds, 0, ResultBarPercent(stars)));
  for (int i = 0; i < stars; ++i) {
    ResultStar[i + 1]->runAction(engine::sequence(
        engine::delayTime(kFirstStarDelay + kStarInterval * static_cast<float>(i)), engine::show(),
        engine::easeBounceOut(engine::scaleTo(kStarLandSeconds, 1.0f)),
        engine::callFunc([] { PlayPopupSound(kStarSound); })));
  }
  // Next stays at scale 0, out of reach of taps, until its pulse begins.
  ResultNext->runAction(engine::sequence(engine::delayTime(kNextDelay), engine::callFunc([this] {
    // The first step grows the button from scale 0 to 0.9 and so makes it tappable. One round
    // lasts 4 x 0.2 + 1.0 = 1.8 s.
    ResultNext->runAction(engine::repeatForever(engine::sequence(
        engine::scaleTo(kNextPulseStep, 0.9f), engine::scaleTo(kNextPulseStep, 1.0f),
        engine::scaleTo(kNextPulseStep, 0.9f), engine::scaleTo(kNextPulseStep, 1.0f),
        engine::delayTime(kNextPulseRest))));
  })));
  if (stars == 0) PlayPopupSound(kFailedSound);

  // The counter must start from 0 before the timer runs, as CountCoins only ever adds to it.
  ResultCount = 0;
  schedule(kCountTimer, [this, coins](float) { CountCoins(coins); }, 0);
}

// Once a frame: up by 5 (by 10 from 200 coins) until past the coins, then
// the coins themselves.
void PopupManager::CountCoins(int coins) {
  // The test comes before the step, so the overshoot is on screen for one frame. With 12 coins the
  // label shows 05, 10, 15 and then 12; with 200 it climbs by tens to 210 and settles on 200.
  if (ResultCount > coins) {
    CoinCounter->setString(AmountText(coins));
    unschedule(kCountTimer);
    return;
  }
  ResultCount += coins >= kLargeCoinCount ? kCountStepLarge : kCountStepSmall;
  CoinCounter->setString(AmountText(ResultCount));
}

// Row 11 of the touch table.
void PopupManager::TouchResultNext(engine::Vec2 designPoint) {
  // The hit test comes first, so a tap elsewhere never reaches the lock and cannot use it up.
  if (!TouchHits(ResultNext, designPoint) || !OpacityLock(*ResultPanel, kPanelReady, kPanelLeaving)) return;
  // Ends the endless pulse, which would otherwise go on changing the button's scale alongside the
  // press animation.
  ResultNext->stopAllActions();
  ResultNext->runAction(PressPulse());
  PlayPopupSound(kPopupTapSound);
  // The wait runs on the panel, not on the button, and leaves 0.2 s for the press to be seen
  // before the scene changes.
  ResultPanel->runAction(engine::sequence(engine::delayTime(kLeaveDelay), engine::callFunc([this] { LeaveResult(); })));
}

void PopupManager::LeaveResult() {
  // The tag is read rather than the stars, which are not kept after ShowLevelDone. Both outcomes
  // end in the same fade of 1.0 s; they differ in the scene's name and in what is set before it.
  const bool lost = ResultBanner->tag() == kBannerLost;
  if (lost) {
    LEVELVIEWNO = VIEW_LEVEL_MAP;
  } else {
    Park(*ResultLayer);
  }
  engine::Scene* next = ScreenRegistry::Shared().CreateOrStandIn(lost ? "LoadingScreen" : "SMSpin");
  engine::Engine::get().director().replaceScene(next, kLeaveFadeSeconds);
}

}  // namespace game
