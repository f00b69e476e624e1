#pragma once
// A button of the widget kit: a picture (normal, and optionally pressed and
// disabled pictures) and one callback that hears every phase of a touch.
//
// Phases: Began when a touch starts inside the button, Moved as it moves,
// Ended when it is released inside the button, Canceled when it is released
// outside (or the touch is cancelled, or a scroll view it sits in takes the
// touch over as a drag).
//
// A button takes no touch while it is disabled, while it or any ancestor is
// hidden, while a scroll view it sits in is disabled, or outside the
// clipping rectangle of such a scroll view. It swallows the touches it takes
// unless told otherwise.
#include <functional>
#include <iosfwd>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"

namespace engine {

class ScrollView;

enum class TouchPhase { Began, Moved, Ended, Canceled };

class WidgetButton : public Sprite {
 public:
  // How far (design units) a touch may wander inside a scroll view before
  // it counts as a drag of the view.
  static constexpr float kDragThreshold = 10.0f;

  static WidgetButton* create(const std::string& normal, const std::string& pressed = "",
                              const std::string& disabled = "");
  WidgetButton();

  using Callback = std::function<void(WidgetButton* sender, TouchPhase phase)>;
  void setTouchCallback(Callback fn) { callback_ = std::move(fn); }

  void setEnabled(bool on);
  bool isEnabled() const { return enabled_; }
  bool isHighlighted() const { return highlighted_; }
  void setSwallowTouches(bool swallow);

  // Whether a touch at this world point would reach the button now.
  bool acceptsTouchAt(Vec2 worldPoint) const;

  void describe(std::ostream& out) const;

 private:
  bool inside(Vec2 worldPoint) const;
  void setHighlighted(bool on);
  void showPicture();
  void moved(const Touch& t);
  void finished(const Touch& t, bool cancelled);
  void notify(TouchPhase phase);
  ScrollView* enclosingScrollView() const;

  std::string normal_, pressed_, disabled_;
  Callback callback_;
  const TouchListener* listener_ = nullptr;  // identifies our own listener
  bool enabled_ = true, highlighted_ = false, handedOver_ = false;
};

}  // namespace engine
