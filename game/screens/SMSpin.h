#pragma once
// The unlock machine of the current prison, opened after a won level. For
// 300 coins GO starts the dish wheel (clockwise), the tool wheel (counter-
// clockwise) and the ring; Stop, at least 1 s later, draws a dish segment
// (fixed for levels 1 to 5) and a tool segment, turns both wheels onto them
// in 1.5 s and shows the won dish and tool. Claim unlocks both; a dish not
// unlocked before also arms the guided first cooking of that dish for the
// prison's next level. One second after the claim the loading screen takes
// the player back to the level map.
//
// Too few coins open the overlay's shop on coins instead; the machine's
// buttons ignore taps while that shop is open. The close button leaves for
// the level map before a spin; the Back key pushes the leave popup.
//
// Its touch lock (0.7 s after the build, 1.0 s after GO, and for good from
// Stop on) guards only GO and Stop: the close button is parked once a spin
// starts, and the claim button has its own gate.
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "game/screens/MenuScreenParts.h"
#include "game/screens/SMSpinTables.h"
#include "game/shell/PopupManager.h"

namespace game {

class SMSpin : public ButtonLockScreen {
 public:
  // A built machine (node name "SMSpin"), or nullptr when it cannot be built.
  static SMSpin* create();
  // A new scene holding one machine.
  static engine::Scene* createScene();

  ~SMSpin() override;


  int DishSegment = 0;
  int ToolSegment = 0;
  float DishAngle = 0;  // clockwise turn onto the dish segment
  float ToolAngle = 0;  // counter-clockwise turn onto the tool segment
  int WonDish = 0;
  int WonTool = 0;

  engine::Sprite* Background = nullptr;
  engine::Sprite* Ring = nullptr;
  engine::Sprite* RingLights = nullptr;
  engine::Sprite* DishWheel = nullptr;
  engine::Sprite* ToolWheel = nullptr;
  engine::Sprite* CentreButton = nullptr;
  engine::Sprite* Pointer = nullptr;
  engine::Sprite* GoButton = nullptr;  // 255 GO, 250 Stop, 249 stopped
  engine::Sprite* Backdrop = nullptr;
  engine::Layer* ResultLayer = nullptr;
  std::vector<engine::Sprite*> DishResult;  // dish d at index d - 1
  std::vector<engine::Sprite*> ToolResult;  // tool t at index t - 1
  engine::Sprite* ClaimButton = nullptr;    // 255 takes the claim
  engine::Sprite* CloseButton = nullptr;
  PopupManager* Overlay = nullptr;

 protected:
  bool onTouchBegan(const engine::Touch& touch) override;
  void onBackKey() override;

 private:
  friend struct ScreenFactory;
  bool Build() override;
  void BuildWheels();
  void BuildResultPopup();
  engine::Sprite* AddResult(const std::string& picture, engine::Vec2 at, std::string_view name);

  void Spin();
  void Stop();
  void ShowResult();
  void Claim();
  void Close();

  const UnlockMachineWheels* wheels_ = nullptr;
  int prison_ = 1;
  int spinSound_ = -1;
  bool leaving_ = false;
};

}  // namespace game
