#pragma once
// What the game asks of the activity and the ad SDK, one call each. The JNI
// back end calls the real Java methods; the desktop back end stands in on
// a desktop or in the headless host.
#include <string>
#include <string_view>

namespace game {

class ActivityBackend {
 public:
  virtual ~ActivityBackend() = default;

  // The ad SDK
  virtual std::string bannerHeightText() = 0;  // pixels as decimal text
  virtual std::string bannerWidthText() = 0;
  virtual void hideBanner() = 0;
  virtual void showMoreGames() = 0;
  virtual void coppaActive() = 0;

  // The activity
  virtual void showRewardedVideo() = 0;
  virtual void sendEvent(std::string_view name) = 0;
  virtual void rateApp() = 0;
  virtual bool checkNetwork() = 0;
  virtual void showToast() = 0;
};

}  // namespace game
