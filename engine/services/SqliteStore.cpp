/*
 * Keeps int and bool values in memory and writes the changed ones to an SQLite table. Opening
 * loads the table into cache_; sets change cache_ and note the key in pending_; flush() writes the
 * noted keys in one transaction and forgets them only after the commit. An open db_ means the file
 * can be written. Without it, retryWrites_ decides whether a flush tries to open the file again or
 * leaves the keys waiting. Damage found at open or at flush moves the file aside and starts a new
 * one.
 */
#include "engine/services/SqliteStore.h"

#include <sqlite3.h>

#include <ctime>
#include <limits>
#include <system_error>

#include "engine/services/SqliteLogCheck.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS kv("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM kv";
constexpr const char* kUpsert =
    "INSERT INTO kv(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
// These numbers are stored in the file, so changing them would make existing rows load as the
// wrong kind.
constexpr int kKindInt = 0;
constexpr int kKindBool = 1;

bool isDamage(int rc) {
  // The low byte is the primary code; extended codes add detail above it, so SQLITE_CORRUPT_VTAB
  // (267) becomes SQLITE_CORRUPT (11).
  const int primary = rc & 0xff;
  // SQLITE_ERROR from our own fixed statements means a database of another
  // shape: not ours, so treated as damaged.
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
}

// A file name as an SQLite URI: the characters a URI gives a meaning escaped.
std::string fileUri(const fs::path& path) {
  // One pass over the name, so the "%" of an escape is not escaped again: "a?b" becomes
  // "file:a%3fb". The caller can then append its own "?" query.
  std::string uri = "file:";
  for (const char c : path.string()) {
    if (c == '%') uri += "%25";
    else if (c == '?') uri += "%3f";
    else if (c == '#') uri += "%23";
    else uri += c;
  }
  return uri;
}

int exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

int clampToInt(sqlite3_int64 v) {
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(v);
}

}  // namespace

void SqliteStore::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqliteStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteStore::SqliteStore(const fs::path& directory, AssetLog& log, std::string_view fileName)
    : path_(directory / fileName), log_(log) {
  open();
}

SqliteStore::~SqliteStore() {
  // Must come before close(), as writing needs the connection. A failure here is logged, so the
  // AssetLog has to outlive the store.
  flush();
  close();
}

bool SqliteStore::getBool(std::string_view key) const { return getInt(key) != 0; }

int SqliteStore::getInt(std::string_view key) const {
  auto it = cache_.find(key);
  return it == cache_.end() ? 0 : it->second.value;
}

void SqliteStore::setBool(std::string_view key, bool value) { set(key, {value ? 1 : 0, true}); }
void SqliteStore::setInt(std::string_view key, int value) { set(key, {value, false}); }

void SqliteStore::set(std::string_view key, Entry entry) {
  auto it = cache_.find(key);
  // The kind counts too: setInt(1) over a stored true is a change. A missing key reads as 0, yet
  // setting it to 0 still adds a row.
  if (it != cache_.end() && it->second == entry) return;  // nothing to write
  if (it == cache_.end()) {
    cache_.emplace(std::string(key), entry);
  } else {
    it->second = entry;
  }
  // Only the key is noted; the value is taken from cache_ at flush, so several sets of one key
  // write one row with the last value.
  if (!pending_.contains(key)) pending_.emplace(key);
}

void SqliteStore::open() {
  std::error_code ec;
  fs::create_directories(path_.parent_path(), ec);
  setAsideDamagedParts();
  const OpenResult result = tryOpen(true);
  if (result == OpenResult::Ok) return;
  if (result == OpenResult::Failed) {
    const std::string why = openError_;
    if (loadReadOnly()) {
      retryWrites_ = true;
      log_.error("store: cannot write " + path_.string() + " (" + why +
                 "); read its values, keeping changes in memory and retrying at each flush");
      return;
    }
    // With no file at all there is nothing to lose by writing later.
    retryWrites_ = !fs::exists(path_, ec);
    log_.error("store: cannot open " + path_.string() + " (" + why + "); keeping values in memory only" +
               (retryWrites_ ? " and retrying at each flush" : ""));
    return;
  }
  // Only damage gets this far. The second try finds no old file in the way and creates a new one.
  moveAside();
  if (tryOpen(true) != OpenResult::Ok) {
    log_.error("store: cannot start a new store at " + path_.string() + "; keeping values in memory only");
  }
}

