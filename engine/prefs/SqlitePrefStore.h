#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteCheckpointer;

// The preference store of the game: one SQLite file holding one table of typed values
// (key TEXT PRIMARY KEY, type, value). Every setter outside a group commits before it returns; a
// group (PrefTransaction) commits as one. A value equal to the stored one is not written again.
//
// It never stops the game:
// - a file SQLite finds is not a database, or damaged, is moved aside as "<file>.corrupt-<time>"
//   and a fresh store starts;
// - a file that cannot be opened or read for any other reason (permissions, an I/O error, a lock
//   held elsewhere, a read-only file or folder) is left untouched: the session runs on a copy in
//   memory of what could be read, says so once (TakeNotice), and the file is used again at the next
//   launch that can read it;
// - a write that fails (after waiting up to the busy timeout for a lock) is logged, answered as not
//   stored, and its value is kept in memory for the rest of the session, so what the game reads
//   stays consistent with what it wrote.
// With the WAL journal, the game's connection never checkpoints: a worker thread does it.
//
// For tests of what a kill leaves behind: with LEXITRO_KILL_AFTER_WRITES=N in the environment the
// process kills itself with SIGKILL right after the N-th write (a statement or a commit) of any
// store it opened. A build configured with LEXITRO_SHIP=ON (what play.sh builds) leaves the hook out.
class SqlitePrefStore final : public PrefStore {
 public:
  enum class Journal {
    Wal,           // WAL with synchronous=NORMAL: what the game ships
    RollbackFull,  // SQLite's default rollback journal with synchronous=FULL: for comparison only
  };
  struct Options {
    Journal journal = Journal::Wal;
    int busyTimeoutMs = 200;      // how long a write waits for another connection's lock
    int checkpointPages = 1000;   // WAL pages after which the worker copies them back (SQLite's default)
    bool checkpointOnWorker = true;  // false: SQLite's own automatic checkpoint, on the game's thread
  };
  struct Stats {
    std::uint64_t writes = 0;      // statements and commits of groups written to the file
    std::uint64_t statements = 0;  // values written or deleted
    std::uint64_t commits = 0;     // transactions that reached the file: one per write outside a group, one per group
    std::uint64_t skipped = 0;  // setters whose value was already stored
    std::uint64_t failed = 0;   // writes that could not be stored
  };

  explicit SqlitePrefStore(std::filesystem::path file) : SqlitePrefStore(std::move(file), Options{}) {}
  SqlitePrefStore(std::filesystem::path file, Options options);
  ~SqlitePrefStore() override;
  SqlitePrefStore(const SqlitePrefStore&) = delete;
  SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

  std::optional<PrefValue> Get(const std::string& key) const override;
  bool Set(const std::string& key, const PrefValue& value) override;
  bool DeleteKey(const std::string& key) override;
  bool DeleteAll() override;
  void BeginGroup() override;
  bool CommitGroup() override;
  void RollbackGroup() override;
  std::optional<std::string> TakeNotice() override;

  // False when the session runs on a copy in memory.
  bool IsPersistent() const { return persistent_; }
  // Why the session runs in memory, if it does.
  const std::optional<std::string>& Problem() const { return problem_; }
  // Where the damaged file was moved, if that happened at open.
  const std::optional<std::filesystem::path>& MovedAsideTo() const { return movedAside_; }
  const std::filesystem::path& File() const { return file_; }
  const Stats& stats() const { return stats_; }
  // Checkpoints the worker has completed, and a wait until it has nothing left to do.
  std::uint64_t Checkpoints() const;
  void WaitForCheckpoints();

  // What the player is told once when progress is not being saved.
  static constexpr const char* kNotSavingNotice = "Progress cannot be saved right now";

 private:
  using Overlay = std::map<std::string, std::optional<PrefValue>, std::less<>>;
  // What a group found when it began, to go back to on its rollback.
  struct Group {
    Overlay unsaved;
    bool unsavedDeleteAll = false;
    Overlay written;
  };

  int OpenAt(const std::string& location);
  void OpenInMemoryCopy(const std::string& reason);
  void Close();
  bool MoveAside();
  std::optional<PrefValue> Stored(const std::string& key) const;
  // An upsert, or a deletion for nullopt.
  bool Write(const std::string& key, const std::optional<PrefValue>& value);
  // The group has lost its SQLite transaction: its writes stay in the session's overlay.
  bool GroupBroken() const;
  bool KeepForSession(const std::string& key, const std::optional<PrefValue>& value);
  int Exec(const char* sql);
  void Wrote(bool commit);
  void WriteFailed(const std::string& what, const std::string& key);
  static int OnWalCommit(void* self, sqlite3* db, const char* name, int pages);

  std::filesystem::path file_;
  Options options_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
  bool persistent_ = false;
  std::optional<std::string> problem_;
  std::optional<std::filesystem::path> movedAside_;
  std::unique_ptr<SqliteCheckpointer> checkpointer_;
  Stats stats_;
  bool noticePending_ = false;
  bool noticeGiven_ = false;

  // Values whose write failed, by key; nullopt marks a deletion that failed.
  Overlay unsaved_;
  bool unsavedDeleteAll_ = false;  // a DeleteAll failed: stored values read as absent
  // Open groups, outermost first, and what the open groups wrote, so that a commit that fails can
  // keep it for the session.
  std::vector<Group> groups_;
  Overlay written_;
  bool inTransaction_ = false;  // the outermost group holds an SQLite transaction
};

}  // namespace engine
