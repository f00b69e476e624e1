// The two ways a picture reaches the output: SDL's copy calls (upright,
// turned or mirrored, tinted or not) and triangles (everything). Each case is
// drawn both ways on its own software surface and the two must agree but
// for edge pixels; and a texture trimmed of its transparent margin draws
// what the whole picture would.
#include <functional>

#include "engine/content/ProgressBar.h"
#include "engine/render/DesignView.h"
#include "engine/render/QuadDrawing.h"
#include "render/RenderFixture.h"

using namespace engine;

namespace {

// Draws the same quads by two routes onto separate software surfaces, compares the captured
// pixels, and checks which QuadPath drawQuad reports for each kind of transform and picture.
// Pictures become textures through TextureCache, which notes in a TextureContent whether they are
// opaque or of one colour; placed() builds the transforms. An SDL texture belongs to the renderer
// that made it, so each compared surface gets its own. The comparisons allow a share of differing
// pixels, since the routes round edges differently. Surfaces keep their pixels between draws, so
// the comparing loops clear both before every round.
constexpr int kSide = 200;

// A picture with four differently coloured quarters (so any wrong turn or
// mirror shows) and a transparent margin of `margin` pixels round them.
RgbaImage quarters(int width, int height, int margin) {
  // The loops never write the margin: it is transparent because a new image starts out all zero.
  RgbaImage image(width, height);
  const Rgba colours[4] = {{230, 40, 40, 255}, {40, 200, 60, 255}, {50, 60, 230, 255}, {240, 220, 40, 200}};
  for (int y = margin; y < height - margin; ++y)
    for (int x = margin; x < width - margin; ++x) {
      // Right adds 1 and bottom adds 2: in a 48 x 32 picture the pixel (30, 20) gets 1 + 2 = 3,
      // the yellow. That quarter's alpha of 200 brings blending into the comparison and keeps the
      // picture from counting as opaque.
      const Rgba c = colours[(x < width / 2 ? 0 : 1) + (y < height / 2 ? 0 : 2)];
      std::uint8_t* p = image.at(x, y);
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  return image;
}

struct Surface {
  std::unique_ptr<SoftwareCanvas> canvas = SoftwareCanvas::create(kSide, kSide);
  SDL_Renderer* renderer() const { return canvas->renderer(); }
  // Opaque black is the ground litPixels counts against. The method is const because it changes
  // only what the canvas pointer leads to, which the loops over const Surface pointers rely on.
  void clear() const {
    SDL_SetRenderDrawColor(renderer(), 0, 0, 0, 255);
    SDL_RenderClear(renderer());
  }
};

// Pixels whose colours differ by more than `tolerance` in some channel.
int differingPixels(const RgbaImage& a, const RgbaImage& b, int tolerance) {
  // Only a's area is walked, so both images must have the same size; the captures here are all
  // kSide square.
  int count = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (!near(pixelAt(a, x, y), pixelAt(b, x, y), tolerance)) ++count;
  return count;
}

// Measures how much was drawn. It sets the scale for how many pixels may differ, and shows up two
// blank surfaces that would otherwise agree perfectly.
int litPixels(const RgbaImage& image) {
  int count = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (!near(pixelAt(image, x, y), kBlack, 8)) ++count;
  return count;
}

struct PathCase {
  const char* name;
  Affine transform;  // local (y up) to the surface's pixels
  QuadPath expected;
};

// The scales act before the turn, so a negative one mirrors along the picture's own axis. At 0
// degrees and scale 1 the local corner (24, 16) lands on (x + 24, y - 16); at 90 degrees local
// right points down and local up points right.
Affine placed(float x, float y, float degrees, float scaleX, float scaleY) {
  const float r = degrees * 3.14159265f / 180.0f;
  // Local y up to pixels y down, turned clockwise on the screen.
  const Affine turn{std::cos(r) * scaleX, std::sin(r) * scaleX, std::sin(r) * scaleY, -std::cos(r) * scaleY, x, y};
  return turn;
}

TEST(QuadPathTest, CopiesDrawWhatTrianglesDraw) {
  const RgbaImage picture = quarters(48, 32, 0);
  // Without turn or mirror the plain copy must be taken, otherwise the rotated one. Fractional
  // places and a quad hanging over the left edge (20 - 24 * 2.5 = -40) bring in rounding and
  // clipping. The last case amounts to upside down: the half turn negates both axes and the scale
  // of -1 restores x. Its sine is not exactly 0 in floats, so the choice of route has to tolerate
  // a tiny remainder.
  const std::vector<PathCase> cases = {
      {"upright", placed(40.3f, 150.6f, 0, 1, 1), QuadPath::Copy},
      {"scaled up unevenly", placed(20, 170, 0, 2.5f, 1.5f), QuadPath::Copy},
      {"scaled down", placed(60, 120, 0, 0.5f, 0.75f), QuadPath::Copy},
      {"mirrored", placed(120, 150, 0, -1.5f, 1), QuadPath::RotatedCopy},
      {"upside down", placed(40, 60, 0, 1, -1), QuadPath::RotatedCopy},
      {"turned a quarter", placed(120, 60, 90, 1.2f, 1.2f), QuadPath::RotatedCopy},
      {"turned 30 degrees", placed(70, 80, 30, 1.5f, 1.5f), QuadPath::RotatedCopy},
      {"turned half and mirrored", placed(150, 60, 180, -1, 1), QuadPath::RotatedCopy},
  };
  Surface copied, triangles;
  // Declared after the surfaces and before the textures, so that destruction runs the other way: a
  // texture points to its content and belongs to its renderer, and must go before both.
  TextureContent copiedContent, trianglesContent;
  const TextureHandle copiedTexture = TextureCache::fromPicture(copied.renderer(), picture, copiedContent);
  const TextureHandle trianglesTexture = TextureCache::fromPicture(triangles.renderer(), picture, trianglesContent);
  // Centred on the local origin, so turns and mirrors happen about the picture's middle; at scale
  // 1 one texel covers one pixel.
  const Rect local{{-24, -16}, {48, 32}};
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Plain, faded, tinted, and both at once.
    for (SDL_Color colour : {SDL_Color{255, 255, 255, 255}, SDL_Color{255, 255, 255, 140}, SDL_Color{255, 180, 90, 255},
                             SDL_Color{120, 200, 255, 100}}) {
      copied.clear();
      triangles.clear();
      EXPECT_EQ(drawQuad(copied.renderer(), c.transform, local, copiedTexture.get(), {}, colour), c.expected);
      // The reference: this call uses triangles whatever the transform, while drawQuad chooses for
      // itself.
      drawQuadAsGeometry(triangles.renderer(), c.transform, local, trianglesTexture.get(), {}, colour);
      const RgbaImage a = copied.canvas->capture(), b = triangles.canvas->capture();
      const int lit = litPixels(b);
      // Rules out an agreement of nearly empty surfaces. The smallest case, 0.5 by 0.75, covers
      // about 24 x 24 = 576 pixels, which allows some 72 to differ below.
      ASSERT_GT(lit, 300);
      // Only the pixels along the outline and the quarters' seams may differ.
      EXPECT_LT(differingPixels(a, b, 40), lit / 8)
          << "colour " << int(colour.r) << "," << int(colour.g) << "," << int(colour.b) << "," << int(colour.a);
    }
  }
}

TEST(QuadPathTest, SkewsAndPartsGoThroughTriangles) {
  Surface surface;
  TextureContent content;
  const TextureHandle texture = TextureCache::fromPicture(surface.renderer(), quarters(48, 32, 0), content);
  const Rect local{{-24, -16}, {48, 32}};
  const Affine upright = placed(100, 100, 0, 1, 1);
  // The left half of the picture: a part goes through triangles even when it stands upright.
  EXPECT_EQ(drawQuad(surface.renderer(), upright, local, texture.get(), {0, 0, 0.5f, 1}, {255, 255, 255, 255}),
            QuadPath::Geometry);
  // The 0.5 leans one axis over, so the corners are no longer square; SDL's copy calls take a
  // rectangle, an angle and a flip and cannot express that.
  const Affine skewed{1, 0, 0.5f, -1, 100, 100};
  EXPECT_EQ(drawQuad(surface.renderer(), skewed, local, texture.get(), {}, {255, 255, 255, 255}), QuadPath::Geometry);
  // Far outside the 200 pixel surface, where nothing could be seen.
  const Affine parked = placed(100000, 100000, 0, 1, 1);
  EXPECT_EQ(drawQuad(surface.renderer(), parked, local, texture.get(), {}, {255, 255, 255, 255}), QuadPath::Skipped);
}

TEST(QuadPathTest, TrimmedTextureHoldsOnlyTheDrawnPartAndDrawsLikeTheWhole) {
  Surface trimmed, whole;
  const RgbaImage picture = quarters(160, 120, 40);  // 80 x 40 drawn in the middle
  TextureContent content;
  const TextureHandle trimmedTexture = TextureCache::fromPicture(trimmed.renderer(), picture, content);
  // fromImage takes no content record and keeps all 160 x 120 pixels, margin included, so it
  // serves as the reference.
  const TextureHandle wholeTexture = TextureCache::fromImage(whole.renderer(), picture);
  int width = 0, height = 0;
  SDL_QueryTexture(trimmedTexture.get(), nullptr, nullptr, &width, &height);
  EXPECT_EQ(width, 82);  // one transparent pixel kept on each side
  EXPECT_EQ(height, 42);
  // The texture carries a bare pointer to its content, so the content must stay in place and
  // outlive it.
  EXPECT_EQ(static_cast<const TextureContent*>(SDL_GetTextureUserData(trimmedTexture.get())), &content);

  // Describes the whole picture, not the 82 x 42 texture; drawQuad has to place the smaller
  // texture within it.
  const Rect local{{-80, -60}, {160, 120}};
  const std::vector<std::pair<const char*, Affine>> transforms = {
      {"upright", placed(100, 100, 0, 1, 1)}, {"mirrored", placed(100, 100, 0, -1, 1)},
      {"turned", placed(100, 100, 40, 1, 1)}, {"tinted", placed(100, 100, 0, 1, 1)}};
  // The parts are fractions of the whole picture too: 60% ends at column 96 of 160, inside the
  // drawn columns 40 to 120, so trimming and part must be combined. A first u greater than the
  // second mirrors.
  const std::vector<std::pair<const char*, UvRect>> parts = {
      {"whole", {}}, {"left 60%", {0, 0, 0.6f, 1}}, {"mirrored lower half", {1, 0.5f, 0, 1}}};
  for (const auto& [name, transform] : transforms) {
    for (const auto& [partName, uv] : parts) {
      SCOPED_TRACE(std::string(name) + ", " + partName);
      // Told by name, because the tinted case has the same transform as the upright one. The
      // std::string makes it a comparison of text and not of pointers.
      const SDL_Color colour = std::string(name) == "tinted" ? SDL_Color{255, 128, 128, 255} : SDL_Color{255, 255, 255, 255};
      trimmed.clear();
      whole.clear();
      drawQuad(trimmed.renderer(), transform, local, trimmedTexture.get(), uv, colour);
      drawQuad(whole.renderer(), transform, local, wholeTexture.get(), uv, colour);
      const RgbaImage a = trimmed.canvas->capture(), b = whole.canvas->capture();
      const int lit = litPixels(b);
      ASSERT_GT(lit, 200);
      EXPECT_LT(differingPixels(a, b, 40), lit / 10);
    }
  }
}

TEST(QuadPathTest, FullyTransparentPictureKeepsATinyTextureAndDrawsNothing) {
  Surface surface;
  TextureContent content;
  const TextureHandle texture = TextureCache::fromPicture(surface.renderer(), RgbaImage(300, 200), content);
  // A picture without a visible pixel still yields a texture, so a null handle is not its sign.
  ASSERT_TRUE(texture);
  int width = 0, height = 0;
  SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, &height);
  EXPECT_EQ(width * height, 1);
  surface.clear();
  // The quad lies across the middle of the surface, so it is the empty content and not the
  // position that makes it Skipped.
  EXPECT_EQ(drawQuad(surface.renderer(), placed(100, 100, 0, 1, 1), {{-150, -100}, {300, 200}}, texture.get(), {},
                     {255, 255, 255, 255}),
            QuadPath::Skipped);
}

