// Tap areas in the layout: the picture sizes decide where a tap lands, so
// neighbouring targets that the game tests separately must not overlap,
// and the stretched CloseNormal.png must cover what it stands for.
// Positions are the layout's, in design units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetTestSupport.h"

namespace qb::assettest {
namespace {

struct Box {
  double left, bottom, right, top;
  bool contains(double x, double y) const { return x >= left && x <= right && y >= bottom && y <= top; }
  double width() const { return right - left; }
  double height() const { return top - bottom; }
};

struct Target {
  std::string picture;
  double x, y;
  double scaleX = 1, scaleY = 1;
  double anchorX = 0.5, anchorY = 0.5;
  std::string owner = {};  // targets of one owner (a customer's box and bubble) may overlap
};

Box boxOf(const Target& t) {
  const auto& p = picture(t.picture);
  const double w = p.width * t.scaleX, h = p.height * t.scaleY;
  return {t.x - w * t.anchorX, t.y - h * t.anchorY, t.x + w * (1 - t.anchorX), t.y + h * (1 - t.anchorY)};
}

bool overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

void expectApart(const std::string& screen, const std::vector<Target>& targets) {
  for (std::size_t i = 0; i < targets.size(); ++i) {
    for (std::size_t j = i + 1; j < targets.size(); ++j) {
      const auto& a = targets[i];
      const auto& b = targets[j];
      if (!a.owner.empty() && a.owner == b.owner) continue;
      EXPECT_FALSE(overlap(boxOf(a), boxOf(b)))
          << screen << ": " << a.picture << " at (" << a.x << ", " << a.y << ") overlaps " << b.picture << " at (" << b.x
          << ", " << b.y << ")";
    }
  }
}

std::string n(const char* pattern, int k) {
  std::string s(pattern);
  const auto at = s.find("%d");
  return s.substr(0, at) + std::to_string(k) + s.substr(at + 2);
}

constexpr double kBtn = 120;  // BtnPosI5 and ToolPosI5 of the wide layout

// A seat's customer box (stretched CloseNormal.png) and order bubble belong
// to one customer; each seat is {box x, box y, bubble x, bubble y}.
void addSeats(std::vector<Target>& t, const double (&seats)[3][4], double scaleX, double scaleY, const std::string& bubble) {
  for (int s = 0; s < 3; ++s) {
    const std::string seat = "seat " + std::to_string(s + 1);
    t.push_back({"CloseNormal.png", seats[s][0], seats[s][1], scaleX, scaleY, 0.5, 0.5, seat});
    t.push_back({bubble, seats[s][2], seats[s][3], 1, 1, 0.5, 0.5, seat});
  }
}

std::vector<Target> kitchenButtons() {
  return {{"UI_Level.png", 60 - kBtn, 700}, {"UI_Pause.png", 160 - kBtn, 700},
          {"25_6_19_VKT_HintPopBtn.png", 855 + kBtn, 700}, {"UI_MoreGames1.png", 960 + kBtn, 700}};
}

TEST(Layout, FirstKitchenTargetsAreApart) {
  std::vector<Target> t = kitchenButtons();
  const double panels[12][2] = {{-20, 489}, {55, 487}, {140, 488}, {320, 488}, {400, 485}, {735, 489},
                                {487, 487}, {565, 487}, {650, 491}, {905, 491}, {820, 490}, {230, 487}};
  for (int i = 0; i < 12; ++i) t.push_back({n("25_6_19_VKT_PA_FoodPanel%d.png", i + 1), panels[i][0], panels[i][1]});
  // Stove, mixer, the fryer / tandoor / board tap areas, tray, tea machine, dustbin.
  t.insert(t.end(), {{"25_6_19_VKT_PA_Stove.png", 380, 275},       {"25_6_19_VKT_PA_Stove.png", 525, 275},
                     {"25_6_19_VKT_PA_MixtureBack.png", 670, 310}, {"25_6_19_VKT_PA_MixtureBack.png", 785, 310},
                     {"CloseNormal.png", 252, 66, 3, 3},           {"CloseNormal.png", 393, 66, 3, 3},
                     {"CloseNormal.png", 533, 60, 3, 3},           {"CloseNormal.png", 656, 64, 3, 3},
                     {"CloseNormal.png", 788, 64, 3, 3},           {"CloseNormal.png", 927, 66, 3, 3},
                     {"25_6_19_VKT_PA_Plate.png", 75, 390},        {"25_6_19_VKT_PA_TeaMchnBck.png", 1040, 540},
                     {"25_6_19_VKT_PA_DustbinClose.png", 80, 65}});
  const double seats[3][4] = {{270, 600, 175, 655}, {520, 600, 430, 655}, {745, 600, 655, 655}};
  addSeats(t, seats, 4.5, 4.5, "25_6_19_VKT_PA_ThinkPop.png");
  expectApart("first kitchen", t);
}

TEST(Layout, SecondKitchenTargetsAreApart) {
  std::vector<Target> t = kitchenButtons();
  const double panels[10][2] = {{269, 293}, {441, 286}, {613, 281}, {777, 292}, {262, 174},
                                {427, 173}, {596, 175}, {761, 184}, {900, 467}, {1055, 475}};
  for (int i = 0; i < 10; ++i) t.push_back({n("27_8_19_VKT_CP_FoodPanel_%d.png", i + 1), panels[i][0], panels[i][1]});
  // Grill, momo steamer, frying pan and oven units, the soup bowl, the dustbin.
  t.insert(t.end(), {{"27_8_19_VKT_CP_Grill.png", 445, 435}, {"27_8_19_VKT_CP_Grill.png", 595, 435},
                     {"27_8_19_VKT_CP_MomoVB.png", 37, 437}, {"27_8_19_VKT_CP_MomoVB.png", 78, 522},
                     {"27_8_19_VKT_CP_FPanB.png", 210, 425}, {"27_8_19_VKT_CP_FPanB.png", 245, 510},
                     {"27_8_19_VKT_CP_OvenB.png", 938, 268}, {"27_8_19_VKT_CP_OvenB.png", 1078, 268},
                     {"27_8_19_VKT_CP_SoupBowlB.png", 770, 410}, {"27_8_19_VKT_CP_Dustbin.png", 50, 267}});
  const double seats[3][4] = {{150, 630, 250, 635}, {440, 630, 540, 635}, {720, 630, 820, 635}};
  addSeats(t, seats, 4, 3.75, "27_8_19_VKT_CP_ThinkPop.png");
  expectApart("second kitchen", t);
}

TEST(Layout, StretchedTapAreasCoverWhatTheyStandFor) {
  // The fryer, tandoor and board units: the area holds the unit's dish, and
  // the board's knife.
  const double units[6][4] = {{252, 66, 255, 65}, {393, 66, 395, 65}, {533, 60, 545, 70},
                               {656, 64, 670, 70}, {788, 64, 833, 73}, {927, 66, 965, 73}};
  for (const auto& u : units) {
    const Box area = boxOf({"CloseNormal.png", u[0], u[1], 3, 3});
    EXPECT_TRUE(area.contains(u[2], u[3])) << "unit at (" << u[0] << ", " << u[1] << ")";
    EXPECT_GE(area.width(), 90);
  }
  // A customer's box is finger-sized around its hit-box point.
  const Box first = boxOf({"CloseNormal.png", 270, 600, 4.5, 4.5});
  EXPECT_GE(first.width(), 120);
  EXPECT_GE(first.height(), 120);
  const Box second = boxOf({"CloseNormal.png", 150, 630, 4, 3.75});
  EXPECT_GE(second.width(), 120);
  EXPECT_GE(second.height(), 110);
  // The prison hit boxes lie on their cards (cards drawn at scale 1.2).
  const Box card1 = boxOf({"25_6_19_VKT_PS_PrisonBack1.png", 340, 415, 1.2, 1.2});
  const Box card2 = boxOf({"25_6_19_VKT_PS_PrisonBack21.png", kBtn + 800, 415, 1.2, 1.2});
  const Box hit1 = boxOf({"CloseNormal.png", 270, 400, 5, 5});
  const Box hit2 = boxOf({"CloseNormal.png", kBtn + 800, 415, 6, 6});
  for (auto [hit, card] : {std::pair{hit1, card1}, {hit2, card2}}) {
    EXPECT_TRUE(card.contains(hit.left, hit.bottom) && card.contains(hit.right, hit.top));
    EXPECT_GE(hit.width(), 150);
  }
  EXPECT_FALSE(overlap(card1, card2));
}

TEST(Layout, OverlayPopupButtonsAreApart) {
  expectApart("top bar", {{"25_6_19_VKT_TOPBARM_COIN.png", 350, 725},
                          {"25_6_19_VKT_TOPBARM_DIAMOND.png", 545, 725},
                          {"25_6_19_VKT_TOPBARM_GROCERY.png", 740, 725}});
  std::vector<Target> level;
  for (int k = 0; k < 4; ++k) level.push_back({n("25_6_19_VKT_lp_boostn%d.png", k + 1), 122.0 + 260 * k, 310, 0.8, 0.8});
  level.push_back({"25_6_19_VKT_level_play.png", 362, 70});
  level.push_back({"25_6_19_VKT_level_video.png", 662, 70});
  expectApart("level popup", level);
  const auto& booster = picture("25_6_19_VKT_bstp_popup.png");
  std::vector<Target> buy = {{"25_6_19_VKT_close_btn.png", booster.width - 35.0, booster.height - 55.0}};
  for (double y : {460, 345, 227, 109}) buy.push_back({"25_6_19_VKT_bstp_btn.png", 650, y});
  expectApart("booster popup", buy);
  const auto& shop = picture("25_6_19_VKT_Purchase_popup.png");
  const double cx = shop.width / 2.0, cy = shop.height / 2.0;
  const auto& item = picture("25_6_19_VKT_ppcoin1.png");
  const double itemLeft = cx - 250 - item.width / 2.0, itemBottom = cy - item.height / 2.0;
  expectApart("shop", {{"25_6_19_VKT_close_btn.png", shop.width - 25.0, shop.height - 40.0},
                       {"25_6_19_VKT_pp_item1.png", cx - 130, cy - 220},
                       {"25_6_19_VKT_pp_item2.png", cx, cy - 220},
                       {"25_6_19_VKT_pp_item3.png", cx + 130, cy - 220},
                       {"25_6_19_VKT_ppbutton1.png", itemLeft + item.width / 2.0, itemBottom + item.height / 2.0 - 125}});
  std::vector<Target> flags = {{"25_6_19_VKT_close_btn.png", 890, 675}};
  const double at[8][2] = {{232, 410}, {418, 410}, {605, 410}, {792, 410}, {232, 190}, {418, 190}, {605, 190}, {792, 190}};
  for (int k = 0; k < 8; ++k) flags.push_back({n("25_6_19_VKT_lan_slection%d.png", k + 1), at[k][0], at[k][1], 1, 1, 0.5, 0.1});
  expectApart("language popup", flags);
  expectApart("leave-level popup", {{"25_6_19_VKT_AP_Yes1.png", 900, 625}, {"25_6_19_VKT_AP_No1.png", 900, 475},
                                    {"25_6_19_VKT_AP_MoreGames1.png", 900, 300}});
}

TEST(Layout, MenuButtonsAreApart) {
  expectApart("title", {{"25_6_19_VKT_MS_play.png", 768, 293}, {"25_6_19_VKT_MS_more-games1.png", 783, 80},
                        {"25_6_19_VKT_MS_sound.png", 914, 74}, {"UI_StoryBtn.png", 80 - kBtn, 100},
                        {"UI_Shop.png", 643, 80}, {"25_6_19_VKT_MsTitleBack.png", 781, 595}});
  expectApart("prison chooser", {{"CloseNormal.png", 270, 400, 5, 5}, {"CloseNormal.png", kBtn + 800, 415, 6, 6},
                                 {"UI_Home.png", 60 - kBtn, 700}, {"UI_MoreGames1.png", kBtn + 960, 700},
                                 {"25_6_19_VKT_PS_NextP.png", kBtn + 975, 320}, {"25_6_19_VKT_PS_NextP.png", 60 - kBtn, 320}});
  expectApart("unlock popup", {{"25_6_19_VKT_UnkPopY.png", 470, 65}, {"25_6_19_VKT_UnkPopN.png", 150, 65}});
  // The explanation shows one, two or three shortfall items over its OK button.
  expectApart("explanation popup, three items",
              {{"25_6_19_VKT_PS_UnkExOk1.png", 310, 30}, {"25_6_19_VKT_PS_UnkExItem1.png", 170, 125},
               {"25_6_19_VKT_PS_UnkExItem2.png", 315, 125}, {"25_6_19_VKT_PS_UnkExItem3.png", 460, 125}});
  expectApart("explanation popup, two items", {{"25_6_19_VKT_PS_UnkExOk1.png", 310, 30},
                                               {"25_6_19_VKT_PS_UnkExItem1.png", 245, 125},
                                               {"25_6_19_VKT_PS_UnkExItem2.png", 385, 125}});
  std::vector<Target> map = {{"25_6_19_VKT_LvlNext.png", 990, 340}, {"25_6_19_VKT_LvlPrev.png", 35, 340},
                             {"UI_Level.png", 60 - kBtn, 700}, {"UI_Language.png", 60 - kBtn, 600},
                             {"UI_Spin.png", 170 - kBtn, 650}, {"UI_MoreGames1.png", 960 + kBtn, 700},
                             {"UI_Achmt.png", 860 + kBtn, 700}, {"25_6_19_VKT_TOPBARM_COIN.png", 350, 725},
                             {"25_6_19_VKT_TOPBARM_DIAMOND.png", 545, 725}, {"25_6_19_VKT_TOPBARM_GROCERY.png", 740, 725}};
  const double slots[10][2] = {{157, 445}, {334, 445}, {509, 445}, {685, 445}, {860, 445},
                               {152, 240}, {329, 240}, {508, 240}, {689, 240}, {865, 240}};
  for (int s = 0; s < 10; ++s) map.push_back({n("25_6_19_VKT_LvlBtn%d.png", s + 1), slots[s][0], slots[s][1]});
  expectApart("level map", map);
  expectApart("achievements panel", {{"25_6_19_VKT_close_btn.png", 735, 615}, {"25_6_19_VKT_achvmain1_1.png", 770, 510},
                                     {"25_6_19_VKT_achvmain2_1.png", 770, 400}, {"25_6_19_VKT_achvmain3_1.png", 770, 290}});
  expectApart("unlock machine", {{"25_6_19_VKT_SMSpin_GOBtn.png", 885 + kBtn, 110}, {"UI_Close.png", 60 - kBtn, 700},
                                 {"25_6_19_VKT_SMSpin_ClaimBtn1.png", 504, 110}});
}

TEST(Layout, ScreenPiecesCoverTheSqueezedScreen) {
  // Screens are squeezed to 0.8 across, so a piece centred at x = 512 must
  // reach from -128 to 1152.
  for (const auto& p : manifest()) {
    if (p.width < 1024 || p.name == "25_6_19_VKT_PS_BG.png") continue;  // the strip is anchored at its corner
    EXPECT_GE(p.width, 1280) << p.name;
  }
  // The backdrop also dims the screen from (512, 694), under the unlock
  // machine's result.
  const Box dim = boxOf({"BlackBg.png", 512, 694});
  EXPECT_TRUE(dim.contains(-128, 0) && dim.contains(1152, 768));
  // The prison strip covers its three pages of 1300.
  const auto& strip = picture("25_6_19_VKT_PS_BG.png");
  EXPECT_GE(-1.1 * kBtn + strip.width, 2 * 1300 + 1152);
  // The wheel and its pointer sit at the centre of the wheel base.
  EXPECT_EQ(picture("25_6_19_VKT_SpineBG.png").width, 500);
  EXPECT_EQ(picture("25_6_19_VKT_SpineBG.png").height, 656);
}

TEST(Layout, LoadingBackgroundShowsTheBarBeneathIt) {
  // The loading bar is built before the background at the same depth, so
  // the background must leave the bar frame's place clear.
  const auto& bg = picture("25_6_19_VKT_LoadBg.png");
  ASSERT_EQ(bg.shape.kind, assets::ShapeKind::Hole);
  const auto& frame = picture("25_6_19_VKT_LoadBack_progres.png");
  const assets::Rect& hole = bg.shape.rects.front();
  // The frame at (675, 189) in picture pixels of a 1280 x 768 piece at (512, 384).
  const double left = 675 + 128 - frame.width / 2.0, top = 768 - 189 - frame.height / 2.0;
  EXPECT_LE(hole.x, left);
  EXPECT_LE(hole.y, top);
  EXPECT_GE(hole.x + hole.width, left + frame.width);
  EXPECT_GE(hole.y + hole.height, top + frame.height);
}


TEST(Layout, StoryTextStripIsOpaque) {
  // Each page lays a fresh strip with an empty label over the previous
  // page's: only an opaque strip hides the old sentence at once.
  const auto& strip = picture("25_6_19_VKT_JS_TextLine.png");
  const auto png = readPng(folderOf(strip.set) / strip.name, true);
  ASSERT_TRUE(png);
  // The sentence is centred and never reaches the rounded ends.
  constexpr int kEnds = 14;
  std::size_t clear = 0;
  for (int y = 0; y < png->height; ++y)
    for (int x = kEnds; x < png->width - kEnds; ++x) clear += png->rgba[(std::size_t(y) * png->width + x) * 4 + 3] != 255;
  EXPECT_EQ(clear, 0u) << "pixels of the strip are not opaque";
}

}  // namespace
}  // namespace qb::assettest
