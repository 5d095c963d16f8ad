#include "engine/prefs/SqlitePrefStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <sys/wait.h>

#include <csignal>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>

#include "PrefTestSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::SqlitePrefStore;
using prefs_test::LogCapture;
using prefs_test::TempFolder;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::vector<fs::path> Aside(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind("prefs.db.corrupt-", 0) == 0) found.push_back(entry.path());
  }
  return found;
}

// Whether this process can create a file in the folder (root can, whatever the mode bits say).
bool CanCreateIn(const fs::path& folder) {
  const fs::path probe = folder / "probe";
  std::ofstream out(probe);
  const bool ok = static_cast<bool>(out);
  out.close();
  std::error_code ec;
  fs::remove(probe, ec);
  return ok;
}

class SqliteStoreTest : public ::testing::Test {
 protected:
  fs::path File() const { return folder_.path() / "prefs.db"; }
  TempFolder folder_;
};

TEST_F(SqliteStoreTest, ValuesSurviveClosingAndReopening) {
  {
    SqlitePrefStore store(File());
    ASSERT_TRUE(store.IsPersistent());
    store.SetInt("coins", 75);
    store.SetFloat("rate", 1.0f / 3.0f);
    store.SetString("word", "CRANE");
    store.DeleteKey("never");
  }
  SqlitePrefStore reopened(File());
  EXPECT_EQ(reopened.GetInt("coins"), 75);
  EXPECT_EQ(reopened.GetFloat("rate"), 1.0f / 3.0f);
  EXPECT_EQ(reopened.GetString("word"), "CRANE");
}

TEST_F(SqliteStoreTest, JournalModeFollowsTheOption) {
  const struct {
    SqlitePrefStore::Journal journal;
    const char* mode;
  } cases[] = {{SqlitePrefStore::Journal::Wal, "wal"}, {SqlitePrefStore::Journal::RollbackFull, "delete"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    const fs::path file = folder_.path() / (std::string(c.mode) + ".db");
    SqlitePrefStore store(file, SqlitePrefStore::Options{c.journal, 200});
    store.SetInt("k", 1);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), c.mode);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
  }
}

// A damaged file is kept aside, byte for byte, and the game gets a working store.
TEST_F(SqliteStoreTest, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
  // A real store's file with its pages overwritten past the header.
  std::string damagedPages;
  {
    const fs::path good = folder_.path() / "good.db";
    {
      SqlitePrefStore store(good, SqlitePrefStore::Options{SqlitePrefStore::Journal::RollbackFull, 200});
      for (int i = 0; i < 200; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
    }
    damagedPages = ReadFile(good);
    for (std::size_t i = 100; i < damagedPages.size(); ++i) damagedPages[i] = static_cast<char>(i * 7 + 3);
  }
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"garbage text", "this is not a database at all, just some text that fills a few bytes\n"},
      {"sqlite header over damaged pages", damagedPages},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const fs::path& old : Aside(folder_.path())) fs::remove(old);
    WriteFile(File(), c.bytes);

    LogCapture log;
    {
      SqlitePrefStore store(File());
      EXPECT_TRUE(store.IsPersistent());
      ASSERT_TRUE(store.MovedAsideTo().has_value());
      EXPECT_TRUE(log.HasError());
      EXPECT_FALSE(store.HasKey("key1"));
      store.SetInt("fresh", 9);
      EXPECT_EQ(store.GetInt("fresh"), 9);
    }
    const std::vector<fs::path> aside = Aside(folder_.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), c.bytes);
    SqlitePrefStore reopened(File());
    EXPECT_FALSE(reopened.MovedAsideTo().has_value());
    EXPECT_EQ(reopened.GetInt("fresh"), 9);
  }
}

TEST_F(SqliteStoreTest, ASecondDamageInTheSameSecondGetsItsOwnName) {
  for (int round = 0; round < 2; ++round) {
    WriteFile(File(), "garbage, round " + std::to_string(round) + " of damage to the preference file");
    LogCapture log;
    SqlitePrefStore store(File());
    EXPECT_TRUE(store.IsPersistent());
  }
  EXPECT_EQ(Aside(folder_.path()).size(), 2u);
}

