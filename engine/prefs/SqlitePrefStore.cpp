#include "engine/prefs/SqlitePrefStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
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

// --- Salvage: plain queries over a damaged file that go on past what does not read.

using Row = std::pair<std::string, PrefValue>;

struct ScanResult {
  std::map<std::string, PrefValue, std::less<>> rows;
  std::size_t unreadable = 0;
  bool tableFound = false;
};

// Whether the table reads from the first row after `after` on (at least that row, or its end).
bool ReadsAfter(sqlite3_stmt* probe, std::int64_t after) {
  sqlite3_bind_int64(probe, 1, after);
  const int rc = sqlite3_step(probe);
  sqlite3_reset(probe);
  return rc == SQLITE_ROW || rc == SQLITE_DONE;
}

// Where reading can go on after a failure past `last`: a damaged page holds a run of rowids, so
// jumps that double find a place beyond it and halving comes back to where the next good page
// starts. nullopt when nothing further reads.
std::optional<std::int64_t> NextReadable(sqlite3_stmt* probe, std::int64_t last) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  std::int64_t bad = last;  // reading after this fails
  std::int64_t step = 1;
  while (true) {
    if (bad > kMax - step) return std::nullopt;
    const std::int64_t candidate = bad + step;
    if (ReadsAfter(probe, candidate)) {
      std::int64_t good = candidate;
      while (good - bad > 1) {
        const std::int64_t middle = bad + (good - bad) / 2;
        (ReadsAfter(probe, middle) ? good : bad) = middle;
      }
      return good;
    }
    bad = candidate;
    if (step < (std::int64_t{1} << 61)) step *= 2;
  }
}

// Every row of the prefs table that still reads, in rowid order, skipping what fails.
void ScanRows(sqlite3* db, ScanResult& out) {
  sqlite3_stmt* rows = nullptr;
  sqlite3_stmt* probe = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT rowid, key, type, value FROM prefs WHERE rowid > ?1 ORDER BY rowid", -1,
                         &rows, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db, "SELECT rowid FROM prefs WHERE rowid > ?1 ORDER BY rowid LIMIT 1", -1, &probe,
                         nullptr) != SQLITE_OK) {
    sqlite3_finalize(rows);
    return;
  }
  out.tableFound = true;
  std::int64_t last = std::numeric_limits<std::int64_t>::min();
  while (true) {
    sqlite3_bind_int64(rows, 1, last);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
      last = sqlite3_column_int64(rows, 0);
      const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
      // An int the game never wrote (a damaged cell) has no int32 to become.
      const std::int64_t wide = sqlite3_column_int64(rows, 3);
      if (sqlite3_column_int(rows, 2) == kInt && (wide < std::numeric_limits<std::int32_t>::min() ||
                                                   wide > std::numeric_limits<std::int32_t>::max())) {
        continue;
      }
      std::optional<PrefValue> value = ColumnValue(rows, 2);
      if (key == nullptr || !value) continue;
      out.rows.insert_or_assign(std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(rows, 1))),
                                std::move(*value));
    }
    sqlite3_reset(rows);
    if (rc == SQLITE_DONE) break;
    ++out.unreadable;
    const std::optional<std::int64_t> next = NextReadable(probe, last);
    if (!next) break;
    last = *next;
  }
  sqlite3_finalize(rows);
  sqlite3_finalize(probe);
}

void PutBigEndian32(unsigned char* at, std::uint32_t value) {
  for (int i = 3; i >= 0; --i) {
    at[i] = static_cast<unsigned char>(value & 0xFFu);
    value >>= 8;
  }
}

