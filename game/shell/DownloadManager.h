#pragma once
// Fetches and unpacks the second prison's art pack. It reports only through
// the globals Percentagevalue (progress in per cent, may pass 100 when the
// server sends more than it announced) and is_extracted (the pack has been
// unpacked), which the prison chooser polls every frame.
//
// Rules the game relies on:
//  - Callbacks arrive on the main thread (the engine's downloader); the
//    unpacking runs inside the success callback.
//  - One pack download at a time: a request while one runs is ignored and
//    changes nothing (its progress and end still show through the globals).
//  - A failed transfer leaves no partial file and Percentagevalue as it was.
//    The transfer is held to the extractor's total size: a longer body
//    fails, an announced length above it is refused before a byte is written.
//  - The archive is unpacked with every entry name checked, into a staging
//    folder that replaces the destination only when all was written; a
//    refused, damaged or mismatching archive (PackSettings' SHA-256) sets
//    nothing and leaves no pack folder. So does one that leaves no art
//    folder (kPackArtFolder) holding at least one file. The archive is
//    removed either way.
//  - Each failure (the transfer's or the unpacking's) writes one error line
//    naming the pack and the reason.
//  - A file entry whose folder entry is missing is skipped; the rest is
//    unpacked.
#include <cstdint>
#include <string>

namespace game {

// The size assumed when the server sends no length.
inline constexpr std::int64_t kAssumedPackBytes = 22407376;

class DownloadManager {
 public:
  DownloadManager() = delete;

  // Percentagevalue = 0, then downloads `url` into writable directory +
  // name + ".zip" and unpacks it into writable directory + name + "/".
  // Returns at once. A name that is not one plain folder name is refused.
  static void GetDownloadFile(const std::string& url, const std::string& name);
  // Unpacks the archive at zipPath into writable directory + dirName + "/",
  // removes the archive, and on success sets is_extracted. Answers success.
  static bool ExtractZip(const std::string& zipPath, const std::string& dirName);
  // Whether the folder writable directory + path exists.
  static bool CheckFileExist(const std::string& path);
  // The assumed pack size; the argument is not used.
  static int GetFileSize(int unused);

  // Whether a pack download (transfer and unpacking) is under way.
  static bool IsDownloading();
  // Per cent of `received` out of `expected` bytes (the assumed size when
  // expected <= 0), truncated towards zero and held inside int.
  static int ProgressPercent(std::int64_t received, std::int64_t expected);
};

}  // namespace game
