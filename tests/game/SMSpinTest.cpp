// The dish and tool unlock machine: 300 coins a spin, the dish fixed on
// levels 1 to 5 and drawn later, the tool always drawn; the claim unlocks
// both and arms the guided first cooking for a dish that is new.
#include "game/screens/SMSpin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/content/Label.h"
#include "game/MenuScreenFixture.h"
#include "game/screens/SMSpinTables.h"
#include "game/shell/Ad_Popup.h"
#include "game/shell/GameState.h"

namespace game {
namespace {

using engine::AudioRecorder;

// Drives the machine through taps on named nodes and virtual time. Button opacity doubles as the
// button's state: 255 is ready, and slightly lower values mean that a tap was taken or that the
// button is not ready yet.
class SMSpinTest : public testing::MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    Save("Coins", 1000);
  }
  // The wait outlasts the 0.7 second touch lock that holds GO and Stop after opening; a GO tapped
  // sooner would be ignored.
  SMSpin* OpenReady() {
    SMSpin* machine = Open<SMSpin>();
    seconds(0.8f);
    return machine;
  }
  // GO, then Stop once the lock allows it, then the result popup grows.
  void SpinAndStop() {
    // The same node serves as GO and Stop. Stop is refused during the first second, hence 1.1, and
    // the Claim button is ready about two seconds after Stop, hence 2.1.
    TapNode("GoButton");
    seconds(1.1f);
    TapNode("GoButton");
    seconds(2.1f);
  }
  void PressBack() { engine().input().keyReleased(engine::KeyCode::Back); }
  static int VisibleCount(const std::vector<engine::Sprite*>& results) {
    int shown = 0;
    for (const engine::Sprite* result : results) shown += result->isVisible();
    return shown;
  }
};

// The segment is where the wheel stops, the dish what lies under the pointer there. They run in
// opposite directions: prison 1 has 14 dishes, so segment 2 gives dish 15 - 2 = 13; prison 2 has
// 10, so segment 2 gives dish 11 - 2 = 9.
struct ScriptedCase {
  int prison;
  int level;
  int segment;
  int dish;
};

class SMSpinScriptedTest : public SMSpinTest, public ::testing::WithParamInterface<ScriptedCase> {};

TEST_P(SMSpinScriptedTest, TheFirstFiveLevelsAlwaysGiveTheirDish) {
  const ScriptedCase c = GetParam();
  Prison_No = c.prison;
  LEVEL_NO = c.level;
  FixDraws(9);  // would be any other segment, were the dish drawn
  SMSpin* machine = OpenReady();
  SpinAndStop();
  EXPECT_EQ(machine->DishSegment, c.segment);
  EXPECT_EQ(machine->WonDish, c.dish);
  // Dishes count from 1 while the result pictures are indexed from 0.
  EXPECT_TRUE(machine->DishResult[static_cast<std::size_t>(c.dish - 1)]->isVisible());
  EXPECT_EQ(VisibleCount(machine->DishResult), 1);
  EXPECT_EQ(VisibleCount(machine->ToolResult), 1);
  // The wheel makes whole turns before it rests, so both angles are reduced to one turn before
  // they are compared.
  const float shown = std::fmod(machine->DishWheel->rotation(), 360.0f);
  EXPECT_NEAR(shown, std::fmod(machine->DishAngle, 360.0f), 0.01f) << "the wheel rests on the segment";
  EXPECT_EQ(machine->ClaimButton->opacity(), 255);

  TapNode("ClaimButton");
  const std::string dishKey =
      c.prison == 1 ? "ISFOODUNLOCKED" + std::to_string(c.dish) : "ISFOODUNLOCKED2" + std::to_string(c.dish);
  EXPECT_TRUE(SavedBool(dishKey));
}

