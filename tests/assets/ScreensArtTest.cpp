// The menu screens' drawn pictures keep what the game relies on: the wheels
// show the prize the game pays under their pointer, the unlock machine's
// wheels show the dish and tool it unlocks, and white words stay readable
// where the game writes them over a picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AssetTestSupport.h"
#include "assetdata/ArtCatalog.h"

namespace qb::assettest {
namespace {

const assets::ArtCatalog& art() {
  static const auto catalog = assets::readArtCatalog(kSourceDir / "art", manifest());
  return catalog;
}

// WCAG relative luminance of an sRGB pixel.
double luminance(const std::uint8_t* p) {
  const auto linear = [](std::uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(p[0]) + 0.7152 * linear(p[1]) + 0.0722 * linear(p[2]);
}

enum class Prize { Coins, Diamonds, Grocery };

Prize prizeOfIcon(const std::string& file) {
  if (file.find("coin") != std::string::npos) return Prize::Coins;
  if (file.find("diamond") != std::string::npos || file.find("gem") != std::string::npos) return Prize::Diamonds;
  if (file.find("grocery") != std::string::npos) return Prize::Grocery;
  throw std::runtime_error("no prize icon: " + file);
}

TEST(ScreensArt, RewardWheelShowsThePrizeThePointerAwards) {
  // The game turns the wheel clockwise by the stop angle and pays the
  // segment that then lies under the pointer at the top: the one drawn that
  // many degrees counter-clockwise from the top.
  struct Stop {
    int angle;
    const char* amount;
    Prize prize;
  };
  const Stop stops[] = {{60, "10", Prize::Diamonds}, {120, "20", Prize::Grocery}, {180, "100", Prize::Coins},
                        {240, "10", Prize::Grocery}, {300, "5", Prize::Diamonds}, {360, "50", Prize::Coins}};
  const auto* wheel = art().find("25_6_19_VKT_Spineround.png");
  ASSERT_NE(wheel, nullptr);
  for (const Stop& stop : stops) {
    const int drawnAt = (360 - stop.angle) % 360;  // clockwise from the top
    const int segment = drawnAt / 60 + 1;
    EXPECT_EQ(wheel->params.at("t" + std::to_string(segment)), stop.amount) << "stop " << stop.angle;
    const auto icon = std::find_if(wheel->layers.begin(), wheel->layers.end(), [&](const assets::ArtLayer& l) {
      return l.place && std::lround(l.turn) % 360 == drawnAt && l.file.rfind("currency/", 0) == 0;
    });
    ASSERT_NE(icon, wheel->layers.end()) << "no prize icon turned to " << drawnAt;
    EXPECT_EQ(prizeOfIcon(icon->file), stop.prize) << "stop " << stop.angle << ": " << icon->file;
    // The icon sits in its segment, out from the wheel's centre along its angle.
    const double cx = icon->place->x + icon->place->width / 2.0 - 220, cy = icon->place->y + icon->place->height / 2.0 - 220;
    const double iconAngle = std::fmod(std::atan2(cx, -cy) * 180 / M_PI + 360, 360);
    EXPECT_NEAR(iconAngle, drawnAt, 2) << "stop " << stop.angle;
  }
}

TEST(ScreensArt, UnlockWheelsShowEachDishAndToolAsItsOwnPictureInItsSegment) {
  // Dish d and tool t sit (d - 1) and (t - 1) segments clockwise from the top
  // (the game unlocks what stops under the pointer), drawn from the same
  // templates, with the same parameters, as the dish's level picture and the
  // tool's claim picture, turned with the segment, between hub and rim.
  struct Wheel {
    const char* picture;
    int count;
    const char* own;  // each one's own picture
    double centre, hub, rim;
  };
  const Wheel wheels[] = {
      {"25_6_19_VKT_SMSpin_I-Food.png", 14, "25_6_19_VKT_level_food%d.png", 300, 150, 296},
      {"25_6_19_VKT_SMSpin_C-Food.png", 10, "25_6_19_VKT_CP_level_food%d.png", 300, 150, 296},
      {"25_6_19_VKT_SMSpin_I-Tools.png", 5, "25_6_19_VKT_SMSpin_ClaimTool%d.png", 150, 64, 147},
      {"25_6_19_VKT_SMSpin_C-Tool.png", 4, "25_6_19_VKT_SMSpin_CHClaimTool%d.png", 150, 64, 147}};
  for (const Wheel& w : wheels) {
    const auto* wheel = art().find(w.picture);
    ASSERT_NE(wheel, nullptr) << w.picture;
    std::size_t next = 1;  // the first layer is the wheel itself
    for (int t = 1; t <= w.count; ++t) {
      std::string name = w.own;
      name.replace(name.find("%d"), 2, std::to_string(t));
      const auto* itself = art().find(name);
      ASSERT_NE(itself, nullptr) << name;
      const double angle = (t - 1) * 360.0 / w.count;
      double x = 0, y = 0;
      for (const assets::ArtLayer& shown : itself->layers) {
        ASSERT_LT(next, wheel->layers.size()) << w.picture << " lacks segment " << t;
        const assets::ArtLayer& layer = wheel->layers[next++];
        EXPECT_EQ(layer.file, shown.file) << w.picture << " segment " << t;
        EXPECT_NEAR(layer.turn, angle, 0.5) << w.picture << " segment " << t << ": " << layer.file;
        ASSERT_TRUE(layer.place) << w.picture << " segment " << t;
        x += layer.place->x + layer.place->width / 2.0 - w.centre;
        y += layer.place->y + layer.place->height / 2.0 - w.centre;
        const auto wheelParams = assets::layerParams(*wheel, layer);
        for (const auto& [key, value] : assets::layerParams(*itself, shown)) {
          if (key == "n") continue;
          const auto there = wheelParams.find(key);
          ASSERT_NE(there, wheelParams.end()) << w.picture << " segment " << t << ": " << layer.file << " lacks " << key;
          EXPECT_EQ(there->second, value) << w.picture << " segment " << t << ": " << layer.file << " " << key;
        }
      }
      x /= double(itself->layers.size()), y /= double(itself->layers.size());
      const double off = std::fmod(std::atan2(x, -y) * 180 / M_PI - angle + 540, 360) - 180;
      EXPECT_LT(std::fabs(off), 6) << w.picture << " segment " << t << " is " << off << " degrees off its segment";
      EXPECT_GT(std::hypot(x, y), w.hub) << w.picture << " segment " << t << " under the hub";
      EXPECT_LT(std::hypot(x, y), w.rim) << w.picture << " segment " << t;
    }
    EXPECT_EQ(next, wheel->layers.size()) << w.picture << " shows more than its segments";
  }
}

TEST(ScreensArt, WhiteWordsStayReadableOverThePicturesUnderThem) {
  // The loading tip (white, bold, size 20, centred at (512, 40) of a
  // 1280 x 768 picture at (512, 384)) and the story's sentence (white on its
  // strip) need 4.5 : 1 against every pixel they can cover.
  struct Area {
    const char* picture;
    int left, top, right, bottom;
  };
  const Area areas[] = {{"25_6_19_VKT_LoadBg.png", 40, 712, 1240, 745}, {"25_6_19_VKT_JS_TextLine.png", 14, 8, 1266, 56}};
  for (const Area& a : areas) {
    const auto& p = picture(a.picture);
    const auto png = readPng(folderOf(p.set) / p.name, true);
    ASSERT_TRUE(png) << a.picture;
    double brightest = 0;
    for (int y = a.top; y < a.bottom; ++y) {
      for (int x = a.left; x < a.right; ++x) {
        const std::uint8_t* px = &png->rgba[(static_cast<std::size_t>(y) * png->width + x) * 4];
        ASSERT_EQ(px[3], 255) << a.picture << " is not opaque at " << x << "," << y;
        brightest = std::max(brightest, luminance(px));
      }
    }
    EXPECT_GE((1.0 + 0.05) / (brightest + 0.05), 4.5) << a.picture << ": white words lose against its brightest pixel";
  }
}

}  // namespace
}  // namespace qb::assettest
