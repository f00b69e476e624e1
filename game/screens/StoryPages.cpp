/*
 * Describes the story as constant data: each page names its zoom, sentences, fade, successor and
 * cut-outs, and Story plays what it finds here. Sentences and cut-outs lie in arrays of their own
 * that the page table only views, so they must last as long as the table. The order of play comes
 * from each page's next number, not from its place in the table; page 15 has no fade time, which
 * ends the story.
 */
#include "game/screens/StoryPages.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

// Scales the label's font size of 40 down to 34. The short second sentence of page 15 has it too,
// so the text keeps one size within that page.
constexpr float kSmallLabel = 0.85f;

// --- sentences (fixed English: the story reads the same in every language) ---
constexpr std::array kPage1Text{StorySentence{"This is home of Jenny.", 1, 1, 0.2f, 0}};
// After the text come label scale, start delay, time per character and end delay: 49 characters
// and the empty entry take 5 s here, with the delays 8 s in all.
constexpr std::array kPage3Text{
    StorySentence{"She used to live with her father and step mother.", 1, 1, 0.1f, 2}};
constexpr std::array kPage4Text{StorySentence{
    "Her step mother didn't loved her much and wanted her to leave the home.", kSmallLabel, 1, 0.1f, 2}};
constexpr std::array kPage5Text{StorySentence{
    "At that moment poor jenny remembered her mother's love and care.", kSmallLabel, 1, 0.15f, 2}};
// Pages 6 and 7 read as one sentence: 6 ends with a space, 7 goes on in
// lower case.
constexpr std::array kPage6Text{StorySentence{
    "There was no support of her father. So no option was left for jenny to stay ", kSmallLabel, 1, 0.1f, 0}};
constexpr std::array kPage7Text{StorySentence{
    "in that home and she decided to leave her father and step mother alone.", kSmallLabel, 0.25f, 0.1f, 2}};
// Both sentences use the same strip, about 6.55 s for the first and 8.35 s for the second. The
// page's zoom to 1.25 is set for 20 s, so the page fades before the zoom is complete.
constexpr std::array kPage8Text{
    StorySentence{"Tired and hungry jenny reached and lost in the street of city.", kSmallLabel, 0.25f, 0.1f, 0},
    StorySentence{"While she saw a shop where the food was displayed at window.", kSmallLabel, 0.25f, 0.1f, 2}};
constexpr std::array kPage10Text{StorySentence{
    "she didn't a thought and took a piece of food to fulfill her empty stomach.", kSmallLabel, 0.25f, 0.1f, 2}};
constexpr std::array kPage11Text{StorySentence{
    "Suddenly a police saw her stealing food and took her to the police station.", kSmallLabel, 0.25f, 0.1f, 2}};
constexpr std::array kPage12Text{
    StorySentence{"The police officer asked her why were you stealing food?", kSmallLabel, 0.25f, 0.1f, 2}};
constexpr std::array kPage13Text{StorySentence{
    "She explained her tragic story of past and gave the reason of stealing food.", kSmallLabel, 1, 0.1f, 2}};
constexpr std::array kPage14Text{StorySentence{
    "By listening to jenny's story the heart of officer got melted.", kSmallLabel, 0.25f, 0.1f, 2}};
constexpr std::array kPage15Text{
    StorySentence{"Then he offered her to work as a chef in the police station,", kSmallLabel, 0.25f, 0.1f, 0},
    StorySentence{"as she wanted to work independently.", kSmallLabel, 0.25f, 0.1f, 0}};

// --- cut-outs, in build order (later ones drawn above) ---
constexpr Blink kEyes{1, 0.2f, 0};
// Same 1.2 s round as kEyes with the wait split: shown from 0.5 to 0.7 s of each round, where
// kEyes shows from 1.0 to 1.2 s.
constexpr Blink kSlowEyes{0.5f, 0.2f, 0.5f};

