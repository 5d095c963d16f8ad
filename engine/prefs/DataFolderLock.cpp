#include "engine/prefs/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {
namespace {

// What a lock path that is not a regular file is, for the message.
const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kFileName;
  // Whatever sits at the lock path must be a regular file that this process really locks: a folder,
  // or a link that no open follows, would otherwise let every game past with no lock at all.
  struct stat link {};
  const bool present = ::lstat(file.c_str(), &link) == 0;
  if (present && !S_ISREG(link.st_mode)) {
    Refuse(file, std::string("is ") + KindOf(link.st_mode));
    return;
  }
  // Non-blocking, so that a pipe put there in the meantime cannot hold the start.
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
  // A lock file this user may only read still locks (flock needs no write access).
  if (fd_ < 0 && present && errno == EACCES) fd_ = ::open(file.c_str(), O_RDONLY | kFlags);
  if (fd_ < 0) {
    const int error = errno;
    // Missing and not creatable: the folder itself cannot be written, so no game can write there.
    if (!present && (error == EACCES || error == EROFS || error == ENOENT)) return;
    Refuse(file, error == ELOOP ? "is a symbolic link" : std::string("cannot be opened: ") + std::strerror(error));
    return;
  }
  struct stat info {};
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    Refuse(file, std::string("is ") + KindOf(info.st_mode));
    return;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error != EWOULDBLOCK) {
      Refuse(file, std::string("cannot be locked: ") + std::strerror(error));
      return;
    }
    state_ = State::HeldElsewhere;
    char text[32] = {};
    const ssize_t n = ::pread(fd_, text, sizeof text - 1, 0);
    if (n > 0) {
      char* end = nullptr;
      const long pid = std::strtol(text, &end, 10);
      if (end != text && pid > 0) holder_ = pid;
    }
    ::close(fd_);
    fd_ = -1;
    return;
  }
  state_ = State::Held;
  // An older lock file may have been made readable by others.
  if (info.st_uid == ::geteuid() && (info.st_mode & 077) != 0) ::fchmod(fd_, info.st_mode & 0700);
  // Only for the message of a second instance; the lock itself is what counts.
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd_, 0) == 0) {
    [[maybe_unused]] const ssize_t written = ::pwrite(fd_, pid.data(), pid.size(), 0);
  }
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the lock
}

void DataFolderLock::Refuse(const std::filesystem::path& file, const std::string& why) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  state_ = State::Refused;
  problem_ = "the lock file " + file.string() + " " + why + "; remove it or choose another data folder";
}

}  // namespace engine