INSTANTIATE_TEST_SUITE_P(
    ByPrisonAndLevel, SMSpinScriptedTest,
    ::testing::Values(ScriptedCase{1, 1, 2, 13}, ScriptedCase{1, 2, 6, 9}, ScriptedCase{1, 3, 3, 12},
                      ScriptedCase{1, 4, 7, 8}, ScriptedCase{1, 5, 10, 5}, ScriptedCase{2, 1, 2, 9},
                      ScriptedCase{2, 2, 4, 7}, ScriptedCase{2, 3, 8, 3}, ScriptedCase{2, 4, 3, 8},
                      ScriptedCase{2, 5, 5, 6}));

// Ties the stop angles to the lookup from angle to prize, so the picture under the pointer is the
// prize granted. Dishes run backwards, segment s giving dishes + 1 - s, while tools are shifted by
// one, with the last segment wrapping round to tool 1.
TEST(SMSpinTables, EverySegmentsTurnBringsItsDishAndToolUnderThePointer) {
  for (int prison : {1, 2}) {
    const UnlockMachineWheels& wheels = UnlockWheelsOf(prison);
    const int dishes = prison == 1 ? 14 : 10;
    ASSERT_EQ(DishCount(wheels), dishes);
    for (int s = 1; s <= dishes; ++s) {
      EXPECT_EQ(DishAtAngle(prison, DishStopAngle(wheels, s)), dishes + 1 - s) << "prison " << prison << " s " << s;
    }
    const int tools = prison == 1 ? 5 : 4;
    ASSERT_EQ(wheels.toolCount, tools);
    for (int t = 1; t <= tools; ++t) {
      EXPECT_EQ(ToolAtAngle(wheels, ToolStopAngle(wheels, t)), t == tools ? 1 : t + 1) << "prison " << prison;
    }
  }
  // Segment 7 of 14 is half a turn, but the float result falls just under 180, and the exact
  // comparison holds it to that value. The lines below try angles that are not stops: 347.9 still
  // belongs to dish 2, while 0 is dish 1.
  EXPECT_EQ(DishStopAngle(UnlockWheelsOf(1), 7), 179.99998f);
  EXPECT_EQ(DishAtAngle(1, 0), 1);
  EXPECT_EQ(DishAtAngle(1, 347.9f), 2);
  EXPECT_EQ(DishAtAngle(2, 359.9f), 2);
}

TEST_F(SMSpinTest, LaterLevelsDrawTheDishAndANewOneArmsTheGuidedCooking) {
  Prison_No = 2;
  LEVEL_NO = 7;
  // Both wheels get the fixed draw: segment 3 of 10 gives dish 11 - 3 = 8, and segment 3 of the 4
  // tools gives tool 4.
  FixDraws(3);
  SMSpin* machine = OpenReady();
  SpinAndStop();
  EXPECT_EQ(machine->DishSegment, 3);
  EXPECT_EQ(machine->WonDish, 8);
  EXPECT_EQ(machine->ToolSegment, 3);
  EXPECT_EQ(machine->WonTool, 4);
  EXPECT_TRUE(machine->ToolResult[3]->isVisible());
  EXPECT_EQ(machine->ToolResult[3]->pictureName(), "25_6_19_VKT_SMSpin_CHClaimTool4.png");

  TapNode("ClaimButton");
  EXPECT_TRUE(ISHINTACTIVE);
  EXPECT_EQ(HINTACTIVENO, 8);
  // The key is the prison number followed by the dish number, so 28 means prison 2, dish 8. The
  // tool key ending in 24 works the same way.
  EXPECT_TRUE(OnDisk("ISFOODUNLOCKED28"));
  EXPECT_TRUE(OnDisk("isFirstHint2"));
  EXPECT_EQ(OnDisk("FirstHintNo2"), 8);
  EXPECT_TRUE(OnDisk("ISTOOLUNLOCKED24"));
  EXPECT_FALSE(ISALLFOODUNLOCKED[2][8]) << "the table keeps what was read";
  EXPECT_FALSE(SavedBool("isFirstHint1"));
}