SqliteStore::OpenResult SqliteStore::tryOpen(bool loadValues) {
  close();
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite can hand back a handle even when opening fails, and it must be closed all the same. The
  // handle moves to db_ only at the end, so every early return closes it.
  std::unique_ptr<sqlite3, DatabaseCloser> db(raw);
  // Keeps the reason for the log; damage is told from other failures.
  auto failed = [this, &db](int code, OpenResult result) {
    openError_ = db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(code);
    return result;
  };
  auto byCode = [&failed](int code) { return failed(code, isDamage(code) ? OpenResult::Damaged : OpenResult::Failed); };
  if (rc != SQLITE_OK) return byCode(rc);
  // SQLite quietly opens a file it may not write for reading only.
  if (sqlite3_db_readonly(db.get(), "main") == 1) {
    openError_ = "the file is read-only";
    return OpenResult::Failed;
  }

  // The first statement reads the header: a file that is not a database
  // fails here. quick_check then walks every page (the store is small).
  rc = exec(db.get(), "PRAGMA journal_mode=WAL");
  if (rc != SQLITE_OK) return byCode(rc);
  rc = exec(db.get(), "PRAGMA synchronous=FULL");
  if (rc != SQLITE_OK) return failed(rc, OpenResult::Failed);

  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(db.get(), "PRAGMA quick_check", -1, &check, nullptr);
  std::unique_ptr<sqlite3_stmt, StatementFinalizer> checkGuard(check);
  if (rc != SQLITE_OK) return byCode(rc);
  rc = sqlite3_step(check);
  if (rc != SQLITE_ROW) return byCode(rc);
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
  if (!verdict || std::string_view(verdict) != "ok") return failed(rc, OpenResult::Damaged);
  // The check was stepped only once and would stay active; it is finalized before the table is
  // created.
  checkGuard.reset();

  rc = exec(db.get(), kCreateTable);
  if (rc != SQLITE_OK) return byCode(rc);
  sqlite3_stmt* upsert = nullptr;
  // Also tests the table's shape: CREATE TABLE IF NOT EXISTS accepts any existing kv, but
  // preparing this fails with SQLITE_ERROR if a column or the unique key is missing, which counts
  // as damage.
  rc = sqlite3_prepare_v2(db.get(), kUpsert, -1, &upsert, nullptr);
  if (rc != SQLITE_OK) return byCode(rc);
  upsert_.reset(upsert);
  db_ = std::move(db);

  // Callers pass false when cache_ already holds the values to keep and the file is to be brought
  // up to it.
  if (!loadValues) return OpenResult::Ok;
  const OpenResult loaded = loadAll();
  if (loaded != OpenResult::Ok) close();
  return loaded;
}

SqliteStore::OpenResult SqliteStore::loadAll() {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db_.get(), kSelectAll, -1, &raw, nullptr);
  std::unique_ptr<sqlite3_stmt, StatementFinalizer> select(raw);
  if (rc != SQLITE_OK) return isDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
  // Rows gather here and replace cache_ only after the last one was read, so a failure halfway
  // leaves cache_ as it was.
  Entries loaded;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    // Asked for after the text, so that it counts the bytes of that same UTF-8 form; with the
    // length given, a key may hold a NUL.
    const int bytes = sqlite3_column_bytes(raw, 0);
    if (!text) continue;
    // A number outside int is held to the nearest limit, so 3000000000 loads as 2147483647. Any
    // kind but kKindBool loads as an int.
    Entry entry{clampToInt(sqlite3_column_int64(raw, 2)), sqlite3_column_int(raw, 1) == kKindBool};
    if (entry.isBool) entry.value = entry.value != 0 ? 1 : 0;
    loaded.insert_or_assign(std::string(text, static_cast<std::size_t>(bytes)), entry);
  }
  if (rc != SQLITE_DONE) return isDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
  // Values set before the store opened (none in practice) win over the file.
  for (auto& [key, entry] : cache_) loaded.insert_or_assign(key, entry);
  cache_ = std::move(loaded);
  return OpenResult::Ok;
}

bool SqliteStore::loadReadOnly() {
  std::error_code ec;
  if (!fs::is_regular_file(path_, ec)) return false;
  // Plainly first (it replays the log when SQLite may use it here); then as
  // an unchanging file, for a log-mode file whose index cannot be made here.
  struct Way {
    std::string name;
    int flags;
  };
  const Way ways[] = {{path_.string(), SQLITE_OPEN_READONLY},
                      {fileUri(path_) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI}};
  for (const Way& way : ways) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(way.name.c_str(), &raw, way.flags, nullptr);
    // loadAll() reads through db_, so the connection is lent to it and closed right after; left
    // open, it would make flush() take the file for writable.
    db_.reset(raw);
    const bool loaded = rc == SQLITE_OK && loadAll() == OpenResult::Ok;
    close();
    if (loaded) return true;
  }
  return false;
}

bool SqliteStore::reopenForWriting() {
  if (tryOpen(false) != OpenResult::Ok) {
    close();
    return false;
  }
  retryWrites_ = false;
  // The file may have changed meanwhile: it gets every value we hold.
  for (const auto& [key, entry] : cache_) pending_.insert(key);
  log_.info("store: " + path_.string() + " can be written again");
  return true;
}

void SqliteStore::close() {
  // The statement belongs to the connection, so it is finalized first.
  upsert_.reset();
  db_.reset();
}

std::string SqliteStore::asideName(const fs::path& file) const {
  const std::string stamp = ".damaged-" + std::to_string(std::time(nullptr));
  std::string aside = file.string() + stamp;
  std::error_code ec;
  // The stamp counts whole seconds, so a second move within one second gets "-1" after it, the
  // next "-2".
  for (int n = 1; fs::exists(aside, ec); ++n) aside = file.string() + stamp + "-" + std::to_string(n);
  return aside;
}