// The first page of a new, empty store of this page size: a sound header and schema.
std::optional<std::string> FreshFirstPage(int pageSize) {
  sqlite3* db = nullptr;
  std::optional<std::string> page;
  if (sqlite3_open(":memory:", &db) == SQLITE_OK &&
      sqlite3_exec(db, ("PRAGMA page_size=" + std::to_string(pageSize)).c_str(), nullptr, nullptr, nullptr) ==
          SQLITE_OK &&
      sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK) {
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(db, "main", &size, 0);
    if (bytes != nullptr && size >= pageSize) {
      page = std::string(reinterpret_cast<char*>(bytes), static_cast<std::size_t>(pageSize));
    }
    sqlite3_free(bytes);
  }
  sqlite3_close(db);
  return page;
}

// The damaged file's pages under a fresh first page: a header or schema overwritten no longer
// hides the rows. Our table is always the file's first (root page 2), as a fresh first page says.
void ScanUnderFreshFirstPage(const std::string& bytes, int pageSize, ScanResult& out) {
  const auto size = static_cast<std::size_t>(pageSize);
  if (bytes.size() < 2 * size) return;
  std::optional<std::string> first = FreshFirstPage(pageSize);
  if (!first) return;
  const std::size_t pages = bytes.size() / size;
  const std::size_t total = pages * size;
  auto* image = static_cast<unsigned char*>(sqlite3_malloc64(total));
  if (image == nullptr) return;
  std::memcpy(image, first->data(), size);
  std::memcpy(image + size, bytes.data() + size, total - size);
  PutBigEndian32(image + 28, static_cast<std::uint32_t>(pages));  // the database size in pages
  std::memcpy(image + 92, image + 24, 4);                        // which makes that size valid
  sqlite3* db = nullptr;
  if (sqlite3_open(":memory:", &db) != SQLITE_OK) {
    sqlite3_free(image);
    sqlite3_close(db);
    return;
  }
  // SQLite frees the image, also when it refuses it.
  const auto length = static_cast<sqlite3_int64>(total);
  if (sqlite3_deserialize(db, "main", image, length, length,
                          SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) == SQLITE_OK) {
    ScanRows(db, out);
  }
  sqlite3_close(db);
}

// The page size a header gives, if it gives a valid one.
std::optional<int> HeaderPageSize(const std::string& bytes) {
  if (bytes.size() < 100) return std::nullopt;
  const int raw = (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
  const int size = raw == 1 ? 65536 : raw;
  if (size < 512 || (size & (size - 1)) != 0) return std::nullopt;
  return size;
}

ScanResult ReadWhatStillReads(const std::filesystem::path& file) {
  ScanResult best;
  // First the file as SQLite opens it, with its WAL (moved aside with it), read only.
  {
    sqlite3* db = nullptr;
    const std::string uri = "file:" + UriPath(file.string()) + "?mode=ro";
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
      ScanRows(db, best);
    }
    sqlite3_close(db);
  }
  if (best.tableFound && !best.rows.empty()) return best;
  // Else its pages under a fresh first page, at the header's page size or, if the header is gone,
  // at each size SQLite allows; the one that reads most wins.
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int> sizes;
  if (const std::optional<int> size = HeaderPageSize(bytes)) {
    sizes.push_back(*size);
  } else {
    sizes = {4096, 1024, 2048, 8192, 16384, 32768, 65536, 512};
  }
  for (const int size : sizes) {
    ScanResult attempt;
    ScanUnderFreshFirstPage(bytes, size, attempt);
    if (attempt.rows.size() > best.rows.size()) best = std::move(attempt);
  }
  return best;
}

}  // namespace

