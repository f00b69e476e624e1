#pragma once
// The game's only way to the activity and the ad SDK. Every operation runs
// on the main thread and goes to the installed back end; with none
// installed, operations do nothing and answer 0 or false.
#include <memory>
#include <string>
#include <string_view>

#include "game/platform/ActivityBackend.h"

namespace game {

class BrixelBridge {
 public:
  BrixelBridge() = delete;

  // The host installs its back end once; nullptr uninstalls.
  static void SetBackend(std::unique_ptr<ActivityBackend> backend);
  static ActivityBackend* Backend();

  static int Get_Banner_Height();
  static int Get_Banner_Width();
  static void Hide_Banner();
  static void Show_MoreGames();
  static void Coppa_Active();
  // The outcome comes back later through RewardCompleted and RewardClosed.
  static void ShowRewardedVideo();
  static void firebase_event(std::string_view name);
  static void Rate_App_Method();
  static bool CheckConnection();
  static void ShowToast();
};

// A banner size as the SDK sends it: an unsigned decimal number after any
// leading white space, read up to the first non-digit. Text that does not
// begin with a digit gives 0; a number too large for an int gives the
// largest int.
int ParseBannerSize(std::string_view text);

// An analytics event name with its "%d" replaced by the level:
// ("PlayLevel_1_%d", 7) gives "PlayLevel_1_7".
std::string LevelEventName(std::string_view format, int level);

}  // namespace game
