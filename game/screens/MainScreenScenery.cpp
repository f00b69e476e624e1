// The title's painted scene: sky, clouds, hills, water, lotus, the house
// sign and the hopping friend, each moving for ever from the build on.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "game/screens/MainScreen.h"
#include "game/shell/GameState.h"
#include "game/shell/GeneratorClass.h"
#include "game/shell/PopupParts.h"
#include "game/shell/ValueRanges.h"

namespace game {
namespace {

// A cloud drifts left to x = -500 and jumps back to where it started.
constexpr float kCloudGoneX = -500;
constexpr float kWaterFrameSeconds = 0.5f;
// Five frames of 0.5 s make a 2.5 s water loop.
constexpr int kWaterFrames = 5;
constexpr float kLotusSway = 10;
constexpr float kLotusSwaySeconds = 1.5f;
constexpr float kSideHopSeconds = 1.5f;
constexpr float kSideHopHeight = 10;
constexpr float kSideEyesOpenSeconds = 1.0f;
constexpr float kSideEyesClosedSeconds = 0.5f;
constexpr float kSideFrameSeconds = 0.5f;

// Selects the endless action that MotionOf builds for a picture.
enum class Motion { None, Drift, Water, Sway };

// One picture of the scene. `member` names the MainScreen field that AddScenery fills with the new
// sprite, and driftSeconds is read for Motion::Drift alone.
struct ScenePicture {
  engine::Sprite* MainScreen::*member;
  const char* name;
  const char* file;  // "%d" takes the display language
  engine::Vec2 at;
  Motion motion = Motion::None;
  float driftSeconds = 0;
};

// Back to front.
const std::array<ScenePicture, 9> kScene{{
    {&MainScreen::Sky, "Sky", "25_6_19_VKT_MS_SKY.png", {512, 384}},
    {&MainScreen::Cloud1, "Cloud1", "25_6_19_VKT_MS_CLOUD1.png", {1350, 657}, Motion::Drift, 22},
    {&MainScreen::Cloud2, "Cloud2", "25_6_19_VKT_MS_CLOUD2.png", {1650, 711}, Motion::Drift, 24},
    {&MainScreen::Cloud3, "Cloud3", "25_6_19_VKT_MS_CLOUD3.png", {1950, 659}, Motion::Drift, 26},
    {&MainScreen::Back, "Back", "25_6_19_VKT_MS_BACK.png", {512, 384}},
    {&MainScreen::Water, "Water", "25_6_19_VKT_MS_Wateranim1.png", {512, 384}, Motion::Water},
    {&MainScreen::Lotus, "Lotus", "25_6_19_VKT_MS_Lotus.png", {919, 419}, Motion::Sway},
    {&MainScreen::Front, "Front", "25_6_19_VKT_MS_FRONT.png", {512, 384}},
    {&MainScreen::HouseName, "HouseName", "25_6_19_VKT_MsHouseName%d.png", {331, 573}},
}};

constexpr engine::Vec2 kSideCharacterAt{559, 709};

// Numbers start at 1: a count of 2 gives the pattern filled with 1 and then 2. A count of 0 gives
// an empty list.
std::vector<std::string> NumberedFrames(const char* pattern, int count) {
  std::vector<std::string> frames;
  for (int i = 1; i <= count; ++i) frames.push_back(popup::WithNumber(pattern, i));
  return frames;
}

// Returns nullptr for a picture that stands still; the caller tests for that before running it.
engine::ActionPtr MotionOf(const ScenePicture& picture) {
  switch (picture.motion) {
    // The height stays the same and the jump back takes no time. Cloud1 covers 1850 units in 22 s,
    // about 84 a second, and Cloud3 2450 in 26 s, about 94, so a new start or time changes the
    // speed.
    case Motion::Drift:
      return engine::repeatForever(engine::sequence(
          engine::moveTo(picture.driftSeconds, {kCloudGoneX, picture.at.y}), engine::place(picture.at)));
    case Motion::Water:
      return engine::repeatForever(
          engine::animateFrames(NumberedFrames("25_6_19_VKT_MS_Wateranim%d.png", kWaterFrames), kWaterFrameSeconds));
    // Equal moves left and right, so nothing adds up over time: x goes from 919 to 909 and back in
    // 3 s.
    case Motion::Sway:
      return engine::repeatForever(engine::sequence(engine::moveBy(kLotusSwaySeconds, {-kLotusSway, 0}),
                                                    engine::moveBy(kLotusSwaySeconds, {kLotusSway, 0})));
    case Motion::None:
      break;
  }
  return nullptr;
}

// A child laid exactly over its parent.
engine::Sprite* Overlaid(engine::Sprite* parent, const char* name, const char* file) {
  // Being a child, the picture follows the parent's hops and mirroring without actions of its own
  // for them.
  engine::Sprite* child = Gen.GetSprite(parent, 0, file, Gen.GetCenter(parent));
  child->setName(name);
  return child;
}

// Scaling in 0 s turns the figure at once, with -1 as its mirror image. The hop runs beside it
// and, with a zero offset, lands where it began.
engine::FiniteActionPtr HopFacing(float scaleX) {
  return engine::spawn(engine::scaleTo(0, scaleX, 1),
                       engine::jumpBy(kSideHopSeconds, {0, 0}, kSideHopHeight, 1));
}

}  // namespace

// Sprites are added in table order, which the back-to-front layout relies on; the side character
// follows after the whole table.
void MainScreen::AddScenery() {
  const int language = ClampLanguage(LanNo);
  for (const ScenePicture& picture : kScene) {
    // The language is passed for each picture, though of these names just the house sign's has a
    // place for it.
    engine::Sprite* sprite = Gen.GetSprite(this, 0, popup::WithNumber(picture.file, language), picture.at);
    sprite->setName(picture.name);
    if (engine::ActionPtr motion = MotionOf(picture)) sprite->runAction(std::move(motion));
    // Stores the sprite in the field the row names, so a new picture needs a field and a row but
    // no code here.
    this->*picture.member = sprite;
  }
  AddSideCharacter();
}

// Builds the friend from a body and three pictures laid over it.
void MainScreen::AddSideCharacter() {
  SideCharacter = Gen.GetSprite(this, 0, "25_6_19_VKT_MS_S.SIDE.png", kSideCharacterAt);
  SideCharacter->setName("SideCharacter");
  // One hop mirrored and one as drawn, 1.5 s each, so the figure turns round at the start of each
  // hop.
  SideCharacter->runAction(engine::repeatForever(engine::sequence(HopFacing(-1), HopFacing(1))));

  SideEyes = Overlaid(SideCharacter, "SideEyes", "25_6_19_VKT_MS_SCLOSE-EYE.png");
  // This is the closed-eye picture: hidden for 1 s and shown for 0.5 s, it makes a blink every 1.5
  // s.
  SideEyes->runAction(engine::repeatForever(engine::sequence(engine::hide(), engine::delayTime(kSideEyesOpenSeconds),
                                                             engine::show(),
                                                             engine::delayTime(kSideEyesClosedSeconds))));
  SideLeg = Overlaid(SideCharacter, "SideLeg", "25_6_19_VKT_MS_SLEG.png");
  SideFrames = Overlaid(SideCharacter, "SideFrames", "25_6_19_VKT_MS_SF1.png");
  // Two frames of 0.5 s, a 1 s loop.
  SideFrames->runAction(
      engine::repeatForever(engine::animateFrames(NumberedFrames("25_6_19_VKT_MS_SF%d.png", 2), kSideFrameSeconds)));
}

}  // namespace game