SqlitePrefStore::SqlitePrefStore(std::filesystem::path file, Options options)
    : file_(std::move(file)), options_(options), waitMs_(options.openWaitMs) {
  std::error_code ec;
  const bool existed = std::filesystem::exists(file_, ec);
  // Made here, so SQLite's files beside it (-wal, -shm) take its private mode.
  if (std::filesystem::is_directory(file_.parent_path(), ec)) MakePrivateFile(file_);

  // The file as it is.
  int rc = OpenAt(file_.string());
  if (rc == SQLITE_OK) {
    persistent_ = true;
  } else if (existed && FileIsDamaged(rc) && MoveAside()) {
    // A damaged file is kept aside for inspection and a fresh store starts with what still reads.
    Log::Error("Preferences file " + file_.string() + " is damaged (" + sqlite3_errstr(rc) + "); kept as " +
               movedAside_->string() + ", starting a fresh store");
    MakePrivateFile(file_);
    rc = OpenAt(file_.string());
    persistent_ = rc == SQLITE_OK;
    if (persistent_) SalvageFrom(*movedAside_);
  }
  if (!persistent_) {
    // Anything else leaves the file alone.
    OpenInMemoryCopy(sqlite3_errstr(rc));
  }
  LoadKnown();
  waitMs_ = options_.busyTimeoutMs;
  if (!persistent_) return;
  if (options_.journal == Journal::Wal && options_.checkpointOnWorker) {
    // The worker may wait for a lock: it holds up no frame.
    checkpointer_ = std::make_unique<SqliteCheckpointer>(file_, options_.openWaitMs);
    // Replaces SQLite's own automatic checkpoint, which would run on this (the game's) thread.
    sqlite3_wal_hook(db_, &SqlitePrefStore::OnWalCommit, this);
  }
}