// The table picture lies over Dad1 and Mom1 and under the plates, so moving an entry changes what
// hides what. Girl2 starts hidden and first shows after 1 s, while Dad4 and Mom3 start visible and
// first vanish at 0.7 s. Dad3 pivots outside the screen, at x -37, and rocks 10 degrees away in 3
// s and back in 2 s.
constexpr std::array kPage3CutOuts{
    StoryCutOut{"25_6_19_VKT_JS_BG3Girl1.png", {525, 295}},
    StoryCutOut{"25_6_19_VKT_JS_BG3Girl2.png", {526, 457}, kEyes, {}, 0, true},
    StoryCutOut{"25_6_19_VKT_JS_BG3Dad1.png", {110, 265}},
    StoryCutOut{"25_6_19_VKT_JS_BG3Dad4.png", {71, 428}, kSlowEyes},
    StoryCutOut{"25_6_19_VKT_JS_BG3Dad5.png", {48, 426}},
    StoryCutOut{"25_6_19_VKT_JS_BG3Mom1.png", {976, 277}},
    StoryCutOut{"25_6_19_VKT_JS_BG3Mom3.png", {937, 397}, kSlowEyes},
    StoryCutOut{"25_6_19_VKT_JS_BG3Mom4.png", {967, 395}},
    StoryCutOut{"25_6_19_VKT_JS_BG3Table.png", {512, 145}},
    StoryCutOut{"25_6_19_VKT_JS_BG3Plate3.png", {523, 254}},
    StoryCutOut{"25_6_19_VKT_JS_BG3Plate1.png", {803, 230}},
    StoryCutOut{"25_6_19_VKT_JS_BG3Dad2.png", {195, 266}},
    StoryCutOut{"25_6_19_VKT_JS_BG3Plate2.png", {255, 238}},
    StoryCutOut{"25_6_19_VKT_JS_BG3Dad3.png", {-37, 254}, Rock{-10, 3, 10, 2}, engine::Vec2{0.1f, 0.65f}},
    StoryCutOut{"25_6_19_VKT_JS_BG3Mom2.png", {1052, 256}, Rock{-10, 3, 10, 2}, engine::Vec2{0.95f, 0.85f}},
};

// Mom4 has a round of 6.2 s: visible from the start, it vanishes at 0.7 s and is next shown from
// 6.7 to 6.9 s. Dad4 has no wait before its show, so it is seen for the first 0.2 s of each 1.2 s
// round.
constexpr std::array kPage4CutOuts{
    StoryCutOut{"25_6_19_VKT_JS_BG4Girl1.png", {522, 299}},
    StoryCutOut{"25_6_19_VKT_JS_BG4Girl2.png", {523, 462}, kEyes, {}, 0, true},
    StoryCutOut{"25_6_19_VKT_JS_BG4Girl3.png", {522, 299}},
    StoryCutOut{"25_6_19_VKT_JS_BG4Dad1.png", {93, 244}},
    StoryCutOut{"25_6_19_VKT_JS_BG4Dad4.png", {53, 416}, Blink{0, 0.2f, 1}},
    StoryCutOut{"25_6_19_VKT_JS_BG4Dad5.png", {27, 412}},
    StoryCutOut{"25_6_19_VKT_JS_BG4Mom1.png", {1006, 294}},
    StoryCutOut{"25_6_19_VKT_JS_BG4Mom2.png", {944, 368}, Rock{5, 1, -5, 1}, engine::Vec2{0.95f, 0.85f}},
    StoryCutOut{"25_6_19_VKT_JS_BG4Mom4.png", {962, 413}, Blink{0.5f, 0.2f, 5.5f}},
    StoryCutOut{"25_6_19_VKT_JS_BG4Mom5.png", {992, 407}},
    StoryCutOut{"25_6_19_VKT_JS_BG4Table.png", {512, 145}},
    StoryCutOut{"25_6_19_VKT_JS_BG4Plate3.png", {515, 254}},
    StoryCutOut{"25_6_19_VKT_JS_BG4Plate1.png", {831, 206}},
    StoryCutOut{"25_6_19_VKT_JS_BG4Dad2.png", {193, 246}},
    StoryCutOut{"25_6_19_VKT_JS_BG4Plate2.png", {272, 211}},
    StoryCutOut{"25_6_19_VKT_JS_BG4Dad3.png", {-28, 239}, Rock{-5, 3, 5, 2}, engine::Vec2{0.2f, 0.7f}},
    StoryCutOut{"25_6_19_VKT_JS_BG4Mom3.png", {1095, 255}, Rock{-1, 3, 1, 2}, engine::Vec2{0.95f, 0.85f}},
};

