#include "engine/prefs/SqlitePrefStore.h"

#include <sqlite3.h>

#include <atomic>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/SqliteCheckpointer.h"

namespace engine {
namespace {

// The type column: which alternative of PrefValue the value column holds.
enum StoredType : int { kInt = 0, kFloat = 1, kString = 2 };

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";

std::string Message(sqlite3* db, int rc) {
  std::string text = sqlite3_errstr(rc);
  if (db != nullptr && sqlite3_errcode(db) == rc) {
    const char* detail = sqlite3_errmsg(db);
    if (detail != nullptr && text != detail) text += std::string(": ") + detail;
  }
  return text;
}

// Only these say that the file itself is damaged, so that moving it aside helps. Anything else
// (no permission, an I/O error, a lock, a full disk, a table of another shape) says nothing
// about the player's data, which must stay where it is.
bool FileIsDamaged(int rc) { return (rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT; }

// Runs a one-row pragma and gives its first column as text.
int PragmaText(sqlite3* db, const char* sql, std::string& out) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(stmt, 0);
    out = text != nullptr ? reinterpret_cast<const char*>(text) : "";
    rc = SQLITE_OK;
  } else if (rc == SQLITE_DONE) {
    out.clear();
    rc = SQLITE_OK;
  }
  sqlite3_finalize(stmt);
  return rc;
}

std::string TimestampForName() {
  const DateTime now = GetClock().UtcNow();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                now.Minute(), now.Second());
  return buf;
}

// A path as the path part of an SQLite file URI.
std::string UriPath(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : path) {
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) != 0 || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

// Step a write statement and reset it, so it holds no lock afterwards.
int StepWrite(sqlite3_stmt* stmt) {
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::optional<PrefValue> ColumnValue(sqlite3_stmt* stmt, int typeColumn) {
  switch (sqlite3_column_int(stmt, typeColumn)) {
    case kInt: return static_cast<std::int32_t>(sqlite3_column_int64(stmt, typeColumn + 1));
    case kFloat: return static_cast<float>(sqlite3_column_double(stmt, typeColumn + 1));
    case kString: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, typeColumn + 1));
      const int bytes = sqlite3_column_bytes(stmt, typeColumn + 1);
      return std::string(text != nullptr ? text : "", static_cast<std::size_t>(bytes));
    }
    default: return std::nullopt;
  }
}

void BindValue(sqlite3_stmt* stmt, const PrefValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) {
    sqlite3_bind_int(stmt, 2, kInt);
    sqlite3_bind_int(stmt, 3, *i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    sqlite3_bind_int(stmt, 2, kFloat);
    sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
  } else {
    const std::string& s = std::get<std::string>(value);
    sqlite3_bind_int(stmt, 2, kString);
    sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
  }
}

#ifndef LEXITRO_SHIP
// The test hook: the N-th write of the process is its last. A shipped build has none.
std::atomic<long long>& ProcessWrites() {
  static std::atomic<long long> writes{0};
  return writes;
}

long long KillAfterWrites() {
  static const long long limit = [] {
    const char* text = std::getenv("LEXITRO_KILL_AFTER_WRITES");
    return text != nullptr ? std::atoll(text) : 0LL;
  }();
  return limit;
}
#endif

}  // namespace

SqlitePrefStore::SqlitePrefStore(std::filesystem::path file, Options options)
    : file_(std::move(file)), options_(options) {
  std::error_code ec;
  const bool existed = std::filesystem::exists(file_, ec);
  // Made here, so SQLite's files beside it (-wal, -shm) take its private mode.
  if (std::filesystem::is_directory(file_.parent_path(), ec)) MakePrivateFile(file_);

  // The file as it is.
  int rc = OpenAt(file_.string());
  if (rc == SQLITE_OK) {
    persistent_ = true;
  } else if (existed && FileIsDamaged(rc) && MoveAside()) {
    // A damaged file is kept aside for inspection and a fresh store starts.
    Log::Error("Preferences file " + file_.string() + " is damaged (" + sqlite3_errstr(rc) + "); kept as " +
               movedAside_->string() + ", starting a fresh store");
    MakePrivateFile(file_);
    rc = OpenAt(file_.string());
    persistent_ = rc == SQLITE_OK;
  }
  if (!persistent_) {
    // Anything else leaves the file alone.
    OpenInMemoryCopy(sqlite3_errstr(rc));
    return;
  }
  if (options_.journal == Journal::Wal && options_.checkpointOnWorker) {
    checkpointer_ = std::make_unique<SqliteCheckpointer>(file_, options_.busyTimeoutMs);
    // Replaces SQLite's own automatic checkpoint, which would run on this (the game's) thread.
    sqlite3_wal_hook(db_, &SqlitePrefStore::OnWalCommit, this);
  }
}

