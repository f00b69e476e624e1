/*
 * Runs the game's launch against a save store and checks the keys it writes, the globals it fills
 * and the first scene it picks. Missing defaults are written according to first-run flags, one for
 * a new install and one for the second prison, and the day of the month decides whether another
 * day played is counted. To act out a later launch, a test calls ResetGameState, which clears the
 * globals but not the store, and launches again with a chosen time. What the globals then hold of
 * the player's progress must have come from the store.
 */
#include "game/shell/LaunchData.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/ShellTestFixture.h"
#include "game/shell/GameStateNames.h"
#include "game/shell/SavedProgress.h"

namespace game {
namespace {

using testing::At;

// Every key a new install holds after its first launch, with its value,
// spelled here from the key list rather than through the game's key module.
std::map<std::string, int, std::less<>> FirstRunStore(int today) {
  // Flags are held as the ints 0 and 1, so one map of ints can describe the whole store, and the
  // comparisons below may be assigned directly.
  std::map<std::string, int, std::less<>> v;
  const auto s = [](int n) { return std::to_string(n); };
  v["isFirst"] = 1;
  v["isFirst2"] = 1;
  v["StoryFlag"] = 1;
  v["Coins"] = 1000;
  v["Diamond"] = 0;
  v["Grocery"] = 50;
  v["Language"] = 1;
  for (int level = 1; level <= 50; ++level) {
    v["Level" + s(level) + "Unlock"] = level == 1;
    v["Level" + s(level) + "Star"] = 0;
    for (int prison = 2; prison <= 5; ++prison) {
      // Prison and level are joined without a separator: prison 2, level 11 gives
      // ALLisLvlUnlocked211. This stays unambiguous because the prison number has one digit.
      v["ALLisLvlUnlocked" + s(prison) + s(level)] = level == 1;
      v["ALLLvlStar" + s(prison) + s(level)] = 0;
    }
  }
  for (int prison = 1; prison <= 5; ++prison) v["PRISONLOCK" + s(prison)] = prison == 1;
  for (int dish = 1; dish <= 14; ++dish) {
    v["ISFOODUNLOCKED" + s(dish)] = dish == 14;
    v["TOTALFOODSERVED" + s(dish)] = 0;
  }
  for (int dish = 1; dish <= 10; ++dish) {
    // These keys extend the first prison's prefix: dish 3 here is ISFOODUNLOCKED23 and dish 10 is
    // ISFOODUNLOCKED210. They stay apart because the first prison stops at dish 14; a dish 21
    // there would share its key with dish 1 here.
    v["ISFOODUNLOCKED2" + s(dish)] = dish == 10;
    v["ALLTOTALFOODSERVED2" + s(dish)] = 0;
  }
  for (int tool = 1; tool <= 5; ++tool) v["ISTOOLUNLOCKED" + s(tool)] = 0;
  for (int tool = 1; tool <= 4; ++tool) v["ISTOOLUNLOCKED2" + s(tool)] = 0;
  v["isFirstHint1"] = 1;
  v["isFirstHint2"] = 1;
  // The hint numbers match the one dish that starts unlocked in each prison, 14 in the first and
  // 10 in the second.
  v["FirstHintNo1"] = 14;
  v["FirstHintNo2"] = 10;
  for (int boost = 1; boost <= 4; ++boost) {
    v["BOOSTITEMPURCHASE" + s(boost)] = 0;
    v["TOTALBOOSTUSED" + s(boost)] = 0;
  }
  v["Spin_Count"] = 0;
  v["ISSPINOPEN"] = 0;
  // A first launch stores zeros here, not the time it was given.
  for (const char* key : {"INITDATE", "INITMONTH", "INITYEAR", "INITHOUR", "INITMINUTE", "INITSECOND"}) v[key] = 0;
  v["IFGROCINCVAL"] = 0;
  // The only value in the map that depends on when the launch happens.
  v["DAYCHECKNO"] = today;
  v["TOTALDAYSPLAYED"] = 1;
  for (int a = 1; a <= 35; ++a) v["ACHMTSTAR" + s(a)] = 1;
  for (const char* key : {"TOTALCOINEARNED", "TOTALCUSTSERVED", "TOTALSPINUSED", "TOTALLEVELCOMP", "TOTALVIDEODONE",
                          "TOTALSMUSED", "TOTALPURCHASEDONE"})
    v[key] = 0;
  return v;
}

// The globals a launch fills, to compare one launch with another.
struct LoadedState {
  // Held by value, so a snapshot taken after one launch survives the reset before the next.
  GameStateData state;
  // Only the fields listed here are compared. A new global filled at launch has to be added, or a
  // difference in it goes unnoticed.
  bool operator==(const LoadedState& other) const {
    const auto& a = state;
    const auto& b = other.state;
    return a.isLvlUnlocked == b.isLvlUnlocked && a.LvlStar == b.LvlStar && a.ALLisLvlUnlocked == b.ALLisLvlUnlocked &&
           a.ALLLvlStar == b.ALLLvlStar && a.ISFOODUNLOCKED == b.ISFOODUNLOCKED &&
           a.ISTOOLUNLOCKED == b.ISTOOLUNLOCKED && a.ISALLFOODUNLOCKED == b.ISALLFOODUNLOCKED &&
           a.ISALLTOOLUNLOCKED == b.ISALLTOOLUNLOCKED && a.ACHMTSTAR == b.ACHMTSTAR &&
           a.TOTALFOODSERVED == b.TOTALFOODSERVED && a.ALLTOTALFOODSERVED == b.ALLTOTALFOODSERVED &&
           a.TOTALBOOSTUSED == b.TOTALBOOSTUSED && a.TOTALDAYSPLAYED == b.TOTALDAYSPLAYED &&
           a.TOTALCOINEARNED == b.TOTALCOINEARNED && a.TOTALSPINUSED == b.TOTALSPINUSED &&
           a.TOTALSMUSED == b.TOTALSMUSED && a.TOTALCUSTSERVED == b.TOTALCUSTSERVED &&
           a.TOTALVIDEODONE == b.TOTALVIDEODONE && a.TOTALPURCHASEDONE == b.TOTALPURCHASEDONE &&
           a.TOTALLEVELCOMP == b.TOTALLEVELCOMP && a.LanNo == b.LanNo && a.SpineNo == b.SpineNo &&
           a.IFGROCINCVAL == b.IFGROCINCVAL && a.ISTARGETON == b.ISTARGETON && a.TARGETTIME == b.TARGETTIME &&
           a.INCTARGET == b.INCTARGET && a.ACHMTDATA == b.ACHMTDATA;
  }
};

class LaunchTest : public testing::ShellTest {};

TEST_F(LaunchTest, FirstLaunchWritesExactlyTheFirstRunValues) {
  EXPECT_EQ(LaunchData(store, At(17, 9, 30, 0)), FirstScene::Story);
  // Comparing whole maps catches an unexpected extra key as well as a missing or wrong one.
  EXPECT_EQ(store.values(), FirstRunStore(17));
}

TEST_F(LaunchTest, FirstLaunchFillsTheGlobals) {
  LaunchData(store, At(17, 9, 30, 0));
  EXPECT_TRUE(isLvlUnlocked[1]);
  EXPECT_FALSE(isLvlUnlocked[2]);
  for (int prison = 2; prison <= 5; ++prison) {
    EXPECT_TRUE(ALLisLvlUnlocked[prison][1]);
    EXPECT_FALSE(ALLisLvlUnlocked[prison][2]);
  }
  EXPECT_TRUE(ISFOODUNLOCKED[14]);
  EXPECT_FALSE(ISFOODUNLOCKED[13]);
  EXPECT_TRUE(ISALLFOODUNLOCKED[2][10]);
  EXPECT_FALSE(ISALLFOODUNLOCKED[2][9]);
  for (int a = 1; a <= 35; ++a) EXPECT_EQ(ACHMTSTAR[a], 1) << a;
  EXPECT_EQ(TOTALDAYSPLAYED, 1);
  EXPECT_FALSE(IFGROCINCVAL);
  // No key in the first-run store holds this value, so it does not come from saved progress.
  EXPECT_EQ(INCTARGET[50], 550);
  // Not loaded at launch: their screens read them.
  EXPECT_EQ(TOTAL_GROCERY, 0);
  EXPECT_EQ(HINTACTIVENO, 14);
}

TEST_F(LaunchTest, StoryFlagIsStoredBeforeTheStoryAndFlushed) {
  LaunchData(store, At(17, 9, 30, 0));
  EXPECT_TRUE(store.getBool("StoryFlag"));
  // Taken after the first launch, so the comparison below counts only what the second one flushes.
  const int flushes = store.flushCount();
  ResetGameState();
  EXPECT_EQ(LaunchData(store, At(17, 9, 31, 0)), FirstScene::LoadingScreen);
  EXPECT_EQ(store.flushCount(), flushes);  // nothing to write on the same day
}

TEST_F(LaunchTest, SecondLaunchLoadsWhatTheFirstWrote) {
  LaunchData(store, At(17, 9, 30, 0));
  const LoadedState afterFirst{gameState};
  const auto storeAfterFirst = store.values();

  ResetGameState();
  // Still day 17, so the day count stands and the entire store can be compared with its earlier
  // copy.
  LaunchData(store, At(17, 20, 0, 0));
  EXPECT_EQ(LoadedState{gameState}, afterFirst);
  EXPECT_EQ(store.values(), storeAfterFirst);
}

TEST_F(LaunchTest, LaterLaunchLoadsSavedProgress) {
  LaunchData(store, At(17, 9, 30, 0));
  store.setBool("Level3Unlock", true);
  store.setInt("Level3Star", 2);
  store.setBool("ALLisLvlUnlocked211", true);
  store.setInt("ALLLvlStar211", 3);
  // The next four keys look alike but belong to different prisons: ISFOODUNLOCKED3 and
  // ISTOOLUNLOCKED2 are dish 3 and tool 2 of the first, while ISFOODUNLOCKED23 and
  // ISTOOLUNLOCKED24 are dish 3 and tool 4 of the second.
  store.setBool("ISFOODUNLOCKED3", true);
  store.setBool("ISTOOLUNLOCKED2", true);
  store.setBool("ISFOODUNLOCKED23", true);
  store.setBool("ISTOOLUNLOCKED24", true);
  store.setInt("Language", 4);
  store.setInt("Spin_Count", 5);
  store.setInt("ACHMTSTAR7", 3);
  store.setInt("ACHMTSTAR30", 4);
  store.setInt("TOTALFOODSERVED3", 17);
  store.setInt("ALLTOTALFOODSERVED24", 9);
  store.setInt("TOTALBOOSTUSED2", 4);
  store.setInt("TOTALCOINEARNED", 1234);
  store.setInt("TOTALCUSTSERVED", 56);
  store.setInt("TOTALSPINUSED", 8);
  store.setInt("TOTALLEVELCOMP", 3);
  store.setInt("TOTALVIDEODONE", 6);
  store.setInt("TOTALPURCHASEDONE", 2);
  store.setInt("TOTALSMUSED", 1);
  store.setBool("IFGROCINCVAL", true);

  ResetGameState();
  LaunchData(store, At(17, 21, 0, 0));
  EXPECT_TRUE(isLvlUnlocked[3]);
  EXPECT_EQ(LvlStar[3], 2);
  EXPECT_TRUE(ALLisLvlUnlocked[2][11]);
  EXPECT_EQ(ALLLvlStar[2][11], 3);
  EXPECT_TRUE(ISFOODUNLOCKED[3]);
  EXPECT_TRUE(ISTOOLUNLOCKED[2]);
  EXPECT_TRUE(ISALLFOODUNLOCKED[2][3]);
  EXPECT_TRUE(ISALLTOOLUNLOCKED[2][4]);
  EXPECT_EQ(LanNo, 4);
  EXPECT_EQ(SpineNo, 5);
  EXPECT_EQ(ACHMTSTAR[7], 3);
  EXPECT_EQ(ACHMTSTAR[30], 4);
  EXPECT_EQ(TOTALFOODSERVED[3], 17);
  EXPECT_EQ(ALLTOTALFOODSERVED[2][4], 9);
  EXPECT_EQ(TOTALBOOSTUSED[2], 4);
  EXPECT_EQ(TOTALCOINEARNED, 1234);
  EXPECT_EQ(TOTALCUSTSERVED, 56);
  EXPECT_EQ(TOTALSPINUSED, 8);
  EXPECT_EQ(TOTALLEVELCOMP, 3);
  EXPECT_EQ(TOTALVIDEODONE, 6);
  EXPECT_EQ(TOTALPURCHASEDONE, 2);
  EXPECT_EQ(TOTALSMUSED, 1);
  EXPECT_TRUE(IFGROCINCVAL);
}

TEST_F(LaunchTest, OldInstallWithoutSecondPrisonGetsItsDefaultsOnce) {
  // Progress from before the second prison: first-prison keys only.
  store.setBool("isFirst", true);
  store.setBool("StoryFlag", true);
  // The same day as the launch below, so the 9 days played must come through unchanged.
  store.setInt("DAYCHECKNO", 17);
  store.setInt("TOTALDAYSPLAYED", 9);
  store.setInt("Grocery", 12);
  store.setInt("Coins", 480);
  for (int level = 1; level <= 4; ++level) store.setBool("Level" + std::to_string(level) + "Unlock", true);
  store.setInt("Level3Star", 2);
  for (int a = 1; a <= 25; ++a) store.setInt("ACHMTSTAR" + std::to_string(a), 2);

  EXPECT_EQ(LaunchData(store, At(17, 8, 0, 0)), FirstScene::LoadingScreen);

  EXPECT_TRUE(store.getBool("isFirst2"));
  EXPECT_TRUE(store.getBool("isFirstHint2"));
  EXPECT_EQ(store.getInt("FirstHintNo2"), 10);
  // The second prison's defaults overwrite the 12 saved above, while the coins keep their 480.
  EXPECT_EQ(store.getInt("Grocery"), 50);
  EXPECT_EQ(store.getInt("Coins"), 480);
  EXPECT_TRUE(store.getBool("PRISONLOCK1"));
  EXPECT_FALSE(store.getBool("PRISONLOCK2"));
  // Tells a stored false from a key that was never written.
  EXPECT_TRUE(store.contains("PRISONLOCK2"));
  EXPECT_TRUE(store.getBool("ISFOODUNLOCKED210"));
  // Prison 5, level 50: the last level of the last prison, which shows that the defaults reach the
  // end of both ranges.
  EXPECT_TRUE(store.contains("ALLLvlStar550"));
  EXPECT_FALSE(store.contains("Level5Unlock"));  // the first-run defaults did not run
  for (int prison = 2; prison <= 5; ++prison) EXPECT_TRUE(ALLisLvlUnlocked[prison][1]);
  EXPECT_TRUE(ISALLFOODUNLOCKED[2][10]);
  for (int a = 1; a <= 25; ++a) EXPECT_EQ(ACHMTSTAR[a], 2) << a;
  // This save has no stars for 26 to 35, so they get the starting value 1 while the 2s saved for 1
  // to 25 are kept.
  for (int a = 26; a <= 35; ++a) EXPECT_EQ(ACHMTSTAR[a], 1) << a;
  EXPECT_TRUE(isLvlUnlocked[4]);
  EXPECT_EQ(LvlStar[3], 2);
  EXPECT_EQ(TOTALDAYSPLAYED, 9);

  // With isFirst2 now stored, the next launch must leave this 20 alone; running the defaults again
  // would make it 50.
  store.setInt("Grocery", 20);
  ResetGameState();
  LaunchData(store, At(17, 9, 0, 0));
  EXPECT_EQ(store.getInt("Grocery"), 20);
}

TEST_F(LaunchTest, LaunchOnANewDayCountsOneDayPlayed) {
  LaunchData(store, At(17, 9, 30, 0));
  struct Case {
    LocalTime now;
    int expectedDays;
  };
  // Only the day of the month counts: a month later on the same day is not new.
  for (const Case& c : {Case{At(17, 23, 0, 0), 1}, Case{At(18, 0, 5, 0), 2}, Case{At(18, 22, 0, 0), 2},
                        Case{At(18, 10, 0, 0, 6), 2}, Case{At(1, 10, 0, 0, 7), 3}}) {
    // The store carries over from case to case, so their order matters. Day 17 again keeps 1, day
    // 18 gives 2, two more launches on an 18th keep 2, and day 1 gives 3. A lower day number
    // counts as new too, since it only has to differ from the saved one.
    ResetGameState();
    LaunchData(store, c.now);
    EXPECT_EQ(TOTALDAYSPLAYED, c.expectedDays);
    EXPECT_EQ(store.getInt("TOTALDAYSPLAYED"), c.expectedDays);
    EXPECT_EQ(store.getInt("DAYCHECKNO"), c.now.dayOfMonth);
  }
}

TEST_F(LaunchTest, ADaysPlayedCountAtTheIntLimitStaysThere) {
  // Launching on day 16 first makes day 17 a new day, so the count is really due to rise.
  LaunchData(store, At(16, 9, 30, 0));
  // The largest 32-bit int: adding one would overflow, which is undefined for signed values, so
  // the count has to stop here.
  store.setInt("TOTALDAYSPLAYED", 2147483647);
  ResetGameState();
  LaunchData(store, At(17, 9, 30, 0));
  EXPECT_EQ(TOTALDAYSPLAYED, 2147483647);
  EXPECT_EQ(store.getInt("TOTALDAYSPLAYED"), 2147483647);
}

TEST_F(LaunchTest, SavedIndicesAreClampedToTheirRanges) {
  LaunchData(store, At(17, 9, 30, 0));
  struct Case {
    const char* key;
    int saved;
    const char* global;
    int loaded;
  };
  // Together the cases give the ranges: language 1 to 8, level stars 0 to 3, achievement stars 1
  // to 4, spins 0 to 12. A value outside moves to the nearer end, so language 99 loads as 8 and -3
  // as 1.
  for (const Case& c : {
           Case{"Language", 99, "LanNo", 8},
           Case{"Language", 0, "LanNo", 1},
           Case{"Language", -3, "LanNo", 1},
           Case{"Level3Star", 7, "LvlStar[3]", 3},
           Case{"Level3Star", -2, "LvlStar[3]", 0},
           Case{"ALLLvlStar211", 9, "ALLLvlStar[2][11]", 3},
           Case{"ACHMTSTAR5", 0, "ACHMTSTAR[5]", 1},
           Case{"ACHMTSTAR5", 9, "ACHMTSTAR[5]", 4},
           Case{"ACHMTSTAR31", 12, "ACHMTSTAR[31]", 4},
           Case{"Spin_Count", 40, "SpineNo", 12},
           Case{"Spin_Count", -1, "SpineNo", 0},
       }) {
    SCOPED_TRACE(c.key + std::string("=") + std::to_string(c.saved));
    // Each case damages its own copy, so a bad value cannot leak into the next case.
    engine::MemoryStore damaged = store;
    damaged.setInt(c.key, c.saved);
    ResetGameState();
    LaunchData(damaged, At(17, 10, 0, 0));
    EXPECT_EQ(ReadGlobal(c.global), c.loaded);
  }
}

TEST_F(LaunchTest, StartupFactsNameTheSecondPrisonFolderAndTheFrame) {
  // The folder passed in already ends with a slash, and the expected path has no second one where
  // the parts join.
  RecordStartupFacts("/data/quillbarrow/", {2340, 1080}, {2340, 1080});
  EXPECT_EQ(RESPATH_P2, "/data/quillbarrow/VKT/Prison2/");
  EXPECT_TRUE(iPhone5);
  EXPECT_EQ(WinSize.width, 2340);
  EXPECT_EQ(ResolutionSize.height, 1080);
  // The height of the pair, 1080, and not its longer side.
  EXPECT_EQ(Device_Resosultion_Height, 1080);
}

}  // namespace
}  // namespace game
