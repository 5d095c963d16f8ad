#include "engine/prefs/DataFolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "PrefTestSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::DataFolderLock;
using State = engine::DataFolderLock::State;

// One holder at a time, even within one process; the next one names it, and the folder is free
// again once the holder is gone.
TEST(DataFolderLock, OneHolderAtATimeAndFreeOnceItIsGone) {
  prefs_test::TempFolder folder;
  auto first = std::make_unique<DataFolderLock>(folder.path());
  EXPECT_EQ(first->state(), State::Held);
  {
    DataFolderLock second(folder.path());
    EXPECT_EQ(second.state(), State::HeldElsewhere);
    EXPECT_EQ(second.holder(), static_cast<long>(::getpid()));
  }
  EXPECT_EQ(first->state(), State::Held) << "a refused second lock must not release the first";
  EXPECT_EQ(DataFolderLock(folder.path()).state(), State::HeldElsewhere);
  first.reset();
  EXPECT_EQ(DataFolderLock(folder.path()).state(), State::Held);
  EXPECT_EQ(DataFolderLock(folder.path() / "missing").state(), State::Unavailable);
}

// Whatever is at the lock path that is no regular file would let every game past with no lock at
// all: each is refused, with the path and what is there, and nothing is made in its place.
TEST(DataFolderLock, ALockPathThatIsNoRegularFileIsRefusedWithThePathAndWhy) {
  const struct {
    const char* what;
    void (*make)(const fs::path& lock, const fs::path& folder);
    const char* says;
  } cases[] = {
      {"a folder", [](const fs::path& lock, const fs::path&) { fs::create_directory(lock); }, "is a folder"},
      {"a dangling link",
       [](const fs::path& lock, const fs::path& folder) { fs::create_symlink(folder / "nowhere", lock); },
       "is a symbolic link"},
      {"a link to a regular file",
       [](const fs::path& lock, const fs::path& folder) {
         std::ofstream(folder / "elsewhere") << "1\n";
         fs::create_symlink(folder / "elsewhere", lock);
       },
       "is a symbolic link"},
      {"a named pipe", [](const fs::path& lock, const fs::path&) { ::mkfifo(lock.c_str(), 0600); }, "is a named pipe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    prefs_test::TempFolder folder;
    const fs::path lock = folder.path() / DataFolderLock::kFileName;
    c.make(lock, folder.path());
    for (int attempt = 0; attempt < 2; ++attempt) {  // the second game is refused just as the first
      DataFolderLock refused(folder.path());
      EXPECT_EQ(refused.state(), State::Refused);
      EXPECT_NE(refused.problem().find(lock.string()), std::string::npos) << refused.problem();
      EXPECT_NE(refused.problem().find(c.says), std::string::npos) << refused.problem();
    }
    EXPECT_FALSE(fs::exists(folder.path() / "nowhere")) << "the link was followed";
  }
}

// A lock held by another process: refused as held, with that process named; once it has gone the
// lock is ours, and a lock file left readable by others is narrowed to 0600.
TEST(DataFolderLock, ALockHeldByAnotherProcessNamesItAndIsFreeOnceItEnds) {
  prefs_test::TempFolder folder;
  const fs::path lock = folder.path() / DataFolderLock::kFileName;
  std::ofstream(lock) << "stale\n";
  ::chmod(lock.c_str(), 0644);
  int ready[2];
  int release[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(release), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    ::close(release[1]);  // so that the parent's close is the end of the pipe
    const int fd = ::open(lock.c_str(), O_RDWR);
    const bool locked = fd >= 0 && ::flock(fd, LOCK_EX) == 0;
    if (locked) {
      const std::string pid = std::to_string(::getpid()) + "\n";
      [[maybe_unused]] const bool done = ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) > 0;
    }
    const char byte = locked ? 'y' : 'n';
    [[maybe_unused]] const ssize_t told = ::write(ready[1], &byte, 1);
    char wait = 0;
    [[maybe_unused]] const ssize_t heard = ::read(release[0], &wait, 1);  // until the parent lets go
    ::_exit(0);
  }
  ::close(ready[1]);
  ::close(release[0]);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ASSERT_EQ(byte, 'y');
  {
    DataFolderLock second(folder.path());
    EXPECT_EQ(second.state(), State::HeldElsewhere);
    EXPECT_EQ(second.holder(), static_cast<long>(child));
  }
  ::close(release[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ::close(ready[0]);
  DataFolderLock mine(folder.path());
  EXPECT_EQ(mine.state(), State::Held);
  struct stat info {};
  ASSERT_EQ(::stat(lock.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

}  // namespace
