#pragma once
// The activity as a desktop or the headless host stands in for it: a banner
// height setting, a line printed for more games and toasts, rewarded videos
// that finish by themselves (or when a test says), and the analytics events
// kept in a list.
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "game/platform/ActivityBackend.h"

namespace game {

enum class VideoOutcome {
  WatchedToEnd,  // completed, then closed, as soon as it is shown
  ClosedEarly,   // closed only
  Pending,       // nothing until DesktopBridge::FinishVideo
};

struct DesktopBridgeSettings {
  int bannerHeight = 0;
  int bannerWidth = 0;
  bool networkAvailable = true;
  VideoOutcome videoOutcome = VideoOutcome::WatchedToEnd;
};

class DesktopBridge final : public ActivityBackend {
 public:
  using Settings = DesktopBridgeSettings;

  explicit DesktopBridge(Settings settings = {}, std::ostream& out = std::cout);

  Settings& settings() { return settings_; }
  const std::vector<std::string>& events() const { return events_; }
  int videosShown() const { return videosShown_; }
  // Ends a pending video the way the activity would.
  void FinishVideo(bool watchedToEnd);

  std::string bannerHeightText() override;
  std::string bannerWidthText() override;
  void hideBanner() override;
  void showMoreGames() override;
  void coppaActive() override;
  void showRewardedVideo() override;
  void sendEvent(std::string_view name) override;
  void rateApp() override;
  bool checkNetwork() override;
  void showToast() override;

 private:
  void Say(std::string_view what);

  Settings settings_;
  std::ostream& out_;
  std::vector<std::string> events_;
  int videosShown_ = 0;
};

}  // namespace game
