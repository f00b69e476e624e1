/*
 * Stands in for the activity by printing lines, recording events and answering from the settings.
 * A rewarded video ends in FinishVideo, reached at once, by an outside call or through the
 * presenter's finish, and the reward callbacks are made there.
 */
#include "game/platform/DesktopBridge.h"

#include "game/platform/RewardCallbacks.h"

namespace game {

DesktopBridge::DesktopBridge(Settings settings, std::ostream& out) : settings_(std::move(settings)), out_(out) {}

void DesktopBridge::FinishVideo(bool watchedToEnd) {
  // Cleared before the callbacks, so that a new video requested from inside one of them is not
  // ignored.
  showing_.reset();
  if (watchedToEnd) RewardCompleted();
  RewardClosed();
}

std::string DesktopBridge::bannerHeightText() { return std::to_string(settings_.bannerHeight); }

std::string DesktopBridge::bannerWidthText() { return std::to_string(settings_.bannerWidth); }

void DesktopBridge::hideBanner() {}

void DesktopBridge::showMoreGames() { Say("more games"); }

void DesktopBridge::coppaActive() {}

void DesktopBridge::showRewardedVideo() {
  // Only a Presented video sets showing_; while one is Pending, a further request is accepted and
  // counted.
  if (showing_) {
    Say("rewarded video ignored: one is showing");
    return;
  }
  ++videosShown_;
  Say("rewarded video");
  switch (settings_.videoOutcome) {
    case VideoOutcome::WatchedToEnd: FinishVideo(true); break;
    case VideoOutcome::ClosedEarly: FinishVideo(false); break;
    case VideoOutcome::Pending: break;
    case VideoOutcome::Presented: Present(); break;
  }
}

void DesktopBridge::Present() {
  // Set before the presenter runs, because it may call finish at once, and finish does nothing
  // without this token.
  showing_ = std::make_shared<ShowingVideo>();
  if (!settings_.presentVideo) return;
  settings_.presentVideo([this, showing = std::weak_ptr<ShowingVideo>(showing_)](bool watchedToEnd) {
    // Alive only while this bridge still holds this very video as showing.
    if (showing.expired()) return;
    FinishVideo(watchedToEnd);
  });
}

// Stores its own copy of the text, as the view need not outlive the call.
void DesktopBridge::sendEvent(std::string_view name) { events_.emplace_back(name); }

void DesktopBridge::rateApp() { Say("rate app"); }

bool DesktopBridge::checkNetwork() { return settings_.networkAvailable; }

void DesktopBridge::showToast() { Say("toast"); }

void DesktopBridge::Say(std::string_view what) { out_ << "activity: " << what << '\n'; }

}  // namespace game