TEST(QuadPathTest, OpaquePictureIsCopiedWithoutBlendingYetStillFades) {
  Surface surface;
  RgbaImage red(40, 40);
  for (std::size_t i = 0; i < red.pixels.size(); i += 4) red.pixels[i] = 255, red.pixels[i + 3] = 255;
  red.pixels[0] = 250;  // not all one colour, or it would be filled
  TextureContent content, softContent;
  const TextureHandle texture = TextureCache::fromPicture(surface.renderer(), red, content);
  EXPECT_TRUE(content.opaque);
  RgbaImage soft = red;
  // The first pixel's alpha: one value of 254 among 1600 pixels is enough to lose opaque.
  soft.pixels[3] = 254;
  const TextureHandle softTexture = TextureCache::fromPicture(surface.renderer(), soft, softContent);
  EXPECT_FALSE(softContent.opaque);

  // The same texture is drawn solid and then faded, so a blend mode left over from the first draw
  // would spoil the second.
  for (Uint8 alpha : {Uint8(255), Uint8(128)}) {
    surface.clear();
    SDL_SetRenderDrawColor(surface.renderer(), 0, 255, 0, 255);
    SDL_RenderFillRect(surface.renderer(), nullptr);
    EXPECT_EQ(drawQuad(surface.renderer(), placed(100, 100, 0, 1, 1), {{-20, -20}, {40, 40}}, texture.get(), {},
                       {255, 255, 255, alpha}),
              QuadPath::Copy);
    const Rgba seen = pixelAt(surface.canvas->capture(), 100, 100);
    // At alpha 128 the red adds 128 and the green ground keeps 255 * 127 / 255 = 127. Without
    // blending the green would be gone.
    EXPECT_TRUE(near(seen, alpha == 255 ? Rgba{255, 0, 0, 255} : Rgba{128, 127, 0, 255})) << int(alpha);
    // Starts with a value the check refuses, so a failed query cannot pass.
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(texture.get(), &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);  // set back for the next one to share it
  }
}

