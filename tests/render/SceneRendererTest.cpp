// The scene renderer on the software surface, checked with pixel probes.
#include <functional>

#include "render/RenderFixture.h"

using namespace engine;

namespace {

// Builds small node trees under the fixture's scene, draws them to an off-screen canvas and
// compares single pixels with the colours they should have. Probes are given in design
// coordinates, 1024 x 768 with y going up, and sit a few units inside or outside an edge, so a
// shape that is misplaced or missized flips at least one of them. Black is the untouched
// background. The last test leaves drawing aside and counts how often a texture cache asks its
// picture finder.
struct Probe {
  Vec2 at;
  Rgba colour;
};

TEST_F(RenderTest, PanelIsDrawnInItsColourOnlyWhereItLies) {
  panel(nullptr, {200, 300}, {100, 50}, {255, 0, 0});  // covers x 150..250, y 275..325
  draw();
  for (const Probe& p : std::vector<Probe>{{{200, 300}, kRed}, {{155, 280}, kRed}, {{245, 320}, kRed},
                                           {{145, 300}, kBlack}, {{255, 300}, kBlack},
                                           {{200, 270}, kBlack}, {{200, 330}, kBlack}})
    EXPECT_TRUE(near(at(p.at.x, p.at.y), p.colour)) << "at " << p.at.x << "," << p.at.y;
}

TEST_F(RenderTest, SpriteDrawsItsPictureAtItsContentSize) {
  Sprite* s = Sprite::create(writeTwoTone("two.png", 40, 20, kRed, kBlue));
  ASSERT_TRUE(s->hasPicture());
  EXPECT_EQ(s->contentSize(), (Size{40, 20}));
  s->setPosition(500, 400);
  scene_->addChild(s);
  draw();
  // The picture covers x 480..520 and y 390..410, split at x 500. The first two probes sit inside
  // the halves, the last two 5 units beyond the right and top edges.
  EXPECT_TRUE(near(at(485, 400), kRed));
  EXPECT_TRUE(near(at(515, 400), kBlue));
  EXPECT_TRUE(near(at(525, 400), kBlack));
  EXPECT_TRUE(near(at(500, 415), kBlack));
}

// Where the red (left) and blue (right) halves of a 40 x 20 picture at
// (500, 400) land under each transform.
struct TransformCase {
  const char* name;
  std::function<void(Sprite&)> apply;
  std::vector<Probe> probes;
};

TEST_F(RenderTest, TransformsMoveThePictureWhereTheyShould) {
  const std::string file = writeTwoTone("two.png", 40, 20, kRed, kBlue);
  // Probes follow from turning or scaling offsets from (500, 400). At 45 degrees clockwise a point
  // 14 to the left lands near (-10, +10), so (490, 410) is red, while (515, 415) is 21 from the
  // centre across the 20-high strip and stays black. A turn of 60 about x keeps cos 60 = 0.5 of
  // the height, y 395..405, so 403 is inside and 407 outside.
  const std::vector<TransformCase> cases = {
      {"mirrored by negative scale", [](Sprite& s) { s.setScaleX(-1); },
       {{{485, 400}, kBlue}, {{515, 400}, kRed}}},
      {"flipped", [](Sprite& s) { s.setFlippedX(true); }, {{{485, 400}, kBlue}, {{515, 400}, kRed}}},
      {"rotated 90 clockwise: left goes up", [](Sprite& s) { s.setRotation(90); },
       {{{500, 415}, kRed}, {{500, 385}, kBlue}, {{515, 400}, kBlack}}},
      {"rotated 270 clockwise: left goes down", [](Sprite& s) { s.setRotation(270); },
       {{{500, 415}, kBlue}, {{500, 385}, kRed}}},
      {"rotated 180", [](Sprite& s) { s.setRotation(180); }, {{{485, 400}, kBlue}, {{515, 400}, kRed}}},
      {"rotated 45 clockwise", [](Sprite& s) { s.setRotation(45); },
       {{{490, 410}, kRed}, {{510, 390}, kBlue}, {{515, 415}, kBlack}}},
      {"scaled 2 about the anchor", [](Sprite& s) { s.setScale(2); },
       {{{465, 400}, kRed}, {{535, 400}, kBlue}, {{490, 418}, kRed}, {{490, 425}, kBlack}}},
      {"anchor bottom-left", [](Sprite& s) { s.setAnchorPoint({0, 0}); },
       {{{505, 405}, kRed}, {{535, 405}, kBlue}, {{485, 405}, kBlack}}},
      {"squashed by rotation about x", [](Sprite& s) { s.setRotationX(60); },  // height 20 -> 10
       {{{490, 403}, kRed}, {{490, 407}, kBlack}, {{490, 393}, kBlack}}},
      {"scale 0 draws nothing", [](Sprite& s) { s.setScale(0); }, {{{500, 400}, kBlack}}},
  };
  for (const TransformCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The scene is shared by all the cases. A sprite left from the case before would still be
    // drawn, and the scale 0 case would then find its colours at (500, 400).
    scene_->removeAllChildren();
    Sprite* s = Sprite::create(file);
    s->setPosition(500, 400);
    scene_->addChild(s);
    c.apply(*s);
    draw();
    for (const Probe& p : c.probes)
      EXPECT_TRUE(near(at(p.at.x, p.at.y), p.colour)) << "at " << p.at.x << "," << p.at.y;
  }
}

TEST_F(RenderTest, ParentTransformCarriesIntoChildren) {
  // A layer scaled 0.5 about its centre (512, 384) pulls a child at
  // (612, 384) half way in.
  Layer* layer = Layer::create();
  layer->setScale(0.5f);
  scene_->addChild(layer);
  panel(layer, {612, 384}, {40, 40}, {0, 255, 0});
  draw();
  EXPECT_TRUE(near(at(562, 384), kGreen));
  // The child's own position must be empty: ignoring the layer's scale would paint it green.
  EXPECT_TRUE(near(at(612, 384), kBlack));
  EXPECT_TRUE(near(at(575, 384), kBlack));  // 20 wide now: 552..572
}

TEST_F(RenderTest, OpacityBlendsAndMultipliesDownOnlyWhenDrawing) {
  Sprite* alone = panel(nullptr, {100, 100}, {40, 40}, {255, 0, 0});
  alone->setOpacity(128);
  Node* parent = Node::create();
  parent->setOpacity(128);
  scene_->addChild(parent);
  Sprite* child = panel(parent, {300, 100}, {40, 40}, {255, 255, 255});
  Sprite* grandchild = panel(child, {20, 20}, {10, 10}, {0, 255, 0});  // at the child's centre
  // Opacities multiply along the chain: 128/255 from the parent and again here give about 0.25.
  // Over the child's grey of 128 that leaves 128 * 0.75 = 96 in red and blue, and 96 + 64 = 160 in
  // green.
  grandchild->setOpacity(128);
  draw();
  EXPECT_TRUE(near(at(100, 100), {128, 0, 0, 255}));
  EXPECT_TRUE(near(at(290, 90), {128, 128, 128, 255}));
  // A quarter of green over the half-grey child.
  EXPECT_TRUE(near(at(300, 100), {96, 160, 96, 255}, 4));
  // The product is worked out for drawing and not written back, so each node still reports the
  // opacity it was given.
  EXPECT_EQ(parent->opacity(), 128);
  EXPECT_EQ(child->opacity(), 255);
}

TEST_F(RenderTest, ColourMultipliesDownAndTintsPictures) {
  Node* parent = Node::create();
  parent->setColor({255, 0, 0});
  scene_->addChild(parent);
  panel(parent, {100, 100}, {40, 40}, {255, 255, 255});
  // White is 255 in each channel, so multiplying by the tint gives exactly the tint. The same
  // holds for the white panel under the red parent.
  Sprite* s = Sprite::create(writeTwoTone("white.png", 40, 20, kWhite, kWhite));
  s->setPosition(300, 100);
  s->setColor({0, 0, 255});
  scene_->addChild(s);
  draw();
  EXPECT_TRUE(near(at(100, 100), kRed));
  EXPECT_TRUE(near(at(300, 100), kBlue));
}

TEST_F(RenderTest, HiddenNodeHidesItsSubtree) {
  Sprite* parent = panel(nullptr, {100, 100}, {40, 40}, {255, 0, 0});
  // The child lies outside its parent's rectangle and keeps its own visible flag, so the probe at
  // (180, 100) shows that the parent's flag alone hides it.
  panel(parent, {100, 20}, {20, 20}, {0, 255, 0});  // at (180, 100) in the scene
  parent->setVisible(false);
  draw();
  EXPECT_TRUE(near(at(100, 100), kBlack));
  EXPECT_TRUE(near(at(180, 100), kBlack));
}

TEST_F(RenderTest, DepthOrderPutsTheLaterOneOnTop) {
  // Higher depth on top whatever the order of adding; equal depths: the
  // later one; a negative-depth child goes behind its parent.
  panel(nullptr, {100, 100}, {40, 40}, {255, 0, 0}, 2);
  panel(nullptr, {110, 100}, {40, 40}, {0, 0, 255}, 1);
  panel(nullptr, {300, 100}, {40, 40}, {255, 0, 0});
  panel(nullptr, {310, 100}, {40, 40}, {0, 0, 255});
  Sprite* parent = panel(nullptr, {500, 100}, {40, 40}, {255, 255, 255});
  panel(parent, {30, 20}, {40, 40}, {0, 0, 255}, -1);  // at (510, 100), behind
  Sprite* moved = panel(nullptr, {700, 100}, {40, 40}, {255, 0, 0});
  panel(nullptr, {710, 100}, {40, 40}, {0, 0, 255});
  moved->setLocalDepth(0);  // re-depth: last among its equals, so on top
  draw();
  // The panels of a pair are 40 wide and 10 apart, so they share a strip 30 wide, 90..120 for the
  // first pair. Probing 15 right of the first panel's centre lands in that strip, where only the
  // order decides the colour.
  EXPECT_TRUE(near(at(115, 100), kRed));
  EXPECT_TRUE(near(at(315, 100), kBlue));
  EXPECT_TRUE(near(at(515, 100), kWhite));
  EXPECT_TRUE(near(at(525, 100), kBlue));  // the part sticking out
  EXPECT_TRUE(near(at(715, 100), kRed));
}

TEST_F(RenderTest, DesignAreaStretchesOverTheOutput) {
  useCanvas(512, 192);  // half as wide, a quarter as high
  panel(nullptr, {200, 300}, {100, 100}, {255, 0, 0});
  draw();
  ASSERT_EQ(shot_.width, 512);
  // Design x is halved and y is quartered and counted from the top: (200, 300) becomes column 100,
  // row 468 / 4 = 117. The panel ends at design x 250, which is column 125, so column 130 is
  // black.
  EXPECT_TRUE(near(pixelAt(shot_, 100, int((768 - 300) / 4)), kRed));
  EXPECT_TRUE(near(pixelAt(shot_, 130, int((768 - 300) / 4)), kBlack));  // x 260 in design
  // The probe helper takes design coordinates whatever the canvas size.
  EXPECT_TRUE(near(at(200, 300), kRed));
}

TEST_F(RenderTest, FadeGoesThroughBlack) {
  panel(nullptr, {512, 384}, {1024, 768}, {255, 0, 0});
  Scene* next = Scene::create();
  panel(next, {512, 384}, {1024, 768}, {0, 255, 0});
  director().replaceScene(next, 1.0f);
  frames(1);  // the fade starts
  ASSERT_TRUE(director().inTransition());
  // Each half of the one-second fade takes 30 frames. After 15 the old scene is at half
  // brightness, 255 / 2 = 128, and 30 more put the new one at the same level on its way up. One
  // frame changes the level by about 8.5, hence the wide tolerance.
  frames(15);  // a quarter through: the old scene half dark
  draw();
  EXPECT_TRUE(near(at(512, 384), {128, 0, 0, 255}, 8));
  frames(30);  // three quarters: the new scene half up
  draw();
  EXPECT_TRUE(near(at(512, 384), {0, 128, 0, 255}, 8));
  // Together with the 45 frames before, this passes the 60 that the fade lasts, so the new scene
  // stands alone at full brightness.
  frames(20);
  ASSERT_FALSE(director().inTransition());
  draw();
  EXPECT_TRUE(near(at(512, 384), kGreen));
}

TEST_F(RenderTest, MissingPictureDrawsNothing) {
  Sprite* s = Sprite::create("no-such-picture.png");
  s->setPosition(100, 100);
  scene_->addChild(s);
  draw();
  // A missing file still yields a node that can be placed and added; it reports that it has no
  // picture and leaves the background as it was.
  EXPECT_FALSE(s->hasPicture());
  EXPECT_TRUE(near(at(100, 100), kBlack));
}

}  // namespace

