#pragma once
// The frame every screen and popup is built in (ScreenShape): a Back-key
// listener, the visible size, a one-by-one touch listener that swallows or
// not by class, the wide layout (edge offsets of 120 and the 0.8 squeeze)
// and the banner squeeze retried every second; plus the conventions the
// handlers share: TouchLock, OpacityLock and ParkPosition.
//
// A screen derives from ScreenLayer and calls BuildScreenFrame with its
// class name first thing in its build step, then adds its own content and,
// where it has one, its PopupManager at depth 5.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"

namespace game {

// Where a node out of use waits, far outside the 1024 x 768 design area.
inline constexpr engine::Vec2 ParkPosition{100000, 100000};
void Park(engine::Node& node);

inline constexpr int kWideLayoutOffset = 120;
inline constexpr float kWideLayoutSqueeze = 0.8f;
inline constexpr float kBannerRetrySeconds = 1.0f;
inline constexpr float kTouchLockSeconds = 0.7f;

enum class FrameKind {
  Screen,  // listeners, wide layout and banner squeeze
  Popup,   // listeners only: it lives over a screen and takes its scale
};

struct ScreenFrame {
  std::string_view screenClass;
  bool swallowTouches;
  FrameKind kind;
  bool touchLock = false;              // taps ignored for 0.7 s after the build
  bool zeroOffsetsWhenNarrow = false;  // a popup that still resets the offsets
};

// The frame of each screen and popup class; nullptr for any other name.
const ScreenFrame* ScreenFrameOf(std::string_view screenClass);

// With iPhone5 set: BtnPosI5 = ToolPosI5 = 120 and the layer is squeezed
// to 0.8 across its longer visible side (horizontally on a landscape area).
// Without it: both offsets 0 and nothing scaled.
void ApplyWideLayout(engine::Node& layer, engine::Size visibleSize);

// A button acts on a tap only while `gate` shows its ready value; the tap
// then sets the busy value at once, so further taps do nothing until a
// later step puts the ready value back. Answers whether the tap may act.
bool OpacityLock(engine::Node& gate, std::uint8_t readyValue = 255, std::uint8_t busyValue = 254);

struct TouchLock {
  bool locked = false;  // the lock byte
  int busy = 0;         // while not 0, the timer leaves the lock set
};

class ScreenLayer : public engine::Layer {
 public:
  ~ScreenLayer() override;

  const engine::Size& VisibleSize() const { return visibleSize; }
  const engine::Vec2& TouchPoint() const { return touchPoint; }
  const TouchLock& TouchLockState() const { return touchLock; }

 protected:
  // The frame of the named class (false, nothing built, for a name with
  // none), or an explicit one.
  bool BuildScreenFrame(std::string_view screenClass);
  bool BuildScreenFrame(const ScreenFrame& frame);

  // Touch handlers. The frame records the touch point (layer coordinates)
  // before each call; every screen takes the touch.
  virtual bool onTouchBegan(const engine::Touch& /*touch*/) { return true; }
  virtual void onTouchMoved(const engine::Touch& /*touch*/) {}
  virtual void onTouchEnded(const engine::Touch& /*touch*/) {}
  // The Back key was released; other keys never reach the screen.
  virtual void onBackKey() {}
  // The touch lock's timer cleared the lock.
  virtual void onTouchUnlocked() {}

  // Lock byte 1, busy counter 0 and a one-shot timer: when it fires with
  // the busy counter at 0 the lock clears. A touch that began while locked
  // is ignored to its end.
  void LockTouches(float seconds = kTouchLockSeconds);

  engine::Size visibleSize{};
  engine::Vec2 touchPoint{};
  TouchLock touchLock{};

 private:
  void AddListeners(bool swallow);
  void StartBannerSqueeze();
  bool Ignored(const engine::Touch& touch) const;
  void Record(const engine::Touch& touch);

  engine::Node* bannerCarrier_ = nullptr;
  std::vector<int> ignoredTouches_;
};

}  // namespace game