SqlitePrefStore::~SqlitePrefStore() {
  while (!groups_.empty()) RollbackGroup();  // an unfinished group is not stored at all
  checkpointer_.reset();
  Close();
}

int SqlitePrefStore::OpenAt(const std::string& location) {
  Close();
  int rc = sqlite3_open_v2(location.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](int code) {
    Log::Warning("Preferences: opening " + location + " failed: " + Message(db_, code));
    Close();
    return code;
  };
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, options_.busyTimeoutMs);
  // SQLite opens a file it may not write read-only without a word; the game must know.
  if (sqlite3_db_readonly(db_, "main") == 1) return fail(SQLITE_READONLY);

  // WAL with synchronous=NORMAL: a commit is in the WAL file when the setter returns, so a killed
  // process loses nothing; only a power cut can drop the last commits (never corrupting the file).
  // FULL would add an fsync to every setter, and the game sets several keys per guess on the main
  // thread.
  std::string mode;
  const bool wal = options_.journal == Journal::Wal;
  rc = PragmaText(db_, wal ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=DELETE", mode);
  if (rc != SQLITE_OK) return fail(rc);
  if (location != ":memory:" && mode != (wal ? "wal" : "delete")) {
    Log::Warning("Preferences: journal mode is " + mode + " instead of " + (wal ? "wal" : "delete"));
  }
  rc = Exec(wal ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL");
  if (rc != SQLITE_OK) return fail(rc);

  // A damaged page would otherwise show only when some later read reaches it.
  std::string check;
  rc = PragmaText(db_, "PRAGMA quick_check", check);
  if (rc != SQLITE_OK) return fail(rc);
  if (check != "ok") {
    Log::Warning("Preferences: integrity check of " + location + " says: " + check);
    return fail(SQLITE_CORRUPT);
  }

  rc = Exec(kSchema);
  if (rc != SQLITE_OK) return fail(rc);
  const struct {
    sqlite3_stmt** stmt;
    const char* sql;
  } statements[] = {
      {&select_, "SELECT type, value FROM prefs WHERE key = ?1"},
      {&upsert_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"},
      {&erase_, "DELETE FROM prefs WHERE key = ?1"},
      {&eraseAll_, "DELETE FROM prefs"},
  };
  for (const auto& s : statements) {
    rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
  }
  return SQLITE_OK;
}

void SqlitePrefStore::OpenInMemoryCopy(const std::string& reason) {
  if (OpenAt(":memory:") != SQLITE_OK) {
    Log::Error("In-memory preferences could not be opened either");
    return;
  }
  // What can still be read of the file: as it is, then ignoring its journal (a read-only folder
  // holds no lock or shared-memory file for it).
  int copied = 0;
  std::error_code ec;
  if (std::filesystem::exists(file_, ec)) {
    for (const char* query : {"?mode=ro", "?immutable=1"}) {
      sqlite3* source = nullptr;
      const std::string uri = "file:" + UriPath(file_.string()) + query;
      sqlite3_stmt* rows = nullptr;
      if (sqlite3_open_v2(uri.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
          sqlite3_prepare_v2(source, kSelectAll, -1, &rows, nullptr) == SQLITE_OK) {
        while (sqlite3_step(rows) == SQLITE_ROW) {
          const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
          const std::optional<PrefValue> value = ColumnValue(rows, 1);
          if (key == nullptr || !value) continue;
          sqlite3_bind_text(upsert_, 1, key, -1, SQLITE_TRANSIENT);
          BindValue(upsert_, *value);
          if (StepWrite(upsert_) == SQLITE_OK) ++copied;
        }
      }
      sqlite3_finalize(rows);
      sqlite3_close(source);
      if (copied > 0) break;
    }
  }
  problem_ = "preferences file " + file_.string() + " cannot be used (" + reason + ")";
  noticePending_ = true;
  Log::Error("Preferences file " + file_.string() + " cannot be used (" + reason +
             "); it is left as it is and this session runs on a copy in memory of the " + std::to_string(copied) +
             " values it could read: nothing is saved until the file can be used again");
}

void SqlitePrefStore::Close() {
  for (sqlite3_stmt** stmt : {&select_, &upsert_, &erase_, &eraseAll_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db_ != nullptr) {
    sqlite3_close(db_);
    db_ = nullptr;
  }
}

bool SqlitePrefStore::MoveAside() {
  const std::string stamp = TimestampForName();
  std::filesystem::path target;
  std::error_code ec;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = file_.filename().string() + ".corrupt-" + stamp;
    if (attempt > 0) {
      name += '-';
      name += std::to_string(attempt);
    }
    target = file_.parent_path() / name;
    if (!std::filesystem::exists(target, ec)) break;
  }
  std::filesystem::rename(file_, target, ec);
  if (ec) {
    Log::Error("Preferences file " + file_.string() + " could not be moved aside: " + ec.message());
    return false;
  }
  // The old journal files belong to the old file: left behind, they would be replayed into the new one.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    const std::filesystem::path side = file_.string() + suffix;
    if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, target.string() + suffix, ec);
  }
  movedAside_ = target;
  return true;
}

int SqlitePrefStore::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

int SqlitePrefStore::OnWalCommit(void* self, sqlite3*, const char*, int pages) {
  auto* store = static_cast<SqlitePrefStore*>(self);
  if (pages >= store->options_.checkpointPages && store->checkpointer_) store->checkpointer_->Request();
  return SQLITE_OK;
}

std::uint64_t SqlitePrefStore::Checkpoints() const { return checkpointer_ ? checkpointer_->Completed() : 0; }

void SqlitePrefStore::WaitForCheckpoints() {
  if (checkpointer_) checkpointer_->WaitIdle();
}

std::optional<PrefValue> SqlitePrefStore::Stored(const std::string& key) const {
  if (unsavedDeleteAll_ || select_ == nullptr) return std::nullopt;
  sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  std::optional<PrefValue> result;
  const int rc = sqlite3_step(select_);
  if (rc == SQLITE_ROW) {
    result = ColumnValue(select_, 0);
    if (!result) Log::Warning("Preferences: unknown stored type under " + key);
  } else if (rc != SQLITE_DONE) {
    Log::Error("Preferences: reading " + key + " failed: " + Message(db_, rc));
  }
  sqlite3_reset(select_);
  sqlite3_clear_bindings(select_);
  return result;
}

std::optional<PrefValue> SqlitePrefStore::Get(const std::string& key) const {
  if (const auto it = unsaved_.find(key); it != unsaved_.end()) return it->second;
  return Stored(key);
}

bool SqlitePrefStore::Set(const std::string& key, const PrefValue& value) { return Write(key, value); }

bool SqlitePrefStore::DeleteKey(const std::string& key) { return Write(key, std::nullopt); }

bool SqlitePrefStore::Write(const std::string& key, const std::optional<PrefValue>& value) {
  // The same value again costs a read, not a write; one whose earlier write failed is tried again.
  if (!unsaved_.contains(key) && Stored(key) == value) {
    ++stats_.skipped;
    return persistent_ && !GroupBroken();
  }
  if (GroupBroken()) return KeepForSession(key, value);
  sqlite3_stmt* stmt = value ? upsert_ : erase_;
  int rc = SQLITE_MISUSE;
  if (stmt != nullptr) {
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) BindValue(stmt, *value);
    rc = StepWrite(stmt);
  }
  if (rc == SQLITE_OK) {
    unsaved_.erase(key);
    if (!groups_.empty()) written_[key] = value;
    ++stats_.statements;
    Wrote(groups_.empty());
    return persistent_;
  }
  WriteFailed(value ? "writing" : "deleting", key);
  return KeepForSession(key, value);
}

