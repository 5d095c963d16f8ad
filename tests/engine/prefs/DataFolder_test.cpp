#include "engine/prefs/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "PrefTestSupport.h"

namespace {

namespace fs = std::filesystem;

// Sets or unsets an environment variable for its lifetime.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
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
  const char* name_;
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
    fs::remove_all(c.expected, ec);
    EXPECT_EQ(engine::DefaultDataFolder(), c.expected);
    EXPECT_TRUE(fs::is_directory(c.expected));
  }
}

}  // namespace
