#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/prefs/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The preference store of the game: one SQLite file holding one table of typed values
// (key TEXT PRIMARY KEY, type, value). Every setter commits before it returns.
//
// It never stops the game: a file that cannot be read is moved aside as "<file>.corrupt-<time>"
// and a fresh store starts; a file that cannot be moved (a read-only folder) is read as it is;
// if no file can be used at all, the session runs on an in-memory database. A write that fails is logged and
// its value is kept in memory for the rest of the session, so what the game reads stays consistent with what
// it wrote; it is not retried.
class SqlitePrefStore final : public PrefStore {
 public:
  enum class Journal {
    Wal,           // WAL with synchronous=NORMAL: what the game ships
    RollbackFull,  // the default rollback journal with synchronous=FULL: for comparison only
  };
  struct Options {
    Journal journal = Journal::Wal;
    int busyTimeoutMs = 200;  // how long a write waits for another connection's lock
  };

  explicit SqlitePrefStore(std::filesystem::path file) : SqlitePrefStore(std::move(file), Options{}) {}
  SqlitePrefStore(std::filesystem::path file, Options options);
  ~SqlitePrefStore() override;
  SqlitePrefStore(const SqlitePrefStore&) = delete;
  SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

  std::optional<PrefValue> Get(const std::string& key) const override;
  void Set(const std::string& key, const PrefValue& value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;

  // False when the session fell back to an in-memory database.
  bool IsPersistent() const { return persistent_; }
  // Where the unreadable file was moved, if that happened at open.
  const std::optional<std::filesystem::path>& MovedAsideTo() const { return movedAside_; }
  const std::filesystem::path& File() const { return file_; }

 private:
  int OpenAt(const std::string& location, bool readOnlyAsIs);
  void Close();
  bool MoveAside();
  void WriteFailed(const std::string& what, const std::string& key);

  std::filesystem::path file_;
  Options options_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
  bool persistent_ = false;
  std::optional<std::filesystem::path> movedAside_;

  // Values whose write failed, by key; nullopt marks a deletion that failed.
  std::map<std::string, std::optional<PrefValue>, std::less<>> unsaved_;
  bool unsavedDeleteAll_ = false;  // a DeleteAll failed: stored values read as absent
};

}  // namespace engine