bool SqlitePrefStore::GroupBroken() const { return !groups_.empty() && !inTransaction_; }

bool SqlitePrefStore::KeepForSession(const std::string& key, const std::optional<PrefValue>& value) {
  unsaved_[key] = value;
  // Some failures (a full disk, an I/O error) end SQLite's transaction: the rest of the group must
  // not reach the file without its first half.
  if (inTransaction_ && sqlite3_get_autocommit(db_) != 0) {
    inTransaction_ = false;
    for (auto& [k, v] : written_) unsaved_.try_emplace(k, v);
    Log::Error("Preferences: a group of writes was lost halfway; its values are kept for this session only");
  }
  return false;
}

bool SqlitePrefStore::DeleteAll() {
  if (GroupBroken()) {
    unsaved_.clear();
    unsavedDeleteAll_ = true;
    return false;
  }
  const int rc = eraseAll_ != nullptr ? StepWrite(eraseAll_) : SQLITE_MISUSE;
  unsaved_.clear();
  if (rc == SQLITE_OK) {
    unsavedDeleteAll_ = false;
    ++stats_.statements;
    Wrote(groups_.empty());
    return persistent_;
  }
  WriteFailed("deleting", "all keys");
  unsavedDeleteAll_ = true;
  return false;
}

void SqlitePrefStore::BeginGroup() {
  groups_.push_back(Group{unsaved_, unsavedDeleteAll_, written_});
  const std::string depth = std::to_string(groups_.size());
  if (groups_.size() == 1) {
    // IMMEDIATE takes the write lock now (waiting the busy timeout), not halfway through the group.
    const int rc = db_ != nullptr ? Exec("BEGIN IMMEDIATE") : SQLITE_MISUSE;
    inTransaction_ = rc == SQLITE_OK;
    if (!inTransaction_) {
      ++stats_.failed;
      if (!noticeGiven_) noticePending_ = true;
      Log::Error("Preferences: a group of writes could not start (" + Message(db_, rc) +
                 "); its values are kept for this session only");
    }
  } else if (inTransaction_) {
    Exec(("SAVEPOINT g" + depth).c_str());
  }
}

