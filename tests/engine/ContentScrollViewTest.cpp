// The widget kit: a vertical scroll view with buttons in its rows.
#include "ContentFixture.h"
#include "engine/content/ScrollView.h"
#include "engine/content/WidgetButton.h"

using namespace engine;

namespace {

// Like a tab of the achievements panel: 680 x 560 onto 11 rows of 140.
class ScrollViewTest : public ContentTest {
 protected:
  // The content is 1540 high in a view of 560, so the container's y runs from -980 (top shown) to
  // 0 (bottom shown). The button sits in the middle of the top row, 70 below the upper edge.
  ScrollViewTest() {
    writePicture("Claim.png", 100, 40);
    view_ = ScrollView::create({680, 560}, {680, 1540});
    view_->setPosition(100, 50);
    view_->setBounceEnabled(true);
    scene_->addChild(view_);
    button_ = WidgetButton::create("Claim.png");
    button_->setPosition(340, 1470);  // the first row, at the top of the content
    button_->setTouchCallback([this](WidgetButton*, TouchPhase phase) { phases_.push_back(phase); });
    view_->addContent(button_, 1);
  }
  // Half of the 100 by 40 picture, converted anew on each call, so the point follows the button as
  // the view scrolls.
  Vec2 buttonCentre() const { return button_->convertToWorldSpace({50, 20}); }
  // The moves are evenly spaced and the last one lands on the end point, so the touch ends without
  // a further jump.
  void drag(Vec2 from, Vec2 to, int steps = 4) {
    input().touchBegan(1, from);
    for (int i = 1; i <= steps; ++i) input().touchMoved(1, from + (to - from) * (float(i) / float(steps)));
    input().touchEnded(1, to);
  }

  ScrollView* view_ = nullptr;
  WidgetButton* button_ = nullptr;
  std::vector<TouchPhase> phases_;
};

}  // namespace

TEST_F(ScrollViewTest, JumpsToTopBottomAndPercentages) {
  EXPECT_FLOAT_EQ(view_->containerY(), 560 - 1540);  // starts at the top
  EXPECT_FLOAT_EQ(view_->scrolledPercentVertical(), 0);
  struct Case { float asked, y, percent; };
  // The container's y is -980 * (1 - percent / 100), so 54 gives -450.8. Requests outside 0 to 100
  // stop at the nearer end.
  const Case cases[] = {{54, -980 + 980 * 0.54f, 54}, {100, 0, 100}, {0, -980, 0}, {130, 0, 100}, {-5, -980, 0}};
  for (const Case& c : cases) {
    view_->jumpToPercentVertical(c.asked);
    EXPECT_NEAR(view_->containerY(), c.y, 1e-3f) << c.asked;
    EXPECT_NEAR(view_->scrolledPercentVertical(), c.percent, 1e-3f) << c.asked;
  }
  view_->jumpToBottom();
  EXPECT_FLOAT_EQ(view_->containerY(), 0);
  view_->jumpToTop();
  EXPECT_FLOAT_EQ(view_->containerY(), -980);

  // Content smaller than the view is enlarged to fill it. That leaves no distance to scroll, so
  // any jump stays at 0, and the percentage reads 0 instead of dividing by nothing.
  ScrollView* small = ScrollView::create({680, 560}, {680, 300});
  EXPECT_EQ(small->innerContainerSize(), (Size{680, 560}));
  small->jumpToPercentVertical(70);
  EXPECT_FLOAT_EQ(small->containerY(), 0);
  EXPECT_FLOAT_EQ(small->scrolledPercentVertical(), 0);
  small->setViewSize({680, 200});  // the inner size asked for comes back
  EXPECT_EQ(small->innerContainerSize(), (Size{680, 300}));
}

