#pragma once
// The intro story's thirteen pages as data: each page's zoom, sentences with
// their typing times, how it leaves, and its animated cut-outs. Story.cpp
// only walks this table.
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "engine/core/Geometry.h"

namespace game {

// What a page zooms: its background alone (page 1) or the whole page layer.
enum class ZoomTarget { Background, PageLayer };

// Cut-out motions, all started when the page is built.
struct StillCutOut {};
// Repeated for ever: wait, show, wait, hide, wait.
struct Blink {
  float beforeShow = 0;
  float shown = 0;
  float afterHide = 0;
};
// Repeated for ever: turn by `first` degrees, then by `second`.
struct Rock {
  float first = 0, firstSeconds = 0;
  float second = 0, secondSeconds = 0;
};
// Once, linearly.
struct MoveOnce {
  engine::Vec2 to;
  float seconds = 0;
};
struct TurnOnce {
  float degrees = 0;
  float seconds = 0;
};
using CutOutMotion = std::variant<StillCutOut, Blink, Rock, MoveOnce, TurnOnce>;

struct StoryCutOut {
  std::string_view picture;
  engine::Vec2 position;
  CutOutMotion motion = StillCutOut{};
  std::optional<engine::Vec2> anchor = std::nullopt;
  float rotation = 0;
  bool hidden = false;
};

// One typed sentence: it starts `startDelay` after the page (or the
// previous sentence) and types one character every `tick`; `endDelay`
// follows the last step.
struct StorySentence {
  std::string_view text;
  float labelScale = 1;
  float startDelay = 0;
  float tick = 0;
  float endDelay = 0;
};

struct StoryPage {
  int number = 0;
  ZoomTarget zoomTarget = ZoomTarget::PageLayer;
  float zoomSeconds = 0;
  float zoomScale = 1;
  // One or two sentences, typed in turn on the same picture.
  std::span<const StorySentence> sentences;
  // The old picture's fade while the next page is built under it; nothing
  // on the last page, which ends the story instead.
  std::optional<float> fadeOutSeconds;
  int nextPage = 0;  // 0 after the last page
  std::span<const StoryCutOut> cutOuts;
};

// The pages in telling order (1, 3, 4, 5, 6, 7, 8, 10, ..., 15).
std::span<const StoryPage> StoryPages();
// The page with that number, or nullptr for a number the story lacks.
const StoryPage* FindStoryPage(int number);
// The background picture of a page; page 10 is drawn on page 11's.
int BackgroundNumber(int page);

}  // namespace game
