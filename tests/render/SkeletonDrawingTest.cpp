// Skeletons on the software surface: attachments at their bones' world
// transforms, tinted and hidden by slot colours, turned by animations; a
// figure without attachments as a plain panel.
#include <fstream>

#include "engine/content/SkeletonNode.h"
#include "render/RenderFixture.h"

using namespace engine;

namespace {

// One arm bone turned a quarter up at (0, 100) above the feet; its picture
// is 40 x 20, red on its left half and blue on its right.
constexpr const char* kArm = R"({"name": "Arm", "size": [100, 200],
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 100, "rotation": 90}],
  "slots": [{"name": "arm", "bone": "arm", "attachment": "arm"}],
  "attachments": {"arm": {"arm": {"region": "stripe", "width": 40, "height": 20}}},
  "animations": {"down": {"duration": 1, "bones": {"arm": {"rotate": [{"time": 0, "angle": -90}]}}},
                 "fade": {"duration": 1, "slots": {"arm": {"color": [{"time": 0, "color": "FFFFFF00"}]}}}}})";

class SkeletonDrawingTest : public RenderTest {
 protected:
  SkeletonNode* arm() {
    writeTwoTone("stripe.png", 40, 20, kRed, kBlue);
    std::ofstream(folder_ / "Arm.json") << kArm;
    std::ofstream(folder_ / "Arm.atlas") << "stripe.png\n";
    SkeletonNode* s = SkeletonNode::create("Arm.json", "Arm.atlas");
    s->setPosition(500, 200);  // the feet; the arm's centre is at (500, 300)
    scene_->addChild(s);
    return s;
  }
};

TEST_F(SkeletonDrawingTest, AnAttachmentIsDrawnAtItsBonesWorldTransform) {
  SkeletonNode* s = arm();
  draw();
  EXPECT_TRUE(near(at(500, 288), kRed));   // the picture's left half turned downwards
  EXPECT_TRUE(near(at(500, 312), kBlue));
  EXPECT_TRUE(near(at(515, 300), kBlack));  // 20 wide once turned
  s->setScale(2);
  draw();
  EXPECT_TRUE(near(at(500, 420), kBlue));   // the node's transform carries the skeleton
  EXPECT_TRUE(near(at(500, 380), kRed));
  s->setScale(1);
  s->setAnimation(1, "down", true);
  frames(1);
  draw();
  EXPECT_TRUE(near(at(488, 300), kRed));
  EXPECT_TRUE(near(at(512, 300), kBlue));
}

TEST_F(SkeletonDrawingTest, SlotColoursTintAndHideTheAttachment) {
  SkeletonNode* s = arm();
  s->setSlotColor("arm", {0, 1, 1, 1});
  draw();
  EXPECT_TRUE(near(at(500, 288), kBlack));  // red without its red
  EXPECT_TRUE(near(at(500, 312), kBlue));
  s->setSlotAlpha("arm", 0);
  draw();
  EXPECT_TRUE(near(at(500, 312), kBlack));
  // An animation's colour multiplies in: its alpha 0 hides a shown slot.
  s->setSlotColor("arm", {1, 1, 1, 1});
  s->setAnimation(1, "fade", true);
  frames(1);
  draw();
  EXPECT_TRUE(near(at(500, 312), kBlack));
  s->clearTracks();
  draw();
  EXPECT_TRUE(near(at(500, 312), kBlue));
}

// The renderer keeps only a page's non-transparent part as a texture; a
// region is still found by the whole page's coordinates.
TEST_F(SkeletonDrawingTest, ARegionOfAPageWithTransparentMarginsIsDrawnFromItsPlace) {
  RgbaImage page(120, 40);  // transparent but for the stripe at 40..79 x 10..29
  for (int y = 10; y < 30; ++y)
    for (int x = 40; x < 80; ++x) {
      const Rgba c = x < 60 ? kRed : kBlue;
      std::uint8_t* px = page.at(x, y);
      px[0] = c.r, px[1] = c.g, px[2] = c.b, px[3] = c.a;
    }
  ASSERT_TRUE(writePng((folder_ / "page.png").string(), page));
  std::ofstream(folder_ / "Arm.json") << kArm;
  std::ofstream(folder_ / "Arm.atlas") << "page.png\n  region: stripe 40, 10, 40, 20\n";
  SkeletonNode* s = SkeletonNode::create("Arm.json", "Arm.atlas");
  s->setPosition(500, 200);
  scene_->addChild(s);
  draw();
  EXPECT_TRUE(near(at(500, 288), kRed));
  EXPECT_TRUE(near(at(500, 312), kBlue));
  EXPECT_TRUE(near(at(515, 300), kBlack));
}

TEST_F(SkeletonDrawingTest, AFigureWithoutAttachmentsIsAPlainPanel) {
  std::ofstream(folder_ / "Heroine.json")
      << R"({"name": "Heroine", "size": [100, 150], "colour": "#3366CC", "caption": "Heroine",)"
         R"( "slots": ["Cup", "Plate"], "hidden": ["Plate"], "animations": {"idle": {"duration": 1}}})";
  std::ofstream(folder_ / "Heroine.atlas") << "Heroine.png\n";
  SkeletonNode* heroine = SkeletonNode::create("Heroine.json", "Heroine.atlas");
  heroine->setPosition(500, 200);  // the panel covers 450..550 x 200..350
  heroine->setAnimation(1, "idle", true);
  scene_->addChild(heroine);
  frames(2);
  draw();
  const Rgba body{0x33, 0x66, 0xCC, 255};
  EXPECT_TRUE(near(at(540, 290), body));
  EXPECT_TRUE(near(at(445, 290), kBlack));
  // The slots' names and the caption are for developers only.
  if (!QB_DEV_CAPTIONS) {
    EXPECT_TRUE(near(at(455.5f, 210), body));
    EXPECT_TRUE(near(at(470, 340), body));
  }
}

}  // namespace