// The stored hint values differ from what arming would write, so an unwanted write for dish 13
// would be noticed.
TEST_F(SMSpinTest, ADishAlreadyUnlockedArmsNothingButTheToolIsWrittenAgain) {
  LEVEL_NO = 1;  // dish 13
  FixDraws(2);   // tool 3
  SaveBool("ISFOODUNLOCKED13", true);
  SaveBool("isFirstHint1", false);
  Save("FirstHintNo1", 5);
  SaveBool("ISTOOLUNLOCKED3", true);
  OpenReady();
  SpinAndStop();
  TapNode("ClaimButton");
  EXPECT_FALSE(ISHINTACTIVE);
  EXPECT_EQ(HINTACTIVENO, 14);
  EXPECT_FALSE(SavedBool("isFirstHint1"));
  EXPECT_EQ(OnDisk("FirstHintNo1"), 5);
  EXPECT_TRUE(OnDisk("ISFOODUNLOCKED13"));
  EXPECT_TRUE(OnDisk("ISTOOLUNLOCKED3"));
  EXPECT_TRUE(ISFOODUNLOCKED[13]);
}

TEST_F(SMSpinTest, ASpinCostsThreeHundredCoinsAndTooFewOpenTheShop) {
  struct Case {
    int coins;
    bool spins;
    int left;
  };
  // 299 and 300 sit on either side of the price: having exactly 300 is enough and leaves 0.
  for (const Case& c : {Case{299, false, 299}, Case{300, true, 0}, Case{1000, true, 700}}) {
    SCOPED_TRACE(c.coins);
    // Starts again for each balance, so an open shop or a spin from the previous case cannot carry
    // over.
    Relaunch();
    Save("Coins", c.coins);
    SMSpin* machine = OpenReady();
    TapNode("GoButton");
    frames(2);
    EXPECT_EQ(OnDisk("Coins"), c.left);
    EXPECT_EQ(machine->Overlay->ShopOpen, !c.spins);
    EXPECT_EQ(machine->DishWheel->runningActionCount() > 0, c.spins);
    // During a spin the close button is parked off the screen, so the player cannot leave by it
    // after paying.
    EXPECT_EQ(machine->CloseButton->position() == ParkPosition, c.spins);
    EXPECT_EQ(Played("25_6_19_VKT_SpineSound.mp3"), c.spins ? 1 : 0);
    if (c.spins) {
      EXPECT_EQ(machine->Overlay->CoinLabel->string(), AmountText(c.left)) << "the top bar shows the balance";
      EXPECT_EQ(machine->GoButton->pictureName(), "25_6_19_VKT_SMSpin_Stoptxt1.png");
    } else {
      EXPECT_EQ(PURCHASE_POPUP_ITEM, CURRENCY_COINS);
      EXPECT_EQ(machine->GoButton->opacity(), 255);
      seconds(1);
      TapNode("CloseButton");
      frames(2);
      EXPECT_EQ(RunningScreen(), "SMSpin") << "the open shop holds the machine's taps";
      EXPECT_EQ(machine->CloseButton->opacity(), 255);
    }
  }
}

TEST_F(SMSpinTest, StopWorksOnlyOneSecondAfterGoAndThenAtAnyTime) {
  SMSpin* machine = OpenReady();
  TapNode("GoButton");
  seconds(0.9f);
  TapNode("GoButton");
  frames(1);
  EXPECT_GT(machine->DishWheel->runningActionCount(), 0) << "still turning";
  EXPECT_EQ(machine->GoButton->opacity(), 250);
  // The refused tap at 0.9 seconds changed nothing, and the wheels go on turning for as long as
  // Stop is not tapped.
  seconds(20);
  TapNode("GoButton");
  EXPECT_EQ(machine->GoButton->opacity(), 249);
  const auto loops = audio().calls(AudioRecorder::Kind::PlayEffect);
  const auto stops = audio().calls(AudioRecorder::Kind::StopEffect);
  ASSERT_EQ(stops.size(), 1u);
  int loopId = 0;
  // Finds the id given to the looping sound when it started, as the recorded stop names an id and
  // not a file.
  for (const auto& call : loops) {
    if (call.file == "25_6_19_VKT_SpineSound.mp3" && call.loop) loopId = call.id;
  }
  EXPECT_EQ(stops[0].id, loopId) << "the looping spin sound is the one stopped";
  EXPECT_EQ(Played("25_6_19_VKT_SpineSound2.mp3"), 1);
  seconds(1.5f);
  EXPECT_EQ(machine->DishWheel->runningActionCount(), 0);
  EXPECT_EQ(machine->ClaimButton->opacity(), 253) << "not ready while the popup grows";
  seconds(0.6f);
  EXPECT_EQ(machine->ClaimButton->opacity(), 255);
  EXPECT_FLOAT_EQ(machine->ResultLayer->scale(), 1.0f);
}

