/*
 * Copies the art path and the device's frame sizes into globals, then settles what is known of the
 * player: defaults or saved progress, the level tables, and the scene to open.
 */
#include "game/shell/LaunchData.h"

#include <string>

#include "game/shell/LevelDesignTables.h"
#include "game/shell/SavedKeys.h"
#include "game/shell/SavedProgress.h"

namespace game {

void RecordStartupFacts(std::string_view writablePath, FrameSize visibleSize, FrameSize windowSize) {
  RESPATH_P2 = std::string(writablePath) + std::string(kSecondPrisonArtFolder);
  WinSize = visibleSize;
  // The wide layout is in force on every device.
  iPhone5 = true;
  ResolutionSize = windowSize;
  Device_Resosultion_Height = windowSize.height;
}

FirstScene LaunchData(engine::KeyValueStore& store, const LocalTime& now) {
  // All three flags are read before any defaults are written, so nothing those calls store can
  // change the branches below.
  const bool storyShown = store.getBool(keys::kStoryFlag);
  const bool firstRunDone = store.getBool(keys::kIsFirst);
  const bool secondPrisonDone = store.getBool(keys::kIsFirst2);

  if (!secondPrisonDone) SecondPrisonDefaults(store);
  if (firstRunDone) {
    LoadSavedProgress(store, now);
  } else {
    FirstRunDefaults(store, now);
  }
  FillLevelDesignTables();

  if (storyShown) return FirstScene::LoadingScreen;
  store.setBool(keys::kStoryFlag, true);
  store.flush();
  return FirstScene::Story;
}

}  // namespace game
