#pragma once
// Whether a SQLite write-ahead log ("<store>-wal") is fit to be replayed.
//
// SQLite treats a log whose 32-byte header is not intact as empty and drops
// it without a word, and with it every commit not yet copied into the main
// file. The store checks the header first so that such a loss is logged and
// the log kept aside like any other damaged store file. Only the header is
// checked: a torn last frame after a crash is normal and SQLite handles it.
#include <filesystem>

namespace engine {

enum class WriteAheadLogState {
  Absent,   // no file, or an empty one
  Intact,   // a header with the log's magic, version and checksum
  Damaged,  // anything else
};

WriteAheadLogState inspectWriteAheadLog(const std::filesystem::path& log);

}  // namespace engine