// Another connection holds the write lock: the write fails, is logged, and the session still
// reads what it wrote; the next write after the lock is gone is saved.
TEST_F(SqliteStoreTest, WriteBlockedByAnotherConnectionIsLoggedAndKeptForTheSession) {
  SqlitePrefStore store(File(), SqlitePrefStore::Options{SqlitePrefStore::Journal::Wal, 0});
  store.SetInt("coins", 200);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    LogCapture log;
    EXPECT_FALSE(store.SetInt("coins", 75)) << "a write that did not reach the file is not answered as stored";
    store.DeleteKey("absent-anyway");
    EXPECT_TRUE(log.HasError());
    EXPECT_EQ(store.GetInt("coins"), 75);
  }
  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  {
    SqlitePrefStore fresh(File());
    EXPECT_EQ(fresh.GetInt("coins"), 200) << "the failed write must not have reached the file";
  }

  LogCapture log;
  store.SetInt("coins", 60);
  EXPECT_FALSE(log.HasError());
  SqlitePrefStore reopened(File());
  EXPECT_EQ(reopened.GetInt("coins"), 60);
}

// What another connection (a relaunch) reads of the file.
std::optional<int> StoredInt(const fs::path& file, const char* key) {
  sqlite3* db = nullptr;
  std::optional<int> value;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
    if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int(stmt, 0);
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return value;
}

// Another connection sees none of a group until it commits, then all of it; a group the store
// never finished (the process went away) is not stored at all.
TEST_F(SqliteStoreTest, AGroupReachesTheFileWholeOrNotAtAll) {
  auto store = std::make_shared<SqlitePrefStore>(File());
  store->SetInt("coins", 100);
  {
    engine::PrefTransaction group(store);
    EXPECT_TRUE(store->SetInt("coins", 120));
    EXPECT_TRUE(store->SetInt("level", 6));
    EXPECT_EQ(store->GetInt("coins"), 120);
    EXPECT_EQ(StoredInt(File(), "coins"), 100);
    EXPECT_EQ(StoredInt(File(), "level"), std::nullopt);
    EXPECT_TRUE(group.Commit());
  }
  EXPECT_EQ(StoredInt(File(), "coins"), 120);
  EXPECT_EQ(StoredInt(File(), "level"), 6);

  store->BeginGroup();
  store->SetInt("coins", 999);
  store.reset();
  EXPECT_EQ(StoredInt(File(), "coins"), 120);
}

// The same value again is not written again: a level sets many keys to what they already hold.
TEST_F(SqliteStoreTest, AValueAlreadyStoredIsNotWrittenAgain) {
  SqlitePrefStore store(File());
  store.SetInt("in_progress", 1);
  const auto writes = store.stats().writes;
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(store.SetInt("in_progress", 1));
  EXPECT_EQ(store.stats().writes, writes);
  EXPECT_EQ(store.stats().skipped, 5u);
  store.SetFloat("in_progress", 1.0f);  // another type is another value
  EXPECT_EQ(store.stats().writes, writes + 1);
}

// The WAL is copied back by the worker, with every value there for a new connection meanwhile.
TEST_F(SqliteStoreTest, CheckpointsRunOnTheWorkerAndLoseNothing) {
  SqlitePrefStore store(File(), SqlitePrefStore::Options{SqlitePrefStore::Journal::Wal, 200, 4});
  const auto key = [](int i) { return std::string(1, 'k').append(std::to_string(i)); };
  for (int i = 0; i < 50; ++i) store.SetInt(key(i), i);
  store.WaitForCheckpoints();
  EXPECT_GT(store.Checkpoints(), 0u);
  for (int i = 0; i < 50; i += 7) EXPECT_EQ(StoredInt(File(), key(i).c_str()), i);
}

