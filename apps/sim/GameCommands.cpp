/*
 * Ties the game to the host: installs a bridge, sets the startup, pause, resume and shutdown
 * hooks, and adds commands that read the bridge's events, change its settings and read game
 * globals. A launch comes either from "app launch" or from the host's starter, and a flag shared
 * by both keeps it to one.
 */
#include "sim/GameCommands.h"

#include <memory>
#include <ostream>

#include "game/app/GameStart.h"
#include "game/platform/BrixelBridge.h"
#include "game/platform/DesktopBridge.h"
#include "game/platform/RewardCallbacks.h"
#include "game/shell/GameStateNames.h"
#include "hostlib/NumberArgs.h"
#include "sim/Host.h"
#include "sim/PopupCommands.h"

namespace sim {

namespace {

void addNodeFields(NodeDump& dump) {
  dump.addFieldReader([](engine::Node& node, const std::string& field) -> std::optional<std::string> {
    const engine::Vec2 anchor = node.anchorPoint();
    if (field == "anchor") return formatNumber(anchor.x) + "," + formatNumber(anchor.y);
    return std::nullopt;
  });
}

}  // namespace

void addGameCommands(Host& host) {
  registerHostScreens();
  auto owned = std::make_unique<game::DesktopBridge>(game::DesktopBridgeSettings{}, host.out());
  // Taken before ownership moves to BrixelBridge. Moving the unique_ptr does not move the object,
  // so the commands can keep using this reference until the shutdown hook clears the backend.
  game::DesktopBridge& bridge = *owned;
  game::BrixelBridge::SetBackend(std::move(owned));

  // Shared ownership, because the lambdas outlive this function and must all see the same flag.
  auto launched = std::make_shared<bool>(false);
  // The flag is set before StartGame runs, so a launch that fails still counts as the one launch.
  auto launch = [&host, launched] {
    *launched = true;
    return game::StartGame(host.engine(), {.firstScene = host.options().scene});
  };
  // The starter still fires at the first ordinary command after an "app launch"; the flag then
  // makes it do nothing.
  host.setStartup([launch, launched] {
    if (!*launched) launch();
  });
  host.setAppHooks(&game::PauseGame, &game::ResumeGame);
  // The game stops while its backend is still installed, and only then is the backend removed.
  host.setShutdown([] {
    game::StopGame();
    game::BrixelBridge::SetBackend(nullptr);
  });
  addNodeFields(host.dump());

  auto& r = host.runner();
  r.add("app launch", {"app launch", 0, 0, true, [&host, launch, launched](const Args&) {
    if (*launched) return CommandResult::failed("the game is already running; one launch per process");
    if (!launch()) return CommandResult::failed("no screen named " + host.options().scene);
    return CommandResult::ok();
  }});
  r.add("print events", {"print events", 0, 0, false, [&host, &bridge](const Args&) {
    for (const auto& name : bridge.events()) host.out() << "event " << name << "\n";
    return CommandResult::ok();
  }});
  r.add("expect event", {"expect event NAME", 1, 1, false, [&bridge](const Args& a) {
    // Events are searched, not used up, so the same name can be expected again on a later line.
    for (const auto& name : bridge.events())
      if (name == a[0]) return CommandResult::ok();
    return CommandResult::expectFailed("event " + a[0] + " was not sent");
  }});
  r.add("reward", {"reward complete|close", 1, 1, false, [](const Args& a) {
    if (a[0] == "complete") game::RewardCompleted();
    else if (a[0] == "close") game::RewardClosed();
    else return CommandResult::bad("reward takes complete or close");
    return CommandResult::ok();
  }});
  r.add("print state", {"print state NAME", 1, 1, false, [&host](const Args& a) {
    const auto value = game::ReadGlobal(a[0]);
    if (!value) return CommandResult::bad("no game state named " + a[0]);
    host.out() << "state " << a[0] << " = " << *value << "\n";
    return CommandResult::ok();
  }});
  r.add("expect state", {"expect state NAME VALUE", 2, 2, false, [](const Args& a) {
    const auto value = game::ReadGlobal(a[0]);
    if (!value) return CommandResult::bad("no game state named " + a[0]);
    // Compared as text by valuesMatch, so that a global holding 1 also meets an expected "true".
    if (!valuesMatch(std::to_string(*value), a[1]))
      return CommandResult::expectFailed(a[0] + " is " + std::to_string(*value) + ", expected " + a[1]);
    return CommandResult::ok();
  }});
  // Works on the bridge alone and does not start the game, so the setting can be in place before
  // the launch.
  r.add("net", {"net on|off", 1, 1, true, [&bridge](const Args& a) {
    if (a[0] != "on" && a[0] != "off") return CommandResult::bad("net takes on or off");
    bridge.settings().networkAvailable = a[0] == "on";
    return CommandResult::ok();
  }});
  r.add("banner", {"banner HEIGHT", 1, 1, true, [&bridge](const Args& a) {
    std::string why;
    const std::optional<int> height = readInt(a[0], kIntRange, why);
    if (!height) return CommandResult::bad("banner takes a height in pixels: " + why);
    bridge.settings().bannerHeight = *height;
    return CommandResult::ok();
  }});
  addPopupCommands(host);
}

}  // namespace sim
