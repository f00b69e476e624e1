#include "sim/DownloadCommands.h"

#include <chrono>
#include <thread>

#include "game/shell/DownloadManager.h"
#include "sim/Host.h"

namespace sim {

void addDownloadCommands(Host& host) {
  host.runner().add("download wait", {"download wait [SECONDS]", 0, 1, false, [&host](const Args& a) {
    double limitSeconds = 30;
    if (!a.empty() && (!ScriptRunner::parseNumber(a[0], limitSeconds) || limitSeconds <= 0))
      return CommandResult::bad("download wait takes a number of seconds > 0");
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (game::DownloadManager::IsDownloading()) {
      if (std::chrono::steady_clock::now() > limit)
        return CommandResult::failed("the pack download still runs after " + (a.empty() ? "30" : a[0]) + " s");
      host.stepFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return CommandResult::ok();
  }});
}

}  // namespace sim
