#include "engine/prefs/SqlitePrefStore.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <system_error>
#include <utility>

#include "engine/Clock.h"
#include "engine/Log.h"

namespace engine {
namespace {

// The type column: which alternative of PrefValue the value column holds.
enum StoredType : int { kInt = 0, kFloat = 1, kString = 2 };

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";

std::string Message(sqlite3* db, int rc) {
  std::string text = sqlite3_errstr(rc);
  if (db != nullptr && sqlite3_errcode(db) == rc) {
    const char* detail = sqlite3_errmsg(db);
    if (detail != nullptr && text != detail) text += std::string(": ") + detail;
  }
  return text;
}

// Open failures after which the file itself is at fault, so moving it aside helps. A lock held by
// another process, a full disk or a lack of memory say nothing about the file and keep it.
bool FileIsAtFault(int rc) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_IOERR:
    case SQLITE_AUTH:
    case SQLITE_FORMAT:
    case SQLITE_SCHEMA:
    case SQLITE_ERROR:  // e.g. a "prefs" table of another shape
      return true;
    default: return false;
  }
}

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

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
  for (const unsigned char c : path) {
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

}  // namespace

SqlitePrefStore::SqlitePrefStore(std::filesystem::path file, Options options)
    : file_(std::move(file)), options_(options) {
  // 1. The file as it is.
  int rc = OpenAt(file_.string(), false);
  if (rc == SQLITE_OK) {
    persistent_ = true;
    return;
  }
  const std::string firstError = sqlite3_errstr(rc);
  std::error_code ec;
  const bool exists = std::filesystem::exists(file_, ec);

  // 2. A file at fault is kept aside for inspection and a fresh store starts.
  if (exists && FileIsAtFault(rc) && MoveAside()) {
    Log::Error("Preferences file " + file_.string() + " could not be used (" + firstError + "); kept as " +
               movedAside_->string() + ", starting a fresh store");
    rc = OpenAt(file_.string(), false);
    if (rc == SQLITE_OK) {
      persistent_ = true;
      return;
    }
  }

  // 3. A file that cannot be moved (a read-only folder) can still be read; writes then fail.
  if (exists && !movedAside_ && OpenAt(file_.string(), true) == SQLITE_OK) {
    Log::Error("Preferences file " + file_.string() + " could not be opened for writing (" + firstError +
               "); it is read as it is and changes are not saved");
    return;
  }

  // 4. Nothing on disk is usable: the session keeps its preferences in memory.
  Log::Error("Preferences file " + file_.string() + " could not be used (" + sqlite3_errstr(rc) +
             "); preferences of this session will not be saved");
  if (OpenAt(":memory:", false) != SQLITE_OK) Log::Error("In-memory preferences could not be opened either");
}

SqlitePrefStore::~SqlitePrefStore() { Close(); }

