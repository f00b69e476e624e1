/*
 * Carries a pack from a web address to an unpacked folder in one chain: GetDownloadFile starts the
 * transfer into an archive, the success callback hands that archive to ExtractZip, and ExtractZip
 * raises is_extracted only after the art folder proves to hold a file. The transfer and its
 * unpacking flag live in one engine component, which IsDownloading reads to keep a second request
 * out. Failures go to the log and leave is_extracted untouched.
 */
#include "game/shell/DownloadManager.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/services/AssetLog.h"
#include "engine/services/Downloader.h"
#include "engine/services/SafeExtractor.h"
#include "game/shell/ContentPackSettings.h"
#include "game/shell/GameState.h"

namespace game {

namespace {

namespace fs = std::filesystem;

// The running pack download; an engine component so that it ends (and its
// worker thread is joined) before the engine's main queue goes.
struct PackTransfer {
  std::unique_ptr<engine::Downloader> downloader;
  bool unpacking = false;
};

PackTransfer& Transfer() { return engine::Engine::get().component<PackTransfer>(); }

std::string WritableDirectory() { return engine::Engine::get().files().writablePath(); }

// One plain folder name: the pack name becomes a file and a folder name
// in the writable directory.
bool IsPlainName(std::string_view name) {
  // The name is joined straight onto the writable directory, so "." (the directory itself) and
  // anything with a slash are ruled out before the extractor's own name rules are asked.
  return !name.empty() && name != "." && name.find('/') == std::string_view::npos &&
         engine::SafeExtractor::refusalReason(name).empty();
}

void LogFailure(std::string_view pack, const std::string& reason) {
  engine::Engine::get().log().error("pack " + std::string(pack) + ": " + reason);
}

// The unpacked pack is usable only when its art folder holds a file.
bool HoldsAFile(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return false;
  // The error_code forms keep an unreadable folder from throwing; an error ends the walk and
  // counts as no file found.
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->is_regular_file(ec)) return true;
  }
  return false;
}

}  // namespace

int DownloadManager::ProgressPercent(std::int64_t received, std::int64_t expected) {
  const double whole = expected > 0 ? static_cast<double>(expected) : static_cast<double>(kAssumedPackBytes);
  // With no announced length, 11203688 bytes against the assumed 22407376 give 50. Working in
  // double keeps the multiplication by 100 from overflowing.
  const double percent = std::trunc(static_cast<double>(received) * 100.0 / whole);
  constexpr double kMax = std::numeric_limits<int>::max();
  constexpr double kMin = std::numeric_limits<int>::min();
  // Converting a double outside int's range is undefined, so both ends are cut off before the
  // cast.
  if (percent >= kMax) return std::numeric_limits<int>::max();
  if (percent <= kMin) return std::numeric_limits<int>::min();
  return static_cast<int>(percent);
}

void DownloadManager::GetDownloadFile(const std::string& url, const std::string& name) {
  if (IsDownloading() || !IsPlainName(name)) return;
  Percentagevalue = 0;
  const std::string archive = WritableDirectory() + name + ".zip";

  engine::Downloader::Callbacks callbacks;
  callbacks.onProgress = [](std::int64_t received, std::int64_t expected) {
    Percentagevalue = ProgressPercent(received, expected);
  };
  // The archive path and name are captured by value because this runs after GetDownloadFile has
  // returned.
  callbacks.onSuccess = [archive, name] {
    PackTransfer& transfer = Transfer();
    // Keeps IsDownloading true through the unpacking, whatever the downloader itself reports by
    // then, so no new request can replace the downloader whose callback is running.
    transfer.unpacking = true;
    ExtractZip(archive, name);
    transfer.unpacking = false;
  };
  // The downloader has already removed its partial file.
  callbacks.onError = [name](const std::string& reason) { LogFailure(name, "download failed: " + reason); };

  // No pack is accepted that the extractor would refuse for its size.
  engine::Downloader::Settings settings;
  settings.maxBytes = static_cast<std::int64_t>(engine::ExtractLimits{}.maxTotalSize);
  PackTransfer& transfer = Transfer();
  // The previous downloader's task has ended (IsDownloading said so).
  transfer.downloader =
      std::make_unique<engine::Downloader>(engine::Engine::get().mainQueue(), std::move(callbacks), settings);
  transfer.downloader->start(url, archive);
}

bool DownloadManager::ExtractZip(const std::string& zipPath, const std::string& dirName) {
  // Starts as the refusal message and is replaced only when the name passes; an empty string
  // afterwards means success.
  std::string failure = "refused folder name \"" + dirName + "\"";
  if (IsPlainName(dirName)) {
    const std::string destination = WritableDirectory() + dirName;
    engine::SafeExtractor extractor;
    extractor.setExpectedSha256(PackSettings().expectedSha256);
    const engine::ExtractResult result = extractor.extract(zipPath, destination);
    failure = result.ok ? std::string() : "unpacking refused: " + result.error;
    // By now the destination is in place, so a pack without usable art has to be removed again, or
    // CheckFileExist could take its folder for an installed pack.
    if (result.ok && !HoldsAFile(fs::path(destination) / kPackArtFolder)) {
      failure = "unpacking failed: the archive holds no " + std::string(kPackArtFolder) + " folder with a file in it";
      std::error_code ec;
      fs::remove_all(destination, ec);
    }
  }
  std::error_code ec;
  // Done for a refused name as well; an archive that cannot be removed does not change the result.
  fs::remove(zipPath, ec);
  if (!failure.empty()) {
    LogFailure(dirName, failure);
    return false;
  }
  is_extracted = true;
  return true;
}

bool DownloadManager::CheckFileExist(const std::string& path) {
  return engine::Engine::get().files().isDirectoryExist(WritableDirectory() + path);
}

int DownloadManager::GetFileSize(int /*unused*/) { return static_cast<int>(kAssumedPackBytes); }

bool DownloadManager::IsDownloading() {
  // Transfer() needs a live engine, so this question is settled first and can be asked after
  // shutdown.
  if (!engine::Engine::exists()) return false;
  const PackTransfer& transfer = Transfer();
  return transfer.unpacking || (transfer.downloader && transfer.downloader->isRunning());
}

}  // namespace game
