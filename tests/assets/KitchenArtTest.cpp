// The kitchens' pictures as the game layers them: a machine's on look is lit
// where its off look is not, flames flicker and stay visible under the pots
// over them, food shows between a station's back and front, the counter
// layers keep to their counters, and the veils, the tap area and the particle
// textures look as the game needs. Offsets between pictures come from the
// kitchens' layouts (positions of the nodes, in picture pixels, y down).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AssetTestSupport.h"
#include "engine/render/Contrast.h"

namespace qb::assettest {
namespace {

struct Image {
  std::string name;
  PngInfo png;

  static Image load(const std::string& name) {
    auto png = readPng(folderOf(picture(name).set) / name, true);
    if (!png) throw std::runtime_error(name + " is missing or unreadable");
    return {name, std::move(*png)};
  }
  const std::uint8_t* at(int x, int y) const {
    return &png.rgba[(static_cast<std::size_t>(y) * png.width + x) * 4];
  }
  // 0 outside the picture, so a placed picture covers nothing beyond its edges.
  int alpha(int x, int y) const {
    return x < 0 || y < 0 || x >= png.width || y >= png.height ? 0 : at(x, y)[3];
  }
};

struct Area {
  int x, y, width, height;
};

double meanAlpha(const Image& image, Area a) {
  double sum = 0;
  for (int y = a.y; y < a.y + a.height; ++y) {
    for (int x = a.x; x < a.x + a.width; ++x) sum += image.alpha(x, y);
  }
  return sum / (255.0 * a.width * a.height);
}

// The luminance of an area as drawn over black: what a lamp or a window gives off.
double luminanceOverBlack(const Image& image, Area a) {
  double sum = 0;
  for (int y = a.y; y < a.y + a.height; ++y) {
    for (int x = a.x; x < a.x + a.width; ++x) {
      const auto* p = image.at(x, y);
      const double alpha = p[3] / 255.0;
      sum += alpha * engine::relativeLuminance(p[0], p[1], p[2]);
    }
  }
  return sum / (a.width * a.height);
}

TEST(KitchenArt, AMachineThatIsOnLooksLit) {
  struct Case {
    std::string on, off;
    Area lamp;  // the lamp or the window itself
  };
  const std::vector<Case> cases = {
      {"25_6_19_VKT_PA_MixtureOn.png", "25_6_19_VKT_PA_MixtureOff.png", {10, 7, 10, 10}},
      {"25_6_19_VKT_PA_TeaMchnOn.png", "25_6_19_VKT_PA_TeaMchnOff.png", {118, 58, 8, 8}},
      {"27_8_19_VKT_CP_OvenOn.png", "27_8_19_VKT_CP_OvenOff.png", {15, 40, 100, 80}},
  };
  for (const auto& c : cases) {
    const double on = luminanceOverBlack(Image::load(c.on), c.lamp);
    const double off = luminanceOverBlack(Image::load(c.off), c.lamp);
    EXPECT_GT(on, 2 * off) << c.on << " (" << on << ") is not clearly brighter than " << c.off << " (" << off << ")";
  }
}

TEST(KitchenArt, FlamesFlickerBetweenTheirTwoFrames) {
  const std::vector<std::pair<std::string, std::string>> frames = {
      {"25_6_19_VKT_PA_StoveAn1.png", "25_6_19_VKT_PA_StoveAn2.png"},
      {"27_8_19_VKT_CP_MomoVFire1.png", "27_8_19_VKT_CP_MomoVFire2.png"},
      {"27_8_19_VKT_CP_FPanFire1.png", "27_8_19_VKT_CP_FPanFire2.png"},
  };
  for (const auto& [first, second] : frames) {
    const Image a = Image::load(first), b = Image::load(second);
    int changed = 0;
    for (int y = 0; y < a.png.height; ++y) {
      for (int x = 0; x < a.png.width; ++x) changed += std::abs(a.alpha(x, y) - b.alpha(x, y)) > 64;
    }
    EXPECT_GT(changed, a.png.width * a.png.height / 20) << first << " and " << second << " barely differ";
  }
}

struct Placed {
  std::string name;
  int x, y;  // top left, in the frame of the unit's body picture
};

TEST(KitchenArt, FlamesStayVisibleUnderWhatStandsOnThem) {
  // The flame is drawn first; the pictures listed after it are drawn over it.
  struct Case {
    Placed flame;
    std::vector<Placed> over;
  };
  const std::vector<Case> cases = {
      // The stove's flame at (57, 38) of the stove, the pan at (10, -20) anchored at (0.1, 0.1).
      {{"25_6_19_VKT_PA_StoveAn1.png", 22, 37}, {{"25_6_19_VKT_PA_StovePan.png", -1, 74}}},
      // A steamer's flame 3 left of and 28 below its steamer's centre.
      {{"27_8_19_VKT_CP_MomoVFire1.png", 17, 53}, {{"27_8_19_VKT_CP_MomoVB.png", 0, 0}, {"27_8_19_VKT_CP_MomoVF.png", 0, 0}}},
      // A pan's flame 34 right of and 33 below its pan's centre.
      {{"27_8_19_VKT_CP_FPanFire1.png", 64, 58}, {{"27_8_19_VKT_CP_FPanB.png", 0, 0}, {"27_8_19_VKT_CP_FPanF.png", 0, 0}}},
      // The soup's flame 3 right of and 37 below the pot's centre.
      {{"27_8_19_VKT_CP_MomoVFire1.png", 28, 77}, {{"27_8_19_VKT_CP_SoupVB.png", 0, 0}, {"27_8_19_VKT_CP_SoupVF.png", 0, 0}}},
  };
  for (const auto& c : cases) {
    const Image flame = Image::load(c.flame.name);
    std::vector<std::pair<Image, Placed>> over;
    for (const auto& p : c.over) over.emplace_back(Image::load(p.name), p);
    int inked = 0, seen = 0;
    for (int y = 0; y < flame.png.height; ++y) {
      for (int x = 0; x < flame.png.width; ++x) {
        if (flame.alpha(x, y) < 128) continue;
        ++inked;
        const int fx = c.flame.x + x, fy = c.flame.y + y;
        seen += std::none_of(over.begin(), over.end(),
                             [&](const auto& o) { return o.first.alpha(fx - o.second.x, fy - o.second.y) > 160; });
      }
    }
    ASSERT_GT(inked, 0) << c.flame.name;
    EXPECT_GT(seen, inked / 4) << c.flame.name << " is hidden under " << c.over.front().name;
  }
}

TEST(KitchenArt, FoodShowsBetweenAStationsBackAndFront) {
  // Where the dish drawn under each front is seen (the front's own pixels).
  struct Case {
    std::string front;
    Area food;
  };
  const std::vector<Case> cases = {
      {"25_6_19_VKT_PA_MixtureFront.png", {30, 24, 40, 56}},  // the shake in the jar
      {"25_6_19_VKT_PA_TeaMchnFrnt.png", {32, 112, 46, 40}},  // the cup under the spout
      {"27_8_19_VKT_CP_MomoVF.png", {30, 0, 60, 16}},         // the dumplings over the basket's rim
      {"27_8_19_VKT_CP_FPanF.png", {80, 20, 50, 18}},         // the food over the pan's rim
      {"27_8_19_VKT_CP_OvenF.png", {30, 50, 70, 60}},         // the pizza behind the door's glass
      {"27_8_19_VKT_CP_SoupVF.png", {30, 12, 70, 10}},        // the soup and the resting ladle
      {"27_8_19_VKT_CP_SoupBowlF.png", {20, 4, 60, 10}},      // the soup in the bowl
      {"27_8_19_VKT_CP_SoupVSpoonF.png", {20, 16, 20, 10}},   // the soup in the ladle
      {"27_8_19_VKT_CP_BGTray1F.png", {40, 10, 640, 70}},     // the food panels on a bar
      {"27_8_19_VKT_CP_BGTray2F.png", {40, 10, 640, 70}},
  };
  for (const auto& c : cases) {
    EXPECT_LT(meanAlpha(Image::load(c.front), c.food), 0.3) << c.front << " hides the food drawn under it";
  }
}

TEST(KitchenArt, CounterLayersKeepToTheirCounters) {
  // Full-screen layers the game puts at the screen's centre: their drawn parts
  // must lie on the counters they stand for, or stations and food float off them.
  constexpr int kMargin = 8;  // shadows and rims
  const std::vector<std::string> layers = {
      "25_6_19_VKT_PA_Table1.png", "25_6_19_VKT_PA_Table2.png", "25_6_19_VKT_PA_Table3.png",
      "25_6_19_VKT_PA_Table4.png", "27_8_19_VKT_CP_BG2.png",    "27_8_19_VKT_CP_BG3.png",
  };
  for (const auto& name : layers) {
    const auto& rects = picture(name).shape.rects;
    ASSERT_FALSE(rects.empty()) << name;
    const Image image = Image::load(name);
    int stray = 0;
    for (int y = 0; y < image.png.height; ++y) {
      for (int x = 0; x < image.png.width; ++x) {
        const bool onCounter = std::any_of(rects.begin(), rects.end(), [&](const assets::Rect& r) {
          return x >= r.x - kMargin && x < r.x + r.width + kMargin && y >= r.y - kMargin && y < r.y + r.height + kMargin;
        });
        stray += !onCounter && image.alpha(x, y) > 0;
      }
    }
    EXPECT_EQ(stray, 0) << name << " draws away from its counter";
  }
}

TEST(KitchenArt, ThePauseVeilKeepsWhiteWordsReadableOverAnyKitchen) {
  // The pause words are white and the veil may lie over white: judge it there.
  const Image veil = Image::load("25_6_19_VKT_paused.png");
  const auto* p = veil.at(veil.png.width / 2, veil.png.height / 2);
  const double alpha = p[3] / 255.0;
  const auto over = [&](std::uint8_t c) { return static_cast<std::uint8_t>(c * alpha + 255 * (1 - alpha) + 0.5); };
  const double under = engine::relativeLuminance(over(p[0]), over(p[1]), over(p[2]));
  EXPECT_GE(engine::contrastRatio(1.0, under), 4.5);
}

TEST(KitchenArt, TheStretchedTapAreaStaysInvisible) {
  // Stretched over stations, customers and prison cards: it must never show.
  const Image tap = Image::load("CloseNormal.png");
  int most = 0;
  for (int y = 0; y < tap.png.height; ++y) {
    for (int x = 0; x < tap.png.width; ++x) most = std::max(most, tap.alpha(x, y));
  }
  EXPECT_LE(most, 4);
}

TEST(KitchenArt, ParticleTexturesAreNeutralSoTheirSystemsColourThem) {
  for (const std::string name : {"particle_glow.png", "particle_smoke.png", "particle_spark.png", "particle_confetti.png"}) {
    const Image texture = Image::load(name);
    int tinted = 0;
    for (int y = 0; y < texture.png.height; ++y) {
      for (int x = 0; x < texture.png.width; ++x) {
        const auto* p = texture.at(x, y);
        if (p[3] < 16) continue;
        tinted += std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 24;
      }
    }
    EXPECT_EQ(tinted, 0) << name;
  }
}

}  // namespace
}  // namespace qb::assettest
