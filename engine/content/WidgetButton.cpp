/*
 * Turns raw touches into highlight changes, picture swaps and phase callbacks. The constructor
 * registers one touch listener, whose handlers feed moved and finished. handedOver_ records that
 * an enclosing scroll view has taken the touch; from then on its events go to the view and the
 * callback hears no more of it. The picture shown follows from enabled_ and highlighted_, so both
 * setters end in showPicture.
 */
#include "engine/content/WidgetButton.h"

#include <ostream>

#include "engine/content/ScrollView.h"

namespace engine {

WidgetButton::WidgetButton() {
  listener_ = &addTouchListener({
      .began = [this](const Touch& t) {
        if (!acceptsTouchAt(t.location)) return false;
        handedOver_ = false;
        setHighlighted(true);
        notify(TouchPhase::Began);
        return true;
      },
      .moved = [this](const Touch& t) { moved(t); },
      .ended = [this](const Touch& t) { finished(t, false); },
      .cancelled = [this](const Touch& t) { finished(t, true); },
      .swallow = true,
  });
}

WidgetButton* WidgetButton::create(const std::string& normal, const std::string& pressed,
                                   const std::string& disabled) {
  auto* button = make<WidgetButton>();
  button->normal_ = normal;
  button->pressed_ = pressed;
  button->disabled_ = disabled;
  button->setPicture(normal);
  return button;
}

void WidgetButton::setSwallowTouches(bool swallow) {
  // listener_ points to const, so the change goes through the matching entry of the list.
  for (const auto& l : touchListeners())
    if (l.get() == listener_) l->swallow = swallow;
}

void WidgetButton::setEnabled(bool on) {
  enabled_ = on;
  // While the button stays disabled, releasing a touch it still holds reports Canceled, since
  // finished also checks enabled_.
  if (!on) highlighted_ = false;
  showPicture();
}

void WidgetButton::setHighlighted(bool on) {
  highlighted_ = on;
  showPicture();
}

// Disabled wins over pressed, and a state without a picture of its own falls through to the next,
// down to normal_.
void WidgetButton::showPicture() {
  const std::string& wanted = !enabled_ && !disabled_.empty() ? disabled_
                              : highlighted_ && !pressed_.empty() ? pressed_
                                                                  : normal_;
  if (wanted != pictureName()) setPicture(wanted);
}

ScrollView* WidgetButton::enclosingScrollView() const {
  for (Node* n = parent(); n; n = n->parent())
    if (auto* view = dynamic_cast<ScrollView*>(n)) return view;
  return nullptr;
}

bool WidgetButton::inside(Vec2 worldPoint) const {
  const Size s = contentSize();
  return Rect{{0, 0}, s}.containsPoint(convertToNodeSpace(worldPoint));
}

bool WidgetButton::acceptsTouchAt(Vec2 worldPoint) const {
  if (!enabled_) return false;
  // Every enclosing scroll view must contain the point, not just the nearest one that
  // enclosingScrollView finds.
  for (const Node* n = this; n; n = n->parent()) {
    if (!n->isVisible()) return false;
    if (const auto* view = dynamic_cast<const ScrollView*>(n))
      if (!view->isEnabled() || !view->clippingRect().containsPoint(worldPoint)) return false;
  }
  return inside(worldPoint);
}

void WidgetButton::moved(const Touch& t) {
  ScrollView* view = enclosingScrollView();
  if (handedOver_) {
    if (view) view->dragMoved(t);
    return;
  }
  // Measured from where the touch began, so slow moves add up: 10 units away still belongs to the
  // button, 10.5 goes to the view.
  if (view && view->isEnabled() && t.location.distance(t.startLocation) > kDragThreshold) {
    handedOver_ = true;
    setHighlighted(false);
    // Sent before the view starts its drag, so the callback has let go of the touch by then.
    notify(TouchPhase::Canceled);
    view->takeOverDrag(t);
    view->dragMoved(t);
    return;
  }
  setHighlighted(inside(t.location));
  notify(TouchPhase::Moved);
}

void WidgetButton::finished(const Touch& t, bool cancelled) {
  if (handedOver_) {
    handedOver_ = false;
    if (ScrollView* view = enclosingScrollView()) view->dragEnded();
    return;
  }
  setHighlighted(false);
  notify(!cancelled && enabled_ && inside(t.location) ? TouchPhase::Ended : TouchPhase::Canceled);
}

void WidgetButton::notify(TouchPhase phase) {
  if (!callback_) return;
  const Callback fn = callback_;  // the callback may replace itself
  fn(this, phase);
}

void WidgetButton::describe(std::ostream& out) const {
  out << "  button picture=\"" << pictureName() << "\" enabled=" << (enabled_ ? 1 : 0) << "\n";
}

}  // namespace engine
