/*
 * Builds the text of the numbered save keys, one small function per family, all through one
 * printf-style helper. The Prison functions sit on top and pick between the first prison's family
 * and the prison-first one, so callers can treat all prisons alike. The spelling is part of the
 * save format: a changed format string would no longer find values saved under the old key.
 */
#include "game/shell/SavedKeys.h"

#include <cstdarg>
#include <cstdio>

namespace game::keys {
namespace {

// Keys are short; the buffer holds any family with two full ints.
[[gnu::format(printf, 1, 2)]] std::string Key(const char* format, ...) {
  char buffer[64];
  va_list args;
  va_start(args, format);
  // Writes at most the buffer's size including the closing zero, so a longer key would be cut
  // short.
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

}  // namespace

std::string LevelUnlock(int level) { return Key("Level%iUnlock", level); }
std::string LevelStar(int level) { return Key("Level%iStar", level); }
std::string FoodUnlocked(int dish) { return Key("ISFOODUNLOCKED%d", dish); }
std::string ToolUnlocked(int tool) { return Key("ISTOOLUNLOCKED%d", tool); }
std::string FoodServed(int dish) { return Key("TOTALFOODSERVED%d", dish); }
std::string FreeSpinUse(int milestone) { return Key("ISFREESPINUSE%d", milestone); }

// With no separator, keys stay distinct only while the prison is a single digit: prison 2, level
// 11 and prison 21, level 1 both end in 211.
std::string AllLevelUnlocked(int prison, int level) { return Key("ALLisLvlUnlocked%d%d", prison, level); }
std::string AllLevelStar(int prison, int level) { return Key("ALLLvlStar%d%d", prison, level); }
// Has the same prefix as FoodUnlocked, so only the digits tell the families apart: prison 2, dish
// 3 ends in 23.
std::string AllFoodUnlocked(int prison, int dish) { return Key("ISFOODUNLOCKED%d%d", prison, dish); }
std::string AllToolUnlocked(int prison, int tool) { return Key("ISTOOLUNLOCKED%d%d", prison, tool); }
std::string AllFoodServed(int prison, int dish) { return Key("ALLTOTALFOODSERVED%d%d", prison, dish); }
std::string AllFreeSpinUse(int prison, int milestone) { return Key("ALLISFREESPINUSE%d%d", prison, milestone); }

std::string FirstHint(int prison) { return Key("isFirstHint%d", prison); }
std::string FirstHintNo(int prison) { return Key("FirstHintNo%d", prison); }
std::string PrisonLock(int prison) { return Key("PRISONLOCK%d", prison); }

std::string BoostItemPurchase(int boost) { return Key("BOOSTITEMPURCHASE%d", boost); }
std::string AchievementStar(int achievement) { return Key("ACHMTSTAR%d", achievement); }
std::string BoostUsed(int slot) { return Key("TOTALBOOSTUSED%d", slot); }

// Level 7 gives "Level7Unlock" for prison 1 and "ALLisLvlUnlocked27" for prison 2. Any number
// other than 1 takes the second form.
std::string PrisonLevelUnlocked(int prison, int level) {
  return prison == 1 ? LevelUnlock(level) : AllLevelUnlocked(prison, level);
}
std::string PrisonLevelStar(int prison, int level) {
  return prison == 1 ? LevelStar(level) : AllLevelStar(prison, level);
}
std::string PrisonFoodUnlocked(int prison, int dish) {
  return prison == 1 ? FoodUnlocked(dish) : AllFoodUnlocked(prison, dish);
}
std::string PrisonToolUnlocked(int prison, int tool) {
  return prison == 1 ? ToolUnlocked(tool) : AllToolUnlocked(prison, tool);
}
std::string PrisonFoodServed(int prison, int dish) {
  return prison == 1 ? FoodServed(dish) : AllFoodServed(prison, dish);
}
std::string PrisonFreeSpinUse(int prison, int milestone) {
  return prison == 1 ? FreeSpinUse(milestone) : AllFreeSpinUse(prison, milestone);
}

}  // namespace game::keys
