/*
 * Drives the story screen frame by frame and checks what it shows, plays and leaves behind. Each
 * test opens the story once, then moves to moments counted in seconds from its build, so the
 * moments within a test must ascend. Two tables hold the schedule, one for the start of each page
 * and one for the label's text. Both ways out, the last page's end and a tap on Skip, change the
 * music at once, set the view number to the title and then fade to the loading screen; the exit
 * must happen only once even when the two overlap.
 */
#include "game/screens/Story.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/content/Label.h"
#include "game/EngineGameFixture.h"
#include "game/shell/GameState.h"

namespace game {
namespace {

using Kind = engine::AudioRecorder::Kind;
using game::testing::EngineGameTest;

// The track that must be playing after either way out of the story.
constexpr const char* kLaunchMusic = "25_6_19_VKT_MS_BGSound2.mp3";

class StoryTest : public EngineGameTest {
 protected:
  void SetUp() override {
    EngineGameTest::SetUp();
    game::iPhone5 = true;
    // A value other than VIEW_TITLE, so that a test which later reads VIEW_TITLE knows that the
    // story wrote it, and the Back key test can see that nothing did.
    game::LEVELVIEWNO = game::VIEW_LEVEL_MAP;
  }

  // The story is the first child of the running scene; a first child of another type gives null.
  // The scene owns it, so story_ must not be used once the loading screen has taken over.
  Story* Open() {
    director().runWithScene(Story::createScene());
    story_ = dynamic_cast<Story*>(director().runningScene()->children().front().get());
    return story_;
  }

  // Steps until `t` seconds have passed since the story was built.
  void At(double t) {
    // The target is an absolute frame count at 60 frames a second, so it means time since the
    // build only while no frame runs before Open. Rounding absorbs inexact products: 5.6 - 1.0 /
    // 60 gives frame 335 and 5.6 gives 336.
    const auto frame = static_cast<std::uint64_t>(std::llround(t * 60.0));
    // Both counts are unsigned, so a time already passed would wrap to a huge number of frames;
    // the assertion leaves At before the subtraction.
    ASSERT_GE(frame, director().frameCount()) << "time runs forwards only";
    frames(static_cast<int>(frame - director().frameCount()));
  }

  // Null for a page that has not been built. A page that has ended can still be found by its name
  // after it has faded.
  engine::Node* Page(int page) { return story_->getChildByName("StoryPage" + std::to_string(page)); }
  std::string Text() { return story_->label()->string(); }
  // The first sprite on the page that shows the given picture, or null. The page itself must
  // already be built, as it is used unchecked.
  engine::Node* CutOut(int page, std::string_view picture) {
    for (const auto& child : Page(page)->children()) {
      if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get()); sprite && sprite->pictureName() == picture) {
        return sprite;
      }
    }
    return nullptr;
  }
  void TapSkip() {
    engine::Sprite* skip = story_->skipButton();
    // The button's position is relative to its parent, so it goes through the parent to reach the
    // world space in which taps are given.
    tap(skip->parent()->convertToWorldSpace(skip->position()));
  }
  std::vector<std::string> Music() { return audio().filesPlayed(Kind::PlayMusic); }

  Story* story_ = nullptr;
};

