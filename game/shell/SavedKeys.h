#pragma once
// Every key the game saves under, spelled in one place. Numbered families
// append the decimal numbers with no separator, in the order of the format
// ("ALLLvlStar%d%d" takes the prison, then the level: prison 2, level 11 is
// "ALLLvlStar211").
#include <string>
#include <string_view>

namespace game::keys {

// Launch markers
inline constexpr std::string_view kIsFirst = "isFirst";
inline constexpr std::string_view kIsFirst2 = "isFirst2";
inline constexpr std::string_view kStoryFlag = "StoryFlag";

// Currencies and settings
inline constexpr std::string_view kCoins = "Coins";
inline constexpr std::string_view kDiamond = "Diamond";
inline constexpr std::string_view kGrocery = "Grocery";
inline constexpr std::string_view kLanguage = "Language";

// Reward wheel
inline constexpr std::string_view kSpinCount = "Spin_Count";
inline constexpr std::string_view kIsSpinOpen = "ISSPINOPEN";
inline constexpr std::string_view kInitDate = "INITDATE";
inline constexpr std::string_view kInitMonth = "INITMONTH";
inline constexpr std::string_view kInitYear = "INITYEAR";
inline constexpr std::string_view kInitHour = "INITHOUR";
inline constexpr std::string_view kInitMinute = "INITMINUTE";
inline constexpr std::string_view kInitSecond = "INITSECOND";
inline constexpr std::string_view kIsFreeSpin = "ISFREESPIN";
// The prison and milestone a waiting free spin was granted for.
inline constexpr std::string_view kFreeSpinPrison = "FREESPINPRISON";
inline constexpr std::string_view kFreeSpinMilestone = "FREESPINMILESTONE";

// Countdown exit stamp, written beside the wheel's rest; nothing reads it
inline constexpr std::string_view kTimerCount = "TIMER_COUNT";
inline constexpr std::string_view kTimeExitGame = "TIME_EXIT_GAME";
inline constexpr std::string_view kYesterdayDate = "YESTERDAY_DATE";
inline constexpr std::string_view kMinuteExit = "MINUTE_EXIT";
inline constexpr std::string_view kHourExit = "HOUR_EXIT";

// Grocery refill stamp
inline constexpr std::string_view kGroceryRefillOn = "IFGROCINCVAL";
inline constexpr std::string_view kGroceryStampMinute = "INTGROCMIN";
inline constexpr std::string_view kGroceryStampHour = "INTGROCHOUR";
inline constexpr std::string_view kGroceryStampSecond = "INTGROCSEC";
inline constexpr std::string_view kGroceryStampDay = "INTGROCDAY";

// Days played and the other lifetime counters
inline constexpr std::string_view kDayCheckNo = "DAYCHECKNO";
inline constexpr std::string_view kTotalDaysPlayed = "TOTALDAYSPLAYED";
inline constexpr std::string_view kTotalCoinEarned = "TOTALCOINEARNED";
inline constexpr std::string_view kTotalCustServed = "TOTALCUSTSERVED";
inline constexpr std::string_view kTotalSpinUsed = "TOTALSPINUSED";
inline constexpr std::string_view kTotalLevelComp = "TOTALLEVELCOMP";
inline constexpr std::string_view kTotalVideoDone = "TOTALVIDEODONE";
inline constexpr std::string_view kTotalSmUsed = "TOTALSMUSED";
inline constexpr std::string_view kTotalPurchaseDone = "TOTALPURCHASEDONE";

// First prison's families
std::string LevelUnlock(int level);        // "Level%iUnlock"
std::string LevelStar(int level);          // "Level%iStar"
std::string FoodUnlocked(int dish);        // "ISFOODUNLOCKED%d"
std::string ToolUnlocked(int tool);        // "ISTOOLUNLOCKED%d"
std::string FoodServed(int dish);          // "TOTALFOODSERVED%d"
std::string FreeSpinUse(int milestone);    // "ISFREESPINUSE%d"

// Families of the other prisons, prison first
std::string AllLevelUnlocked(int prison, int level);    // "ALLisLvlUnlocked%d%d"
std::string AllLevelStar(int prison, int level);        // "ALLLvlStar%d%d"
std::string AllFoodUnlocked(int prison, int dish);      // "ISFOODUNLOCKED%d%d"
std::string AllToolUnlocked(int prison, int tool);      // "ISTOOLUNLOCKED%d%d"
std::string AllFoodServed(int prison, int dish);        // "ALLTOTALFOODSERVED%d%d"
std::string AllFreeSpinUse(int prison, int milestone);  // "ALLISFREESPINUSE%d%d"

// One key per prison ("isFirstHint1" is the first prison's)
std::string FirstHint(int prison);    // "isFirstHint%d"
std::string FirstHintNo(int prison);  // "FirstHintNo%d"
std::string PrisonLock(int prison);   // "PRISONLOCK%d"

// Other numbered families
std::string BoostItemPurchase(int boost);  // "BOOSTITEMPURCHASE%d"
std::string AchievementStar(int achievement);  // "ACHMTSTAR%d"
std::string BoostUsed(int slot);           // "TOTALBOOSTUSED%d"

// A value kept per prison: the unprefixed family for prison 1, the
// prison-first family for the others.
std::string PrisonLevelUnlocked(int prison, int level);
std::string PrisonLevelStar(int prison, int level);
std::string PrisonFoodUnlocked(int prison, int dish);
std::string PrisonToolUnlocked(int prison, int tool);
std::string PrisonFoodServed(int prison, int dish);
std::string PrisonFreeSpinUse(int prison, int milestone);

}  // namespace game::keys
