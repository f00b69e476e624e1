// Progress bars over a sprite: the percentage as state, the shown part.
#include "ContentFixture.h"
#include "engine/content/ProgressBar.h"

using namespace engine;

namespace {

class ProgressBarTest : public ContentTest {
 protected:
  ProgressBarTest() { writePicture("Bar.png", 200, 40); }
  ProgressBar* bar(Vec2 midpoint, Vec2 rate) {
    ProgressBar* b = ProgressBar::create("Bar.png");
    b->setType(ProgressType::Bar);
    b->setMidpoint(midpoint);
    b->setBarChangeRate(rate);
    scene_->addChild(b);
    return b;
  }
};

// The midpoint is the place the bar grows from, as a share of its size, and the rate says along
// which axes it changes. {0, 0.5} with {1, 0} thus keeps the left edge fixed and varies the width
// alone.
constexpr Vec2 kLeftToRight{0, 0.5f}, kHorizontal{1, 0};
constexpr Vec2 kBottomUp{0.5f, 0}, kVertical{0, 1};

}  // namespace

TEST_F(ProgressBarTest, PercentageReadsBackExactlyAsSet) {
  ProgressBar* b = bar(kLeftToRight, kHorizontal);
  EXPECT_EQ(b->percentage(), 0.0f);
  // The stored percentage is neither clamped nor rounded, so 150 and -12.5 read back as given.
  // Limits apply only when the visible part is worked out.
  for (float p : {33.333333f, 100.0f / 7.0f * 3.0f, 150.0f, -12.5f, 0.0f}) {
    b->setPercentage(p);
    EXPECT_EQ(b->percentage(), p);
  }
  EXPECT_EQ(b->contentSize(), (Size{200, 40}));
}

TEST_F(ProgressBarTest, VisiblePartFollowsMidpointAndRate) {
  struct Case { Vec2 mid, rate; float percent; Rect fraction; };
  // Along an axis with rate 1 the visible share is the percentage, and it starts at the midpoint
  // times the hidden share. For midpoint 1 at 25 % that is 1 * 0.75 = 0.75, and for the centre at
  // 50 % it is 0.25. An axis with rate 0 stays whole.
  const Case cases[] = {
      {kLeftToRight, kHorizontal, 50, {{0, 0}, {0.5f, 1}}},    // left half
      {kBottomUp, kVertical, 50, {{0, 0}, {1, 0.5f}}},         // lower half
      {kLeftToRight, kHorizontal, 0, {{0, 0}, {0, 1}}},
      {kLeftToRight, kHorizontal, 100, {{0, 0}, {1, 1}}},
      {kLeftToRight, kHorizontal, 250, {{0, 0}, {1, 1}}},      // drawn clamped
      {kLeftToRight, kHorizontal, -30, {{0, 0}, {0, 1}}},
      {{1, 0.5f}, kHorizontal, 25, {{0.75f, 0}, {0.25f, 1}}},  // from the right
      {{0.5f, 0.5f}, {1, 1}, 50, {{0.25f, 0.25f}, {0.5f, 0.5f}}},
  };
  for (const Case& c : cases) {
    ProgressBar* b = bar(c.mid, c.rate);
    b->setPercentage(c.percent);
    const Rect f = b->visibleFraction();
    EXPECT_NEAR(f.origin.x, c.fraction.origin.x, 1e-6f) << c.percent;
    EXPECT_NEAR(f.origin.y, c.fraction.origin.y, 1e-6f) << c.percent;
    EXPECT_NEAR(f.size.width, c.fraction.size.width, 1e-6f) << c.percent;
    EXPECT_NEAR(f.size.height, c.fraction.size.height, 1e-6f) << c.percent;
  }
  ProgressBar* half = bar(kLeftToRight, kHorizontal);
  half->setPercentage(50);
  EXPECT_EQ(half->visibleRect(), (Rect{{0, 0}, {100, 40}}));
}

TEST_F(ProgressBarTest, RadialSweepsWithThePercentage) {
  ProgressBar* b = bar({0.5f, 0.5f}, {1, 1});
  b->setType(ProgressType::Radial);
  b->setPercentage(25);
  EXPECT_FLOAT_EQ(b->radialSweepDegrees(), 90);
  // The sweep is the clamped percentage of 360 degrees: 25 gives 90, and 140 gives a full turn,
  // not 504.
  b->setPercentage(140);
  EXPECT_FLOAT_EQ(b->radialSweepDegrees(), 360);
  b->setPercentage(0);
  // An empty radial bar has no extent in either direction, unlike a horizontal bar at 0, which
  // keeps its full height.
  EXPECT_EQ(b->visibleFraction().size, (Size{0, 0}));
}

TEST_F(ProgressBarTest, ProgressActionsDriveIt) {
  ProgressBar* b = bar(kLeftToRight, kHorizontal);
  b->setPercentage(20);
  b->runAction(progressTo(1.0f, 80));
  // Thirty frames are half a second and so half of the action: from 20 towards 80 that makes 50.
  frames(30);
  EXPECT_NEAR(b->percentage(), 50, 1e-3f);
  frames(30);
  EXPECT_FLOAT_EQ(b->percentage(), 80);
  // This action brings its own start value, so it runs from 100 although the bar stands at 80.
  b->runAction(progressFromTo(0.5f, 100, 0));
  frames(30);
  EXPECT_FLOAT_EQ(b->percentage(), 0);
}

TEST_F(ProgressBarTest, MissingPictureGivesAnEmptyBar) {
  ProgressBar* b = ProgressBar::create("NoBar.png");
  EXPECT_EQ(b->contentSize(), (Size{0, 0}));
  b->setPercentage(50);
  EXPECT_EQ(b->visibleRect().size, (Size{0, 0}));
  EXPECT_TRUE(reportedMissing("NoBar.png"));
  // The cast picks the overload that takes a sprite. A null sprite still yields a bar, one that
  // holds no sprite.
  EXPECT_EQ(ProgressBar::create(static_cast<Sprite*>(nullptr))->sprite(), nullptr);
}
