/*
 * Finds where the player's data lives and creates its folder and file for the owner alone.
 * DefaultDataFolder takes a base from the environment, falling back to the account's home and then
 * the current directory, and has CreatePrivateFolder make the last level. MakePrivateFile prepares
 * a single file and reports no failure.
 */
#include "engine/prefs/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

std::filesystem::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  std::vector<char> buf(16384);
  passwd pw{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found != nullptr)
    return found->pw_dir;
  return ".";
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
  std::filesystem::path base;
  // A relative XDG_DATA_HOME is invalid by the XDG rules and ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
    base = xdg;
  } else {
    base = HomeFolder() / ".local" / "share";
  }
  const std::filesystem::path folder = base / "lexitro";
  CreatePrivateFolder(folder);
  return folder;
}

bool CreatePrivateFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return true;
  // Parents get the default mode. An error here is not checked, because mkdir then fails too and
  // is logged.
  if (folder.has_parent_path()) std::filesystem::create_directories(folder.parent_path(), ec);
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    Log::Error("Cannot create the data folder " + folder.string() + ": " + std::strerror(errno));
    return false;
  }
  return true;
}

// Call this before SQLite has the file open in this process: closing any descriptor of a file
// drops the process's POSIX locks on it, which SQLite relies on.
void MakePrivateFile(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return;  // the store says why when it opens the file
  struct stat info {};
  // Mode 0644 has bits under 077 and becomes 0600. Using the descriptor keeps the check and the
  // change on the same file.
  if (::fstat(fd, &info) == 0 && info.st_uid == ::geteuid() && (info.st_mode & 077) != 0) {
    ::fchmod(fd, info.st_mode & 0700);
  }
  ::close(fd);
}

}  // namespace engine