int SqlitePrefStore::OpenAt(const std::string& location, bool readOnlyAsIs) {
  Close();
  // Read as it is: no lock, no shared-memory file, nothing created next to it.
  const std::string target = readOnlyAsIs ? "file:" + UriPath(location) + "?immutable=1" : location;
  const int flags =
      readOnlyAsIs ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  int rc = sqlite3_open_v2(target.c_str(), &db_, flags, nullptr);
  auto fail = [&](int code) {
    Log::Warning("Preferences: opening " + location + " failed: " + Message(db_, code));
    Close();
    return code;
  };
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, options_.busyTimeoutMs);

  // WAL with synchronous=NORMAL: a commit is in the WAL file when the setter returns, so a killed
  // process loses nothing; only a power cut can drop the last commits (never corrupting the file).
  // FULL would add an fsync to every setter, and the game sets several keys per guess on the main
  // thread.
  std::string mode;
  const bool wal = options_.journal == Journal::Wal;
  if (!readOnlyAsIs)
    rc = PragmaText(db_, wal ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=DELETE", mode);
  if (rc != SQLITE_OK) return fail(rc);
  if (!readOnlyAsIs && location != ":memory:" && mode != (wal ? "wal" : "delete")) {
    Log::Warning("Preferences: journal mode is " + mode + " instead of " + (wal ? "wal" : "delete"));
  }
  if (!readOnlyAsIs) rc = Exec(db_, wal ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL");
  if (rc != SQLITE_OK) return fail(rc);

  // A damaged page would otherwise show only when some later read reaches it.
  std::string check;
  rc = PragmaText(db_, "PRAGMA quick_check", check);
  if (rc != SQLITE_OK) return fail(rc);
  if (check != "ok") {
    Log::Warning("Preferences: integrity check of " + location + " says: " + check);
    Close();
    return SQLITE_CORRUPT;
  }

  const bool readOnly = sqlite3_db_readonly(db_, "main") == 1;
  if (!readOnly) {
    rc = Exec(db_, kSchema);
    if (rc != SQLITE_OK) return fail(rc);
  } else if (!readOnlyAsIs) {
    Log::Error("Preferences file " + location + " is read-only; changes will not be saved");
  }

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

std::optional<PrefValue> SqlitePrefStore::Get(const std::string& key) const {
  if (const auto it = unsaved_.find(key); it != unsaved_.end()) return it->second;
  if (unsavedDeleteAll_ || select_ == nullptr) return std::nullopt;

  sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  std::optional<PrefValue> result;
  const int rc = sqlite3_step(select_);
  if (rc == SQLITE_ROW) {
    switch (sqlite3_column_int(select_, 0)) {
      case kInt: result = static_cast<std::int32_t>(sqlite3_column_int64(select_, 1)); break;
      case kFloat: result = static_cast<float>(sqlite3_column_double(select_, 1)); break;
      case kString: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 1));
        const int bytes = sqlite3_column_bytes(select_, 1);
        result = std::string(text != nullptr ? text : "", static_cast<std::size_t>(bytes));
        break;
      }
      default: Log::Warning("Preferences: unknown stored type under " + key); break;
    }
  } else if (rc != SQLITE_DONE) {
    Log::Error("Preferences: reading " + key + " failed: " + Message(db_, rc));
  }
  sqlite3_reset(select_);
  sqlite3_clear_bindings(select_);
  return result;
}

void SqlitePrefStore::Set(const std::string& key, const PrefValue& value) {
  int rc = SQLITE_MISUSE;
  if (upsert_ != nullptr) {
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
      sqlite3_bind_int(upsert_, 2, kInt);
      sqlite3_bind_int(upsert_, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
      sqlite3_bind_int(upsert_, 2, kFloat);
      sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
    } else {
      const std::string& s = std::get<std::string>(value);
      sqlite3_bind_int(upsert_, 2, kString);
      sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    rc = StepWrite(upsert_);
  }
  if (rc == SQLITE_OK) {
    unsaved_.erase(key);
    return;
  }
  WriteFailed("writing", key);
  unsaved_[key] = value;
}

void SqlitePrefStore::DeleteKey(const std::string& key) {
  int rc = SQLITE_MISUSE;
  if (erase_ != nullptr) {
    sqlite3_bind_text(erase_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    rc = StepWrite(erase_);
  }
  if (rc == SQLITE_OK) {
    unsaved_.erase(key);
    return;
  }
  WriteFailed("deleting", key);
  unsaved_[key] = std::nullopt;
}

void SqlitePrefStore::DeleteAll() {
  const int rc = eraseAll_ != nullptr ? StepWrite(eraseAll_) : SQLITE_MISUSE;
  unsaved_.clear();
  if (rc == SQLITE_OK) {
    unsavedDeleteAll_ = false;
    return;
  }
  WriteFailed("deleting", "all keys");
  unsavedDeleteAll_ = true;
}

void SqlitePrefStore::WriteFailed(const std::string& what, const std::string& key) {
  Log::Error("Preferences: " + what + " " + key + " failed (" +
             (db_ != nullptr ? std::string(sqlite3_errmsg(db_)) : std::string("no database")) +
             "); the value is kept for this session only");
}

}  // namespace engine
