/*
 * Holds the levels' targets, times and star-bar coins and the achievements' goals as compile-time
 * tables, and hands them out in two ways. LevelDesigns, LevelDesignOf and AchievementGoals give
 * read-only access to the tables themselves, while FillLevelDesignTables copies part of them into
 * the game's globals. The tables count from 0 and the globals from 1, so the fill and
 * LevelDesignOf shift the index by one. Amount ranges are not copied: the filled globals tell
 * which kinds a level has, not how much of each.
 */
#include "game/shell/LevelDesignTables.h"

namespace game {
namespace {

// Pairs an amount range with its kind, so that a table row reads as one term. Coins(30, 40)
// becomes {TARGET_COINS, 30, 40}.
constexpr LevelTarget Coins(int lowest, int highest) { return {TARGET_COINS, lowest, highest}; }
constexpr LevelTarget Customers(int lowest, int highest) { return {TARGET_CUSTOMERS, lowest, highest}; }
constexpr LevelTarget Food(int lowest, int highest) { return {TARGET_FOOD, lowest, highest}; }
constexpr LevelTarget kNoDustbin{TARGET_NO_DUSTBIN};
constexpr LevelTarget kNoLostCustomer{TARGET_NO_LOST_CUSTOMER};
// Filler for the second slot of a one-target level. Its kind is merely the enum's zero value, so
// readers must stop at targetCount rather than test the kind.
constexpr LevelTarget kNone{TargetKind{}};

// One and Two set targetCount together with the slots they fill, which keeps count and contents in
// step. The last three arguments are plain ints, so a swapped pair in a row would still compile.
constexpr LevelDesign One(LevelTarget target, int shortest, int longest, int coins) {
  return {1, {target, kNone}, shortest, longest, coins};
}
constexpr LevelDesign Two(LevelTarget first, LevelTarget second, int shortest, int longest, int coins) {
  return {2, {first, second}, shortest, longest, coins};
}

//                 targets                                   time (s)   star bar
constexpr std::array kLevels = {
    One(Coins(30, 40),                                       32, 40,    50),   // 1
    One(Coins(40, 60),                                       50, 60,    70),   // 2
    One(Customers(3, 5),                                     42, 50,    30),   // 3
    One(Coins(50, 70),                                       52, 60,    80),   // 4
    One(Food(2, 3),                                          70, 100,   50),   // 5
    One(Customers(5, 7),                                     110, 140,  80),   // 6
    One(kNoDustbin,                                          100, 120,  70),   // 7
    One(kNoLostCustomer,                                     100, 120,  70),   // 8
    One(Food(2, 4),                                          200, 240,  120),  // 9
    One(Coins(110, 150),                                     180, 200,  170),  // 10
    One(Customers(7, 9),                                     250, 280,  150),  // 11
    Two(Coins(80, 110), kNoLostCustomer,                     160, 190,  130),  // 12
    Two(Food(2, 4), kNoDustbin,                              200, 230,  120),  // 13
    Two(Customers(9, 11), kNoLostCustomer,                   310, 350,  190),  // 14
    Two(Coins(150, 190), Food(2, 4),                         270, 300,  210),  // 15
    Two(Food(3, 5), kNoLostCustomer,                         210, 230,  130),  // 16
    One(kNoDustbin,                                          130, 150,  90),   // 17
    Two(Coins(170, 210), Customers(10, 12),                  270, 310,  230),  // 18
    Two(Customers(11, 13), Food(3, 5),                       310, 350,  200),  // 19
    Two(kNoDustbin, kNoLostCustomer,                         260, 280,  140),  // 20
    One(Coins(190, 240),                                     280, 330,  260),  // 21
    One(Food(4, 6),                                          270, 300,  180),  // 22
    One(Customers(14, 16),                                   310, 340,  210),  // 23
    Two(Coins(230, 260), kNoDustbin,                         330, 350,  280),  // 24
    Two(Food(4, 5), kNoLostCustomer,                         340, 360,  220),  // 25
    One(Customers(15, 17),                                   330, 350,  200),  // 26
    One(Coins(250, 270),                                     350, 370,  290),  // 27
    Two(Food(6, 8), kNoLostCustomer,                         370, 390,  240),  // 28
    Two(Customers(17, 20), kNoDustbin,                       390, 410,  250),  // 29
    One(Food(4, 6),                                          230, 260,  140),  // 30
    One(kNoLostCustomer,                                     240, 260,  150),  // 31
    Two(Coins(280, 300), Food(5, 6),                         350, 380,  330),  // 32
    Two(Customers(13, 15), kNoDustbin,                       290, 330,  180),  // 33
    Two(Food(3, 4), kNoLostCustomer,                         200, 230,  120),  // 34
    Two(Coins(150, 180), Customers(8, 10),                   270, 290,  200),  // 35
    One(Customers(20, 22),                                   400, 430,  280),  // 36
    One(kNoLostCustomer,                                     290, 310,  200),  // 37
    Two(Food(8, 9), kNoDustbin,                              390, 410,  260),  // 38
    One(Coins(340, 360),                                     410, 440,  390),  // 39
    Two(Customers(22, 24), kNoLostCustomer,                  500, 530,  360),  // 40
    One(Food(9, 10),                                         440, 470,  300),  // 41
    Two(Coins(380, 400), kNoDustbin,                         420, 440,  440),  // 42
    Two(Coins(400, 430), kNoLostCustomer,                    450, 490,  470),  // 43
    Two(Customers(24, 26), Food(11, 12),                     500, 530,  360),  // 44
    One(Coins(460, 480),                                     470, 500,  530),  // 45
    Two(Customers(27, 28), kNoDustbin,                       490, 520,  350),  // 46
    One(Food(13, 15),                                        510, 530,  370),  // 47
    Two(Coins(490, 520), kNoDustbin,                         530, 560,  580),  // 48
    One(Food(15, 17),                                        570, 590,  520),  // 49
    Two(Customers(32, 35), kNoLostCustomer,                  600, 660,  550),  // 50
};

// Goals of stages 1..3; what each achievement counts is the level map's.
constexpr std::array<std::array<int, kAchievementStages>, 35> kAchievementGoals = {{
    {50, 100, 200}, {100, 200, 300}, {100, 200, 300}, {50, 100, 200},    // 1-4 dishes of prison 1
    {100, 200, 300}, {100, 200, 300}, {100, 200, 300}, {50, 100, 200},   // 5-8
    {100, 200, 300}, {50, 100, 200}, {100, 200, 300}, {100, 200, 300},   // 9-12
    {100, 200, 300}, {100, 200, 300},                                    // 13-14
    {10, 20, 50}, {10, 20, 50}, {10, 20, 50}, {10, 20, 50},              // 15-18 boosts used
    {7, 15, 30},                                                         // 19 days played
    {1000, 2000, 3000},                                                  // 20 coins earned
    {10, 30, 50},                                                        // 21 wheel spins
    {20, 50, 75},                                                        // 22
    {100, 500, 1000},                                                    // 23 customers served
    {10, 25, 50},                                                        // 24 videos watched
    {10, 25, 50},                                                        // 25
    {100, 200, 300}, {100, 200, 300}, {100, 200, 300}, {100, 200, 300},  // 26-29 dishes of prison 2
    {100, 200, 300}, {100, 200, 300}, {100, 200, 300}, {100, 200, 300},  // 30-33
    {100, 200, 300}, {100, 200, 300},                                    // 34-35
}};

// The size of kLevels is deduced from its rows, so without this check a row lost or added would
// shift the later levels unnoticed. kAchievementGoals states its size of 35 instead: a surplus row
// fails to compile, but a missing one would be filled with zeros.
static_assert(kLevels.size() == 50);

}  // namespace

// The table has static storage, so this span and the pointers from LevelDesignOf stay valid for
// the whole run.
std::span<const LevelDesign> LevelDesigns() { return kLevels; }

const LevelDesign* LevelDesignOf(int level) {
  // The range test comes before the cast to std::size_t, since 0 or a negative level would turn
  // into a huge index. Level 50 passes and reads element 49; level 51 gives a null pointer.
  if (level < 1 || level > static_cast<int>(kLevels.size())) return nullptr;
  return &kLevels[static_cast<std::size_t>(level - 1)];
}

std::span<const std::array<int, kAchievementStages>> AchievementGoals() { return kAchievementGoals; }

void FillLevelDesignTables() {
  // Clearing first makes a repeated call give the same result: the loop below sets ISTARGETON
  // cells to true and none to false, so a leftover flag would add a target to a level.
  ISTARGETON = {};
  TARGETTIME = {};
  INCTARGET = {};
  ACHMTDATA = {};
  for (std::size_t i = 0; i < kLevels.size(); ++i) {
    const auto& design = kLevels[i];
    const std::size_t level = i + 1;
    // Stopping at targetCount keeps kNone out of ISTARGETON. For level 12 (i = 11) this sets the
    // TARGET_COINS and TARGET_NO_LOST_CUSTOMER cells; then TARGETTIME[12] gets 160 and 190, and
    // INCTARGET[12] gets 130.
    for (int n = 0; n < design.targetCount; ++n) ISTARGETON[level][design.targets[n].kind] = true;
    TARGETTIME[level][1] = design.shortestTime;
    TARGETTIME[level][2] = design.longestTime;
    INCTARGET[level] = design.starBarCoins;
  }
  // Achievement and stage both shift by one, leaving row 0 and column 0 at zero. The goals {7, 15,
  // 30} at element 18 land in ACHMTDATA[19][1], [19][2] and [19][3].
  for (std::size_t i = 0; i < kAchievementGoals.size(); ++i)
    for (std::size_t stage = 0; stage < kAchievementStages; ++stage)
      ACHMTDATA[i + 1][stage + 1] = kAchievementGoals[i][stage];
}

}  // namespace game