// Another program holds the write lock through several groups of the game: no write waits for it
// (the store met the lock and never slept), the game reads its own values, the file keeps what it
// had, and once the lock is gone the held groups are stored in order, one commit each.
TEST_F(SqliteStoreTest, GroupsWrittenUnderAnotherProgramsLockAreHeldAndStoredWholeAfterIt) {
  auto store = std::make_shared<SqlitePrefStore>(File());
  store->SetInt("coins", 200);
  store->SetInt("level", 4);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    LogCapture log;
    {
      engine::PrefTransaction guess(store);
      store->SetInt("coins", 150);
      store->SetInt("level", 5);
      EXPECT_FALSE(guess.Commit());
    }
    {
      engine::PrefTransaction target(store);
      store->SetInt("target", 1);
      store->SetInt("coins", 120);
    }
    EXPECT_FALSE(store->SetString("word", "CRANE"));
    {
      engine::PrefTransaction outer(store);
      store->SetInt("level", 6);
      engine::PrefTransaction inner(store);
      store->SetInt("coins", 999);
      inner.Rollback();
    }
    EXPECT_TRUE(log.HasError());
  }
  EXPECT_GT(store->stats().busy, 0u) << "the lock was met";
  EXPECT_EQ(store->stats().busyWaits, 0u) << "and never waited for";
  EXPECT_EQ(store->stats().held, 4u);
  EXPECT_TRUE(store->HoldsWrites());
  EXPECT_EQ(store->GetInt("coins"), 120);
  EXPECT_EQ(store->GetInt("level"), 6);
  EXPECT_EQ(store->GetInt("target"), 1);
  EXPECT_EQ(store->GetString("word"), "CRANE");
  EXPECT_EQ(StoredInt(File(), "coins"), 200);
  EXPECT_EQ(StoredInt(File(), "level"), 4);
  EXPECT_FALSE(store->StoreHeld()) << "still locked";

  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  const auto commits = store->stats().commits;
  EXPECT_TRUE(store->StoreHeld());
  EXPECT_FALSE(store->HoldsWrites());
  EXPECT_EQ(store->stats().stored, 4u);
  EXPECT_EQ(store->stats().commits, commits + 4) << "one commit per held group";
  EXPECT_EQ(StoredInt(File(), "coins"), 120);
  EXPECT_EQ(StoredInt(File(), "level"), 6);
  EXPECT_EQ(StoredInt(File(), "target"), 1);
  store.reset();
  SqlitePrefStore reopened(File());
  EXPECT_EQ(reopened.GetString("word"), "CRANE");
  EXPECT_EQ(reopened.GetInt("coins"), 120);
}

// The wait counter is the store's own: a store allowed to wait for a lock counts its sleeps.
TEST_F(SqliteStoreTest, AStoreAllowedToWaitForALockCountsItsWaits) {
  SqlitePrefStore store(File(), SqlitePrefStore::Options{SqlitePrefStore::Journal::Wal, 20});
  store.SetInt("coins", 200);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    LogCapture log;
    EXPECT_FALSE(store.SetInt("coins", 75));
  }
  EXPECT_GT(store.stats().busyWaits, 0u);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
}

// Runs `check` in a child process as a user other than the file's owner (nobody, when this is root;
// root reads and writes any file whatever its mode), and gives the child's exit status.
int AsAnotherUser(const std::function<int()>& check) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(100);
    ::_exit(check());
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

// A file that cannot be written, or not even read, is no damaged file: it stays byte for byte,
// the session runs in memory on what could be read, says so once, answers no write as stored,
// and the progress is there again once the file can be used.
TEST_F(SqliteStoreTest, AFileThatCannotBeOpenedIsLeftAloneAndTheSessionRunsOnACopyInMemory) {
  const struct {
    const char* name;
    fs::perms mode;
    bool readable;
  } cases[] = {
      {"read-only file", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, true},
      {"unreadable file", fs::perms::none, false},
  };
  fs::permissions(folder_.path(), fs::perms::all);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      SqlitePrefStore store(File(), SqlitePrefStore::Options{SqlitePrefStore::Journal::RollbackFull, 200});
      store.SetInt("coins", 75);
    }
    const std::string bytes = ReadFile(File());
    fs::permissions(File(), c.mode);
    const int status = AsAnotherUser([&] {
      SqlitePrefStore store(File());
      int failures = 0;
      if (store.IsPersistent()) failures |= 1;
      if (store.GetInt("coins", -1) != (c.readable ? 75 : -1)) failures |= 2;
      if (store.SetInt("coins", 80)) failures |= 4;  // kept for the session, not stored
      if (store.GetInt("coins") != 80) failures |= 8;
      if (store.TakeNotice() != SqlitePrefStore::kNotSavingNotice || store.TakeNotice()) failures |= 16;
      return failures;
    });
    EXPECT_EQ(status, 0) << "failed checks (bits): " << status;
    fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(ReadFile(File()) == bytes) << "the file was changed";
    EXPECT_TRUE(Aside(folder_.path()).empty());
    SqlitePrefStore again(File());
    EXPECT_TRUE(again.IsPersistent());
    EXPECT_EQ(again.GetInt("coins"), 75);
  }
}

