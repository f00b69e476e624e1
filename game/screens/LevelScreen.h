#pragma once
// The level map: the 50 levels of the current prison on five pages of ten
// buttons, each with its stars or its lock. From here the player opens the
// level popup of an unlocked level (and so a kitchen), turns the pages,
// changes the display language, opens the more-games page, goes to the
// reward wheel and back to the prison chooser. While it shows it runs the
// grocery refill countdown, the wheel's cool-down and the free-spin popup
// (LevelMapTimers.cpp).
//
// Every arrival builds a new map; nothing of an earlier visit survives but
// the game state and the saved keys. Its touch listener does not swallow,
// so the overlay sees every touch too; the map ignores its own buttons
// while one of the overlay's popups covers it.
#include <array>
#include <cstdint>

#include "engine/core/Scene.h"
#include "game/shell/LanguageText.h"
#include "game/shell/ScreenShape.h"

namespace engine {
class Label;
class ProgressBar;
class ScrollView;
class Sprite;
class WidgetButton;
enum class TouchPhase;
}  // namespace engine

namespace game {

class PopupManager;

class LevelScreen final : public ScreenLayer, public LanguageLookups {
 public:
  static constexpr int kPages = 5;
  static constexpr int kLevelsPerPage = 10;
  static constexpr std::uint8_t kArrowActive = 255;
  static constexpr std::uint8_t kArrowDimmed = 128;
  static constexpr std::uint8_t kSpinResting = 250;
  static constexpr float kSlideSeconds = 0.75f;

  // A new scene holding one level map of Prison_No, already built (the
  // scene is empty when the build fails).
  static engine::Scene* createScene();

  // The lock or star picture of one level's button (1..50), and the page
  // of TOTALLEVELCOMP on screen with its arrows.
  void setLvlStat(int level);

  // The refill tick (every 1 s), the cool-down tick (every 1 s while the
  // wheel rests) and the spin button's readiness check (every frame).
  void GrocInc(float dt);
  void Timer(float dt);
  void spineActive();
  // The achievements panel (AchievementsPanel.cpp): every row's progress,
  // and the Claim buttons of the tiers that can be claimed.
  void setAchmt();
  // A Claim button's touch callback: the row's tier is claimed on release.
  void event(engine::WidgetButton* sender, engine::TouchPhase phase);
  void Show_ClaimPopup(int achievement);

  // The page a level lies on (1..5) and its slot on the page (1..10).
  static int PageOf(int level) { return (level - 1) / kLevelsPerPage + 1; }
  static int SlotOf(int level) { return (level - 1) % kLevelsPerPage + 1; }

  bool SlideLock = false;
  int CurPage = 1;
  std::array<engine::Vec2, kLevelsPerPage + 1> SlotPos{};  // 1..10
  std::array<engine::Layer*, kPages + 1> LvlPage{};        // 1..5
  std::array<engine::Sprite*, 51> LvlBtn{};                // 1..50
  std::array<engine::Sprite*, 51> LvlStarIcon{};
  std::array<engine::Sprite*, 51> LvlLockIcon{};
  engine::Sprite* NextArrow = nullptr;
  engine::Sprite* PrevArrow = nullptr;
  engine::Sprite* BackBtn = nullptr;
  engine::Sprite* LanguageBtn = nullptr;
  engine::Sprite* MoreGamesBtn = nullptr;
  engine::Sprite* SpinBtn = nullptr;
  engine::Sprite* SpinTextPan = nullptr;
  engine::Sprite* SpinText = nullptr;
  engine::Sprite* SpinTimerPlate = nullptr;
  engine::Label* SpinTimerLabel = nullptr;
  engine::Sprite* FreeSpinPopup = nullptr;
  engine::Sprite* FreeSpinText = nullptr;
  engine::Sprite* FreeSpinBtn = nullptr;
  int FreeSpinFlag = 0;
  // Its opacity 255: the map's buttons may act (254 while a panel of its
  // own covers the map).
  engine::Sprite* AchmtBtn = nullptr;
  engine::Sprite* AchmtMarker = nullptr;
  PopupManager* Popups = nullptr;

