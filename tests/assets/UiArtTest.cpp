// The UI pictures leave room for what the game writes over them: where the
// game puts a figure or a label on a picture, that picture keeps the place
// clear (or only faintly lit), and white words stand on ground dark enough
// for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AssetTestSupport.h"

namespace qb::assettest {
namespace {

struct Area {
  const char* picture;
  int x, y, width, height;  // picture pixels, origin top left
  const char* what;         // what the game writes or lays there
};

PngInfo pixelsOf(const std::string& name) {
  const auto& p = picture(name);
  auto png = readPng(folderOf(p.set) / p.name, true);
  if (!png) throw std::runtime_error(name + " is missing or unreadable");
  return *png;
}

const std::uint8_t* at(const PngInfo& png, int x, int y) {
  return &png.rgba[(static_cast<std::size_t>(y) * png.width + x) * 4];
}

// Calls visit(x, y, pixel) for every pixel of the area.
template <class Visit>
void eachPixel(const PngInfo& png, const Area& a, Visit visit) {
  if (a.x + a.width > png.width || a.y + a.height > png.height) {
    ADD_FAILURE() << a.picture << " is smaller than the place of " << a.what;
    return;
  }
  for (int y = a.y; y < a.y + a.height; ++y) {
    for (int x = a.x; x < a.x + a.width; ++x) visit(x, y, at(png, x, y));
  }
}

// WCAG relative luminance of an sRGB colour.
double luminance(double r, double g, double b) {
  const auto linear = [](double v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

TEST(UiArt, KeepsThePlacesOfTheGamesFiguresClear) {
  // The game writes these figures beside or over the icons, in places the
  // icons must leave empty (alpha 0); a light under a figure stays faint.
  struct Clear {
    Area area;
    int mostAlpha;
  };
  const Clear places[] = {
      {{"25_6_19_VKT_ld_obj1.png", 23, 0, 47, 70, "the play time \"00:00\" (size 25, 28 right of the icon's centre)"}, 0},
      {{"25_6_19_VKT_ld_obj2.png", 42, 0, 28, 70, "the customers served \"00\" (size 30, 28 right)"}, 0},
      {{"25_6_19_VKT_ld_obj3.png", 24, 0, 46, 70, "the earned coins and tips \"000/00\" (size 22, 30 right)"}, 0},
      {{"25_6_19_VKT_ld_obj4.png", 0, 0, 70, 70, "the coin total (size 40, up to four digits)"}, 150},
      {{"25_6_19_VKT_coin_label.png", 0, 0, 60, 60, "the shop's amount (size 40, 15 right)"}, 150},
      {{"25_6_19_VKT_diamond_label.png", 0, 0, 60, 60, "the shop's amount"}, 150},
      {{"25_6_19_VKT_grocery_label.png", 0, 0, 60, 60, "the shop's amount"}, 150},
      {{"25_6_19_VKT_intargetpopup15.png", 12, 26, 26, 12, "the target board's goal number (at 28, 13 of its chip)"}, 0},
      {{"25_6_19_VKT_intargetpopup18.png", 12, 26, 26, 12, "the target board's goal number"}, 0},
      {{"25_6_19_VKT_LvlLock.png", 0, 0, 60, 14, "the level's number, above the lock at the button's centre"}, 0},
      {{"25_6_19_VKT_lp_boostnlk.png", 0, 124, 250, 176, "the locked boost's name and what it does"}, 0},
      {{"25_6_VKT_claim_star3.png", 0, 36, 480, 84, "the claim popup's title and description (60 and 110 from its top)"}, 0},
      {{"25_6_VKT_claim_trophy3.png", 0, 36, 480, 84, "the claim popup's title and description"}, 0},
      {{"25_6_VKT_claim_dmnd3.png", 0, 36, 480, 84, "the claim popup's title and description"}, 0},
      {{"25_6_19_VKT_lpst1.png", 0, 0, 520, 40, "the top bar, over the part above the level popup's sign"}, 0},
      {{"25_6_19_VKT_lpst4.png", 0, 0, 520, 40, "the top bar, over the part above the level popup's sign"}, 0},
  };
  for (const Clear& c : places) {
    const Area& a = c.area;
    int most = 0, mostX = 0, mostY = 0;
    eachPixel(pixelsOf(a.picture), a, [&](int x, int y, const std::uint8_t* p) {
      if (p[3] > most) most = p[3], mostX = x, mostY = y;
    });
    EXPECT_LE(most, c.mostAlpha) << a.picture << " draws at " << mostX << "," << mostY << " (alpha " << most
                                 << ") where the game puts " << a.what;
  }
}

TEST(UiArt, WhiteWordsStandOnDarkGround) {
  // White words the game writes over these pictures (sizes 20 to 40, so
  // 4.5 : 1) against the brightest pixel of their place, each pixel laid
  // over white as the worst thing that could show through it.
  const Area places[] = {
      {"25_6_19_VKT_level_play.png", 112, 28, 116, 34, "\"5 Play\" (size 35, scaled to 0.5 in German)"},
      {"25_6_19_VKT_TOPBARM_COIN.png", 46, 15, 68, 17, "the coins (size 20, five digits)"},
      {"25_6_19_VKT_TOPBARM_DIAMOND.png", 46, 15, 68, 17, "the diamonds"},
      {"25_6_19_VKT_TOPBARM_GROCERY.png", 46, 15, 68, 17, "the grocery"},
      {"25_6_19_VKT_TimerPan.png", 14, 7, 52, 16, "the grocery refill countdown (size 20)"},
      {"25_6_19_VKT_leveldone.png", 112, 326, 440, 30, "the time, customers served and earned coins (sizes 22 to 30)"},
      {"25_6_19_VKT_leveldone.png", 256, 452, 120, 36, "the coin total (size 40)"},
      {"25_6_19_VKT_ppcoin1.png", 74, 188, 82, 34, "the shop's amount (size 40)"},
      {"25_6_19_VKT_ppdiamond1.png", 74, 188, 82, 34, "the shop's amount"},
      {"25_6_19_VKT_ppgrocery1.png", 74, 188, 82, 34, "the shop's amount"},
      {"25_6_19_VKT_target_popback.png", 8, 8, 72, 20, "the target board's title (size 25, 20 in Portuguese)"},
      {"25_6_19_VKT_target_popback_new.png", 2, 12, 84, 28, "the target board's title where a long one runs past its plate (\"Obiettivo\")"},
      {"25_6_19_VKT_PS_StarPanel.png", 64, 14, 106, 32, "a prison's stars \"%d/150\" (size 30)"},
  };
  for (const Area& a : places) {
    double brightest = 0;
    eachPixel(pixelsOf(a.picture), a, [&](int, int, const std::uint8_t* p) {
      const double alpha = p[3] / 255.0, white = 255 * (1 - alpha);
      brightest = std::max(brightest, luminance(p[0] * alpha + white, p[1] * alpha + white, p[2] * alpha + white));
    });
    EXPECT_GE((1.0 + 0.05) / (brightest + 0.05), 4.5) << a.picture << ": " << a.what << " loses against its ground";
  }
}

}  // namespace
}  // namespace qb::assettest