bool SqlitePrefStore::CommitGroup() {
  if (groups_.empty()) return false;
  const std::string depth = std::to_string(groups_.size());
  groups_.pop_back();
  if (!groups_.empty()) {
    if (inTransaction_) Exec(("RELEASE g" + depth).c_str());
    return persistent_;
  }
  Overlay written = std::move(written_);
  written_.clear();
  if (!inTransaction_) return false;  // its values are in the session's overlay already
  inTransaction_ = false;
  const int rc = Exec("COMMIT");
  if (rc == SQLITE_OK) {
    Wrote(true);
    return persistent_;
  }
  // Nothing of the group reached the file; the session keeps what it wrote.
  Log::Error("Preferences: a group of writes could not be stored (" + Message(db_, rc) +
             "); its values are kept for this session only");
  if (sqlite3_get_autocommit(db_) == 0) Exec("ROLLBACK");
  for (auto& [key, value] : written) unsaved_[key] = std::move(value);
  ++stats_.failed;
  if (!noticeGiven_) noticePending_ = true;
  return false;
}

void SqlitePrefStore::RollbackGroup() {
  if (groups_.empty()) return;
  const std::string depth = std::to_string(groups_.size());
  Group group = std::move(groups_.back());
  groups_.pop_back();
  unsaved_ = std::move(group.unsaved);
  unsavedDeleteAll_ = group.unsavedDeleteAll;
  written_ = std::move(group.written);
  if (!inTransaction_) return;
  if (!groups_.empty()) {
    Exec(("ROLLBACK TO g" + depth).c_str());
    Exec(("RELEASE g" + depth).c_str());
  } else {
    inTransaction_ = false;
    Exec("ROLLBACK");
  }
}

std::optional<std::string> SqlitePrefStore::TakeNotice() {
  if (!noticePending_ || noticeGiven_) return std::nullopt;
  noticePending_ = false;
  noticeGiven_ = true;
  return std::string(kNotSavingNotice);
}

void SqlitePrefStore::Wrote(bool commit) {
  ++stats_.writes;
  if (commit) ++stats_.commits;
#ifndef LEXITRO_SHIP
  const long long limit = KillAfterWrites();
  if (limit > 0 && ++ProcessWrites() >= limit) std::raise(SIGKILL);
#endif
}

void SqlitePrefStore::WriteFailed(const std::string& what, const std::string& key) {
  ++stats_.failed;
  if (!noticeGiven_) noticePending_ = true;
  Log::Error("Preferences: " + what + " " + key + " failed (" +
             (db_ != nullptr ? std::string(sqlite3_errmsg(db_)) : std::string("no database")) +
             "); the value is kept for this session only");
}

}  // namespace engine
