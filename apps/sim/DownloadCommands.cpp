/*
 * Adds one command that steps frames until no download runs or a limit passes. Host frames advance
 * virtual time, so the limit is measured on the steady clock, and the short sleep gives the worker
 * thread real time to progress.
 */
#include "sim/DownloadCommands.h"

#include <chrono>
#include <thread>

#include "game/shell/DownloadManager.h"
#include "hostlib/NumberArgs.h"
#include "sim/Host.h"

namespace sim {

namespace {
// Real seconds; an hour is already far longer than any pack takes here.
constexpr NumberRange kWaitLimit{0.001, 3600, false};
}  // namespace

void addDownloadCommands(Host& host) {
  host.runner().add("download wait", {"download wait [SECONDS]", 0, 1, false, [&host](const Args& a) {
    // The failure message spells this default out as text, so the two must change together.
    double limitSeconds = 30;
    std::string why;
    if (!a.empty()) {
      const auto given = readNumber(a[0], kWaitLimit, why);
      if (!given) return CommandResult::bad("download wait takes seconds: " + why);
      limitSeconds = *given;
    }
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