TEST(QuadPathTest, PictureOfOneColourHoldsOneTexelAndDrawsAsTheWholePicture) {
  RgbaImage veil(1400, 1400);
  for (std::size_t i = 0; i < veil.pixels.size(); i += 4) veil.pixels[i + 2] = 30, veil.pixels[i + 3] = 153;
  Surface held, whole;
  TextureContent content;
  const TextureHandle one = TextureCache::fromPicture(held.renderer(), veil, content);
  const TextureHandle all = TextureCache::fromImage(whole.renderer(), veil);
  ASSERT_TRUE(one && all && content.uniform);
  int width = 0, height = 0;
  SDL_QueryTexture(one.get(), nullptr, nullptr, &width, &height);
  EXPECT_EQ(width * height, 1);
  int pictureWidth = 0, pictureHeight = 0;
  // SDL_QueryTexture knows only the single texel, so the picture's real size has to be asked for
  // here.
  ASSERT_TRUE(pictureSizeOf(one.get(), pictureWidth, pictureHeight));
  EXPECT_EQ(pictureWidth, 1400);
  EXPECT_EQ(pictureHeight, 1400);
  // Turned and tinted it goes through the triangles, sampling the one texel.
  const Rect local{{-700, -700}, {1400, 1400}};
  for (const Surface* s : {&held, &whole}) {
    s->clear();
    // The veil is a dark blue that would hardly show on black, so both surfaces get a light
    // ground.
    SDL_SetRenderDrawColor(s->renderer(), 200, 200, 90, 255);
    SDL_RenderFillRect(s->renderer(), nullptr);
  }
  // Scaled to 140 pixels a side, with a diagonal of about 198, the turned square still fits on the
  // surface.
  const Affine turned = placed(100, 100, 30, 0.1f, 0.1f);
  EXPECT_EQ(drawQuadAsGeometry(held.renderer(), turned, local, one.get(), {}, {255, 200, 255, 220}),
            QuadPath::Geometry);
  drawQuadAsGeometry(whole.renderer(), turned, local, all.get(), {}, {255, 200, 255, 220});
  const RgbaImage a = held.canvas->capture(), b = whole.canvas->capture();
  // That is 800 pixels, against an outline of about 560 and an area of about 19600, so a wrong
  // inside cannot hide in the allowance.
  EXPECT_LT(differingPixels(a, b, 6), 2 * (kSide + kSide));  // an outline at most
  EXPECT_TRUE(near(pixelAt(a, 100, 100), pixelAt(b, 100, 100), 3));
}

