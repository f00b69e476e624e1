// The dishes as the build drew them: every state of a dish looks unlike the
// others, the dishes of one kitchen are told apart at the size of an order,
// and the pictures keep free the places the game draws or writes over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "AssetTestSupport.h"

namespace qb::assettest {
namespace {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

double channelLuminance(double v) {
  v /= 255;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double luminance(const Rgb& c) {
  return 0.2126 * channelLuminance(c.r) + 0.7152 * channelLuminance(c.g) + 0.0722 * channelLuminance(c.b);
}
double distance(const Rgb& a, const Rgb& b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); }

// One generated picture, decoded.
class Drawn {
 public:
  explicit Drawn(const std::string& name) : name_(name) {
    auto png = readPng(folderOf(picture(name).set) / name, true);
    if (!png) throw std::runtime_error(name + " is missing or unreadable");
    width_ = png->width;
    height_ = png->height;
    rgba_ = std::move(png->rgba);
  }

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  double alpha(int x, int y) const { return px(x, y)[3] / 255.0; }
  // The pixel laid over a plain background.
  Rgb over(int x, int y, double back) const {
    const std::uint8_t* p = px(x, y);
    const double a = p[3] / 255.0;
    return {p[0] * a + back * (1 - a), p[1] * a + back * (1 - a), p[2] * a + back * (1 - a)};
  }
  // The mean colour of what is drawn, weighted by cover.
  Rgb inkColour() const {
    Rgb sum;
    double cover = 0;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const std::uint8_t* p = px(x, y);
        sum.r += p[0] * p[3];
        sum.g += p[1] * p[3];
        sum.b += p[2] * p[3];
        cover += p[3];
      }
    }
    return {sum.r / cover, sum.g / cover, sum.b / cover};
  }
  // The mean cover of a rectangle (pixels, origin top left, right and bottom excluded).
  double inkShare(int left, int top, int right, int bottom) const {
    double cover = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) cover += alpha(x, y);
    }
    return cover / ((right - left) * (bottom - top));
  }

 private:
  const std::uint8_t* px(int x, int y) const { return &rgba_[(std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4]; }

  std::string name_;
  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> rgba_;
};

// How unlike two pictures of one size look where either is drawn: the mean
// difference of a channel, both laid over grey.
double unlikeness(const Drawn& a, const Drawn& b) {
  double sum = 0;
  long count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (std::max(a.alpha(x, y), b.alpha(x, y)) < 0.5) continue;
      const Rgb p = a.over(x, y, 128), q = b.over(x, y, 128);
      sum += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) / 3;
      ++count;
    }
  }
  return count == 0 ? 0 : sum / double(count);
}

// The picture as the eye takes it in at a glance: its mean colours in a
// coarse grid, over the white of an order bubble.
std::vector<Rgb> glance(const Drawn& d, int cells) {
  std::vector<Rgb> grid;
  for (int cy = 0; cy < cells; ++cy) {
    for (int cx = 0; cx < cells; ++cx) {
      Rgb sum;
      int count = 0;
      for (int y = cy * d.height() / cells; y < (cy + 1) * d.height() / cells; ++y) {
        for (int x = cx * d.width() / cells; x < (cx + 1) * d.width() / cells; ++x) {
          const Rgb p = d.over(x, y, 255);
          sum.r += p.r;
          sum.g += p.g;
          sum.b += p.b;
          ++count;
        }
      }
      grid.push_back({sum.r / count, sum.g / count, sum.b / count});
    }
  }
  return grid;
}

std::string named(const char* pattern, int a, int b = 0) {
  char text[96];
  std::snprintf(text, sizeof text, pattern, a, b);
  return text;
}

struct Kitchen {
  const char* station;  // a dish on its station: %d dish, %d frame (1 raw, 2 cooked, 3 burnt)
  std::vector<int> burning;
  const char* order;  // the dish in an order bubble
  int dishes;
  const char* target;  // the in-level target icon
  const char* level;   // the level popup's dish
};

