#pragma once
// The reward wheel. Each opening allows one spin: Spin (or the free-spin
// button, when a free spin is due) starts the turn, which stops after 5.5 s
// on a stop angle drawn from the angles the current cycle of 12 spins
// allows; the prize shows at 6 s, and a tap on the prize panel pays it
// through the overlay, starts the 900 s rest and returns to the level map.
// The close button leaves without spinning; the Back key does nothing.
//
// Its touch lock (0.7 s after the build, and for good once the spin has
// started) guards only the spin buttons: the close button and the prize
// panel answer whatever it says.
//
// The spin itself starts in the per-frame step, once both rewarded-video
// flags are raised. Only the wheel's own buttons raise them for it: a pair
// of flags that no tap here asked for is consumed and starts nothing, so a
// stray video reward can neither pay nor give a second spin.
#include <array>

#include "engine/content/ParticleSystem.h"
#include "engine/core/Scene.h"
#include "game/screens/MenuScreenParts.h"
#include "game/shell/GameState.h"
#include "game/shell/LanguageText.h"
#include "game/shell/PopupManager.h"

namespace game {

class WheelSpine : public ButtonLockScreen, public LanguageLookups {
 public:
  // A built wheel (node name "WheelSpine"), or nullptr when it cannot be built.
  static WheelSpine* create();
  // A new scene holding one wheel.
  static engine::Scene* createScene();

  ~WheelSpine() override;

  // Blinks one of the four lights; every 0.5 s while the screen lives.
  void star(float dt);

  // The stop angles this opening may draw, at positions 1..SpinAngleCount.
  std::array<int, 7> SpinAngles{};
  int SpinAngleCount = 0;
  float StopAngle = 0;
  int PrizeAmount = 0;
  CurrencyKind PrizeKind = CURRENCY_COINS;

  std::array<engine::Sprite*, 5> WheelLight{};  // 1..4
  engine::Sprite* Background = nullptr;
  engine::ParticleSystem* BlinkStars = nullptr;
  engine::Sprite* WheelBase = nullptr;
  engine::Sprite* Ray = nullptr;
  engine::Sprite* Wheel = nullptr;
  engine::Sprite* CentreButton = nullptr;
  engine::Sprite* Pointer = nullptr;
  engine::Sprite* PrizeLight = nullptr;
  engine::Sprite* PrizePanel = nullptr;  // its opacity 255: a tap collects
  engine::Sprite* PrizeNumber = nullptr;
  engine::Sprite* CloseButton = nullptr;
  // Exactly one of the two exists.
  engine::Sprite* SpinButton = nullptr;
  engine::Sprite* FreeSpinButton = nullptr;
  PopupManager* Overlay = nullptr;

 protected:
  bool onTouchBegan(const engine::Touch& touch) override;
  void update(float dt) override;

 private:
  friend struct ScreenFactory;
  bool Build() override;
  void BuildWheel();
  void BuildPrizePanel();
  void BuildSpinButton();
  void FillSpinAngles();

  void AskForSpin(engine::Vec2 point);
  void StartSpin();
  void Turn();
  void ShowPrize();
  void Collect();
  void Pay();
  void Close();
  void LeaveForLevelMap();
  engine::Sprite* ShownSpinButton() const { return SpinButton ? SpinButton : FreeSpinButton; }

  bool spinAsked_ = false;
  bool spun_ = false;
  bool leaving_ = false;
};

}  // namespace game