TEST_F(ScrollViewTest, ClippingRectIsTheViewInWorldSpace) {
  EXPECT_EQ(view_->clippingRect(), (Rect{{100, 50}, {680, 560}}));
  Node* popup = addNode();
  popup->setPosition(200, 100);
  popup->setScale(0.5f);
  ScrollView* inner = ScrollView::create({680, 560}, {680, 1400});
  inner->setPosition(30, 23);
  popup->addChild(inner);
  // Scale and position of the parent both count: x is 200 + 30 * 0.5 = 215, y is 100 + 23 * 0.5 =
  // 111.5, and the view shrinks to 340 by 280.
  EXPECT_EQ(inner->clippingRect(), (Rect{{215, 111.5f}, {340, 280}}));
}

TEST_F(ScrollViewTest, DraggingScrollsWithinTheEnds) {
  view_->setBounceEnabled(false);
  // The content follows the finger: moving up by 150 raises the container from -980 to -830. The
  // next drag, 300 down, would pass -980 and is held there.
  drag({400, 200}, {400, 350});
  EXPECT_FLOAT_EQ(view_->containerY(), -980 + 150);
  drag({400, 400}, {400, 100});  // past the top: stops there
  EXPECT_FLOAT_EQ(view_->containerY(), -980);
  // The view begins at x 100, so a touch at 50 starts outside and must not scroll, however far it
  // moves.
  drag({50, 200}, {50, 500});  // outside the view
  EXPECT_FLOAT_EQ(view_->containerY(), -980);
  view_->setEnabled(false);
  drag({400, 200}, {400, 350});
  EXPECT_FLOAT_EQ(view_->containerY(), -980);
}

TEST_F(ScrollViewTest, BounceLetsTheContentOvershootAndSpringBack) {
  drag({400, 400}, {400, 200});  // 200 past the top
  EXPECT_LT(view_->containerY(), -980);
  // While bouncing, the content moves by less than the finger does, so 200 past the end shifts it
  // by something under 200.
  EXPECT_GT(view_->containerY(), -980 - 200);
  frames(1);
  // The way back takes time: after a single frame the content is still beyond its end.
  EXPECT_LT(view_->containerY(), -980);
  seconds(ScrollView::kBounceSeconds);
  EXPECT_FLOAT_EQ(view_->containerY(), -980);
}

TEST_F(ScrollViewTest, ButtonHearsEachPhase) {
  tap(buttonCentre());
  EXPECT_EQ(phases_, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
  phases_.clear();
  const Vec2 c = buttonCentre();
  // A tap need not be perfectly still. Moving by 8 stays below what the view takes for a scroll,
  // so the button hears Moved and still gets its Ended.
  input().touchBegan(1, c);
  input().touchMoved(1, c + Vec2{0, 8});  // a small wobble stays a press
  input().touchEnded(1, c + Vec2{0, 8});
  EXPECT_EQ(phases_, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
  phases_.clear();
  // Outside a scroll view, sliding off and letting go is a cancel.
  WidgetButton* loose = WidgetButton::create("Claim.png");
  loose->setPosition(900, 700);
  loose->setTouchCallback([this](WidgetButton*, TouchPhase phase) { phases_.push_back(phase); });
  scene_->addChild(loose);
  input().touchBegan(1, {900, 700});
  // The point is 90 to the right of the press and off the 100 wide button. The highlight goes at
  // once, but Canceled arrives only when the finger lifts.
  input().touchMoved(1, {990, 700});
  EXPECT_FALSE(loose->isHighlighted());
  input().touchEnded(1, {990, 700});
  EXPECT_EQ(phases_, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Canceled}));
  phases_.clear();
  view_->setEnabled(true);
  input().touchBegan(1, c);
  input().touchCancelled(1);
  EXPECT_EQ(phases_, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Canceled}));
}

