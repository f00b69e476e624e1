/*
 * Looks up a screen's fixed settings by class name and applies them to its layer: listeners first,
 * then the wide layout and banner retry for a full screen or at most an offset reset for a popup,
 * and the touch lock last. Touches pass through the frame's listeners before they reach the
 * screen's handlers. The listeners share touchLock and ignoredTouches_, so a touch refused at its
 * start stays refused after the lock clears.
 */
#include "game/shell/ScreenShape.h"

#include <algorithm>
#include <array>

#include "engine/core/Action.h"
#include "engine/core/Engine.h"
#include "game/shell/GameApp.h"
#include "game/shell/GameState.h"
#include "game/shell/GeneratorClass.h"

namespace game {
namespace {

// The two trailing flags are touchLock and zeroOffsetsWhenNarrow, both false when left out;
// HintPopup has to spell out the first to reach the second.
constexpr std::array kFrames{
    ScreenFrame{"Story", true, FrameKind::Screen},
    ScreenFrame{"LoadingScreen", true, FrameKind::Screen, true},
    ScreenFrame{"MainScreen", true, FrameKind::Screen},  // its buttons have their own readiness
    ScreenFrame{"PrisonSelection", true, FrameKind::Screen, true},
    ScreenFrame{"SMSpin", true, FrameKind::Screen, true},
    ScreenFrame{"WheelSpine", false, FrameKind::Screen, true},
    ScreenFrame{"LevelScreen", false, FrameKind::Screen},
    ScreenFrame{"PlayArea", false, FrameKind::Screen},
    ScreenFrame{"CP_PlayArea", false, FrameKind::Screen},
    ScreenFrame{"HintPopup", true, FrameKind::Popup, false, true},
    ScreenFrame{"Ad_Popup", true, FrameKind::Popup},
    ScreenFrame{"PopupManager", false, FrameKind::Popup},
};

constexpr const char* kTouchLockTimer = "TouchLock";

}  // namespace

void Park(engine::Node& node) { node.setPosition(ParkPosition); }

// The match is exact and case-sensitive. The pointer leads into the constant table, so it stays
// valid and nobody frees it.
const ScreenFrame* ScreenFrameOf(std::string_view screenClass) {
  const auto it = std::find_if(kFrames.begin(), kFrames.end(),
                               [screenClass](const ScreenFrame& f) { return f.screenClass == screenClass; });
  return it == kFrames.end() ? nullptr : &*it;
}

void ApplyWideLayout(engine::Node& layer, engine::Size visibleSize) {
  if (!iPhone5) {
    // Only the offsets are reset; a scale the layer already has is left alone.
    BtnPosI5 = ToolPosI5 = 0;
    return;
  }
  BtnPosI5 = ToolPosI5 = kWideLayoutOffset;
  // A square area takes the else branch and is squeezed in height.
  if (visibleSize.width > visibleSize.height) {
    layer.setScaleX(kWideLayoutSqueeze);
  } else {
    layer.setScaleY(kWideLayoutSqueeze);
  }
}

bool OpacityLock(engine::Node& gate, std::uint8_t readyValue, std::uint8_t busyValue) {
  // The comparison is exact, so a gate caught halfway through a fade, say at 200, refuses the tap.
  // With the defaults a first tap turns 255 into 254, and a second one finds 254 and gets false.
  if (gate.opacity() != readyValue) return false;
  gate.setOpacity(busyValue);
  return true;
}

ScreenLayer::~ScreenLayer() {
  // The carrier's endless retry would otherwise keep it alive in the
  // scheduler after this screen is gone.
  if (bannerCarrier_) bannerCarrier_->stopAllActions();
}

bool ScreenLayer::BuildScreenFrame(std::string_view screenClass) {
  const ScreenFrame* frame = ScreenFrameOf(screenClass);
  return frame && BuildScreenFrame(*frame);
}

bool ScreenLayer::BuildScreenFrame(const ScreenFrame& frame) {
  // Set before the layout step, which picks the axis to squeeze from it.
  visibleSize = engine::Engine::get().director().visibleSize();
  AddListeners(frame.swallowTouches);
  if (frame.kind == FrameKind::Screen) {
    ApplyWideLayout(*this, visibleSize);
    StartBannerSqueeze();
  } else if (frame.zeroOffsetsWhenNarrow && !iPhone5) {
    BtnPosI5 = ToolPosI5 = 0;
  }
  if (frame.touchLock) LockTouches();
  return true;
}

void ScreenLayer::AddListeners(bool swallow) {
  addKeyListener({.released = [this](engine::KeyCode key) {
    if (key == engine::KeyCode::Back) onBackKey();
  }});
  addTouchListener({
      .began = [this](const engine::Touch& touch) {
        Record(touch);
        if (touchLock.locked) {
          // Remembered by id because the lock may clear in mid-touch: a finger down at 0.6 s and
          // lifted at 0.8 s must not reach onTouchEnded as a tap.
          ignoredTouches_.push_back(touch.id);
          return true;
        }
        return onTouchBegan(touch);
      },
      .moved = [this](const engine::Touch& touch) {
        if (Ignored(touch)) return;
        Record(touch);
        onTouchMoved(touch);
      },
      .ended = [this](const engine::Touch& touch) {
        if (Ignored(touch)) {
          // Forgotten at the end, so that a later touch with the same id is heard.
          std::erase(ignoredTouches_, touch.id);
          return;
        }
        Record(touch);
        onTouchEnded(touch);
      },
      .cancelled = [this](const engine::Touch& touch) { std::erase(ignoredTouches_, touch.id); },
      .swallow = swallow,
  });
}

void ScreenLayer::StartBannerSqueeze() {
  // The first try is made at once; the repeated action waits a full interval before each of its
  // own.
  GameApp::GetBannerHeight(this);
  bannerCarrier_ = Gen.GetSprite(this);
  bannerCarrier_->setName("BannerCarrier");
  bannerCarrier_->runAction(engine::repeatForever(engine::sequence(
      engine::delayTime(kBannerRetrySeconds), engine::callFunc([this] { GameApp::GetBannerHeight(this); }))));
}

void ScreenLayer::LockTouches(float seconds) {
  touchLock = {.locked = true, .busy = 0};
  scheduleOnce(kTouchLockTimer, [this](float) {
    // The timer is one-shot: if it fires while busy is not 0, the lock stays until other code
    // clears it or LockTouches runs again.
    if (touchLock.busy != 0) return;
    touchLock.locked = false;
    onTouchUnlocked();
  }, seconds);
}

bool ScreenLayer::Ignored(const engine::Touch& touch) const {
  return std::find(ignoredTouches_.begin(), ignoredTouches_.end(), touch.id) != ignoredTouches_.end();
}

void ScreenLayer::Record(const engine::Touch& touch) { touchPoint = convertToNodeSpace(touch.location); }

}  // namespace game
