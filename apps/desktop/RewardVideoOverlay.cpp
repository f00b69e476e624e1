/*
 * Builds a hidden node tree once, then plays one video at a time by showing it and moving its bar.
 * The stored callback is also the showing state: show sets it, and both ways to end, time running
 * out in step or a completed press on Skip, go through finish, which clears it before calling it.
 */
#include "desktop/RewardVideoOverlay.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/content/Label.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace desktop {

namespace {

using engine::Color3;
using engine::Size;
using engine::Vec2;

constexpr Vec2 kBarCentre{512, 360};
constexpr Size kBarSize{600, 24};

struct Panel {
  std::string_view name;
  Vec2 centre;
  Size size;
  Color3 colour;
  std::uint8_t opacity;
};

// Back to front; the bar's own fill is drawn over its track.
constexpr std::array kPanels{
    Panel{"VideoShade", {512, 384}, engine::kDesignSize, {0, 0, 0}, 230},
    Panel{"VideoTrack", kBarCentre, kBarSize, {70, 70, 70}, 255},
    Panel{"VideoSkip", RewardVideoOverlay::kSkipCentre, RewardVideoOverlay::kSkipSize, {90, 90, 90}, 255},
};

struct Caption {
  std::string_view name;
  std::string_view text;
  Vec2 centre;
  float fontSize;
};

constexpr std::array kCaptions{
    Caption{"VideoTitle", "Rewarded video", {512, 440}, 40},
    Caption{"VideoSkipText", "Skip", RewardVideoOverlay::kSkipCentre, 30},
};

// The parent keeps the sprite alive; the returned pointer is only borrowed, as are skip_ and
// progress_, which live as long as root_.
engine::Sprite* makePanel(engine::Node& parent, const Panel& panel) {
  engine::Sprite* sprite = engine::Sprite::create();
  sprite->setName(panel.name);
  sprite->setContentSize(panel.size);
  sprite->setPosition(panel.centre);
  sprite->setColor(panel.colour);
  sprite->setOpacity(panel.opacity);
  parent.addChild(sprite);
  return sprite;
}

}  // namespace

RewardVideoOverlay::RewardVideoOverlay() : root_(engine::Node::create()) {
  root_->setName("RewardVideo");
  root_->setContentSize(engine::kDesignSize);
  root_->setVisible(false);
  for (const Panel& panel : kPanels) {
    engine::Sprite* sprite = makePanel(*root_, panel);
    // Skip is found by its panel name: if the name in the table changes without this one, skip_
    // stays null and onSkip dereferences it.
    if (panel.name == "VideoSkip") skip_ = sprite;
  }
  // The fill is handed to the progress bar and not added to root_, so the bar alone decides how
  // much of it is seen.
  engine::Sprite* fill = engine::Sprite::create();
  fill->setContentSize(kBarSize);
  fill->setColor({255, 196, 40});
  progress_ = engine::ProgressBar::create(fill);
  progress_->setName("VideoProgress");
  progress_->setMidpoint({0, 0.5f});  // fills from left to right
  progress_->setBarChangeRate({1, 0});
  progress_->setPosition(kBarCentre);
  root_->addChild(progress_);
  for (const Caption& caption : kCaptions) {
    engine::Label* label = engine::Label::createWithSystemFont(std::string(caption.text), "Arial", caption.fontSize);
    label->setName(caption.name);
    label->setPosition(caption.centre);
    root_->addChild(label);
  }
}

bool RewardVideoOverlay::show(game::VideoFinish finish) {
  // An empty callback is refused too, since the overlay could not count as showing without one.
  if (isShowing() || !finish) return false;
  finish_ = std::move(finish);
  shown_ = 0;
  // A press left over from an earlier video must not skip this one.
  pressOnSkip_ = false;
  progress_->setPercentage(0);
  root_->setVisible(true);
  return true;
}

void RewardVideoOverlay::step(float dt) {
  if (!isShowing()) return;
  shown_ += dt;
  // The last frame can overshoot, hence the cap at 100; 1.5 seconds give 50.
  progress_->setPercentage(float(std::min(100.0, shown_ / kVideoSeconds * 100.0)));
  if (shown_ + engine::kTimeEpsilon >= kVideoSeconds) finish(true);
}

void RewardVideoOverlay::touchBegan(Vec2 at) { pressOnSkip_ = isShowing() && onSkip(at); }

void RewardVideoOverlay::touchEnded(Vec2 at) {
  // The showing test is repeated because step may have ended the video between press and release.
  const bool skipped = pressOnSkip_ && isShowing() && onSkip(at);
  pressOnSkip_ = false;
  if (skipped) finish(false);
}

void RewardVideoOverlay::finish(bool watchedToEnd) {
  // Hidden before the callback runs, so whatever it starts sees no video.
  game::VideoFinish done = std::move(finish_);
  // A moved-from callable need not be empty, and isShowing depends on it being so. With the
  // callback in a local, it may call show again and store a new one.
  finish_ = nullptr;
  root_->setVisible(false);
  done(watchedToEnd);
}

bool RewardVideoOverlay::onSkip(Vec2 at) const { return skip_->worldBoundingBox().containsPoint(at); }

}  // namespace desktop
