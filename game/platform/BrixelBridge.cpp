/*
 * Forwards the game's platform requests to one installed back end and turns its banner texts into
 * numbers. The back end sits in a single slot that SetBackend fills and each operation reads
 * afresh, so a change takes effect at the next call. The two free functions at the end work on
 * text alone and need no back end.
 */
#include "game/platform/BrixelBridge.h"

#include <cctype>
#include <charconv>
#include <limits>

namespace game {
namespace {

// A local static is made at first use, so the slot is ready however early SetBackend is called.
std::unique_ptr<ActivityBackend>& installed() {
  static std::unique_ptr<ActivityBackend> backend;
  return backend;
}

}  // namespace

// The previous back end is destroyed here, so a pointer taken earlier from Backend() must not be
// used afterwards.
void BrixelBridge::SetBackend(std::unique_ptr<ActivityBackend> backend) { installed() = std::move(backend); }

ActivityBackend* BrixelBridge::Backend() { return installed().get(); }

int BrixelBridge::Get_Banner_Height() {
  auto* backend = Backend();
  return backend ? ParseBannerSize(backend->bannerHeightText()) : 0;
}

int BrixelBridge::Get_Banner_Width() {
  auto* backend = Backend();
  return backend ? ParseBannerSize(backend->bannerWidthText()) : 0;
}

void BrixelBridge::Hide_Banner() {
  if (auto* backend = Backend()) backend->hideBanner();
}

void BrixelBridge::Show_MoreGames() {
  if (auto* backend = Backend()) backend->showMoreGames();
}

void BrixelBridge::Coppa_Active() {
  if (auto* backend = Backend()) backend->coppaActive();
}

void BrixelBridge::ShowRewardedVideo() {
  if (auto* backend = Backend()) backend->showRewardedVideo();
}

void BrixelBridge::firebase_event(std::string_view name) {
  if (auto* backend = Backend()) backend->sendEvent(name);
}

void BrixelBridge::Rate_App_Method() {
  if (auto* backend = Backend()) backend->rateApp();
}

bool BrixelBridge::CheckConnection() {
  auto* backend = Backend();
  return backend && backend->checkNetwork();
}

void BrixelBridge::ShowToast() {
  if (auto* backend = Backend()) backend->showToast();
}

int ParseBannerSize(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  unsigned long long value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  // No digit was read: the text is empty or starts like "-5", since an unsigned parse takes no
  // minus sign.
  if (end == first) return 0;
  constexpr auto kLargest = static_cast<unsigned long long>(std::numeric_limits<int>::max());
  // On overflow from_chars leaves value at 0, so the error must be tested as well; 3000000000 does
  // parse but exceeds 2147483647 and is capped too.
  if (error == std::errc::result_out_of_range || value > kLargest) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

std::string LevelEventName(std::string_view format, int level) {
  std::string name(format);
  // Only the first "%d" is replaced; a format without one comes back unchanged.
  if (const auto at = name.find("%d"); at != std::string::npos) name.replace(at, 2, std::to_string(level));
  return name;
}

}  // namespace game
