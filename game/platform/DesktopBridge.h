#pragma once
// The activity as a desktop or the headless host stands in for it: a banner
// height setting, a line printed for more games and toasts, rewarded videos
// that finish by themselves, when a test says, or when the host's video
// ends, and the analytics events kept in a list.
#include <functional>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/platform/ActivityBackend.h"

namespace game {

enum class VideoOutcome {
  WatchedToEnd,  // completed, then closed, as soon as it is shown
  ClosedEarly,   // closed only
  Pending,       // nothing until DesktopBridge::FinishVideo
  Presented,     // the host shows it (presentVideo) and says how it ended
};

// Ends a presented video once: true when it was watched to the end.
using VideoFinish = std::function<void(bool watchedToEnd)>;
// Shows a video; calls `finish` when it ends. It may outlive the bridge: a
// finish that comes after the bridge is gone, or a second time, does nothing.
using VideoPresenter = std::function<void(VideoFinish finish)>;

struct DesktopBridgeSettings {
  int bannerHeight = 0;
  int bannerWidth = 0;
  bool networkAvailable = true;
  VideoOutcome videoOutcome = VideoOutcome::WatchedToEnd;
  // For VideoOutcome::Presented; without one the video waits for FinishVideo.
  VideoPresenter presentVideo = {};
};

class DesktopBridge final : public ActivityBackend {
 public:
  using Settings = DesktopBridgeSettings;

  explicit DesktopBridge(Settings settings = {}, std::ostream& out = std::cout);

  Settings& settings() { return settings_; }
  const std::vector<std::string>& events() const { return events_; }
  int videosShown() const { return videosShown_; }
  // A presented video has not ended yet; further requests are ignored.
  bool videoShowing() const { return showing_ != nullptr; }
  // Ends a pending or presented video the way the activity would: the
  // natives, RewardCompleted (when watched to the end) then RewardClosed.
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
  void Present();

  Settings settings_;
  std::ostream& out_;
  std::vector<std::string> events_;
  int videosShown_ = 0;
  // Held while a presented video shows; its finish holds only a weak link,
  // so a late or repeated finish finds it gone and does nothing.
  struct ShowingVideo {};
  std::shared_ptr<ShowingVideo> showing_;
};

}  // namespace game
