#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <thread>

#include "PrefTestSupport.h"
#include "engine/Log.h"
#include "engine/prefs/SqlitePrefStore.h"

namespace {

using engine::SqlitePrefStore;

constexpr const char* kKey = "counter";

// The child: sets an increasing counter and reports each value on the pipe once the setter returned.
[[noreturn]] void RunWriter(const std::filesystem::path& file, SqlitePrefStore::Journal journal,
                            int reportFd) {
  engine::Log::SetEnabled(false);
  SqlitePrefStore store(file, SqlitePrefStore::Options{journal, 200});
  for (std::int32_t value = 1;; ++value) {
    store.SetInt(kKey, value);
    if (write(reportFd, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) _exit(1);
  }
}

bool ReadValue(int fd, std::int32_t& value) {
  auto* bytes = reinterpret_cast<char*>(&value);
  std::size_t got = 0;
  while (got < sizeof value) {
    const ssize_t n = read(fd, bytes + got, sizeof value - got);
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

// A process killed at a random moment keeps every value it reported as set, and at most one more.
TEST(PrefDurability, KilledWriterLosesNoReportedValue) {
  std::random_device device;
  const unsigned seed = device();
  std::mt19937 rng(seed);
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::uniform_int_distribution<int> delayMs(5, 120);

  const struct {
    const char* name;
    SqlitePrefStore::Journal journal;
  } journals[] = {{"wal", SqlitePrefStore::Journal::Wal},
                  {"rollback", SqlitePrefStore::Journal::RollbackFull}};
  for (const auto& j : journals) {
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE(std::string(j.name) + " round " + std::to_string(round));
      prefs_test::TempFolder folder;
      const std::filesystem::path file = folder.path() / "prefs.db";

      int fds[2];
      ASSERT_EQ(pipe(fds), 0);
      const pid_t child = fork();
      ASSERT_NE(child, -1);
      if (child == 0) {
        close(fds[0]);
        RunWriter(file, j.journal, fds[1]);
      }
      close(fds[1]);

      // Let the writer get going, then kill it at a random moment.
      std::int32_t last = 0;
      while (last < 3) ASSERT_TRUE(ReadValue(fds[0], last)) << "the writer stopped reporting";
      std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
      ASSERT_EQ(kill(child, SIGKILL), 0);
      // Everything in the pipe was reported before the kill.
      for (std::int32_t value = 0; ReadValue(fds[0], value);) last = value;
      close(fds[0]);
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

      SqlitePrefStore store(file, SqlitePrefStore::Options{j.journal, 200});
      ASSERT_TRUE(store.IsPersistent());
      ASSERT_FALSE(store.MovedAsideTo().has_value());
      const std::int32_t stored = store.GetInt(kKey, -1);
      EXPECT_GE(stored, last);
      EXPECT_LE(stored, last + 1);
    }
  }
}

}  // namespace
