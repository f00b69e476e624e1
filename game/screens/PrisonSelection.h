#pragma once
// The prison chooser: five prison cards on a strip of three pages. Prison 1
// is always open; prison 2 needs the downloaded art pack (downloading it
// here opens prison 2 for free) and, when the pack is present but prison 2
// still locked, can be bought once for 1500 coins and 25 diamonds with 30
// stars earned in prison 1. Prisons 3 to 5 are coming-soon cards. Choosing
// an open prison drives the police car in and opens the level map; Home and
// the Back key lead to the title.
//
// Its own touch lock (not the frame's) keeps the open popups' buttons
// usable while the prison and page buttons wait: taps on the cards, arrows,
// Home and More games need it clear, the unlock and explanation popups'
// buttons go by their popup's opacity. The screen leaves at most once.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Scene.h"
#include "game/shell/LanguageText.h"
#include "game/shell/ScreenShape.h"

namespace engine {
class Label;
class ProgressBar;
class SkeletonNode;
}  // namespace engine

namespace game {

class PopupManager;

class PrisonSelection : public ScreenLayer, public LanguageLookups {
 public:
  static engine::Scene* createScene();
  // The built chooser (node name "PrisonSelection"), or nullptr.
  static PrisonSelection* create();

  // Random one-shot animations of the characters on cards 1 and 2, each
  // rescheduling itself after the animation's length.
  void CharRandAnim(float dt);
  void CharRandAnim1(float dt);
  // Clears the lock when the busy counter is 0.
  void AllTouchSet(float dt);
  // The download popup: opens, then polls every frame and starts the pack
  // download; closes when the pack is unpacked.
  void ShowDownPopup();
  void Check_Progress(float dt);

  int Page() const { return page_; }
  bool Locked() const { return lock_.locked; }
  PopupManager* Overlay() const { return overlay_; }

 protected:
  bool onTouchBegan(const engine::Touch& touch) override;
  void onBackKey() override;

 private:
  friend struct ScreenFactory;
  bool Build();
  void BuildStrip();
  void BuildCards();
  void BuildScreenButtons();
  void BuildDownloadPopup();
  void BuildUnlockPopup();
  void BuildExplanationPopup();
  void ShowStarTotals();

  void ChoosePrison1();
  void DecidePrison2();
  void RideTo(engine::Node* card, engine::Vec2 carStop);
  void TryUnlock();
  void DeclineUnlock();
  void CloseExplanation();
  void ExplanationClosed();
  void TurnPage(int step);
  void Leave(const std::string& screen, float fadeSeconds);
  void Lock() { lock_ = {.locked = true, .busy = 0}; }
  void Unlock() { lock_.locked = false; }
  void SetPrison2Open();

  TouchLock lock_{};
  int page_ = 0;
  int sirenId_ = 0;
  int languageAtBuild_ = 1;
  bool leaving_ = false;

  engine::Node* strip_ = nullptr;
  engine::Sprite* prison1Card_ = nullptr;
  engine::Sprite* prison2Card_ = nullptr;
  engine::Sprite* prison2Badge_ = nullptr;
  engine::Sprite* prison1HitBox_ = nullptr;
  engine::Sprite* prison2HitBox_ = nullptr;
  std::array<engine::Sprite*, 5> starPanels_{};
  std::array<engine::Label*, 5> starLabels_{};
  engine::SkeletonNode* character1_ = nullptr;
  engine::SkeletonNode* character2_ = nullptr;
  engine::Sprite* car_ = nullptr;
  std::array<engine::Sprite*, 2> tires_{};
  engine::Sprite* nextArrow_ = nullptr;
  engine::Sprite* prevArrow_ = nullptr;
  engine::Sprite* moreGames_ = nullptr;
  engine::Sprite* home_ = nullptr;

  engine::Layer* downloadLayer_ = nullptr;
  engine::Sprite* downloadPopup_ = nullptr;
  engine::ProgressBar* downloadBar_ = nullptr;
  engine::Label* downloadPercent_ = nullptr;

  engine::Sprite* unlockBackdrop_ = nullptr;
  engine::Sprite* unlockPopup_ = nullptr;
  engine::Sprite* unlockYes_ = nullptr;
  engine::Sprite* unlockNo_ = nullptr;
  engine::Sprite* explanationPopup_ = nullptr;
  engine::Sprite* explanationOk_ = nullptr;
  engine::Label* explanationText_ = nullptr;

  PopupManager* overlay_ = nullptr;
};

}  // namespace game
