#pragma once
// The durable key-value store: one SQLite file in a given folder (the
// writable directory).
//
// Rules the game relies on:
//  - Reads come from an in-memory copy loaded at open, so they cost a map
//    look-up and never touch the disk.
//  - Sets update that copy at once and are written at the next flush():
//    every set since the last flush goes in one transaction, committed in
//    WAL mode with synchronous=FULL, so once flush() returns the values
//    survive a crash or a power cut, and a crash at any moment leaves the
//    file either before or after the whole flush, never half of it. Sets not
//    yet flushed are lost in a crash; destroying the store flushes them.
//  - A damaged file (not a database, failing SQLite's quick check, not
//    shaped like this store, or zero bytes long) is renamed aside with a
//    ".damaged-<time>" suffix, logged, and a new empty store is started: the
//    game goes on from fresh values. A write-ahead log whose header is not
//    intact (SQLite would drop it silently) is renamed aside and logged the
//    same way, and the main file opened without it.
//  - A file that can be read but not written (a read-only folder, a full
//    disk) is never taken for a fresh store: its values are read, the reason
//    is logged, sets are kept in memory and every flush tries again to open
//    it for writing (then writes every value it holds).
//  - A file that cannot be read at all is left alone; the store then keeps
//    values in memory only and logs why.
//  - Main thread only.
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/services/AssetLog.h"
#include "engine/services/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStore final : public KeyValueStore {
 public:
  static constexpr std::string_view kDefaultFileName = "quillbarrow.store.sqlite";

  struct Entry {
    int value = 0;
    bool isBool = false;
    bool operator==(const Entry&) const = default;
  };
  using Entries = std::map<std::string, Entry, std::less<>>;

  SqliteStore(const std::filesystem::path& directory, AssetLog& log,
              std::string_view fileName = kDefaultFileName);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  bool getBool(std::string_view key) const override;
  int getInt(std::string_view key) const override;
  void setBool(std::string_view key, bool value) override;
  void setInt(std::string_view key, int value) override;
  // Commits the sets made since the last flush. On failure they stay
  // pending and the next flush tries again.
  void flush() override;

  // Every key with its value, for dumps.
  const Entries& entries() const { return cache_; }
  std::vector<Listed> listAll() const override;
  const std::filesystem::path& path() const { return path_; }
  // Whether sets reach the file at the next flush (false while the file is
  // read-only or the store has fallen back to memory only).
  bool isPersistent() const { return db_ != nullptr; }
  // Not yet able to write its file (read-only, or none could be made): sets
  // wait in memory and each flush tries again.
  bool retriesWrites() const { return retryWrites_; }
  std::size_t pendingCount() const { return pending_.size(); }

 private:
  struct DatabaseCloser {
    void operator()(sqlite3* db) const;
  };
  struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  enum class OpenResult { Ok, Damaged, Failed };

  void set(std::string_view key, Entry entry);
  void open();
  OpenResult tryOpen(bool loadValues);
  OpenResult loadAll();
  bool loadReadOnly();
  bool reopenForWriting();
  void close();
  void setAsideDamagedParts();
  std::string asideName(const std::filesystem::path& file) const;
  void moveAside();
  int commitPending();

  std::filesystem::path path_;
  AssetLog& log_;
  std::unique_ptr<sqlite3, DatabaseCloser> db_;
  std::unique_ptr<sqlite3_stmt, StatementFinalizer> upsert_;
  Entries cache_;
  std::set<std::string, std::less<>> pending_;
  std::string openError_;     // why the last open failed
  bool retryWrites_ = false;  // the file was read but not opened for writing
};

}  // namespace engine