TEST(QuadPathTest, PictureOfOneColourIsFilledAsItWouldBeDrawn) {
  RgbaImage shade(64, 48);
  for (std::size_t i = 0; i < shade.pixels.size(); i += 4)
    shade.pixels[i] = 20, shade.pixels[i + 1] = 40, shade.pixels[i + 2] = 200, shade.pixels[i + 3] = 150;
  Surface filled, triangles;
  TextureContent filledContent, trianglesContent;
  const TextureHandle filledTexture = TextureCache::fromPicture(filled.renderer(), shade, filledContent);
  const TextureHandle trianglesTexture = TextureCache::fromPicture(triangles.renderer(), shade, trianglesContent);
  ASSERT_TRUE(filledContent.uniform);
  const Rect local{{-32, -24}, {64, 48}};
  struct FillCase {
    const char* name;
    Affine transform;
    SDL_Color colour;
    SDL_BlendMode mode;
    QuadPath expected;
  };
  // Unturned quads of one colour become filled rectangles, even when stretched, faded, tinted or
  // added. A turned one is no upright rectangle and must go through triangles.
  for (const FillCase& c : {FillCase{"stretched", placed(100.4f, 90.7f, 0, 2.2f, 1.4f), {255, 255, 255, 255},
                                     SDL_BLENDMODE_BLEND, QuadPath::Fill},
                            FillCase{"faded and tinted", placed(100, 100, 0, 1, 1), {255, 128, 64, 90},
                                     SDL_BLENDMODE_BLEND, QuadPath::Fill},
                            FillCase{"added", placed(100, 100, 0, 1.5f, 1.5f), {255, 255, 255, 255},
                                     SDL_BLENDMODE_ADD, QuadPath::Fill},
                            FillCase{"turned", placed(100, 100, 35, 1.5f, 1.5f), {255, 255, 255, 255},
                                     SDL_BLENDMODE_BLEND, QuadPath::Geometry}}) {
    SCOPED_TRACE(c.name);
    for (const Surface* s : {&filled, &triangles}) {
      s->clear();
      SDL_SetRenderDrawColor(s->renderer(), 90, 90, 90, 255);
      SDL_RenderFillRect(s->renderer(), nullptr);
      // SDL blends a filled rectangle by the renderer's draw mode, not by the texture's, so a Fill
      // needs the texture's mode there while it draws, ADD in one case. The last check of the
      // round wants this BLEND back.
      SDL_SetRenderDrawBlendMode(s->renderer(), SDL_BLENDMODE_BLEND);
    }
    SDL_SetTextureBlendMode(filledTexture.get(), c.mode);
    SDL_SetTextureBlendMode(trianglesTexture.get(), c.mode);
    EXPECT_EQ(drawQuad(filled.renderer(), c.transform, local, filledTexture.get(), {}, c.colour), c.expected);
    drawQuadAsGeometry(triangles.renderer(), c.transform, local, trianglesTexture.get(), {}, c.colour);
    const RgbaImage a = filled.canvas->capture(), b = triangles.canvas->capture();
    EXPECT_LT(differingPixels(a, b, 6), 2 * (kSide + kSide));  // an outline at most
    EXPECT_TRUE(near(pixelAt(a, 100, 100), pixelAt(b, 100, 100), 3));
    SDL_BlendMode left = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(filled.renderer(), &left);
    EXPECT_EQ(left, SDL_BLENDMODE_BLEND);
  }
}