// A store in a folder that became read-only: the old values are read, a write fails and is
// logged, the session reads its own value, and the file on disk is left as it was.
TEST_F(SqliteStoreTest, ReadOnlyFolderKeepsOldValuesAndLogsFailedWrites) {
  {
    SqlitePrefStore store(File());
    store.SetInt("coins", 200);
  }
  fs::permissions(File(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(folder_.path(), fs::perms::owner_read | fs::perms::owner_exec);
  if (CanCreateIn(folder_.path())) {
    fs::permissions(folder_.path(), fs::perms::owner_all);
    GTEST_SKIP() << "this user (uid " << getuid()
                 << ") can write to a read-only folder, so no write can fail";
  }
  {
    LogCapture log;
    SqlitePrefStore store(File());
    EXPECT_EQ(store.GetInt("coins"), 200);
    store.SetInt("coins", 75);
    EXPECT_TRUE(log.HasError());
    EXPECT_EQ(store.GetInt("coins"), 75);
    EXPECT_FALSE(store.MovedAsideTo().has_value());
  }
  fs::permissions(folder_.path(), fs::perms::owner_all);
  fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(Aside(folder_.path()).empty());
  SqlitePrefStore reopened(File());
  EXPECT_EQ(reopened.GetInt("coins"), 200);
}

// A full disk, for any user: no file may grow while this lives.
class NoFileGrowth {
 public:
  NoFileGrowth() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // otherwise the first refused write kills us
    rlimit none = saved_;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~NoFileGrowth() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  NoFileGrowth(const NoFileGrowth&) = delete;
  NoFileGrowth& operator=(const NoFileGrowth&) = delete;

 private:
  rlimit saved_{};
  void (*oldHandler_)(int) = SIG_DFL;
};

// While the disk is full the file keeps what it had and the game reads its own values; once
// there is room again the held writes are stored (here at close, the next write would do too).
TEST_F(SqliteStoreTest, AFullDiskHoldsTheWritesUntilThereIsRoomAgain) {
  {
    SqlitePrefStore store(File());
    store.SetInt("coins", 200);
  }
  {
    SqlitePrefStore store(File());
    ASSERT_EQ(store.GetInt("coins"), 200);
    LogCapture log;
    {
      NoFileGrowth full;
      store.SetInt("coins", 75);
      store.SetString("name", "kept in memory");
    }
    EXPECT_TRUE(log.HasError());
    EXPECT_TRUE(store.HoldsWrites());
    EXPECT_EQ(store.GetInt("coins"), 75);
    EXPECT_EQ(store.GetString("name"), "kept in memory");
    EXPECT_EQ(StoredInt(File(), "coins"), 200);
    EXPECT_FALSE(store.MovedAsideTo().has_value());
  }
  EXPECT_TRUE(Aside(folder_.path()).empty());
  SqlitePrefStore reopened(File());
  EXPECT_EQ(reopened.GetInt("coins"), 75);
  EXPECT_EQ(reopened.GetString("name"), "kept in memory");
}

TEST_F(SqliteStoreTest, MissingFolderFallsBackToMemoryAndTheGameGoesOn) {
  LogCapture log;
  SqlitePrefStore store(folder_.path() / "no" / "such" / "folder" / "prefs.db");
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_TRUE(log.HasError());
  store.SetInt("coins", 5);
  EXPECT_EQ(store.GetInt("coins"), 5);
}

}  // namespace
