// Every picture, font, sound and particle the first prison's level map and
// the language popup ask for exists among the stand-in assets, in every
// display language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/LevelScreenFixture.h"

namespace game {
namespace {

using testing::LevelScreenTest;

TEST_F(LevelScreenTest, EveryAssetTheMapAsksForExists) {
  Unlock(11);
  for (int level = 1; level <= 3; ++level) Save(keys::LevelStar(level), level);
  SaveBool("ISSPINOPEN", true);  // the wheel rests, with its timer
  Save("INITDATE", 10);
  Save("INITMONTH", 5);
  Save("INITYEAR", 124);
  Save("INITHOUR", 8);
  Save("INITMINUTE", 55);
  for (int language = 1; language <= 8; ++language) {
    Save("Language", language);
    Save("TOTALFOODSERVED1", 500);
    Save("ACHMTSTAR1", language % 3 + 1);  // each tier's claim art in turn
    OpenMap();
    seconds(1.6f);  // the free-spin popup, then out of the way
    freespinactive = false;
    Find("FreeSpinPopup")->setScale(0);
    TapNode("NextArrow");
    TapNode("AchmtBtn");
    seconds(0.6f);
    TapNode("AchmtClaim1");
    seconds(1.2f);
    TapNode("ClaimBtn");
    seconds(0.8f);
    TapNode("AchmtClose");
    seconds(0.6f);
    TapNode("LanguageBtn");
    seconds(2.5f);
  }
  EXPECT_EQ(Saved("Diamond"), 3 + 5 + 1 + 3 + 5 + 1 + 3 + 5);
  for (const auto& sound : audio().filesPlayed(engine::AudioRecorder::Kind::PlayEffect))
    engine().files().fullPathForFilename(sound);  // a missing one is reported
  EXPECT_EQ(engine().missingAssets(), std::vector<std::string>{});
}

}  // namespace
}  // namespace game