// The radial bar's fan of triangles over a trimmed picture.
class TrimmedBarTest : public RenderTest {};

TEST_F(TrimmedBarTest, RadialBarOverATrimmedPictureShowsOnlyItsDrawnPart) {
  // The picture spans 400 to 600 across and 300 to 500 up around (500, 400), its drawn part 450 to
  // 550 and 350 to 450. The probes thus fall on swept and drawn, drawn but not swept, and swept
  // but empty.
  EXPECT_TRUE(writePng((folder_ / "ring.png").string(), quarters(200, 200, 50)));
  ProgressBar* bar = ProgressBar::create(Sprite::create("ring.png"));
  bar->setType(ProgressType::Radial);
  bar->setPercentage(50);  // the right half, clockwise from twelve
  bar->setPosition(500, 400);
  scene_->addChild(bar);
  draw();
  EXPECT_TRUE(near(at(540, 440), {40, 200, 60, 255}, 40));  // upper right quarter
  // This quarter has alpha 200 over black, so its 240 shows as 240 * 200 / 255 = 188.
  EXPECT_TRUE(near(at(540, 360), {240 * 200 / 255, 220 * 200 / 255, 40 * 200 / 255, 255}, 40));
  EXPECT_TRUE(near(at(460, 440), kBlack));  // not swept yet
  EXPECT_TRUE(near(at(580, 400), kBlack));  // the picture's transparent margin
}

}  // namespace
