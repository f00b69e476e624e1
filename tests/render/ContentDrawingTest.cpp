// The content nodes on the software surface: labels, progress bars,
// particles and scroll-view clipping (skeletons: SkeletonDrawingTest).
#include <fstream>

#include "engine/content/Label.h"
#include "engine/content/ParticleSystem.h"
#include "engine/content/ProgressBar.h"
#include "engine/content/ScrollView.h"
#include "engine/content/SkeletonNode.h"
#include "render/RenderFixture.h"

using namespace engine;

namespace {

// Draws content nodes onto a canvas and judges them by the pixels of the picture. A test builds
// nodes, adds them to the scene, calls draw() and then reads the shot, so a changed property shows
// only after another draw(). Design space counts y upwards from the bottom of a 768-unit height
// while picture rows run downwards, so the helpers flip y. Counting relies on a black background,
// where a pixel with each colour channel below 8 counts as unlit.
bool isBlack(Rgba c) { return c.r < 8 && c.g < 8 && c.b < 8; }

// Design-space box of the pixels that are not black.
struct Extent {
  int count = 0;
  // Starts inside out, so the first lit pixel sets all four bounds. With a count of 0 they stay at
  // these extremes.
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
};

class ContentDrawingTest : public RenderTest {
 protected:
  // Treats a pixel as a square one unit wide, so the result can be compared with a node's box.
  // This needs a shot with one pixel per design unit.
  Extent litExtent() const {
    Extent e;
    for (int y = 0; y < shot_.height; ++y)
      for (int x = 0; x < shot_.width; ++x) {
        if (isBlack(pixelAt(shot_, x, y))) continue;
        ++e.count;
        // Here dx is the pixel's left edge and dy its top edge: row 0 covers heights 767 to 768,
        // which is why the bounds below use dx + 1 and dy - 1.
        const float dx = float(x), dy = float(768 - y);
        e.minX = std::min(e.minX, dx), e.maxX = std::max(e.maxX, dx + 1);
        e.minY = std::min(e.minY, dy - 1), e.maxY = std::max(e.maxY, dy);
      }
    return e;
  }
  // Counts pixels within 40 of the colour. The top of the area becomes the first row, so heights
  // 180 to 220 are rows 548 to 587. The end row and column are left out, so a filled 200 x 40 area
  // counts exactly 8000 and an empty one 0.
  int litCount(Rect area, Rgba colour) const {
    int n = 0;
    for (int y = int(768 - area.maxY()); y < int(768 - area.minY()); ++y)
      for (int x = int(area.minX()); x < int(area.maxX()); ++x) n += near(pixelAt(shot_, x, y), colour, 40) ? 1 : 0;
    return n;
  }
};

TEST_F(ContentDrawingTest, LabelPixelsLieInsideItsMeasuredBox) {
  struct Case {
    const char* name;
    std::function<void(Label&)> setup;
  };
  const std::vector<Case> cases = {
      {"plain", [](Label&) {}},
      {"outlined", [](Label& l) { l.enableOutline({0, 0, 255, 255}, 2); }},
      {"wrapped in a box", [](Label& l) { l.setDimensions({120, 0}); }},
      {"rotated and scaled", [](Label& l) { l.setRotation(30); l.setScale(1.5f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's label, whose pixels would otherwise widen the measured extent.
    scene_->removeAllChildren();
    Label* label = Label::createWithSystemFont("Quillbarrow kitchen", "Arial", 28);
    label->setColor({255, 0, 0});
    label->setPosition(400, 300);
    c.setup(*label);
    scene_->addChild(label);
    draw();
    const Rect box = label->worldBoundingBox();
    const Extent lit = litExtent();
    // Has to stop the test: with nothing lit, the inside-out bounds would pass all four box checks
    // below. The one unit of slack in those checks is for pixels cut by the box edge.
    ASSERT_GT(lit.count, 50);
    EXPECT_GE(lit.minX, box.minX() - 1);
    EXPECT_LE(lit.maxX, box.maxX() + 1);
    EXPECT_GE(lit.minY, box.minY() - 1);
    EXPECT_LE(lit.maxY, box.maxY() + 1);
    EXPECT_GT(lit.maxX - lit.minX, box.size.width * 0.6f);  // the text fills its box
  }
}

TEST_F(ContentDrawingTest, LabelShowsItsColourOpacityAndNewText) {
  Label* label = Label::createWithSystemFont("I", "Arial", 60);
  label->setColor({0, 255, 0});
  label->setPosition(300, 300);
  scene_->addChild(label);
  draw();
  const int narrow = litCount({{200, 250}, {200, 100}}, kGreen);
  EXPECT_GT(narrow, 20);
  label->setString("IIIIII");
  draw();
  // Six letters should light about six times as many pixels; asking for more than four leaves room
  // for how edges fall. The area is wider because the text grows both ways from its centre at x
  // 300.
  EXPECT_GT(litCount({{100, 250}, {400, 100}}, kGreen), narrow * 4);
  label->setOpacity(0);
  draw();
  EXPECT_EQ(litExtent().count, 0);
}

// The measured box leaves the shadow out. With y upwards, the offset {12, -12} moves it right and
// down, and asking for 4 units instead of 12 allows for empty space between the letters and the
// box edge.
TEST_F(ContentDrawingTest, LabelShadowFallsOutsideTheBoxOnItsOffset) {
  Label* label = Label::createWithSystemFont("Shadow", "Arial", 30);
  label->setPosition(400, 300);
  label->enableShadow({0, 0, 255, 255}, {12, -12});
  scene_->addChild(label);
  draw();
  const Rect box = label->worldBoundingBox();
  const Extent lit = litExtent();
  EXPECT_GT(lit.maxX, box.maxX() + 4);  // right of the box
  EXPECT_LT(lit.minY, box.minY() - 4);  // below it
  EXPECT_GE(lit.minX, box.minX() - 1);
}

TEST_F(ContentDrawingTest, BarShowsTheFractionFromItsMidpoint) {
  const std::string file = writeTwoTone("bar.png", 200, 40, kRed, kRed);
  struct Case {
    const char* name;
    // The midpoint names the side that stays put and the rate the axis that shrinks: {0, 0.5} with
    // {1, 0} keeps the left edge and cuts the width.
    Vec2 midpoint, rate;
    float percent;
    Rect shown;  // in the bar's space (200 x 40, at 300,200 → corner 200,180)
  };
  const std::vector<Case> cases = {
      {"half from the left", {0, 0.5f}, {1, 0}, 50, {{0, 0}, {100, 40}}},
      {"a quarter from the right", {1, 0.5f}, {1, 0}, 25, {{150, 0}, {50, 40}}},
      {"half from the bottom", {0.5f, 0}, {0, 1}, 50, {{0, 0}, {200, 20}}},
      {"over 100 draws whole", {0, 0.5f}, {1, 0}, 150, {{0, 0}, {200, 40}}},
      {"nothing at 0", {0, 0.5f}, {1, 0}, 0, {{0, 0}, {0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene_->removeAllChildren();
    ProgressBar* bar = ProgressBar::create(file);
    bar->setMidpoint(c.midpoint);
    bar->setBarChangeRate(c.rate);
    bar->setPercentage(c.percent);
    bar->setPosition(300, 200);
    scene_->addChild(bar);
    draw();
    // Moves the part into the scene: a quarter from the right starts at 150 in the bar, so it
    // covers x 350 to 400.
    const Rect world{{200 + c.shown.minX(), 180 + c.shown.minY()}, c.shown.size};
    // The first count shows that the expected part is filled, the second that nothing else in the
    // picture is lit. Either alone would miss a bar drawn too small or too large.
    EXPECT_EQ(litCount(world, kRed), int(world.size.width * world.size.height));
    EXPECT_EQ(litExtent().count, int(world.size.width * world.size.height));
    // Only the drawing is limited: 150 fills the bar but still reads back as 150.
    EXPECT_EQ(bar->percentage(), c.percent);  // reads back as set
  }
}

TEST_F(ContentDrawingTest, RadialBarSweepsClockwiseFromTwelve) {
  ProgressBar* bar = ProgressBar::create(writeTwoTone("dial.png", 100, 100, kGreen, kGreen));
  bar->setType(ProgressType::Radial);
  bar->setPosition(500, 400);  // covers 450..550 x 350..450
  bar->setPercentage(25);
  scene_->addChild(bar);
  draw();
  // The samples lie 30 units sideways and up or down from the centre at 500,400, one in each
  // quarter. At 25 percent only the upper right is filled; at 75 only the upper left is still
  // empty.
  EXPECT_TRUE(near(at(530, 430), kGreen));  // upper right
  EXPECT_TRUE(near(at(470, 430), kBlack));  // upper left
  EXPECT_TRUE(near(at(530, 370), kBlack));  // lower right
  bar->setPercentage(75);
  draw();
  EXPECT_TRUE(near(at(530, 370), kGreen));
  EXPECT_TRUE(near(at(470, 370), kGreen));
  EXPECT_TRUE(near(at(470, 430), kBlack));
  // Reversed, the sweep leaves twelve o'clock to the left, so 25 percent now fills the upper left.
  bar->setReverseDirection(true);
  bar->setPercentage(25);
  draw();
  EXPECT_TRUE(near(at(470, 430), kGreen));
  EXPECT_TRUE(near(at(530, 430), kBlack));
}

TEST_F(ContentDrawingTest, ParticlesAreSquaresOfTheirSizeAndColour) {
  ParticleConfig config;
  config.maxParticles = 5;
  config.emissionRate = 600;
  // Outlives the three frames below, so no particle disappears before the picture is taken.
  config.lifespan = 10;
  config.startSize = 20;
  config.startColor = {1, 0, 0, 1};
  config.finishColor = {1, 0, 0, 1};
  ParticleSystem* system = ParticleSystem::create(config);
  system->setPosition(600, 500);
  scene_->addChild(system);
  frames(3);
  ASSERT_GT(system->particleCount(), 0u);
  draw();
  EXPECT_TRUE(near(at(600, 500), kRed));
  // A size of 20 reaches 10 units each way. The point 8 right and 8 up is 11.3 from the centre, so
  // a disc would miss it and only a square covers it; 15 to the side is outside.
  EXPECT_TRUE(near(at(608, 508), kRed));
  EXPECT_TRUE(near(at(615, 500), kBlack));
  system->setVisible(false);
  draw();
  EXPECT_TRUE(near(at(600, 500), kBlack));
}

TEST_F(ContentDrawingTest, ScrollViewClipsItsContentToItsRectangle) {
  ScrollView* view = ScrollView::create({200, 100}, {200, 400});
  view->setPosition(100, 100);  // bottom-left corner: the view is 100..300 x 100..200
  scene_->addChild(view);
  // The panel is centred on its position, so it covers x -100 to 300 and y 0 to 400 of the
  // container, more than the view shows. Black just outside the view is therefore the work of the
  // clipping.
  panel(view->container(), {100, 200}, {400, 400}, {255, 255, 0});
  panel(nullptr, {700, 150}, {40, 40}, {0, 255, 0});  // outside the view: not clipped
  draw();
  EXPECT_TRUE(near(at(200, 150), {255, 255, 0, 255}));
  EXPECT_TRUE(near(at(200, 210), kBlack));
  EXPECT_TRUE(near(at(90, 150), kBlack));
  EXPECT_TRUE(near(at(700, 150), kGreen));
  // All 20000 pixels must be yellow, so clipping may not cost the view a row or column at its
  // edges.
  EXPECT_EQ(litCount({{100, 100}, {200, 100}}, {255, 255, 0, 255}), 200 * 100);
}

}  // namespace

namespace {

// Every node kind on one screen, kept in the build tree to look at.
TEST_F(ContentDrawingTest, GalleryOfEveryKindIsWrittenForLooking) {
  // The -10 puts the backdrop behind the other nodes. It is bright enough to count as lit, which
  // the pixel count at the end relies on.
  panel(nullptr, {512, 384}, {1024, 768}, {40, 44, 52}, -10);
  Sprite* sprite = Sprite::create(writeTwoTone("two.png", 120, 60, kRed, kBlue));
  sprite->setPosition(120, 680);
  sprite->setRotation(-15);
  scene_->addChild(sprite);
  // Opened by its bare name, so it depends on the file that writeTwoTone wrote for the first
  // sprite.
  Sprite* mirrored = Sprite::create("two.png");
  mirrored->setPosition(300, 680);
  mirrored->setScaleX(-1);
  mirrored->setOpacity(160);
  scene_->addChild(mirrored);
  Label* title = Label::createWithSystemFont("Quillbarrow: every node kind", "Arial", 34);
  title->setPosition(650, 700);
  title->enableOutline({0, 0, 0, 255}, 2);
  title->enableShadow({0, 0, 0, 160}, {3, -3});
  title->setColor({255, 220, 120});
  scene_->addChild(title);
  Label* wrapped = Label::createWithSystemFont("A label wrapped in a box two hundred wide, centred.", "Arial", 18,
                                               {200, 0}, TextHAlign::Center);
  wrapped->setPosition(140, 520);
  scene_->addChild(wrapped);
  ProgressBar* bar = ProgressBar::create(writeTwoTone("bar.png", 240, 30, kGreen, {255, 200, 0, 255}));
  bar->setMidpoint({0, 0.5f});
  bar->setBarChangeRate({1, 0});
  bar->setPercentage(60);
  bar->setPosition(420, 540);
  scene_->addChild(bar);
  ProgressBar* dial = ProgressBar::create(writeTwoTone("dial.png", 90, 90, {0, 200, 255, 255}, {0, 120, 255, 255}));
  dial->setType(ProgressType::Radial);
  dial->setPercentage(70);
  dial->setPosition(650, 540);
  scene_->addChild(dial);
  // The unnamed stream closes at the end of the statement, so the text is on disk before
  // SkeletonNode::create reads it. The same goes for the atlas.
  std::ofstream(folder_ / "Heroine.json")
      << R"({"name": "Heroine", "size": [130, 190], "colour": "#CC6677", "caption": "Heroine",)"
         R"( "slots": ["Cup", "Plate", "Spoon"], "hidden": ["Spoon"], "animations": {"walk": {"duration": 1}}})";
  std::ofstream(folder_ / "Heroine.atlas") << "Heroine.png\n";
  SkeletonNode* heroine = SkeletonNode::create("Heroine.json", "Heroine.atlas");
  heroine->setPosition(860, 380);
  heroine->setAnimation(1, "walk", true);
  scene_->addChild(heroine);
  ParticleConfig config;
  config.maxParticles = 60;
  config.lifespan = 1.5f;
  config.startSize = 12;
  config.finishSize = 2;
  config.speed = 80;
  config.angle = 90;
  config.angleVariance = 40;
  config.startColor = {1, 0.6f, 0.1f, 1};
  config.finishColor = {1, 0.1f, 0.1f, 0};
  ParticleSystem* sparks = ParticleSystem::create(config);
  sparks->setPosition(520, 200);
  scene_->addChild(sparks);
  ScrollView* view = ScrollView::create({220, 160}, {220, 400});
  view->setPosition(40, 60);
  scene_->addChild(view);
  for (int i = 0; i < 8; ++i) {
    Label* row = Label::createWithSystemFont("Level " + std::to_string(i + 1), "Arial", 22);
    // Eight rows run from y 380 down to 65 in content 400 high, while the view shows 160 of it.
    row->setPosition(110, 380 - 45 * i);
    view->addContent(row);
  }
  // Particles appear as time passes, so the scene has to run for a while before it is drawn.
  frames(40);
  draw();
  const std::string file = std::string(QB_BINARY_DIR) + "/screenshots/render_gallery.png";
  // Creates the folder before saving; one left from an earlier run is no error.
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  ASSERT_TRUE(canvas_->savePng(file));
  // Asks for 700 of the 768 rows' worth of lit pixels, which only a drawn backdrop can supply.
  EXPECT_GT(litExtent().count, 1024 * 700);
}

}  // namespace
