// When the scene renderer makes and drops picture textures: not for parked
// pictures (nor texts for parked labels), ahead of need for a fading-in scene and for what a screen asks
// to prepare, and released once the screen that used them has gone.
#include <chrono>
#include <thread>

#include "engine/content/Label.h"
#include "engine/content/PictureCache.h"
#include "render/RenderFixture.h"

using namespace engine;

namespace {

constexpr Vec2 kParked{100000, 100000};

class TextureLifeTest : public RenderTest {
 protected:
  Sprite* picture(Node* parent, const std::string& name, Vec2 at) {
    if (!std::filesystem::exists(folder_ / name)) writeTwoTone(name, 32, 32, kRed, kBlue);
    Sprite* s = Sprite::create(name);
    s->setPosition(at);
    parent->addChild(s);
    return s;
  }
  bool holds(const std::string& name) { return renderer_->textures().holds(name); }
  // Draws frames (with engine steps) until the prepared pictures are made.
  void drawUntilPrepared() {
    for (int i = 0; i < 500 && renderer_->textures().pendingCount() > 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      renderer_->textures().nextFrame();
    }
    ASSERT_EQ(renderer_->textures().pendingCount(), 0u);
  }
};

TEST_F(TextureLifeTest, ParkedPictureGetsItsTextureOnlyWhenItShows) {
  Sprite* s = picture(scene_, "parked.png", kParked);
  draw();
  EXPECT_FALSE(holds("parked.png"));
  s->setPosition(512, 384);
  draw();
  EXPECT_TRUE(holds("parked.png"));
  EXPECT_TRUE(near(at(505, 384), kRed));
}

TEST_F(TextureLifeTest, ParkedOrInvisibleLabelIsNotRasterised) {
  Label* parked = Label::createWithSystemFont("Level 12", "Arial", 30);
  parked->setPosition(kParked);
  scene_->addChild(parked);
  Label* clear = Label::createWithSystemFont("Coins", "Arial", 30);
  clear->setPosition(300, 300);
  clear->setOpacity(0);
  scene_->addChild(clear);
  draw();
  EXPECT_EQ(renderer_->texts().size(), 0u);
  parked->setPosition(512, 384);
  clear->setOpacity(255);
  draw();
  EXPECT_EQ(renderer_->texts().size(), 2u);
  // Half off the left edge, its text still shows.
  parked->setPosition(0, 384);
  draw();
  int lit = 0;
  for (int y = 360; y < 410; ++y)
    for (int x = 0; x < 80; ++x) lit += near(pixelAt(shot_, x, y), kBlack, 60) ? 0 : 1;
  EXPECT_GT(lit, 30);
}

TEST_F(TextureLifeTest, ReplacedSceneTakesItsOwnTexturesAlong) {
  picture(scene_, "shared.png", {100, 100});
  picture(scene_, "old.png", {200, 100});
  draw();
  ASSERT_TRUE(holds("old.png"));

  for (float fade : {0.0f, 1.0f}) {
    SCOPED_TRACE(fade > 0 ? "through a fade" : "at once");
    Scene* next = Scene::create();
    picture(next, "shared.png", {100, 100});
    picture(next, "new.png", {300, 100});
    if (fade > 0) director().replaceScene(next, fade);
    else director().replaceScene(next);
    for (int i = 0; i < 70; ++i) {
      frames(1);
      draw();
    }
    EXPECT_FALSE(holds("old.png"));
    EXPECT_TRUE(holds("shared.png"));
    EXPECT_TRUE(holds("new.png"));
    // The next round replaces this scene with one just like it.
    picture(director().runningScene(), "old.png", {200, 100});
    draw();
  }
}

TEST_F(TextureLifeTest, PushedSceneLeavesTheCoveredScenesTexturesBe) {
  picture(scene_, "below.png", {100, 100});
  draw();
  Scene* cover = Scene::create();
  picture(cover, "cover.png", {300, 100});
  director().pushScene(cover);
  frames(1);
  draw();
  EXPECT_TRUE(holds("below.png"));
  EXPECT_TRUE(holds("cover.png"));
  director().popScene();
  frames(1);
  draw();
  EXPECT_TRUE(holds("below.png"));
  EXPECT_FALSE(holds("cover.png"));
}

TEST_F(TextureLifeTest, AskedForPicturesAreMadeBeforeTheyShow) {
  Node* popup = addNode();
  popup->setPosition(kParked);
  Sprite* star = picture(popup, "star.png", {0, 0});
  star->setVisible(false);
  picture(popup, "panel.png", {10, 10});
  draw();
  EXPECT_FALSE(holds("panel.png"));
  engine_->preparePictures(*popup);
  drawUntilPrepared();
  EXPECT_TRUE(holds("panel.png"));
  EXPECT_TRUE(holds("star.png"));  // hidden ones too: they show later
  EXPECT_GT(renderer_->textures().textureBytes(), 0u);
}

TEST_F(TextureLifeTest, FadingInSceneHasItsShownPicturesDecodedInTheDarkHalf) {
  draw();
  Scene* next = Scene::create();
  picture(next, "kitchen.png", {512, 384});
  picture(next, "later.png", kParked);
  director().replaceScene(next, 1.0f);
  frames(1);
  draw();  // the fade begins: the old scene darkens
  drawUntilPrepared();
  EXPECT_TRUE(holds("kitchen.png"));
  EXPECT_FALSE(holds("later.png"));
  for (int i = 0; i < 40; ++i) {
    frames(1);
    draw();
  }
  EXPECT_FALSE(near(at(505, 384), kBlack));  // the new scene comes up with its picture
}

TEST_F(TextureLifeTest, PixelsDecodedForASizeGoStraightIntoTheTexture) {
  PictureCache& pictures = engine_->component<PictureCache>();
  writeTwoTone("shown.png", 40, 20, kRed, kBlue);
  writeTwoTone("parked.png", 40, 20, kRed, kBlue);
  picture(scene_, "shown.png", {500, 400});
  picture(scene_, "parked.png", kParked);
  EXPECT_EQ(pictures.keptBytes(), 2u * 40 * 20 * 4);  // both decoded for their sizes, kept for drawing
  draw();
  EXPECT_TRUE(holds("shown.png"));
  EXPECT_FALSE(holds("parked.png"));
  EXPECT_EQ(pictures.keptBytes(), 0u);  // the parked one is not kept waiting
  EXPECT_TRUE(near(at(485, 400), kRed));
  EXPECT_TRUE(near(at(515, 400), kBlue));
  renderer_.reset();
  picture(scene_, "later.png", {100, 100});
  EXPECT_EQ(pictures.keptBytes(), 0u);  // nobody to keep them for
}

TEST_F(TextureLifeTest, OnlyTheRendererThatAnswersIsAsked) {
  EXPECT_NO_FATAL_FAILURE(engine_->preparePictures(*scene_));
  renderer_.reset();  // a gone renderer takes its answer with it
  EXPECT_NO_FATAL_FAILURE(engine_->preparePictures(*scene_));
}

}  // namespace
