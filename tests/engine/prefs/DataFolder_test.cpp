/*
 * Checks where the data folder is placed and who may read it. The location test runs through
 * values of the environment variables, each set for one case and then put back, and compares the
 * returned path with the folder found on disk. The permission test creates a nested folder, opens
 * a store in it, and reads the mode bits of what appears.
 */
#include "engine/prefs/DataFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "PrefTestSupport.h"
#include "engine/prefs/SqlitePrefStore.h"

namespace {

namespace fs = std::filesystem;

// Sets or unsets an environment variable for its lifetime.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    // Copied into a string at once, because the pointer from getenv may not survive the setenv or
    // unsetenv below.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Just the pointer is kept and the destructor uses it again, so the name must outlive this
  // object; the callers pass literals.
  const char* name_;
  // Empty means the variable was not set, which is restored by unsetting it, unlike a variable set
  // to an empty string.
  std::optional<std::string> old_;
};

TEST(DefaultDataFolder, FollowsXdgThenHomeAndCreatesTheFolder) {
  prefs_test::TempFolder root;
  const std::string xdg = (root.path() / "xdg").string();
  const std::string home = (root.path() / "home").string();
  const struct {
    const char* name;
    std::optional<std::string> xdgValue;
    fs::path expected;
  } cases[] = {
      {"xdg set", xdg, fs::path(xdg) / "lexitro"},
      {"xdg unset", std::nullopt, fs::path(home) / ".local" / "share" / "lexitro"},
      {"xdg empty", std::string(), fs::path(home) / ".local" / "share" / "lexitro"},
      {"xdg relative is ignored", std::string("relative/dir"),
       fs::path(home) / ".local" / "share" / "lexitro"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedEnv homeEnv("HOME", home);
    ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdgValue);
    std::error_code ec;
    // Three cases expect the same folder, so one left by an earlier case would make the existence
    // check pass without anything being created.
    fs::remove_all(c.expected, ec);
    EXPECT_EQ(engine::DefaultDataFolder(), c.expected);
    EXPECT_TRUE(fs::is_directory(c.expected));
  }
}

// Gives just the nine permission bits, or -1 when the file cannot be examined, which equals no
// expected mode.
int Mode(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

// The player's data are the player's alone, whatever the umask lets through; a file an older
// version left readable by others is narrowed.
TEST(DataFolder, TheFolderIsPrivateAndSoAreTheStoresFiles) {
  prefs_test::TempFolder root;
  // This mask alone would typically give 0755 folders and 0644 files, so the stricter modes below
  // must come from the code under test. The mask belongs to the whole process and is put back at
  // the end.
  const mode_t old = ::umask(022);
  const fs::path folder = root.path() / "new" / "lexitro";
  EXPECT_TRUE(engine::CreatePrivateFolder(folder));
  EXPECT_EQ(Mode(folder), 0700);
  {
    engine::SqlitePrefStore store(folder / engine::kPrefsFileName);
    store.SetInt("coins", 5);
    EXPECT_EQ(Mode(folder / engine::kPrefsFileName), 0600);
    // Checked while the store is open, since SQLite normally deletes the write-ahead log when the
    // last connection closes.
    EXPECT_EQ(Mode(folder.string() + "/" + engine::kPrefsFileName + "-wal"), 0600);
  }
  ::chmod((folder / engine::kPrefsFileName).c_str(), 0644);
  { engine::SqlitePrefStore again(folder / engine::kPrefsFileName); }
  EXPECT_EQ(Mode(folder / engine::kPrefsFileName), 0600);
  ::umask(old);
}

}  // namespace
