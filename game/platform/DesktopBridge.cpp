#include "game/platform/DesktopBridge.h"

#include "game/platform/RewardCallbacks.h"

namespace game {

DesktopBridge::DesktopBridge(Settings settings, std::ostream& out) : settings_(settings), out_(out) {}

void DesktopBridge::FinishVideo(bool watchedToEnd) {
  if (watchedToEnd) RewardCompleted();
  RewardClosed();
}

std::string DesktopBridge::bannerHeightText() { return std::to_string(settings_.bannerHeight); }

std::string DesktopBridge::bannerWidthText() { return std::to_string(settings_.bannerWidth); }

void DesktopBridge::hideBanner() {}

void DesktopBridge::showMoreGames() { Say("more games"); }

void DesktopBridge::coppaActive() {}

void DesktopBridge::showRewardedVideo() {
  ++videosShown_;
  Say("rewarded video");
  switch (settings_.videoOutcome) {
    case VideoOutcome::WatchedToEnd: FinishVideo(true); break;
    case VideoOutcome::ClosedEarly: FinishVideo(false); break;
    case VideoOutcome::Pending: break;
  }
}

void DesktopBridge::sendEvent(std::string_view name) { events_.emplace_back(name); }

void DesktopBridge::rateApp() { Say("rate app"); }

bool DesktopBridge::checkNetwork() { return settings_.networkAvailable; }

void DesktopBridge::showToast() { Say("toast"); }

void DesktopBridge::Say(std::string_view what) { out_ << "activity: " << what << '\n'; }

}  // namespace game