const Kitchen kFirst{"25_6_19_VKT_PA_Food%dUseAn%d.png", {1, 2, 4, 5, 6, 7, 8, 10, 11}, "25_6_19_VKT_PA_ThinkFood_%d.png",
                     14, "25_6_19_VKT_intargetpopup%d.png", "25_6_19_VKT_level_food%d.png"};
const Kitchen kSecond{"27_8_19_VKT_CP_Food%dUseAn%d.png", {1, 2, 3, 4, 5, 6, 7}, "27_8_19_VKT_CP_ThinkFood_%d.png",
                      10, "25_6_19_VKT_CP_intargetpopup%d.png", "25_6_19_VKT_CP_level_food%d.png"};

TEST(FoodArt, RawCookedAndBurntDishesLookUnalike) {
  for (const Kitchen* kitchen : {&kFirst, &kSecond}) {
    for (int dish : kitchen->burning) {
      const Drawn raw(named(kitchen->station, dish, 1)), cooked(named(kitchen->station, dish, 2)),
          burnt(named(kitchen->station, dish, 3));
      EXPECT_GE(unlikeness(raw, cooked), 20) << raw.name() << " and " << cooked.name();
      EXPECT_GE(unlikeness(cooked, burnt), 30) << cooked.name() << " and " << burnt.name();
      // Burnt is dark: well under the cooked dish, and dark in itself.
      const double cookedLight = luminance(cooked.inkColour()), burntLight = luminance(burnt.inkColour());
      EXPECT_LE(burntLight, 0.65 * cookedLight) << burnt.name() << " against " << cooked.name();
      EXPECT_LE(burntLight, 0.1) << burnt.name();
    }
  }
}

TEST(FoodArt, TheBoardCutsWhatItIsGiven) {
  // Whole and cut on the board, and the cut wedges unlike the fried ones.
  const std::vector<std::pair<std::string, std::string>> unalike = {
      {"25_6_19_VKT_PA_Food9CutAn1.png", "25_6_19_VKT_PA_Food9CutAn2.png"},
      {"25_6_19_VKT_PA_Food10CutAn1.png", "25_6_19_VKT_PA_Food10CutAn2.png"},
      {"25_6_19_VKT_PA_Food10CutAn2.png", "25_6_19_VKT_PA_Food10UseAn2.png"},
  };
  for (const auto& [a, b] : unalike) EXPECT_GE(unlikeness(Drawn(a), Drawn(b)), 20) << a << " and " << b;
}

TEST(FoodArt, TheBlenderTurnsFruitAndMilkIntoAPinkShake) {
  // Frame by frame the jar changes and its contents grow pinker.
  double pinkness = -1e9;
  for (int frame = 1; frame <= 6; ++frame) {
    const Drawn d(named("25_6_19_VKT_PA_Food3UseAn%d.png", frame));
    const Rgb ink = d.inkColour();
    EXPECT_GT(ink.r - ink.g, pinkness + 1) << d.name() << " is pinker than the frame before";
    pinkness = ink.r - ink.g;
    if (frame > 1) {
      EXPECT_GE(unlikeness(Drawn(named("25_6_19_VKT_PA_Food3UseAn%d.png", frame - 1)), d), 8) << d.name();
    }
  }
}

TEST(FoodArt, OrderedDishesAreToldApartAtAGlance) {
  for (const Kitchen* kitchen : {&kFirst, &kSecond}) {
    std::vector<std::vector<Rgb>> looks;
    for (int dish = 1; dish <= kitchen->dishes; ++dish) looks.push_back(glance(Drawn(named(kitchen->order, dish)), 10));
    for (int a = 0; a < kitchen->dishes; ++a) {
      for (int b = a + 1; b < kitchen->dishes; ++b) {
        double sum = 0;
        for (std::size_t k = 0; k < looks[std::size_t(a)].size(); ++k) {
          sum += distance(looks[std::size_t(a)][k], looks[std::size_t(b)][k]);
        }
        EXPECT_GE(sum / double(looks[std::size_t(a)].size()), 20)
            << named(kitchen->order, a + 1) << " looks like " << named(kitchen->order, b + 1);
      }
    }
  }
}