TEST_F(StoryTest, BuildSwitchesInputOnStartsItsMusicAndPlacesSkip) {
  director().setInputEnabled(false);  // as the title's Story button leaves it
  // The launch music runs first and the record is then emptied. The single PlayMusic expected
  // below therefore shows that the story changes the track without a StopMusic before it.
  audio().playMusic(kLaunchMusic, true);
  audio().clear();
  ASSERT_NE(Open(), nullptr);

  EXPECT_TRUE(director().inputEnabled());
  EXPECT_EQ(audio().calls(), (std::vector<engine::AudioRecorder::Call>{
                                 {.kind = Kind::PlayMusic, .file = kStoryMusic, .loop = true}}));
  EXPECT_EQ(story_->name(), "Story");
  EXPECT_EQ(story_->tag(), 100);
  EXPECT_FLOAT_EQ(story_->scaleX(), 0.8f);
  EXPECT_EQ(story_->skipButton()->pictureName(), "25_6_19_VKT_JS_SkipBtn.png");
  EXPECT_EQ(story_->skipButton()->position(), (engine::Vec2{1070, 700}));
  EXPECT_EQ(story_->skipButton()->localDepth(), 20);
  ASSERT_NE(Page(1), nullptr);
  EXPECT_EQ(Page(1)->localDepth(), 19);

  engine::Label* label = story_->label();
  EXPECT_EQ(label->string(), "");
  EXPECT_EQ(label->fontName(), "fonts/micross.ttf");
  EXPECT_FLOAT_EQ(label->fontSize(), 40);
  EXPECT_TRUE(label->isBold());
  EXPECT_EQ(label->color(), (engine::Color3{255, 255, 255}));
  EXPECT_FLOAT_EQ(label->lineSpacing(), 10);
  EXPECT_EQ(label->dimensions(), (engine::Size{})) << "the sentence never wraps";
  EXPECT_EQ(label->parent()->localDepth(), 50);
  EXPECT_EQ(label->parent()->position(), (engine::Vec2{512, 30}));
  EXPECT_EQ(label->position(), (engine::Vec2{640, 30})) << "centred on the strip";
}

// When each page is built (seconds from the story's build) and the picture
// under it.
struct PageStart {
  int page;
  double at;
  const char* background;
};
// The numbering has no page 2 and no page 9, and pages 10 and 11 share one picture. All times are
// multiples of 0.05 s, which is three frames, so each start falls on a whole frame: 36.55 s is
// frame 2193.
constexpr PageStart kPageStarts[] = {
    {1, 0, "25_6_19_VKT_JS_BG1.png"},        {3, 5.6, "25_6_19_VKT_JS_BG3.png"},
    {4, 13.6, "25_6_19_VKT_JS_BG4.png"},     {5, 23.8, "25_6_19_VKT_JS_BG5.png"},
    {6, 36.55, "25_6_19_VKT_JS_BG6.png"},    {7, 45.25, "25_6_19_VKT_JS_BG7.png"},
    {8, 54.7, "25_6_19_VKT_JS_BG8.png"},     {10, 69.6, "25_6_19_VKT_JS_BG11.png"},
    {11, 79.45, "25_6_19_VKT_JS_BG11.png"},  {12, 89.3, "25_6_19_VKT_JS_BG12.png"},
    {13, 97.25, "25_6_19_VKT_JS_BG13.png"},  {14, 107.95, "25_6_19_VKT_JS_BG14.png"},
    {15, 116.5, "25_6_19_VKT_JS_BG15.png"},
};
constexpr double kStoryEnd = 126.8;

