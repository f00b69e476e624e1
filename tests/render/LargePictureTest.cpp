// Pictures as large as the screen or larger land where their transform puts
// them on the software renderer (its triangle filler goes wrong on large
// triangles, so large quads are drawn in pieces).
#include "render/RenderFixture.h"

using namespace engine;

namespace {

constexpr int kStripe = 128;

struct LargeCase {
  const char* name;
  int canvasWidth, canvasHeight;
  int pictureWidth, pictureHeight;
  float scaleX, rotation;
};

class LargePictureTest : public RenderTest, public ::testing::WithParamInterface<LargeCase> {
 protected:
  // Vertical stripes kStripe wide, red and blue in turn from the left.
  std::string writeStripes(int width, int height) {
    RgbaImage p(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        std::uint8_t* px = p.at(x, y);
        const bool red = (x / kStripe) % 2 == 0;
        px[0] = red ? 255 : 0, px[1] = 0, px[2] = red ? 0 : 255, px[3] = 255;
      }
    EXPECT_TRUE(writePng((folder_ / "stripes.png").string(), p));
    return "stripes.png";
  }
};

TEST_P(LargePictureTest, EveryStripeLandsWhereTheTransformPutsIt) {
  const LargeCase& c = GetParam();
  useCanvas(c.canvasWidth, c.canvasHeight);
  Sprite* s = Sprite::create(writeStripes(c.pictureWidth, c.pictureHeight));
  s->setPosition(512, 384);
  s->setScaleX(c.scaleX);
  s->setRotation(c.rotation);
  scene_->addChild(s);
  draw();
  int probed = 0;
  for (int k = 0; k * kStripe < c.pictureWidth; ++k) {
    // The stripe's middle, in picture units from the centre.
    const float along = (float(k * kStripe) + kStripe / 2.0f - c.pictureWidth / 2.0f) * c.scaleX;
    for (float across : {-300.0f, 0.0f, 300.0f}) {
      if (std::fabs(across) > c.pictureHeight / 2.0f - 10) continue;
      const bool turned = c.rotation != 0;
      const float x = turned ? 512 + across : 512 + along, y = turned ? 384 - along : 384 + across;
      if (x < 5 || x > 1019 || y < 5 || y > 763) continue;
      const Rgba expected = k % 2 == 0 ? kRed : kBlue;
      EXPECT_TRUE(near(at(x, y), expected)) << "stripe " << k << " at design " << x << "," << y;
      ++probed;
    }
  }
  EXPECT_GT(probed, 6);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LargePictureTest,
    ::testing::Values(LargeCase{"ScreenWideUnderTheSqueeze", 1024, 768, 1280, 768, 0.8f, 0},
                      LargeCase{"ScreenWideInAWideFrame", 1280, 720, 1280, 768, 0.8f, 0},
                      LargeCase{"LargerThanTheFrame", 1024, 768, 1400, 1400, 1, 0},
                      LargeCase{"LargerThanTheFrameQuarterTurned", 1024, 768, 1400, 1400, 1, 90}),
    [](const ::testing::TestParamInfo<LargeCase>& info) { return std::string(info.param.name); });

}  // namespace