// Before SQLite sees them: a log it would drop without a word, then a main
// file of zero bytes (which SQLite would take for a new, empty store).
void SqliteStore::setAsideDamagedParts() {
  std::error_code ec;
  const fs::path wal = path_.string() + "-wal";
  if (inspectWriteAheadLog(wal) == WriteAheadLogState::Damaged) {
    const std::string aside = asideName(wal);
    fs::rename(wal, aside, ec);
    if (ec) fs::remove(wal, ec);
    // The shared-memory file is an index into the log just taken away; SQLite makes a new one.
    fs::remove(path_.string() + "-shm", ec);
    log_.error("store: the write-ahead log " + wal.string() + " was damaged; moved aside to " + aside);
  }
  const bool empty = fs::is_regular_file(path_, ec) && fs::file_size(path_, ec) == 0 && !ec;
  // Looks at the log again, after any move above. With an intact log the empty main file stays,
  // because the log may still hold its pages.
  if (empty && inspectWriteAheadLog(wal) == WriteAheadLogState::Absent) moveAside();
}

void SqliteStore::moveAside() {
  close();
  const std::string aside = asideName(path_);
  std::error_code ec;
  fs::rename(path_, aside, ec);
  if (ec) fs::remove(path_, ec);
  // The write-ahead log belongs to the damaged file; the shared-memory index
  // is rebuilt from scratch.
  const std::string wal = path_.string() + "-wal";
  // SQLite looks for a log under the database's name plus "-wal", so the pair keeps matching names
  // and can still be opened together.
  if (fs::exists(wal, ec)) fs::rename(wal, aside + "-wal", ec);
  fs::remove(path_.string() + "-shm", ec);
  log_.error("store: " + path_.string() + " was damaged; moved aside to " + aside + " and started a new store");
}

// Needs an open db_ and a prepared upsert_, and every pending key must be in cache_. Returns
// SQLITE_OK only after the commit and leaves pending_ to the caller, so a failed flush loses no
// key.
int SqliteStore::commitPending() {
  sqlite3* db = db_.get();
  // IMMEDIATE takes the write lock at once, so a locked file is noticed before any row is written.
  int rc = exec(db, "BEGIN IMMEDIATE");
  if (rc != SQLITE_OK) return rc;
  for (const auto& key : pending_) {
    const Entry& entry = cache_.at(key);
    sqlite3_stmt* upsert = upsert_.get();
    // SQLITE_STATIC makes SQLite use the key's own memory without a copy; pending_ does not change
    // in this loop, and the binding is cleared before the next key.
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, entry.isBool ? kKindBool : kKindInt);
    sqlite3_bind_int(upsert, 3, entry.value);
    rc = sqlite3_step(upsert);
    // Done before the ROLLBACK as well; rc keeps the result of the step.
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
    if (rc != SQLITE_DONE) {
      exec(db, "ROLLBACK");
      return rc;
    }
  }
  rc = exec(db, "COMMIT");
  // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail.
  if (rc != SQLITE_OK) exec(db, "ROLLBACK");
  return rc;
}

void SqliteStore::flush() {
  if (pending_.empty()) return;
  if (!db_ && !(retryWrites_ && reopenForWriting())) return;
  int rc = commitPending();
  if (rc == SQLITE_OK) {
    pending_.clear();
    return;
  }
  const int primary = rc & 0xff;
  // Narrower than isDamage(): a plain SQLITE_ERROR, like a full disk or a lock, keeps the file and
  // the pending keys for the next flush.
  if (primary != SQLITE_CORRUPT && primary != SQLITE_NOTADB) {
    log_.error(std::string("store: flush failed (") + sqlite3_errstr(rc) + "); will retry at the next flush");
    return;
  }
  // Damaged under us: start a new file holding every value we know.
  moveAside();
  // If this fails, db_ is empty and retryWrites_ is false, so later flushes return at once and the
  // values live in memory only.
  if (tryOpen(false) != OpenResult::Ok) {
    log_.error("store: cannot start a new store at " + path_.string() + "; keeping values in memory only");
    close();
    return;
  }
  // The new file is empty, so unchanged values have to be written too, not just the pending ones.
  for (const auto& [key, entry] : cache_) pending_.insert(key);
  rc = commitPending();
  if (rc == SQLITE_OK) {
    pending_.clear();
  } else {
    log_.error(std::string("store: flush failed (") + sqlite3_errstr(rc) + "); will retry at the next flush");
  }
}

// Comes from cache_, so it includes sets not yet flushed, in key order.
std::vector<KeyValueStore::Listed> SqliteStore::listAll() const {
  std::vector<Listed> all;
  all.reserve(cache_.size());
  for (const auto& [key, entry] : cache_) all.push_back({key, entry.value, entry.isBool});
  return all;
}

}  // namespace engine