TEST_F(StoryTest, PagesFollowOneAnotherOnTheirTimesAndTheStoryEndsToTheTitle) {
  Open();
  for (const PageStart& p : kPageStarts) {
    SCOPED_TRACE("page " + std::to_string(p.page));
    // Page 1 exists from the build on, so there is no earlier frame to look at. Page 3 must be
    // absent at frame 335 and present at frame 336.
    if (p.at > 0) {
      At(p.at - 1.0 / 60);
      EXPECT_EQ(Page(p.page), nullptr) << "not a frame early";
      At(p.at);
    }
    ASSERT_NE(Page(p.page), nullptr);
    EXPECT_EQ(Page(p.page)->localDepth(), 20 - p.page) << "later pages lie under earlier ones";
    auto* background = dynamic_cast<engine::Sprite*>(Page(p.page)->getChildByName("Background"));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->pictureName(), p.background);
    EXPECT_EQ(Text(), "") << "each page starts on a fresh empty label";
  }
  EXPECT_EQ(story_->getChildByName("StoryPage2"), nullptr);
  EXPECT_EQ(story_->getChildByName("StoryPage9"), nullptr);

  At(kStoryEnd - 1.0 / 60);
  EXPECT_FALSE(director().inTransition());
  EXPECT_EQ(Text(), "as she wanted to work independently.");
  audio().clear();
  // The record was emptied one frame earlier, so the calls expected below can only come from the
  // end frame, 7608.
  At(kStoryEnd);
  // The music changes at once; the fade to the loading screen follows.
  EXPECT_EQ(audio().calls(), (std::vector<engine::AudioRecorder::Call>{
                                 {.kind = Kind::StopMusic}, {.kind = Kind::PlayMusic, .file = kLaunchMusic, .loop = true}}));
  EXPECT_EQ(story_->skipButton()->position(), game::ParkPosition) << "no Skip during the fade";
  EXPECT_EQ(game::LEVELVIEWNO, game::VIEW_TITLE);
  frames(1);
  EXPECT_TRUE(director().inTransition());
  seconds(1.0f);
  EXPECT_EQ(RunningLayerClass(), "LoadingScreen");
  EXPECT_EQ(Music(), std::vector<std::string>{kLaunchMusic}) << "the story ends once";
  EXPECT_TRUE(engine().missingAssets().empty()) << engine().missingAssets().front();
}

// What the label shows at moments of the story (seconds from its build),
// whatever the display language.
struct TextAt {
  double at;
  const char* text;
};
// The first character appears after a delay and the others follow at a fixed step. Page 1 starts
// at 1.0 s with a step of 0.2 s, so its 21st character comes at 1.0 + 20 * 0.2 = 5.0 s. The later
// pages step by 0.1 s: the 75 characters on page 10 start at 0.25 s and are complete 74 steps
// later.
constexpr TextAt kTexts[] = {
    {1.0 - 1.0 / 60, ""},
    {1.0, "T"},
    {5.0 - 1.0 / 60, "This is home of Jenn"},
    {5.0, "This is home of Jenny"},
    {5.2, "This is home of Jenny."},
    {5.6 - 1.0 / 60, "This is home of Jenny."},
    {36.55 + 1 + 7.5, "There was no support of her father. So no option was left for jenny to stay "},
    {45.25 + 0.25, "i"},
    // Page 8: the first sentence stays whole 0.45 s after its last
    // character, then the second one replaces it.
    {54.7 + 6.35, "Tired and hungry jenny reached and lost in the street of city."},
    {54.7 + 6.8 - 1.0 / 60, "Tired and hungry jenny reached and lost in the street of city."},
    {54.7 + 6.8, "W"},
    {54.7 + 14.9 - 1.0 / 60, "While she saw a shop where the food was displayed at window."},
    {69.6 + 0.25 + 74 * 0.1, "she didn't a thought and took a piece of food to fulfill her empty stomach."},
    {116.5 + 6.6, "a"},
};

TEST_F(StoryTest, SentencesAreTypedOneCharacterATickInEveryLanguage) {
  // The language is chosen before the build, and the same English texts are still expected.
  game::LanNo = 5;
  Open();
  for (const TextAt& t : kTexts) {
    At(t.at);
    EXPECT_EQ(Text(), t.text) << "at " << t.at << " s";
  }
}

TEST_F(StoryTest, LabelScaleAndIndexFollowTheSentence) {
  Open();
  EXPECT_FLOAT_EQ(story_->label()->scale(), 1.0f);
  At(5.2);
  // The tag counts the typing steps: from 1.0 s to 5.2 s there are 21 intervals of 0.2 s, hence 22
  // steps.
  EXPECT_EQ(story_->label()->tag(), 22);
  At(5.4);
  EXPECT_EQ(story_->label()->tag(), 23) << "one more step appends the empty entry";
  At(13.6);
  // By now label() gives page 4's own label, so the scale belongs to that page and not to the one
  // checked at the start.
  EXPECT_FLOAT_EQ(story_->label()->scale(), 0.85f);
}