// Rectangles in picture pixels, origin top left.
struct Area {
  int left, top, right, bottom;
};

TEST(FoodArt, OrderBubblesHoldTheirDishesAndPatienceOnWhite) {
  // The layout's slots, as picture pixels: the first kitchen's dishes at
  // (38, 30) and (38, 90) of the 80 x 120 bubble; the second kitchen's at
  // (60, 60) and (60, 120) of the 170 x 166 bubble, its patience bar
  // (18 x 120) at (130, 85); y up. Each dish's middle 40 x 40 must lie on
  // the bubble's white.
  const std::vector<std::pair<std::string, std::vector<Area>>> bubbles = {
      {"25_6_19_VKT_PA_ThinkPop.png", {{18, 10, 58, 50}, {18, 70, 58, 110}}},
      {"27_8_19_VKT_CP_ThinkPop.png", {{40, 26, 80, 66}, {40, 86, 80, 126}, {121, 21, 139, 141}}},
  };
  for (const auto& [name, areas] : bubbles) {
    const Drawn bubble(name);
    for (const Area& a : areas) {
      int light = 0, all = 0;
      for (int y = a.top; y < a.bottom; ++y) {
        for (int x = a.left; x < a.right; ++x) {
          ++all;
          if (bubble.alpha(x, y) > 0.99 && luminance(bubble.over(x, y, 0)) > 0.8) ++light;
        }
      }
      EXPECT_GE(light, all * 97 / 100) << name << " at " << a.left << "," << a.top;
    }
  }
}

TEST(FoodArt, PicturesLeaveFreeWhatTheGameWritesOverThem) {
  for (const Kitchen* kitchen : {&kFirst, &kSecond}) {
    for (int dish = 1; dish <= kitchen->dishes; ++dish) {
      // The in-level target's goal is written in black at (28, 13) of its
      // 48 x 48 slot (y up), over this 40 x 40 icon at the slot's centre: it
      // needs the slot's white under it.
      const Drawn target(named(kitchen->target, dish));
      EXPECT_LE(target.inkShare(15, 24, 34, 38), 0.05) << target.name();
      // The target popup writes the target's name 50 above the icon's centre,
      // across the top of the 110 x 110 picture.
      const Drawn level(named(kitchen->level, dish));
      EXPECT_LE(level.inkShare(0, 0, level.width(), 18), 0.01) << level.name();
    }
  }
}

TEST(FoodArt, TheTeaFillsACupItCanBeSeenIn) {
  // The machine fades the tea in between the cup's back and front: the tea
  // lies inside the cup, and its surface is not hidden by the front.
  const Drawn back("25_6_19_VKT_PA_TeaMchnCupBck.png"), tea("25_6_19_VKT_PA_TeaMchnCupTea.png"),
      front("25_6_19_VKT_PA_TeaMchnCupFrnt.png");
  int teaPixels = 0, seen = 0, inside = 0;
  for (int y = 0; y < tea.height(); ++y) {
    for (int x = 0; x < tea.width(); ++x) {
      if (tea.alpha(x, y) < 0.5) continue;
      ++teaPixels;
      if (front.alpha(x, y) < 0.5) ++seen;
      if (back.alpha(x, y) > 0.5 || front.alpha(x, y) > 0.5) ++inside;
    }
  }
  ASSERT_GT(teaPixels, 50);
  EXPECT_GE(seen, teaPixels / 2) << "the tea's surface shows above the cup's front";
  EXPECT_EQ(inside, teaPixels) << "the tea stays within the cup";
}

}  // namespace
}  // namespace qb::assettest