// Each state is applied, tapped, undone and tapped again. The second tap must give Began and
// Ended, which shows that the state alone blocked the first and that undoing it restores the
// button.
TEST_F(ScrollViewTest, ButtonIgnoresTouchesWhileItCannotBeSeenOrUsed) {
  struct Case { const char* what; std::function<void()> apply, undo; };
  const Case cases[] = {
      {"hidden", [this] { button_->setVisible(false); }, [this] { button_->setVisible(true); }},
      {"ancestor hidden", [this] { view_->container()->setVisible(false); },
       [this] { view_->container()->setVisible(true); }},
      {"view hidden", [this] { view_->setVisible(false); }, [this] { view_->setVisible(true); }},
      {"disabled", [this] { button_->setEnabled(false); }, [this] { button_->setEnabled(true); }},
      {"view disabled", [this] { view_->setEnabled(false); }, [this] { view_->setEnabled(true); }},
      {"paused", [this] { button_->pause(); }, [this] { button_->resume(); }},
  };
  for (const Case& c : cases) {
    c.apply();
    tap(buttonCentre());
    EXPECT_TRUE(phases_.empty()) << c.what;
    c.undo();
    tap(buttonCentre());
    EXPECT_EQ(phases_.size(), 2u) << c.what;
    phases_.clear();
  }
}

TEST_F(ScrollViewTest, ButtonScrolledOutOfTheViewTakesNoTap) {
  view_->jumpToBottom();  // the first row is now above the view
  const Vec2 c = buttonCentre();
  // At the bottom the container's y is 0, so the button's centre lies at 50 + 1470 = 1520 while
  // the view ends at 610. The button is visible and enabled, yet hidden by the clipping, and so
  // must not react.
  EXPECT_GT(c.y, 50 + 560);
  tap(c);
  EXPECT_TRUE(phases_.empty());
  view_->jumpToTop();
  tap(buttonCentre());
  EXPECT_EQ(phases_.size(), 2u);
}

TEST_F(ScrollViewTest, DragStartingOnAButtonScrollsTheView) {
  const Vec2 c = buttonCentre();
  // The button hears the press first and loses it once the view takes the movement for a scroll.
  // It must get Canceled and no Ended, or a scroll that starts on a button would also press it.
  drag(c, c + Vec2{0, -100}, 5);  // drag the content down past the top: bounce
  EXPECT_EQ(phases_.front(), TouchPhase::Began);
  EXPECT_EQ(phases_.back(), TouchPhase::Canceled);
  EXPECT_EQ(std::count(phases_.begin(), phases_.end(), TouchPhase::Ended), 0);
  EXPECT_LT(view_->containerY(), -980);
  // Gives the bounce time to finish, so that it does not move the content during the second drag.
  seconds(1);
  // Three percent puts the container at -950.6 and the button's centre at about 569, below the
  // view's upper edge at 610 and with room to scroll further up.
  view_->jumpToPercentVertical(3);  // the button still inside the view
  phases_.clear();
  const float before = view_->containerY();
  const Vec2 c2 = buttonCentre();
  drag(c2, c2 + Vec2{0, 60}, 6);
  // The movement made before the view took over from the button is included too, so all six steps
  // of 10 add up to 60.
  EXPECT_NEAR(view_->containerY(), before + 60, 1e-3f);  // the whole drag counts
  EXPECT_FALSE(button_->isHighlighted());
}

TEST_F(ScrollViewTest, PressedAndDisabledPictures) {
  writePicture("ClaimDown.png", 100, 40);
  writePicture("ClaimOff.png", 100, 40);
  WidgetButton* b = WidgetButton::create("Claim.png", "ClaimDown.png", "ClaimOff.png");
  b->setPosition(512, 700);
  scene_->addChild(b);
  input().touchBegan(2, {512, 700});
  EXPECT_EQ(b->pictureName(), "ClaimDown.png");
  input().touchEnded(2, {512, 700});
  EXPECT_EQ(b->pictureName(), "Claim.png");
  b->setEnabled(false);
  EXPECT_EQ(b->pictureName(), "ClaimOff.png");
  // The three pictures have the same size, so changing between them leaves the button's size as it
  // was.
  EXPECT_EQ(b->contentSize(), (Size{100, 40}));
}