TEST_F(StoryTest, AnEndedPageFadesUnderTheNextWhileTheStripsPileUp) {
  Open();
  At(5.6);
  // The ended page is faded but stays a child of the story, so this pointer can still be read a
  // second later.
  engine::Node* first = Page(1);
  At(5.6 + 0.5);
  EXPECT_GT(first->getChildByName("Background")->opacity(), 0);
  At(5.6 + 1.0);
  EXPECT_EQ(first->getChildByName("Background")->opacity(), 0);
  EXPECT_NE(story_->getChildByName("TextStrip1"), nullptr);
  EXPECT_EQ(story_->getChildByName("TextStrip1")->opacity(), 255) << "the strips never fade";
  EXPECT_EQ(story_->getChildByName("TextStrip3")->localDepth(), 50);

  // Page 6 fades in half a second.
  At(45.25 + 0.5);
  EXPECT_EQ(Page(6)->getChildByName("Background")->opacity(), 0);
  EXPECT_EQ(Page(6)->children().size(), 3u);
}

TEST_F(StoryTest, PageOneZoomsItsBackgroundAndLaterPagesTheirWholeLayer) {
  Open();
  At(5.5);
  // Scaling the background leaves its sibling cut-outs alone, while scaling the layer takes them
  // along. Checking both nodes on both pages tells the two kinds of zoom apart.
  EXPECT_NEAR(Page(1)->getChildByName("Background")->scale(), 1.1f, 1e-4f);
  EXPECT_FLOAT_EQ(Page(1)->scale(), 1.0f);
  At(5.6 + 5.5);
  EXPECT_NEAR(Page(3)->scale(), 1.075f, 1e-4f);
  EXPECT_FLOAT_EQ(Page(3)->getChildByName("Background")->scale(), 1.0f);
  EXPECT_EQ(Page(3)->children().size(), 16u) << "the background and fifteen cut-outs";
}

TEST_F(StoryTest, CutOutsBlinkRockAndMoveFromTheirSetUp) {
  Open();
  At(5.6);
  engine::Node* eyes = CutOut(3, "25_6_19_VKT_JS_BG3Girl2.png");
  engine::Node* arm = CutOut(3, "25_6_19_VKT_JS_BG3Dad3.png");
  ASSERT_NE(eyes, nullptr);
  ASSERT_NE(arm, nullptr);
  EXPECT_FALSE(eyes->isVisible());
  EXPECT_EQ(eyes->position(), (engine::Vec2{526, 457}));
  // The angles checked below do not depend on the anchor, so a wrong turning point would show only
  // here.
  EXPECT_EQ(arm->anchorPoint(), (engine::Vec2{0.1f, 0.65f}));
  At(5.6 + 1.0);
  EXPECT_TRUE(eyes->isVisible());
  At(5.6 + 1.2);
  EXPECT_FALSE(eyes->isVisible());
  At(5.6 + 3.0);
  EXPECT_NEAR(arm->rotation(), -10.0f, 1e-3f);
  At(5.6 + 5.0);
  EXPECT_NEAR(arm->rotation(), 0.0f, 1e-3f);

  At(36.55 + 10);
  // A walk of 600 small steps: float sums land within a tenth.
  const engine::Vec2 walked = CutOut(6, "25_6_19_VKT_JS_BG6Girl.png")->position();
  EXPECT_NEAR(walked.x, 260, 0.1f);
  EXPECT_NEAR(walked.y, 356, 0.1f);

  At(79.45);
  engine::Node* hand = CutOut(11, "25_6_19_VKT_JS_BG11Girl2.png");
  EXPECT_FLOAT_EQ(hand->rotation(), -15.0f);
  At(79.45 + 7.5);
  EXPECT_NEAR(hand->rotation(), 10.0f, 1e-3f);
  At(79.45 + 9.0);
  // Still at 10 degrees 1.5 s after arriving: a swing that repeated or went back would have moved
  // by now.
  EXPECT_NEAR(hand->rotation(), 10.0f, 1e-3f) << "the hand turns once";
}

