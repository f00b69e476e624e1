/*
 * Supplies the compile-time values that the chooser's code builds, animates and prices itself
 * from; the one function, OffsetPoint::At, turns a row into a place for the current offset.
 * Prisons count from 1 but their rows from 0, so prison 2 is row 1. Several opacities here are
 * states as well as looks: the popup code writes them to say whether a button takes taps, so
 * changing one for its appearance changes behaviour. Some durations are likewise tied to each
 * other and must change together.
 */
#pragma once
// The prison chooser's pictures, places, prices and timings. Positions are
// design units; "%d" in a picture name is the language number. Positions
// that follow the wide layout add multiples of BtnPosI5 (ButtonOffset).
#include <array>
#include <cstdint>

#include "engine/core/Geometry.h"
#include "game/shell/PopupManager.h"
#include "game/shell/PopupParts.h"

namespace game::chooser {

// x = base + factor * BtnPosI5.
struct OffsetPoint {
  // The sign of the factor decides the direction: with an offset of 50, kNextArrowAt {975, 1}
  // moves right to 1025 and kPrevArrowAt {60, -1} moves left to 10. A factor of 0 keeps the place
  // fixed.
  float base;
  float factor;
  float y;
  engine::Vec2 At(int offset) const { return {base + factor * float(offset), y}; }
};

inline constexpr float kCardScale = 1.2f;
inline constexpr int kPrisons = 5;
// Pages count from 0, so the three pages are 0, 1 and 2.
inline constexpr int kLastPage = 2;
// PrisonOneStars counts levels 1 to 50 inclusive, so the star table it fills must have an index
// 50.
inline constexpr int kLevelsPerPrison = 50;

// One card of the strip. The card's own place follows the wide layout through its factor, whereas
// the star panel's is a plain point that takes no offset.
struct CardRow {
  const char* picture;  // with the language number
  OffsetPoint position;
  engine::Vec2 starPanel;
};
// Prisons 1..5 in the strip.
inline constexpr std::array<CardRow, kPrisons> kCards{{
    {"25_6_19_VKT_PS_PrisonBack%d.png", {340, 0, 415}, {255, 270}},
    {"25_6_19_VKT_PS_PrisonBack2%d.png", {800, 1, 415}, {830, 270}},
    {"25_6_19_VKT_PS_JPrison%d.png", {1364, 2, 415}, {1540, 270}},
    {"25_6_19_VKT_PS_FPrison%d.png", {1894, 2, 415}, {2050, 270}},
    {"25_6_19_VKT_PS_ITPrison%d.png", {2660, 5, 415}, {3190, 270}},
}};

inline constexpr const char* kStripBackground = "25_6_19_VKT_PS_BG.png";
inline constexpr float kStripBackgroundOffset = -1.1f;  // times BtnPosI5
inline constexpr const char* kStarPanel = "25_6_19_VKT_PS_StarPanel.png";
inline constexpr int kStarPanelDepth = 5;
inline constexpr engine::Vec2 kStarLabelAt{117, 27};
inline constexpr const char* kStarFont = popup::kCaptionFont;
inline constexpr float kStarFontSize = 30;

inline constexpr const char* kHitBoxPicture = "CloseNormal.png";
inline constexpr float kPrison1HitScale = 5;
inline constexpr float kPrison2HitScale = 6;
inline constexpr engine::Vec2 kPrison1HitAt{270, 400};
inline constexpr int kHitBoxDepth = 200;

inline constexpr const char* kCharacter1 = "25_6_19_VKT_LAVEL";
inline constexpr const char* kCharacter2 = "27_8_19_VKT_CPlavel";
inline constexpr engine::Vec2 kCharacterAt{178, 40};
inline constexpr const char* kFirstAnimation = "Idle_eb_happy";
inline constexpr const char* kHiddenSlot = "gATE";
// These strings must match the names inside the skeleton data letter for letter, so spellings such
// as "Look_dwon" stay unless the asset changes too. The array size must match the list as well: a
// missing entry would become a null pointer.
inline constexpr std::array<const char*, 15> kCharacter1Animations{
    "Angry_2", "Idle_eb_happy", "Idle_eb_normal", "Idle_happy", "Idle_normal", "Look_around", "Look_dwon", "Look_up",
    "Lughf_2", "Lughf", "Random_2", "Sad_2_s_2", "Sad_s_1", "Thinking_s_2", "Yes"};
// Not a subset of the first list: "Sad_s_2" exists here alone, while "Sad_2_s_2", "Thinking_s_2"
// and "Yes" belong to the first character. The lists cannot be swapped or shared.
inline constexpr std::array<const char*, 13> kCharacter2Animations{
    "Angry_2", "Idle_eb_happy", "Idle_eb_normal", "Idle_happy", "Idle_normal", "Look_around", "Look_dwon",
    "Look_up", "Lughf_2", "Lughf", "Random_2", "Sad_s_1", "Sad_s_2"};

inline constexpr const char* kPrison1Front = "25_6_19_VKT_PSFrt.png";
inline constexpr const char* kPrison2Front = "25_6_19_VKT_PS_PrisonFrt2.png";
inline constexpr const char* kDownloadBadge = "25_6_19_VKT_PSDownload%d.png";
inline constexpr const char* kLockedBadge = "VKT_25_6_19_unpris2.png";
inline constexpr const char* kPrison2Saliya = "25_6_19_VKT_PSSaliya.png";
inline constexpr const char* kComingSoon = "25_6_19_VKT_PSComingSoon%d.png";
inline constexpr engine::Vec2 kComingSoonAt{190, 40};
inline constexpr float kRockDegrees = 10;
inline constexpr float kRockStepSeconds = 0.5f;

// A cloud's path. Start and end carry opposite factors, so a wider layout lengthens the path at
// both ends.
struct CloudRow {
  OffsetPoint start;
  OffsetPoint end;
};
inline constexpr const char* kCloud = "25_6_19_VKT_PSCloud.png";
inline constexpr std::array<CloudRow, 2> kClouds{{
    {{1300, 1, 690}, {-600, -1, 690}},
    {{1700, 1, 650}, {-200, -1, 650}},
}};
// Both clouds cover 1900 units when the offset is 0 (1300 to -600 and 1700 to -200), which makes
// 38 units a second. An offset of 50 stretches that to 2000 units and 40 a second.
inline constexpr float kCloudSeconds = 50;

inline constexpr const char* kCar = "25_6_19_VKT_PScar%d.png";
// Left of the visible area, so the car enters from outside. It is 860 units from the stop at
// prison 1 and 1360 from the stop at prison 2.
inline constexpr engine::Vec2 kCarStart{-600, 180};
inline constexpr engine::Vec2 kCarStopPrison1{260, 180};
inline constexpr engine::Vec2 kCarStopPrison2{760, 180};
inline constexpr const char* kCarLightFrame = "25_6_19_VKT_PSupAnim%d.png";
inline constexpr engine::Vec2 kCarLightAt{208, 250};
inline constexpr float kCarLightFrameSeconds = 0.3f;
inline constexpr const char* kTire = "25_6_19_VKT_PSTire.png";
inline constexpr std::array<engine::Vec2, 2> kTiresAt{{{361, 54}, {102, 53}}};
inline constexpr float kRideSeconds = 2.0f;
inline constexpr float kRideRestSeconds = 1.0f;
// Two turns of one second add up to the two seconds of kRideSeconds. Change one without the others
// and the tires stop before the car does, or keep turning after it.
inline constexpr float kTireTurnSeconds = 1.0f;
inline constexpr unsigned kTireTurns = 2;
inline constexpr const char* kSiren = "25_6_19_VKT_PSCarSiren.mp3";
inline constexpr float kSirenSeconds = 2.0f;

inline constexpr const char* kArrow = "25_6_19_VKT_PS_NextP.png";
inline constexpr OffsetPoint kNextArrowAt{975, 1, 320};
inline constexpr OffsetPoint kPrevArrowAt{60, -1, 320};
inline constexpr std::uint8_t kArrowReady = 255;
inline constexpr std::uint8_t kArrowDimmed = 100;
inline constexpr float kPageShiftWide = 1300;
inline constexpr float kPageShiftNarrow = 1024;
inline constexpr float kPageTurnSeconds = 1.0f;
// Slightly longer than the page turn itself, so that a tap cannot land while the strip is still
// moving.
inline constexpr float kPageTurnLockSeconds = 1.1f;
inline constexpr float kArrowFadeSeconds = 1.0f;

inline constexpr const char* kMoreGames = "UI_MoreGames%d.png";
inline constexpr OffsetPoint kMoreGamesAt{960, 1, 700};
inline constexpr const char* kHome = "UI_Home.png";
inline constexpr OffsetPoint kHomeAt{60, -1, 700};
// The two values look the same on screen; the difference of one step records whether the button
// may be pressed.
inline constexpr std::uint8_t kButtonReady = 255;
inline constexpr std::uint8_t kButtonBusy = 254;

inline constexpr engine::Vec2 kCentre = popup::kScreenCentre;
inline constexpr const char* kBackdrop = popup::kBackdrop;
inline constexpr const char* kUnlockPopup = "25_6_19_VKT_UnkPop.png";
inline constexpr const char* kUnlockPicture = "25_6_19_VKT_UnkPopT1.png";
inline constexpr const char* kUnlockYes = "25_6_19_VKT_UnkPopY.png";
inline constexpr const char* kUnlockNo = "25_6_19_VKT_UnkPopN.png";
inline constexpr engine::Vec2 kUnlockYesAt{470, 65};
inline constexpr engine::Vec2 kUnlockNoAt{150, 65};
inline constexpr const char* kTextFont = popup::kCaptionFont;
inline constexpr engine::Color3 kTextColour{136, 61, 17};
// Full opacity means closed here, the reverse of what one would expect. The unlock popup takes
// taps at 254 and the explanation at 253, and each goes to 255 on the first tap so that a second
// one is ignored. The values must stay distinct, and close enough to 255 that the eye cannot tell
// them apart.
inline constexpr std::uint8_t kPopupClosed = 255;  // also "busy"
inline constexpr std::uint8_t kUnlockReady = 254;
inline constexpr std::uint8_t kExplanationReady = 253;
// Also the delay before the explanation grows, so that it begins when the price popup has finished
// shrinking.
inline constexpr float kPopupSeconds = 0.5f;

inline constexpr const char* kExplanationPopup = "25_6_19_VKT_PS_UnkExPop.png";
inline constexpr const char* kExplanationOk = "25_6_19_VKT_PS_UnkExOk%d.png";
inline constexpr engine::Vec2 kExplanationOkAt{310, 30};
// Shared by all the shortfall pictures, which are found and removed by it. No other child of the
// explanation popup may carry this tag.
inline constexpr int kShortfallTag = 1001;
// The explanation text's opacity says which currency ran short last.
inline constexpr std::uint8_t kMarkerCoins = 254;
// Written after the coin marker, so it wins when both currencies are short and the shop then opens
// on diamonds.
inline constexpr std::uint8_t kMarkerDiamonds = 253;
inline constexpr std::uint8_t kMarkerNone = 255;

// The price of prison 2 and what each shortfall shows.
inline constexpr int kUnlockCoins = 1500;
inline constexpr int kUnlockDiamonds = 25;
// A threshold that is compared but not spent, unlike the coins and diamonds, which are subtracted.
inline constexpr int kUnlockStars = 30;
// Indexed 0 for coins, 1 for diamonds and 2 for stars, as TryUnlock passes them.
inline constexpr std::array<const char*, 3> kShortfallItems{
    "25_6_19_VKT_PS_UnkExItem1.png", "25_6_19_VKT_PS_UnkExItem2.png", "25_6_19_VKT_PS_UnkExItem3.png"};
// Where one, two or three items stand, in the order they were added.
inline constexpr float kShortfallY = 125;
// The row is the number of items minus one; the zeros fill places that row does not use. Each row
// is centred on 315: two items stand at 245 and 385, 70 to either side.
inline constexpr std::array<std::array<float, 3>, 3> kShortfallX{{{315, 0, 0}, {245, 385, 0}, {170, 315, 460}}};

inline constexpr const char* kDownloadPopup = "25_6_19_down_pop.png";
inline constexpr const char* kDownloadTitle = "25_6_19_VKT_dnlan%d.png";
inline constexpr const char* kBarTrack = "25_6_19_dp_probck.png";
inline constexpr const char* kBarFront = "25_6_19_dp_profrnt.png";
inline constexpr const char* kRing = "25_6_19_VKT_dnrnd%d.png";
inline constexpr float kBarBelowCentre = 90;
inline constexpr float kRingBelowCentre = 10;
inline constexpr float kRingTurnSeconds = 3.0f;
inline constexpr const char* kPercentFont = "fonts/CarterOne.ttf";
inline constexpr float kPercentFontSize = 20;
inline constexpr engine::Color3 kPercentColour{135, 64, 0};
inline constexpr float kDownloadOpenSeconds = 0.3f;
inline constexpr int kShownAsFull = 99;

inline constexpr const char* kOtherButtonSound = "Other button.mp3";
inline constexpr const char* kTapSound = kPopupTapSound;
inline constexpr float kLeaveFadeSeconds = 1.0f;
inline constexpr float kUnlockLeaveFadeSeconds = 0.5f;

}  // namespace game::chooser