constexpr std::array kPage5CutOuts{
    StoryCutOut{"25_6_19_VKT_JS_BG5Girl1.png", {785, 215}},
    StoryCutOut{"25_6_19_VKT_JS_BG5Girl3.png", {785, 215}},
    StoryCutOut{"25_6_19_VKT_JS_BG5Girl2.png", {790, 415}, kEyes, {}, 0, true},
    StoryCutOut{"25_6_19_VKT_JS_BG5ThnkPop1.png", {558, 248}},
    StoryCutOut{"25_6_19_VKT_JS_BG5ThnkPop2.png", {173, 436}},
};

// The walk of 70 to the right takes 10 s, but the page starts fading after about 8.7 s, so she is
// still moving, near x 251, when page 7 comes in.
constexpr std::array kPage6CutOuts{
    StoryCutOut{"25_6_19_VKT_JS_BG6Girl.png", {190, 354}, MoveOnce{{260, 356}, 10}},
    // A foreground over the walking girl, where the background lies.
    StoryCutOut{"25_6_19_VKT_JS_BG6BGF.png", {512, 384}},
};

constexpr std::array kPage8CutOuts{
    StoryCutOut{"25_6_19_VKT_JS_BG8Girl1.png", {515, 280}},
    StoryCutOut{"25_6_19_VKT_JS_BG8Girl3.png", {520, 408}, Blink{1.05f, 0.15f, 0}, {}, 0, true},
    StoryCutOut{"25_6_19_VKT_JS_BG8Girl2.png", {515, 280}},
};

constexpr std::array kPage10CutOuts{
    StoryCutOut{"25_6_19_VKT_JS_BG10Girl2.png", {474, 192}, Rock{-10, 2, 10, 2}, engine::Vec2{0.2f, 0.2f}},
    StoryCutOut{"25_6_19_VKT_JS_BG10Girl1.png", {442, 232}},
};

// Girl2 starts at -15 degrees and turns by 25 in 7.5 s, so it ends at 10 and stays there. Police3
// starts at -5 and swings between -5 and 5, one round a second.
constexpr std::array kPage11CutOuts{
    StoryCutOut{"25_6_19_VKT_JS_BG11Girl1.png", {442, 232}},
    StoryCutOut{"25_6_19_VKT_JS_BG11Girl2.png", {498, 208}, TurnOnce{25, 7.5f}, engine::Vec2{0.2f, 0.8f}, -15},
    StoryCutOut{"25_6_19_VKT_JS_BG11Police1.png", {797, 254}},
    StoryCutOut{"25_6_19_VKT_JS_BG11Police2.png", {814, 391}, kSlowEyes},
    StoryCutOut{"25_6_19_VKT_JS_BG11Police3.png", {733, 106}, Rock{10, 0.5f, -10, 0.5f}, engine::Vec2{0.25f, 0.25f},
                -5},
    StoryCutOut{"25_6_19_VKT_JS_BG11Police4.png", {859, 196}},
};

// Girl3 is not hidden at the start, unlike the kEyes pictures of pages 3 to 5: it shows for the
// first 1.2 s, then for 0.2 s after each hidden second.
constexpr std::array kPage12CutOuts{
    StoryCutOut{"25_6_19_VKT_JS_BG12Girl1.png", {231, 139}},
    StoryCutOut{"25_6_19_VKT_JS_BG12Girl3.png", {239, 413}, kEyes},
    StoryCutOut{"25_6_19_VKT_JS_BG12Girl2.png", {231, 139}},
    StoryCutOut{"25_6_19_VKT_JS_BG12Police1.png", {913, 323}},
    StoryCutOut{"25_6_19_VKT_JS_BG12Police2.png", {915, 486}, kSlowEyes},
};

