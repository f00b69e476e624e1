#pragma once
// The targets of each level: how many, the text key and picture of each, and
// a fresh amount for each play. Levels outside 1..50 give 0 and empty texts.
#include <string>

namespace game {

class TargetManager {
 public:
  TargetManager() = delete;

  static int GetTargetNo(int level);
  // Text key for LanguageText.
  static std::string GetTargetName(int level, int n);
  // On a level with a food target every call draws a dish picture, whichever
  // target is asked for.
  static std::string GetTargetIcon(int level, int n);
  // A random unlocked dish of the current prison, re-reading its unlock keys.
  static std::string GetRandomFood();
  // Every call draws all of the level's amounts afresh and returns the n-th.
  static int GetTargetValue(int level, int n);
};

}  // namespace game