namespace {

TEST_F(RenderTest, MissingPictureIsLookedForAgainOnlyAfterASecondOfFrames) {
  int loads = 0;
  bool present = false;
  // The finder captures both locals by reference, so flipping the flag later changes its answer
  // and the counter sees each real lookup.
  engine::TextureCache cache(canvas_->renderer(), pictureFinderOf([&](const std::string&) -> std::optional<RgbaImage> {
    ++loads;
    if (!present) return std::nullopt;
    return RgbaImage(2, 2);
  }));
  EXPECT_EQ(cache.texture("late.png"), nullptr);
  present = true;  // the content pack arrives
  // Runs one step short of the retry interval: an interval of 60 would give 59 steps. The picture
  // already exists, yet the remembered miss must still be the answer.
  for (std::uint64_t i = 0; i + 1 < TextureCache::kRetryFrames; ++i) {
    cache.nextFrame();
    EXPECT_EQ(cache.texture("late.png"), nullptr);
  }
  EXPECT_EQ(loads, 1);
  // This step completes the interval, so the next request reaches the finder again.
  cache.nextFrame();
  EXPECT_NE(cache.texture("late.png"), nullptr);
  EXPECT_NE(cache.texture("late.png"), nullptr);
  EXPECT_EQ(loads, 2);  // found textures are kept
}

}  // namespace
