/*
 * Registers script commands that open and drive the game's popups without playing up to them. Each
 * handler checks its words and numbers, then calls the popup code directly or sets the game
 * globals that go with it. Handlers that need the overlay are wrapped so that it is looked up in
 * the running scene on each call, while those that add a popup go through one helper that finds
 * the screen's layer. Bad arguments, a missing screen or overlay, and an unmet expectation are
 * reported as different kinds of result.
 */
#include "sim/PopupCommands.h"

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Engine.h"
#include "game/platform/BrixelBridge.h"
#include "game/platform/DesktopBridge.h"
#include "game/shell/Ad_Popup.h"
#include "game/shell/GameState.h"
#include "game/shell/HintPopup.h"
#include "game/shell/PopupManager.h"
#include "game/shell/ScreenShape.h"
#include "hostlib/NumberArgs.h"
#include "sim/Host.h"

namespace sim {
namespace {

constexpr int kKitchenOverlayDepth = 100;

// Pairs the word a script writes with the reward it stands for; the views point at string
// literals, so they stay valid.
struct NamedReward {
  std::string_view name;
  game::RewardKind reward;
};
// Highest level number the commands accept; the lowest is 1.
constexpr int kLevels = 50;

struct NamedCurrency {
  std::string_view name;
  game::CurrencyKind currency;
};
constexpr std::array kCurrencies{NamedCurrency{"coins", game::CURRENCY_COINS},
                                 NamedCurrency{"diamonds", game::CURRENCY_DIAMONDS},
                                 NamedCurrency{"grocery", game::CURRENCY_GROCERY}};

struct NamedOutcome {
  std::string_view name;
  game::VideoOutcome outcome;
};
constexpr std::array kOutcomes{NamedOutcome{"watched", game::VideoOutcome::WatchedToEnd},
                               NamedOutcome{"skipped", game::VideoOutcome::ClosedEarly},
                               NamedOutcome{"pending", game::VideoOutcome::Pending}};

// Has one entry more than the currencies, since free play can be earned by a video but not bought
// in the shop command.
constexpr std::array kRewards{NamedReward{"coins", game::REWARD_COINS}, NamedReward{"diamonds", game::REWARD_DIAMONDS},
                              NamedReward{"grocery", game::REWARD_GROCERY},
                              NamedReward{"free-play", game::REWARD_FREE_PLAY}};

// An amount the overlay adds or, negative, takes away (so never INT_MIN).
constexpr NumberRange kAmount{-kIntRange.high, kIntRange.high, true};

// Writes value only on success, so a caller's default survives a bad number, and why then holds
// the reason for the message.
bool wholeNumber(const std::string& text, int& value, std::string& why, const NumberRange& range = kIntRange) {
  const std::optional<int> number = readInt(text, range, why);
  if (number) value = *number;
  return number.has_value();
}

// Null both when no node has that name and when the node is of another type.
game::PopupManager* overlayOf(Host& host) { return dynamic_cast<game::PopupManager*>(host.findNode("PopupManager")); }

// The screen's layer: the first layer in the running scene.
engine::Node* screenLayer(Host& host) {
  engine::Scene* scene = host.engine().director().runningScene();
  if (!scene) return nullptr;
  for (const auto& child : scene->children())
    if (dynamic_cast<engine::Layer*>(child.get())) return child.get();
  return nullptr;
}

// Accepts 1 to 50, so 0 and 51 are refused before a game global is touched.
bool levelNumber(const std::string& text, int& level, std::string& why) {
  return wholeNumber(text, level, why, {1, kLevels, true});
}

// Adds a popup to the running screen's layer.
template <class Make>
CommandResult addToScreen(Host& host, Make make, int depth = kKitchenOverlayDepth) {
  // The layer is found before make() runs, so no popup is built when there is nowhere to put it.
  engine::Node* screen = screenLayer(host);
  if (!screen) return CommandResult::failed("no screen is running");
  engine::Node* popup = make();
  if (!popup) return CommandResult::failed("the popup could not be built");
  screen->addChild(popup, depth);
  return CommandResult::ok();
}

// The sign picks the call, and decrements get the size as a positive number: "coins" with -30
// calls COIN_DECREMENT(30). Zero counts as an increment. An unknown kind changes nothing.
CommandResult changeCurrency(game::PopupManager& overlay, const std::string& kind, int amount) {
  const bool up = amount >= 0;
  if (kind == "coins") up ? overlay.COIN_INCREMENT(amount) : overlay.COIN_DECREMENT(-amount);
  else if (kind == "diamonds") up ? overlay.DIAMOND_INCREMENT(amount, true) : overlay.DIAMOND_DECREMENT(-amount);
  else if (kind == "grocery") up ? overlay.GROCERY_INCREMENT(amount) : overlay.GROCERY_DECREMENT(-amount);
  else return CommandResult::bad("overlay currency takes coins, diamonds or grocery");
  return CommandResult::ok();
}

}  // namespace

void addPopupCommands(Host& host) {
  auto& r = host.runner();
  // The two numbers after the usage text are the fewest and most arguments. Handlers index their
  // arguments on the strength of that count, so the two must be changed together.
  r.add("overlay add", {"overlay add [DEPTH]", 0, 1, false, [&host](const Args& a) {
    int depth = kKitchenOverlayDepth;
    std::string why;
    if (!a.empty() && !wholeNumber(a[0], depth, why)) return CommandResult::bad("overlay add takes a depth: " + why);
    return addToScreen(host, [] { return game::PopupManager::create(); }, depth);
  }});

  // The commands below act on the overlay already added.
  auto withOverlay = [&host](auto action) {
    // The action is copied into the handler, but the overlay is found anew on each call, because
    // the running scene may have changed since the command was registered.
    return [&host, action](const Args& a) {
      game::PopupManager* overlay = overlayOf(host);
      if (!overlay) return CommandResult::failed("no overlay in the running scene; overlay add first");
      return action(*overlay, a);
    };
  };
  r.add("overlay topbar", {"overlay topbar", 0, 0, false, withOverlay([](game::PopupManager& o, const Args&) {
    o.SET_TOPBAR();
    return CommandResult::ok();
  })});
  r.add("overlay level-done", {"overlay level-done MIN SEC SERVED COINS TIPS STARS", 6, 6, false,
                               withOverlay([](game::PopupManager& o, const Args& a) {
    // All six numbers are parsed before the popup is shown, so a bad one leaves the overlay as it
    // was. Their order is that of the usage text.
    std::array<int, 6> v{};
    std::string why;
    for (std::size_t i = 0; i < v.size(); ++i)
      if (!wholeNumber(a[i], v[i], why)) return CommandResult::bad("overlay level-done takes six whole numbers: " + why);
    o.ShowLevelDone(v[0], v[1], v[2], v[3], v[4], v[5]);
    return CommandResult::ok();
  })});
  r.add("overlay currency", {"overlay currency coins|diamonds|grocery N", 2, 2, false,
                             withOverlay([](game::PopupManager& o, const Args& a) {
    int amount = 0;
    std::string why;
    if (!wholeNumber(a[1], amount, why, kAmount))
      return CommandResult::bad("overlay currency takes a whole amount: " + why);
    return changeCurrency(o, a[0], amount);
  })});
  r.add("overlay video", {"overlay video coins|diamonds|grocery|free-play", 1, 1, false,
                          withOverlay([](game::PopupManager& o, const Args& a) {
    for (const NamedReward& named : kRewards) {
      if (a[0] != named.name) continue;
      o.RequestRewardedVideo(named.reward);
      return CommandResult::ok();
    }
    return CommandResult::bad("overlay video takes coins, diamonds, grocery or free-play");
  })});
  r.add("overlay level-popup", {"overlay level-popup N", 1, 1, false,
                                withOverlay([](game::PopupManager& o, const Args& a) {
    int level = 0;
    std::string why;
    if (!levelNumber(a[0], level, why)) return CommandResult::bad("overlay level-popup takes a level: " + why);
    // The globals are written only after the level has passed its check, and before the popup
    // opens on it.
    game::LEVEL_NO = level;
    game::ISBOOSTACTIVE = {};
    o.ShowLevelPopup(level);
    return CommandResult::ok();
  })});
  r.add("overlay booster", {"overlay booster", 0, 0, false, withOverlay([](game::PopupManager& o, const Args&) {
    o.ShowBoosterPopup();
    return CommandResult::ok();
  })});
  r.add("overlay shop", {"overlay shop coins|diamonds|grocery", 1, 1, false,
                         withOverlay([](game::PopupManager& o, const Args& a) {
    for (const NamedCurrency& named : kCurrencies) {
      if (a[0] != named.name) continue;
      // Purchase_item_select() takes no argument, so the chosen currency reaches it only through
      // this global, which has to be set first.
      game::PURCHASE_POPUP_ITEM = named.currency;
      o.Purchase_item_select();
      o.ShowPurchasePopup();
      return CommandResult::ok();
    }
    return CommandResult::bad("overlay shop takes coins, diamonds or grocery");
  })});
  r.add("overlay targets", {"overlay targets N", 1, 1, false, withOverlay([](game::PopupManager& o, const Args& a) {
    int level = 0;
    std::string why;
    if (!levelNumber(a[0], level, why)) return CommandResult::bad("overlay targets takes a level: " + why);
    game::LEVEL_NO = level;
    // The level layer is parked and the target layer brought to the origin, so that the targets
    // show in place of the level popup.
    game::Park(*o.LevelLayer);
    o.TargetLayer->setPosition(0, 0);
    o.Show_Target_Popup(level);
    return CommandResult::ok();
  })});

  r.add("leave-popup add", {"leave-popup add", 0, 0, false, [&host](const Args&) {
    // Effects are paused before the popup is created, so anything it plays while being built comes
    // after the pause.
    host.engine().audio().pauseAllEffects();
    return addToScreen(host, [] { return game::Ad_Popup::create(); });
  }});
  r.add("leave-popup push", {"leave-popup push", 0, 0, false, [&host](const Args&) {
    // Checked before the audio is touched, so a failed push leaves the effects playing.
    if (!host.engine().director().runningScene()) return CommandResult::failed("no screen is running");
    host.engine().audio().pauseAllEffects();
    host.engine().director().pushScene(game::Ad_Popup::createScene());
    return CommandResult::ok();
  }});
  r.add("help-sheet add", {"help-sheet add", 0, 0, false, [&host](const Args&) {
    game::ISPOPOPEN = true;
    return addToScreen(host, [] { return game::HintPopup::create(); });
  }});
  r.add("videos", {"videos watched|skipped|pending", 1, 1, true, [](const Args& a) {
    // Only the desktop bridge has a video outcome to set; with another backend, or none, the cast
    // gives null and the command fails.
    auto* bridge = dynamic_cast<game::DesktopBridge*>(game::BrixelBridge::Backend());
    if (!bridge) return CommandResult::failed("the activity is not the host's stand-in");
    for (const NamedOutcome& named : kOutcomes) {
      if (a[0] != named.name) continue;
      // The setting stays in the bridge after the command ends, until another "videos" command
      // replaces it.
      bridge->settings().videoOutcome = named.outcome;
      return CommandResult::ok();
    }
    return CommandResult::bad("videos takes watched, skipped or pending");
  }});
  r.add("expect director", {"expect director paused|running", 1, 1, false, [&host](const Args& a) {
    if (a[0] != "paused" && a[0] != "running") return CommandResult::bad("expect director takes paused or running");
    const bool paused = host.engine().director().isPaused();
    // The word is known to be one of two here, so anything but "paused" means "running". With the
    // director paused, "running" compares true with false and the expectation fails.
    if (paused == (a[0] == "paused")) return CommandResult::ok();
    return CommandResult::expectFailed(std::string("the director is ") + (paused ? "paused" : "running"));
  }});
}

}  // namespace sim
