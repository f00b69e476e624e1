/*
 * Lets a script drive the popup overlay by name. One command builds the overlay and hangs it on
 * the running screen; the others look it up again, check their arguments and pass them on to it.
 * Arguments that do not parse are answered with a bad result, while a missing screen or overlay
 * gives a failed one.
 */
#include "simlib/PopupCommands.h"

#include <array>
#include <cmath>
#include <string_view>

#include "game/shell/PopupManager.h"
#include "simlib/Host.h"

namespace sim {
namespace {

constexpr int kKitchenOverlayDepth = 100;

struct NamedReward {
  std::string_view name;
  game::RewardKind reward;
};
constexpr std::array kRewards{NamedReward{"coins", game::REWARD_COINS}, NamedReward{"diamonds", game::REWARD_DIAMONDS},
                              NamedReward{"grocery", game::REWARD_GROCERY},
                              NamedReward{"free-play", game::REWARD_FREE_PLAY}};

// Turns down text that is no number or has a fraction, such as 2.5, and then leaves value
// untouched, so a caller's default survives.
bool wholeNumber(const std::string& text, int& value) {
  double number = 0;
  if (!ScriptRunner::parseNumber(text, number) || number != std::trunc(number)) return false;
  value = static_cast<int>(number);
  return true;
}

// Null when no node has that name, and also when the node found is of another type.
game::PopupManager* overlayOf(Host& host) { return dynamic_cast<game::PopupManager*>(host.findNode("PopupManager")); }

// The screen's layer: the first layer in the running scene.
engine::Node* screenLayer(Host& host) {
  engine::Scene* scene = host.engine().director().runningScene();
  if (!scene) return nullptr;
  // Children are tried in their stored order and those that are not layers are passed over;
  // without a layer the result is null.
  for (const auto& child : scene->children())
    if (dynamic_cast<engine::Layer*>(child.get())) return child.get();
  return nullptr;
}

// The sign picks the direction and the overlay is handed a positive amount: coins -50 becomes
// COIN_DECREMENT(50). Zero counts as an increment. An unknown kind changes nothing.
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
  r.add("overlay add", {"overlay add [DEPTH]", 0, 1, false, [&host](const Args& a) {
    int depth = kKitchenOverlayDepth;
    // Without an argument the kitchen's depth set above stays in force.
    if (!a.empty() && !wholeNumber(a[0], depth)) return CommandResult::bad("overlay add takes a depth");
    engine::Node* screen = screenLayer(host);
    if (!screen) return CommandResult::failed("no screen is running");
    game::PopupManager* overlay = game::PopupManager::create();
    if (!overlay) return CommandResult::failed("the overlay could not be built");
    screen->addChild(overlay, depth);
    return CommandResult::ok();
  }});

  // The commands below act on the overlay already added.
  auto withOverlay = [&host](auto action) {
    // The overlay is looked up each time the command runs, not when it is added, because the
    // running scene may have changed in between. The action is copied in, but the host is held by
    // reference and must outlive the commands.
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
    std::array<int, 6> v{};
    // All six numbers are read before the popup is asked for, so one bad argument leaves the
    // screen as it was.
    for (std::size_t i = 0; i < v.size(); ++i)
      if (!wholeNumber(a[i], v[i])) return CommandResult::bad("overlay level-done takes six whole numbers");
    o.ShowLevelDone(v[0], v[1], v[2], v[3], v[4], v[5]);
    return CommandResult::ok();
  })});
  r.add("overlay currency", {"overlay currency coins|diamonds|grocery N", 2, 2, false,
                             withOverlay([](game::PopupManager& o, const Args& a) {
    int amount = 0;
    if (!wholeNumber(a[1], amount)) return CommandResult::bad("overlay currency takes a whole amount");
    return changeCurrency(o, a[0], amount);
  })});
  r.add("overlay video", {"overlay video coins|diamonds|grocery|free-play", 1, 1, false,
                          withOverlay([](game::PopupManager& o, const Args& a) {
    // The name must match a table entry exactly; the first match asks for its video and ends the
    // command.
    for (const NamedReward& named : kRewards) {
      if (a[0] != named.name) continue;
      o.RequestRewardedVideo(named.reward);
      return CommandResult::ok();
    }
    return CommandResult::bad("overlay video takes coins, diamonds, grocery or free-play");
  })});
}

}  // namespace sim