TEST_F(SMSpinTest, TheClaimReactsOnceAndTheLoadingScreenFollowsOneSecondLater) {
  SMSpin* machine = OpenReady();
  EXPECT_TRUE(IS_SM_SPIN);
  SpinAndStop();
  // Forgets the sounds of the spin, so the count below covers the two claim taps alone.
  audio().clear();
  TapNode("ClaimButton");
  TapNode("ClaimButton");
  EXPECT_EQ(Played("Tap Button.mp3"), 1);
  EXPECT_EQ(machine->ClaimButton->opacity(), 249);
  seconds(0.9f);
  EXPECT_EQ(LEVELVIEWNO, VIEW_TITLE);
  seconds(0.2f);
  EXPECT_EQ(LEVELVIEWNO, VIEW_LEVEL_MAP);
  EXPECT_FALSE(IS_SM_SPIN);
  // The way out has begun, so the back key must not open the leave popup or change where the
  // player goes.
  PressBack();
  seconds(1.1f);
  EXPECT_EQ(RunningScreen(), "LoadingScreen");
}

TEST_F(SMSpinTest, ClosingBeforeASpinLeavesForTheLevelMap) {
  SMSpin* machine = Open<SMSpin>();
  // Still inside the 0.7 second lock, to show that the close button does not wait for it.
  seconds(0.3f);
  TapNode("CloseButton");
  EXPECT_TRUE(machine->Lock.locked) << "the lock holds only GO and Stop";
  EXPECT_EQ(machine->CloseButton->opacity(), 254);
  EXPECT_EQ(audio().count(AudioRecorder::Kind::PauseAllEffects), 1u);
  EXPECT_EQ(Played("Other button.mp3"), 1);
  EXPECT_FALSE(IS_SM_SPIN);
  seconds(0.6f);
  EXPECT_EQ(RunningScreen(), "LevelScreen");
  EXPECT_EQ(OnDisk("Coins"), 1000);
}

TEST_F(SMSpinTest, TheBackKeyDuringASpinPushesTheLeavePopupAndNoGoesOnSpinning) {
  SMSpin* machine = OpenReady();
  TapNode("GoButton");
  seconds(0.5f);
  PressBack();
  frames(1);
  EXPECT_EQ(audio().count(AudioRecorder::Kind::PauseAllEffects), 1u);
  EXPECT_EQ(RunningScreen(), "Ad_Popup");
  EXPECT_TRUE(director().isPaused());
  PressBack();
  frames(1);
  EXPECT_EQ(RunningScreen(), "Ad_Popup");
  EXPECT_EQ(audio().count(AudioRecorder::Kind::PauseAllEffects), 1u) << "one popup at a time";

  TapNode("NoButton");
  frames(1);
  EXPECT_EQ(RunningScreen(), "SMSpin");
  EXPECT_FALSE(director().isPaused());
  EXPECT_GT(machine->DishWheel->runningActionCount(), 0) << "the wheels turn on";
  // With the half second before the popup, 1.5 seconds of turning have passed, so Stop is accepted
  // and the spin ends as usual.
  seconds(1.0f);
  TapNode("GoButton");
  seconds(2.1f);
  EXPECT_EQ(machine->ClaimButton->opacity(), 255);
}

}  // namespace
}  // namespace game