SqlitePrefStore::~SqlitePrefStore() {
  while (!groups_.empty()) RollbackGroup();  // an unfinished group is not stored at all
  if (!held_.empty()) {
    // Leaving is no frame: a lock may be waited for a little.
    waitMs_ = options_.openWaitMs;
    if (!StoreHeldNow()) {
      Log::Error("Preferences: " + std::to_string(held_.size()) +
                 " groups of writes could not be stored before closing and are lost");
    }
  }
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
  sqlite3_busy_handler(db_, &SqlitePrefStore::OnBusy, this);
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
      {&upsert_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"},
      {&erase_, "DELETE FROM prefs WHERE key = ?1"},
      {&eraseAll_, "DELETE FROM prefs"},
  };
  for (const auto& st : statements) {
    rc = sqlite3_prepare_v3(db_, st.sql, -1, SQLITE_PREPARE_PERSISTENT, st.stmt, nullptr);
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
  for (sqlite3_stmt** stmt : {&upsert_, &erase_, &eraseAll_}) {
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

void SqlitePrefStore::SalvageFrom(const std::filesystem::path& damaged) {
  const ScanResult found = ReadWhatStillReads(damaged);
  // The rows and the mark that says so are one commit: a kill leaves both or neither.
  int rc = Exec("BEGIN IMMEDIATE");
  std::size_t copied = 0;
  for (const auto& [key, value] : found.rows) {
    if (rc != SQLITE_OK) break;
    if (key == kSalvagedRowsKey) continue;
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    BindValue(upsert_, value);
    rc = StepWrite(upsert_);
    ++copied;
  }
  if (rc == SQLITE_OK) {
    sqlite3_bind_text(upsert_, 1, kSalvagedRowsKey, -1, SQLITE_STATIC);
    constexpr auto kMostRows = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    BindValue(upsert_, static_cast<std::int32_t>(std::min(copied, kMostRows)));
    rc = StepWrite(upsert_);
  }
  if (rc == SQLITE_OK) rc = Exec("COMMIT");
  if (rc != SQLITE_OK) {
    if (sqlite3_get_autocommit(db_) == 0) Exec("ROLLBACK");
    Log::Error("Preferences: the rows read from the damaged file could not be stored: " + Message(db_, rc));
    copied = 0;
  }
  salvaged_ = Salvage{copied, found.unreadable};
  Log::Error("Preferences: " + std::to_string(copied) + " values carried over from the damaged file (" +
             std::to_string(found.unreadable) + " places did not read)");
}

void SqlitePrefStore::LoadKnown() {
  known_.clear();
  sqlite3_stmt* rows = nullptr;
  if (db_ == nullptr || sqlite3_prepare_v2(db_, kSelectAll, -1, &rows, nullptr) != SQLITE_OK) return;
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
    std::optional<PrefValue> value = ColumnValue(rows, 1);
    if (key == nullptr) continue;
    if (!value) {
      Log::Warning(std::string("Preferences: unknown stored type under ") + key);
      continue;
    }
    known_.insert_or_assign(std::string(key), std::move(*value));
  }
  if (rc != SQLITE_DONE) Log::Error("Preferences: reading the stored values failed: " + Message(db_, rc));
  sqlite3_finalize(rows);
}

int SqlitePrefStore::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

int SqlitePrefStore::OnWalCommit(void* self, sqlite3*, const char*, int pages) {
  auto* store = static_cast<SqlitePrefStore*>(self);
  if (pages >= store->options_.checkpointPages && store->checkpointer_) store->checkpointer_->Request();
  return SQLITE_OK;
}

// SQLite's own busy timeout would sleep on the game's thread; this one sleeps only while a wait is
// allowed (at open and close), and counts what it met.
int SqlitePrefStore::OnBusy(void* self, int attempts) {
  constexpr int kStepMs = 5;
  auto* store = static_cast<SqlitePrefStore*>(self);
  ++store->stats_.busy;
  if (attempts * kStepMs >= store->waitMs_) return 0;
  ++store->stats_.busyWaits;
  sqlite3_sleep(kStepMs);
  return 1;
}

std::uint64_t SqlitePrefStore::Checkpoints() const { return checkpointer_ ? checkpointer_->Completed() : 0; }

void SqlitePrefStore::WaitForCheckpoints() {
  if (checkpointer_) checkpointer_->WaitIdle();
}

std::optional<PrefValue> SqlitePrefStore::Get(const std::string& key) const {
  const auto it = known_.find(key);
  if (it == known_.end()) return std::nullopt;
  return it->second;
}

bool SqlitePrefStore::Set(const std::string& key, const PrefValue& value) {
  return Write(Op{key, value, false});
}

bool SqlitePrefStore::DeleteKey(const std::string& key) { return Write(Op{key, std::nullopt, false}); }

bool SqlitePrefStore::DeleteAll() { return Write(Op{std::string(), std::nullopt, true}); }

void SqlitePrefStore::Apply(const Op& op) {
  if (op.all) {
    known_.clear();
  } else if (op.value) {
    known_.insert_or_assign(op.key, *op.value);
  } else {
    known_.erase(op.key);
  }
}

bool SqlitePrefStore::Write(Op op) {
  // The same value again costs nothing: what the game sees is what is stored or held to be.
  if (!op.all && Get(op.key) == op.value) {
    ++stats_.skipped;
    return persistent_ && held_.empty() && (groups_.empty() || inTransaction_);
  }
  Apply(op);
  if (!groups_.empty()) {
    groupOps_.push_back(op);
    if (!inTransaction_) return false;  // the group is held whole at its commit
    const int rc = Execute(op, false);
    if (rc == SQLITE_OK) return persistent_;
    WriteFailed(op.all ? "deleting all keys" : (op.value ? "writing " : "deleting ") + op.key, rc);
    AbandonTransaction();
    return false;
  }
  // A write never overtakes an older one that is still held.
  const int rc = StoreHeldNow() ? Execute(op, true) : SQLITE_BUSY;
  if (rc == SQLITE_OK) return persistent_;
  WriteFailed(op.all ? "deleting all keys" : (op.value ? "writing " : "deleting ") + op.key, rc);
  Hold(Ops{std::move(op)});
  return false;
}

int SqlitePrefStore::Execute(const Op& op, bool commit) {
  sqlite3_stmt* stmt = op.all ? eraseAll_ : (op.value ? upsert_ : erase_);
  if (stmt == nullptr) return SQLITE_MISUSE;
  if (!op.all) sqlite3_bind_text(stmt, 1, op.key.data(), static_cast<int>(op.key.size()), SQLITE_STATIC);
  if (op.value) BindValue(stmt, *op.value);
  const int rc = StepWrite(stmt);
  if (rc == SQLITE_OK) {
    ++stats_.statements;
    Wrote(commit);
  }
  return rc;
}

bool SqlitePrefStore::StoreHeld() { return groups_.empty() && StoreHeldNow(); }

bool SqlitePrefStore::StoreHeldNow() {
  while (!held_.empty()) {
    // Each held group is written whole, as it would have been.
    int rc = db_ != nullptr ? Exec("BEGIN IMMEDIATE") : SQLITE_MISUSE;
    for (const Op& op : held_.front()) {
      if (rc != SQLITE_OK) break;
      rc = Execute(op, false);
    }
    if (rc == SQLITE_OK) rc = Exec("COMMIT");
    if (rc != SQLITE_OK) {
      if (db_ != nullptr && sqlite3_get_autocommit(db_) == 0) Exec("ROLLBACK");
      return false;
    }
    Wrote(true);
    held_.pop_front();
    ++stats_.stored;
  }
  if (holdLogged_) {
    holdLogged_ = false;
    Log::Warning("Preferences: the writes held in memory are stored now");
  }
  return true;
}

void SqlitePrefStore::Hold(Ops ops) {
  if (ops.empty()) return;
  held_.push_back(std::move(ops));
  ++stats_.held;
  if (!holdLogged_) {
    holdLogged_ = true;
    Log::Error("Preferences: writes are held in memory until the file takes them again");
  }
}

// A failure inside a group may have ended SQLite's transaction or not; either way none of the
// group reaches the file now, and the whole of it is held at its commit.
void SqlitePrefStore::AbandonTransaction() {
  if (sqlite3_get_autocommit(db_) == 0) Exec("ROLLBACK");
  inTransaction_ = false;
}

void SqlitePrefStore::BeginGroup() {
  groups_.push_back(Group{known_, groupOps_.size()});
  const std::string depth = std::to_string(groups_.size());
  if (groups_.size() == 1) {
    groupOps_.clear();
    // IMMEDIATE takes the write lock now, not halfway through the group; held groups go first.
    const bool clear = StoreHeldNow();
    const int rc = !clear ? SQLITE_BUSY : (db_ != nullptr ? Exec("BEGIN IMMEDIATE") : SQLITE_MISUSE);
    inTransaction_ = rc == SQLITE_OK;
    if (!inTransaction_) WriteFailed("starting a group of writes", rc);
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
    return persistent_ && inTransaction_;
  }
  Ops ops = std::move(groupOps_);
  groupOps_.clear();
  if (!inTransaction_) {
    Hold(std::move(ops));
    return false;
  }
  inTransaction_ = false;
  const int rc = Exec("COMMIT");
  if (rc == SQLITE_OK) {
    Wrote(true);
    return persistent_;
  }
  // Nothing of the group reached the file; it is held whole.
  WriteFailed("storing a group of writes", rc);
  if (sqlite3_get_autocommit(db_) == 0) Exec("ROLLBACK");
  Hold(std::move(ops));
  return false;
}

void SqlitePrefStore::RollbackGroup() {
  if (groups_.empty()) return;
  const std::string depth = std::to_string(groups_.size());
  Group group = std::move(groups_.back());
  groups_.pop_back();
  known_ = std::move(group.known);
  groupOps_.resize(group.ops);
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

void SqlitePrefStore::WriteFailed(const std::string& what, int rc) {
  ++stats_.failed;
  if (!noticeGiven_) noticePending_ = true;
  // Once for a run of failures: under another program's lock every write of the game fails.
  if (!holdLogged_) {
    Log::Error("Preferences: " + what + " failed (" + Message(db_, rc) + "); held in memory for now");
  }
}

}  // namespace engine