// Skip leaves the same way whatever the story is doing.
struct SkipCase {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* when;
  double at;
};
class StorySkipTest : public StoryTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(StorySkipTest, SkipChangesTheMusicAtTheTapAndFadesToTheTitle) {
  Open();
  At(GetParam().at);
  audio().clear();
  TapSkip();
  EXPECT_EQ(audio().calls(), (std::vector<engine::AudioRecorder::Call>{
                                 {.kind = Kind::StopMusic}, {.kind = Kind::PlayMusic, .file = kLaunchMusic, .loop = true}}));
  EXPECT_EQ(game::LEVELVIEWNO, game::VIEW_TITLE);
  // The button's pulse and the fade overlap. It shrinks to 0.9 in 0.1 s, the fade is seen one
  // frame later, and the button is back at 1.0 while the story is still on screen.
  seconds(0.1f);
  EXPECT_NEAR(story_->skipButton()->scale(), 0.9f, 1e-4f);
  frames(1);
  EXPECT_TRUE(director().inTransition());
  seconds(0.1f);
  EXPECT_NEAR(story_->skipButton()->scale(), 1.0f, 1e-4f);
  seconds(1.0f);
  EXPECT_EQ(RunningLayerClass(), "LoadingScreen");
}

// The times follow from the schedule: the first character comes at 1.0 s, page 1 fades from 5.6 to
// 6.6 s, page 8 rests between its sentences from 6.35 to 6.8 s after its start, and page 15 runs
// from 116.5 to 126.8 s.
INSTANTIATE_TEST_SUITE_P(Moments, StorySkipTest,
                         ::testing::Values(SkipCase{"AtOnce", 0.1}, SkipCase{"WhileTyping", 3.0},
                                           SkipCase{"DuringAFadeOut", 5.6 + 0.5},
                                           SkipCase{"BetweenSentences", 54.7 + 6.5},
                                           SkipCase{"OnTheLastPage", 120.0}),
                         [](const auto& info) { return std::string(info.param.when); });

TEST_F(StoryTest, TheLastPageEndingDuringASkipFadeLeavesNoSecondTime) {
  Open();
  At(kStoryEnd - 0.5);
  TapSkip();
  At(kStoryEnd + 0.2);  // the last sentence's end falls inside the fade
  // The story's own end parks Skip, so a button still in place shows that this second exit did not
  // run. A second exit would also add the launch music to the list below once more.
  EXPECT_NE(story_->skipButton()->position(), game::ParkPosition);
  seconds(1.0f);
  EXPECT_EQ(RunningLayerClass(), "LoadingScreen");
  EXPECT_FALSE(director().inTransition());
  EXPECT_EQ(Music(), (std::vector<std::string>{kStoryMusic, kLaunchMusic}));
}

TEST_F(StoryTest, BackKeyAndTapsBesideSkipChangeNothing) {
  Open();
  At(2.0);
  tap({512, 384});
  tap({20, 740});
  engine().input().keyReleased(engine::KeyCode::Back);
  // Page 3 arriving at its usual time shows that neither the taps nor the key held the story up.
  At(5.6);
  EXPECT_EQ(RunningLayerClass(), "Story");
  EXPECT_NE(Page(3), nullptr) << "the story goes on";
  EXPECT_FALSE(director().inTransition());
  EXPECT_EQ(Music(), std::vector<std::string>{kStoryMusic});
  EXPECT_EQ(game::LEVELVIEWNO, game::VIEW_LEVEL_MAP);
}

TEST_F(StoryTest, OnlyThePagesOfTheStoryAreEverBuilt) {
  Open();
  const std::size_t before = story_->childCount();
  // 2 and 9 are the gaps in the numbering; 0, 16 and -1 lie outside it. A page that was built
  // would raise the child count.
  for (int page : {0, 2, 9, 16, -1}) story_->ChangeBackGround(page);
  EXPECT_EQ(story_->childCount(), before);
}

}  // namespace
}  // namespace game