  // One row of the achievements panel, achievement 1..35.
  struct AchievementRow {
    engine::Sprite* panel = nullptr;
    engine::Sprite* star = nullptr;
    engine::Sprite* diamond = nullptr;
    engine::Sprite* cup = nullptr;
    engine::WidgetButton* claim = nullptr;
    engine::Sprite* frame = nullptr;
    engine::ProgressBar* bar = nullptr;
    engine::Label* title = nullptr;
    engine::Label* description = nullptr;
    engine::Label* progress = nullptr;
  };
  std::array<AchievementRow, 36> AchmtRow{};
  engine::Sprite* AchmtBackdrop = nullptr;
  engine::Sprite* AchmtPopup = nullptr;
  engine::Sprite* AchmtClose = nullptr;  // 255 takes taps; 254 closing, 250 under the claim popup
  std::array<engine::Sprite*, 4> AchmtTab{};       // 1..3
  std::array<engine::ScrollView*, 4> AchmtView{};  // 1..3
  int SelectedTab = 1;
  // The claim popup; its backdrop also lies under the free-spin popup.
  engine::Sprite* ClaimBackdrop = nullptr;
  engine::Sprite* ClaimPopup = nullptr;
  engine::Label* ClaimTitle = nullptr;
  engine::Label* ClaimText = nullptr;
  engine::Sprite* ClaimStar = nullptr;
  engine::Sprite* ClaimTrophy = nullptr;
  engine::Sprite* ClaimDiamond = nullptr;
  engine::Sprite* ClaimBtn = nullptr;

 protected:
  bool onTouchBegan(const engine::Touch& touch) override;
  void onBackKey() override;
  void update(float dt) override;

 private:
  using TapCheck = bool (LevelScreen::*)(engine::Vec2 designPoint);

  friend struct ScreenFactory;
  bool Build();
  void LoadProgress();
  void CountUnlockedLevels();
  void BuildButtons();
  void BuildSpinButton();
  void BuildPages();
  bool Unlocked(int level) const;
  int Stars(int level) const;

  // None of the overlay's popups, the map's own panel or the free-spin
  // popup covers the map.
  bool GateOpen() const;
  // The first-match checks of a touch, in order; each answers whether it
  // acted.
  bool TapNextArrow(engine::Vec2 designPoint);
  bool TapPrevArrow(engine::Vec2 designPoint);
  bool TapMoreGames(engine::Vec2 designPoint);
  bool TapBack(engine::Vec2 designPoint);
  bool TapLanguage(engine::Vec2 designPoint);
  bool TapSpin(engine::Vec2 designPoint);
  static const TapCheck kFirstMatchChecks[];
  void TapLevels(engine::Vec2 designPoint);
  void SlidePage(int step);
  // The map is left at most once: later leave requests do nothing.
  bool BeginLeaving();
  void LeaveForPrisonChooser();

  // The achievements panel (AchievementsPanel.cpp).
  void BuildAchievementsPanel();
  void BuildAchievementRow(int achievement);
  void BuildClaimPopup();
  void ShowTierArt(int achievement);
  void ShowTab(int tab);
  void Claim(int achievement);
  bool TapAchievements(engine::Vec2 designPoint);
  bool TapPanelClose(engine::Vec2 designPoint);
  void TapClaimPopupButton(engine::Vec2 designPoint);
  void TapTabs(engine::Vec2 designPoint);
  bool OverlayClosed() const;

  // Timers and the free-spin popup (LevelMapTimers.cpp).
  void SetSpinStartState();
  void StartSpinPulse();
  void TakeUpSpinCooldown();
  void BuildFreeSpinPopup();
  void TakeUpGroceryRefill();
  void TapFreeSpin(engine::Vec2 designPoint);
  static void TakeLeaveStamp();

  bool leaving_ = false;
};

}  // namespace game
