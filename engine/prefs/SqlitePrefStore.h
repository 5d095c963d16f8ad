#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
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
// Reads answer from a copy in memory of every value (what the game last wrote or the file held at
// open), so no read ever touches the file.
//
// It never stops the game:
// - a file SQLite finds is not a database, or damaged, is moved aside as "<file>.corrupt-<time>",
//   a fresh store starts, and the rows that still read are carried into it (Salvage below);
// - a file that cannot be opened or read for any other reason (permissions, an I/O error, a lock
//   held elsewhere, a read-only file or folder) is left untouched: the session runs on a copy in
//   memory of what could be read, says so once (TakeNotice), and the file is used again at the next
//   launch that can read it;
// - a write that fails (another program's lock: the game's thread never waits for it; a full disk)
//   is logged once, answered as not stored, and held in memory with the rest of its group; held
//   groups are written, oldest first and each whole, before the next write or group, and at close.
//   Until then what the game reads is what it wrote, and a write never overtakes an older held one.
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
    int busyTimeoutMs = 0;        // how long the game's thread waits for another program's lock: never
    int checkpointPages = 1000;   // WAL pages after which the worker copies them back (SQLite's default)
    bool checkpointOnWorker = true;  // false: SQLite's own automatic checkpoint, on the game's thread
    int openWaitMs = 200;  // how long a lock may be waited for at open and close, outside the frames
  };
  struct Stats {
    std::uint64_t writes = 0;      // statements and commits of groups written to the file
    std::uint64_t statements = 0;  // values written or deleted
    std::uint64_t commits = 0;     // transactions that reached the file: one per write outside a group, one per group
    std::uint64_t skipped = 0;  // setters whose value was already stored
    std::uint64_t failed = 0;   // writes that could not be stored when made
    std::uint64_t held = 0;     // groups (or lone writes) held in memory for later
    std::uint64_t stored = 0;   // held groups written later
    std::uint64_t busy = 0;     // times SQLite met another connection's lock
    std::uint64_t busyWaits = 0;  // times the game's thread slept for such a lock
  };
  // What was carried over from a damaged file.
  struct Salvage {
    std::size_t rows = 0;          // rows read and carried into the fresh store
    std::size_t unreadable = 0;    // places where reading failed and was skipped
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
  bool IsPersistent() const override { return persistent_; }
  // Why the session runs in memory, if it does.
  const std::optional<std::string>& Problem() const { return problem_; }
  // Where the damaged file was moved, if that happened at open.
  const std::optional<std::filesystem::path>& MovedAsideTo() const { return movedAside_; }
  // Set when a damaged file was moved aside at open; the fresh store also holds kSalvagedRowsKey.
  const std::optional<Salvage>& Salvaged() const { return salvaged_; }
  // Whether writes are held in memory, waiting to be stored.
  bool HoldsWrites() const { return !held_.empty(); }
  // Tries to write the held groups now, without waiting; true when none is left.
  bool StoreHeld();
  const std::filesystem::path& File() const { return file_; }
  const Stats& stats() const { return stats_; }
  // Checkpoints the worker has completed, and a wait until it has nothing left to do.
  std::uint64_t Checkpoints() const;
  void WaitForCheckpoints();

  // What the player is told once when progress is not being saved.
  static constexpr const char* kNotSavingNotice = "Progress cannot be saved right now";

 private:
  using Values = std::map<std::string, PrefValue, std::less<>>;
  // One write as the game made it: a value, a deletion (no value) or a deletion of every key.
  struct Op {
    std::string key;
    std::optional<PrefValue> value;
    bool all = false;
  };
  using Ops = std::vector<Op>;
  // What a group found when it began, to go back to on its rollback.
  struct Group {
    Values known;
    std::size_t ops = 0;
  };

  int OpenAt(const std::string& location);
  void OpenInMemoryCopy(const std::string& reason);
  void Close();
  bool MoveAside();
  void SalvageFrom(const std::filesystem::path& damaged);
  void LoadKnown();
  void Apply(const Op& op);
  bool Write(Op op);
  // Runs one write on the connection; the kill hook counts it.
  int Execute(const Op& op, bool commit);
  bool StoreHeldNow();
  void Hold(Ops ops);
  void AbandonTransaction();
  int Exec(const char* sql);
  void Wrote(bool commit);
  void WriteFailed(const std::string& what, int rc);
  static int OnWalCommit(void* self, sqlite3* db, const char* name, int pages);
  static int OnBusy(void* self, int attempts);

  std::filesystem::path file_;
  Options options_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
  bool persistent_ = false;
  std::optional<std::string> problem_;
  std::optional<std::filesystem::path> movedAside_;
  std::optional<Salvage> salvaged_;
  std::unique_ptr<SqliteCheckpointer> checkpointer_;
  Stats stats_;
  int waitMs_ = 0;  // what the busy handler may wait now
  bool noticePending_ = false;
  bool noticeGiven_ = false;
  bool holdLogged_ = false;

  Values known_;           // every value as the game sees it
  std::deque<Ops> held_;   // groups that could not be stored yet, oldest first
  // Open groups, outermost first, and the writes of the outermost one so far (kept to be held
  // whole if it cannot be stored).
  std::vector<Group> groups_;
  Ops groupOps_;
  bool inTransaction_ = false;  // the outermost group holds an SQLite transaction
};

}  // namespace engine
