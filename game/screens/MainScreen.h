#pragma once
// The title: a painted scene that never stops moving, the heroine walking
// in, the title board dropping in and five buttons sliding in spinning
// (Play, Story, Sound, More games, Shop). It owns an overlay only for the
// shop. Play leads to the prison chooser, Story to the intro story (both
// switch input off until their fade has ended), the Back key quits.
//
// Buttons have no touch lock; each is ready by its own state:
//   Play        opacity 254 (set when Sound has arrived, 3.0 s)
//   Story       always (it has no size until the heroine arrives, 1.5 s)
//   Sound       opacity 254 and nothing running but its idle pulse
//   More games  nothing running but its entry or idle rocking
//   title board opacity 254 and nothing running but its swing (2.0 s)
//   Shop        nothing running but its entry or idle rocking
// and none while the overlay's shop is open.
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/shell/ScreenShape.h"

namespace engine {
class SkeletonNode;
}  // namespace engine

namespace game {

class PopupManager;

// Readiness values of the OpacityLock buttons.
inline constexpr std::uint8_t kTitleButtonReady = 254;
inline constexpr std::uint8_t kTitleButtonBusy = 253;

class MainScreen final : public ScreenLayer {
 public:
  // A new scene holding one built title (empty if the build fails).
  static engine::Scene* createScene();
  // A built layer (node name "MainScreen"), or nullptr.
  static MainScreen* create();

  // The heroine's next idle animation, queued behind the current one; run
  // every 3 s from her arrival. The argument is not used.
  void randomanim(float elapsed);

  engine::SkeletonNode* Heroine = nullptr;
  // The idle animations randomanim draws from, in this order.
  std::vector<std::string> AnimationNames;

  // The painted scene, back to front.
  engine::Sprite* Sky = nullptr;
  engine::Sprite* Cloud1 = nullptr;
  engine::Sprite* Cloud2 = nullptr;
  engine::Sprite* Cloud3 = nullptr;
  engine::Sprite* Back = nullptr;
  engine::Sprite* Water = nullptr;
  engine::Sprite* Lotus = nullptr;
  engine::Sprite* Front = nullptr;
  engine::Sprite* HouseName = nullptr;
  engine::Sprite* SideCharacter = nullptr;
  engine::Sprite* SideEyes = nullptr;
  engine::Sprite* SideLeg = nullptr;
  engine::Sprite* SideFrames = nullptr;

  engine::Sprite* TitleBoard = nullptr;
  engine::Sprite* TitleName = nullptr;
  engine::Sprite* PlayButton = nullptr;
  engine::Sprite* MoreGamesButton = nullptr;
  engine::Sprite* SoundButton = nullptr;
  engine::Sprite* StoryButton = nullptr;
  engine::Sprite* ShopButton = nullptr;

  PopupManager* Overlay = nullptr;

 protected:
  bool onTouchBegan(const engine::Touch& touch) override;
  void onBackKey() override;

 private:
  friend struct ScreenFactory;
  bool init();
  // MainScreenScenery.cpp
  void AddScenery();
  void AddSideCharacter();
  // MainScreenEntries.cpp
  void AddButtons();
  void StartEntries();
  void TitleBoardArrived();
  void PlayArrived();
  void MoreGamesArrived();
  void SoundArrived();
  void ShopArrived();
  void HeroineArrived();
  // MainScreen.cpp: the taps
  bool Hits(const engine::Node* button) const;
  static bool OnlyIdle(const engine::Node* button);
  bool TryPlay();
  bool TryStory();
  bool TrySound();
  bool TryMoreGames();
  bool TryTitleBoard();
  bool TryShop();
  void ToggleSound();
  // Switches input off and fades over to the named screen, once.
  void Leave(const char* screen, float fadeSeconds);

  bool leaving_ = false;
};

}  // namespace game
