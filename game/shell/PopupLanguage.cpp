// The language chooser on the overlay's LanguageLayer: eight flags that pop
// in one after the other and a close button. A chosen flag saves the
// language and builds the level map anew, so every caption and language
// picture is taken again in it.
#include <array>

#include "engine/core/Ease.h"
#include "engine/core/Engine.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/GameState.h"
#include "game/shell/PopupManager.h"
#include "game/shell/PopupParts.h"
#include "game/shell/SavedKeys.h"
#include "game/shell/ScreenRegistry.h"
#include "game/shell/ValueRanges.h"

namespace game {
namespace {

using popup::NamedSprite;
using popup::NumberedName;
using popup::WithNumber;

constexpr std::array<engine::Vec2, kLanguageCount + 1> kFlagPositions{{
    {},
    {232, 410}, {418, 410}, {605, 410}, {792, 410},
    {232, 190}, {418, 190}, {605, 190}, {792, 190},
}};
constexpr engine::Vec2 kFlagAnchor{0.5f, 0.1f};
constexpr engine::Vec2 kCloseAt{890, 675};

constexpr float kFlagStagger = 0.2f;  // flag k pops in after k x 0.2 s
constexpr float kPopSeconds = 0.4f;
constexpr float kCloseArrives = 2.0f;
constexpr float kVanishStagger = 0.1f;  // flag j vanishes after j x 0.1 s
constexpr float kVanishSeconds = 0.3f;
constexpr float kCloseVanishes = 1.0f;
constexpr float kChoiceSettles = 0.2f;
constexpr const char* kFlagSound = "25_6_19_VKT_MLangScaleSFX.mp3";
constexpr const char* kExitSound = "exit_sfx.mp3";

engine::FiniteActionPtr Vanish(float delay) {
  return engine::sequence(engine::delayTime(delay), engine::easeBackIn(engine::scaleTo(kVanishSeconds, 0)));
}

// The scene a node is shown in (the top of its parent chain).
const engine::Node* RootOf(const engine::Node* node) {
  while (node->parent()) node = node->parent();
  return node;
}

}  // namespace

void PopupManager::BuildLanguagePopup() {
  LanguageBackdrop = NamedSprite(LanguageLayer, "LanguageBackdrop", popup::kBackdrop, ParkPosition);
  LanguageClose = NamedSprite(LanguageLayer, "LanguageClose", popup::kCloseButton, kCloseAt);
  LanguageClose->setScale(0);
  for (int k = 1; k <= kLanguageCount; ++k) {
    const auto slot = static_cast<std::size_t>(k);
    engine::Sprite* flag = NamedSprite(LanguageLayer, NumberedName("LanguageFlag", k),
                                       WithNumber("25_6_19_VKT_lan_slection%d.png", k), kFlagPositions[slot]);
    flag->setAnchorPoint(kFlagAnchor);
    flag->setScale(0);
    LanguageFlag[slot] = flag;
  }
}

void PopupManager::ShowLanguagePopup() {
  LanguageOpen = true;
  LanguageBackdrop->setPosition(popup::kScreenCentre);
  LanguageLayer->setPosition(0, 0);
  for (int k = 1; k <= kLanguageCount; ++k) {
    LanguageFlag[static_cast<std::size_t>(k)]->runAction(
        engine::sequence(engine::delayTime(kFlagStagger * static_cast<float>(k)),
                         engine::callFunc([] { PlayPopupSound(kFlagSound); }),
                         engine::easeBackOut(engine::scaleTo(kPopSeconds, 1))));
  }
  LanguageClose->runAction(engine::sequence(engine::delayTime(kCloseArrives),
                                            engine::easeBackOut(engine::scaleTo(kPopSeconds, 1)),
                                            engine::callFunc([this] { LanguageReady = true; })));
}

// Row 2 of the touch table. The choice is saved before anything vanishes;
// choosing the language in use still builds the map again.
void PopupManager::TouchLanguageFlags(engine::Vec2 designPoint) {
  for (int k = 1; k <= kLanguageCount; ++k) {
    engine::Sprite* flag = LanguageFlag[static_cast<std::size_t>(k)];
    if (!LanguageReady || !TouchHits(flag, designPoint)) continue;
    flag->runAction(PressPulse());
    LanNo = k;
    PlayPopupSound(kPopupTapSound);
    engine::KeyValueStore& store = SaveStore();
    store.setInt(keys::kLanguage, k);
    store.flush();
    LanguageReady = false;
    for (int j = 1; j <= kLanguageCount; ++j)
      LanguageFlag[static_cast<std::size_t>(j)]->runAction(
          Vanish(kChoiceSettles + kVanishStagger * static_cast<float>(j)));
    LanguageClose->runAction(engine::sequence(Vanish(kChoiceSettles + kCloseVanishes), engine::callFunc([this] {
                                                // A map already left (the Back key) stays left.
                                                engine::Director& director = engine::Engine::get().director();
                                                if (director.runningScene() != RootOf(this)) return;
                                                director.replaceScene(
                                                    ScreenRegistry::Shared().CreateOrStandIn("LevelScreen"));
                                              })));
  }
}

// Row 3 of the touch table: the popup goes without a choice.
void PopupManager::TouchLanguageClose(engine::Vec2 designPoint) {
  if (!LanguageReady || !TouchHits(LanguageClose, designPoint)) return;
  LanguageClose->runAction(PressPulse());
  LanguageReady = false;
  PlayPopupSound(kPopupTapSound);
  for (int j = 1; j <= kLanguageCount; ++j)
    LanguageFlag[static_cast<std::size_t>(j)]->runAction(
        engine::sequence(Vanish(kVanishStagger * static_cast<float>(j)),
                         engine::callFunc([] { PlayPopupSound(kExitSound); })));
  LanguageClose->runAction(engine::sequence(Vanish(kCloseVanishes), engine::callFunc([this] {
                                              PlayPopupSound(kExitSound);
                                              Park(*LanguageLayer);
                                              LanguageOpen = false;
                                            })));
}

}  // namespace game
