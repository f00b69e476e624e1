/*
 * Plays the story as a chain of timed actions on one layer. init builds the first page;
 * ChangeBackGround lays out a page and starts TypeSentence, which types one character per tick and
 * then goes on to the next sentence or to EndPage; that fades the page and builds the next, or
 * leaves. The chain shares one label, one character list and one typed text, so only one page may
 * be typing at a time. Both ways out go through Leave, which acts once.
 */
#include "game/screens/Story.h"

#include <cstdio>

#include "engine/content/Label.h"
#include "engine/core/Action.h"
#include "engine/core/Engine.h"
#include "game/shell/ScreenFactory.h"
#include "game/shell/GameState.h"
#include "game/shell/GeneratorClass.h"
#include "game/shell/PopupManager.h"
#include "game/shell/ScreenRegistry.h"

namespace game {
namespace {

constexpr int kScreenTag = 100;
constexpr int kSkipDepth = 20;
// Page p lies at 20 - p: later pages under earlier ones, so an ending page
// dissolves into the next.
constexpr int kPageDepthBase = 20;
constexpr int kStripDepth = 50;
constexpr int kLabelDepth = 50;
constexpr engine::Vec2 kSkipPosition{950, 700};
constexpr engine::Vec2 kBackgroundPosition{512, 384};
constexpr engine::Vec2 kStripPosition{512, 30};
constexpr const char* kSkipPicture = "25_6_19_VKT_JS_SkipBtn.png";
constexpr const char* kStripPicture = "25_6_19_VKT_JS_TextLine.png";
constexpr const char* kFont = "fonts/micross.ttf";
constexpr float kFontSize = 40;
constexpr float kLineSpacing = 10;
constexpr float kLeaveFadeSeconds = 1.0f;

// One entry per character (a UTF-8 sequence stays whole), then one empty
// entry: the last typing step appends nothing.
std::vector<std::string> SplitCharacters(std::string_view text) {
  // "ab" gives "a", "b" and "", and the two bytes C3 A9 of é stay one entry, so valid text is
  // never cut inside a character. An empty text still gives one entry, so the repeat count is at
  // least 1.
  std::vector<std::string> out;
  for (const char c : text) {
    const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    if (continuation && !out.empty()) {
      out.back() += c;
    } else {
      out.emplace_back(1, c);
    }
  }
  out.emplace_back();
  return out;
}

std::string BackgroundPicture(int page) {
  char name[64];
  std::snprintf(name, sizeof name, "25_6_19_VKT_JS_BG%i.png", BackgroundNumber(page));
  return name;
}

std::string Numbered(std::string_view stem, int page) { return std::string(stem) + std::to_string(page); }

engine::ActionPtr MotionOf(const CutOutMotion& motion) {
  struct Maker {
    // No action for a still cut-out; AddCutOut tests for this null and runs nothing.
    engine::ActionPtr operator()(const StillCutOut&) const { return nullptr; }
    engine::ActionPtr operator()(const Blink& b) const {
      // The loop begins with a wait, so until the first show the sprite keeps the visibility
      // AddCutOut gave it.
      return engine::repeatForever(engine::sequence(engine::delayTime(b.beforeShow), engine::show(),
                                                    engine::delayTime(b.shown), engine::hide(),
                                                    engine::delayTime(b.afterHide)));
    }
    engine::ActionPtr operator()(const Rock& r) const {
      // Both turns are relative, so they must cancel out, or the picture would drift a little
      // further with every round.
      return engine::repeatForever(engine::sequence(engine::rotateBy(r.firstSeconds, r.first),
                                                    engine::rotateBy(r.secondSeconds, r.second)));
    }
    engine::ActionPtr operator()(const MoveOnce& m) const { return engine::moveTo(m.seconds, m.to); }
    engine::ActionPtr operator()(const TurnOnce& t) const { return engine::rotateBy(t.seconds, t.degrees); }
  };
  return std::visit(Maker{}, motion);
}

void AddCutOut(engine::Node* page, const StoryCutOut& cut) {
  engine::Sprite* sprite = game::Gen.GetSprite(page, 0, std::string(cut.picture), cut.position);
  // The anchor is both the point put at the position and the pivot of the rocking and turning.
  if (cut.anchor) sprite->setAnchorPoint(*cut.anchor);
  sprite->setRotation(cut.rotation);
  sprite->setVisible(!cut.hidden);
  if (engine::ActionPtr motion = MotionOf(cut.motion)) sprite->runAction(std::move(motion));
}

}  // namespace

engine::Scene* Story::createScene() { return ScreenFactory::SceneOf<Story>(); }

Story* Story::create() { return ScreenFactory::Create<Story>(); }

bool Story::init() {
  setName("Story");
  if (!BuildScreenFrame("Story")) return false;
  // The title's Story button switched input off for its fade.
  engine::Engine::get().director().setInputEnabled(true);
  setTag(kScreenTag);

  skipBtn_ = game::Gen.GetSprite(this, 0, kSkipPicture, {kSkipPosition.x + game::BtnPosI5, kSkipPosition.y},
                                 kSkipDepth);
  skipBtn_->setName("SkipBtn");
  ChangeBackGround(1);
  engine::Engine::get().audio().playMusic(kStoryMusic, true);
  return true;
}

void Story::ChangeBackGround(int pageNumber) {
  const StoryPage* page = FindStoryPage(pageNumber);
  if (!page) return;

  pageLayer_ = engine::Layer::create();
  pageLayer_->setName(Numbered("StoryPage", page->number));
  // Page 1 lies at 19 and page 3 at 17, so the new page waits under the fading one; both stay
  // below the Skip button at 20.
  addChild(pageLayer_, kPageDepthBase - page->number);
  engine::Sprite* background =
      game::Gen.GetSprite(pageLayer_, 0, BackgroundPicture(page->number), kBackgroundPosition);
  background->setName("Background");

  // Each page lays a fresh strip over the old ones; the strips never fade.
  engine::Sprite* strip = game::Gen.GetSprite(this, 0, kStripPicture, kStripPosition, kStripDepth);
  strip->setName(Numbered("TextStrip", page->number));
  label_ = engine::Label::createWithTTF("", kFont, kFontSize, {}, engine::TextHAlign::Left, engine::TextVAlign::Top);
  label_->setName(Numbered("StoryText", page->number));
  label_->setColor({255, 255, 255});
  label_->setBold(true);
  label_->setLineSpacing(kLineSpacing);
  label_->setPosition(game::Gen.GetCenter(strip));
  strip->addChild(label_, kLabelDepth);

  // The cut-outs are children of the page layer, so zooming that layer moves them with the
  // picture, while zooming the background alone would leave them still.
  engine::Node* zoomed = page->zoomTarget == ZoomTarget::Background ? static_cast<engine::Node*>(background)
                                                                      : pageLayer_;
  zoomed->runAction(engine::scaleTo(page->zoomSeconds, page->zoomScale));

  for (const StoryCutOut& cut : page->cutOuts) AddCutOut(pageLayer_, cut);
  TypeSentence(*page, 0);
}

void Story::TypeSentence(const StoryPage& page, std::size_t sentence) {
  const StorySentence& text = page.sentences[sentence];
  characters_ = SplitCharacters(text.text);
  // The label still shows the previous sentence here; it goes when the first step sets the new
  // text, after the start delay.
  typedText_.clear();
  label_->setTag(0);
  label_->setScale(text.labelScale);

  const bool more = sentence + 1 < page.sentences.size();
  // Page 1 waits 1 s, types 22 characters and the empty entry at 0.2 s each (4.6 s) and so ends
  // after about 5.6 s. The lambda may hold the page by reference because pages come from the
  // constant table.
  runAction(engine::sequence(
      engine::delayTime(text.startDelay),
      engine::repeat(engine::sequence(engine::callFunc([this] { TypeNextCharacter(); }), engine::delayTime(text.tick)),
                     static_cast<unsigned>(characters_.size())),
      engine::delayTime(text.endDelay), engine::callFunc([this, &page, sentence, more] {
        if (more) {
          TypeSentence(page, sentence + 1);
        } else {
          EndPage(page);
        }
      })));
}

void Story::TypeNextCharacter() {
  const int index = label_->tag();
  if (index < 0 || static_cast<std::size_t>(index) >= characters_.size()) return;
  typedText_ += characters_[static_cast<std::size_t>(index)];
  label_->setString(typedText_);
  label_->setTag(index + 1);
}

void Story::EndPage(const StoryPage& page) {
  if (!page.fadeOutSeconds) {
    Leave(LeaveBy::End);
    return;
  }
  // Must run before ChangeBackGround, which points pageLayer_ at the new page. The old layer stays
  // in the tree, faded.
  for (const auto& child : pageLayer_->children()) child->runAction(engine::fadeOut(*page.fadeOutSeconds));
  ChangeBackGround(page.nextPage);
}

bool Story::onTouchBegan(const engine::Touch& /*touch*/) {
  if (skipBtn_->boundingBox().containsPoint(touchPoint)) Leave(LeaveBy::Skip);
  return true;
}

void Story::Leave(LeaveBy how) {
  // Skip during the fade out, or the last page ending after a Skip, must
  // not start a second scene change.
  if (leaving_) return;
  leaving_ = true;

  engine::AudioEngine& audio = engine::Engine::get().audio();
  audio.stopMusic();
  audio.playMusic(kStoryLeaveMusic, true);
  if (how == LeaveBy::Skip) {
    skipBtn_->runAction(game::PressPulse());
  } else {
    game::Park(*skipBtn_);
  }
  // Set before the loading screen is made, so the target is in place however early that screen
  // reads it.
  game::LEVELVIEWNO = game::VIEW_TITLE;
  engine::Engine::get().director().replaceScene(game::ScreenRegistry::Shared().CreateOrStandIn("LoadingScreen"),
                                                kLeaveFadeSeconds);
}

}  // namespace game