constexpr std::array kPage13CutOuts{
    StoryCutOut{"25_6_19_VKT_JS_BG13Girl1.png", {830, 108}},
    StoryCutOut{"25_6_19_VKT_JS_BG13Girl2.png", {830, 108}},
    StoryCutOut{"25_6_19_VKT_JS_BG13Girl3.png", {838, 469}, kEyes, {}, 0, true},
    StoryCutOut{"25_6_19_VKT_JS_BG13ThnkPop1.png", {620, 289}},
    StoryCutOut{"25_6_19_VKT_JS_BG13ThnkPop2.png", {222, 438}},
};

constexpr std::array kPage14CutOuts{
    StoryCutOut{"25_6_19_VKT_JS_BG14Girl1.png", {231, 139}},
    StoryCutOut{"25_6_19_VKT_JS_BG14Girl3.png", {239, 413}, kEyes},
    StoryCutOut{"25_6_19_VKT_JS_BG14Girl2.png", {231, 139}},
    StoryCutOut{"25_6_19_VKT_JS_BG14Police1.png", {913, 323}},
    StoryCutOut{"25_6_19_VKT_JS_BG14Police2.png", {915, 494}, kSlowEyes},
};

constexpr std::array kPage15CutOuts{
    StoryCutOut{"25_6_19_VKT_JS_BG15Girl1.png", {493, 320}},
    StoryCutOut{"25_6_19_VKT_JS_BG15Police1.png", {30, 328}},
    StoryCutOut{"25_6_19_VKT_JS_BG15Police2.png", {142, 266}, Rock{-5, 2, 5, 2}, engine::Vec2{0.2f, 0.55f}},
};

constexpr std::span<const StoryCutOut> kNoCutOuts{};

// Numbers 2 and 9 are not used, and each next number must be in the table: ChangeBackGround
// returns on an unknown one, and the story would stand still until Skip.
const std::array kPages{
    StoryPage{1, ZoomTarget::Background, 5.5f, 1.1f, kPage1Text, 1.0f, 3, kNoCutOuts},
    StoryPage{3, ZoomTarget::PageLayer, 5.5f, 1.075f, kPage3Text, 1.0f, 4, kPage3CutOuts},
    StoryPage{4, ZoomTarget::PageLayer, 10, 1.1f, kPage4Text, 1.0f, 5, kPage4CutOuts},
    StoryPage{5, ZoomTarget::PageLayer, 10, 1.075f, kPage5Text, 1.0f, 6, kPage5CutOuts},
    StoryPage{6, ZoomTarget::PageLayer, 10, 1.1f, kPage6Text, 0.5f, 7, kPage6CutOuts},
    StoryPage{7, ZoomTarget::PageLayer, 10, 1.1f, kPage7Text, 1.0f, 8, kNoCutOuts},
    StoryPage{8, ZoomTarget::PageLayer, 20, 1.25f, kPage8Text, 1.0f, 10, kPage8CutOuts},
    StoryPage{10, ZoomTarget::PageLayer, 10, 1.1f, kPage10Text, 1.0f, 11, kPage10CutOuts},
    StoryPage{11, ZoomTarget::PageLayer, 10, 1.1f, kPage11Text, 1.0f, 12, kPage11CutOuts},
    StoryPage{12, ZoomTarget::PageLayer, 10, 1.1f, kPage12Text, 1.0f, 13, kPage12CutOuts},
    StoryPage{13, ZoomTarget::PageLayer, 10, 1.075f, kPage13Text, 1.0f, 14, kPage13CutOuts},
    StoryPage{14, ZoomTarget::PageLayer, 10, 1.1f, kPage14Text, 1.0f, 15, kPage14CutOuts},
    StoryPage{15, ZoomTarget::PageLayer, 20, 1.25f, kPage15Text, std::nullopt, 0, kPage15CutOuts},
};

}  // namespace

std::span<const StoryPage> StoryPages() { return kPages; }

// Searches by number because the gaps make it unfit as an index: page 3 lies at index 1. The
// result points into the constant table, so Story may hold the page through its delayed calls.
const StoryPage* FindStoryPage(int number) {
  const auto it = std::find_if(kPages.begin(), kPages.end(), [number](const StoryPage& p) { return p.number == number; });
  return it == kPages.end() ? nullptr : &*it;
}

// Page 10 is drawn on the picture of page 11; its own number still counts for node names and
// depth.
int BackgroundNumber(int page) { return page == 10 ? 11 : page; }

}  // namespace game
