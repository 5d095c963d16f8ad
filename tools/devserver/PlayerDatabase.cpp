/*
 * Keeps players in one SQLite table, through a single connection that lives as long as the object.
 * Statements are prepared, bound and stepped through a small wrapper that turns SQLite error codes
 * into exceptions and finalizes on leaving scope. Registering inserts a row to learn its id, then
 * writes the values derived from that id, both in one transaction.
 */
#include "PlayerDatabase.h"

#include <sqlite3.h>

#include <stdexcept>

namespace devserver {
namespace {

// A prepared statement that finalizes itself.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) Fail("prepare");
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Bind(int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the string may go before Step runs.
    // Parameters count from 1, the columns read below from 0.
    if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
      Fail("bind");
    }
  }
  void Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) Fail("bind");
  }
  // True while a row is there.
  bool Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    // An INSERT or UPDATE ends in SQLITE_DONE at its first step and returns false, which is
    // success. Errors, including a lock that outlasts the busy timeout, throw.
    if (rc != SQLITE_DONE) Fail("step");
    return false;
  }
  std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // A NULL column reads as empty. The length comes from SQLite, so text with a zero byte inside
    // isn't cut short.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                : std::string();
  }

 private:
  [[noreturn]] void Fail(const char* what) const {
    throw std::runtime_error(std::string("sqlite ") + what + ": " + sqlite3_errmsg(db_));
  }
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

void Execute(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    // Copied first, since the message belongs to SQLite and is freed before the throw.
    const std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error("sqlite: " + message);
  }
}

}  // namespace

PlayerDatabase::PlayerDatabase(const std::filesystem::path& file) {
  // SQLite takes "" and ":memory:" for databases that vanish with the process.
  if (file.empty() || file == ":memory:") throw std::runtime_error("not a file name");
  if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
    // A failed open usually still yields a handle, which holds the message and has to be closed.
    const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw std::runtime_error(message);
  }
  sqlite3_busy_timeout(db_, 2000);
  try {
    // AUTOINCREMENT: an id is never given again, even after the newest player is deleted by hand.
    Execute(db_,
            "CREATE TABLE IF NOT EXISTS players ("
            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " device_id TEXT NOT NULL,"
            " name TEXT NOT NULL,"
            " registration TEXT NOT NULL,"
            " created_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP)");
    // A file we may only read opens without a word and would fail at the first registration.
    if (sqlite3_db_readonly(db_, "main") != 0) throw std::runtime_error("the file is read-only");
  } catch (...) {
    // The destructor doesn't run when the constructor throws, so the handle is closed here.
    sqlite3_close(db_);
    throw;
  }
}

PlayerDatabase::~PlayerDatabase() { sqlite3_close(db_); }

Player PlayerDatabase::Register(const std::string& name, const std::string& registration) {
  // Takes the write lock at once, so waiting for another process happens here and not halfway
  // through. It stands outside the try because a BEGIN that failed leaves nothing to roll back.
  Execute(db_, "BEGIN IMMEDIATE");
  try {
    // The device id is derived from the row's id, which doesn't exist yet; the column is NOT NULL,
    // so it starts as an empty text.
    Statement insert(db_, "INSERT INTO players (device_id, name, registration) VALUES ('', ?1, ?2)");
    insert.Bind(1, name);
    insert.Bind(2, registration);
    insert.Step();
    Player player;
    player.id = sqlite3_last_insert_rowid(db_);
    // Id 3 with an empty name gives "device-3" and "Player3".
    player.deviceId = "device-" + std::to_string(player.id);
    player.name = name.empty() ? "Player" + std::to_string(player.id) : name;
    Statement update(db_, "UPDATE players SET device_id = ?1, name = ?2 WHERE id = ?3");
    update.Bind(1, player.deviceId);
    update.Bind(2, player.name);
    update.Bind(3, player.id);
    update.Step();
    Execute(db_, "COMMIT");
    return player;
  } catch (...) {
    // The result is ignored so that the caller gets the first error, not one from the rollback.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

std::optional<Player> PlayerDatabase::Find(std::int64_t id) {
  Statement select(db_, "SELECT id, device_id, name FROM players WHERE id = ?1");
  select.Bind(1, id);
  if (!select.Step()) return std::nullopt;
  return Player{select.Int(0), select.Text(1), select.Text(2)};
}

}  // namespace devserver
