#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Makes one process the only game on a data folder: an exclusive lock on "lexitro.lock" in it,
// released when the object goes, or when the process dies however it dies. Two locks taken in
// one process exclude each other too.
class DataFolderLock {
 public:
  static constexpr const char* kFileName = "lexitro.lock";
  enum class State {
    Held,           // this object holds the lock
    HeldElsewhere,  // another process (or another lock of this one) holds it
    Unavailable,    // the lock file cannot be opened (a read-only folder): nobody can write here
  };

  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State state() const { return state_; }
  // The process id the holder wrote into the lock file, when another holds it.
  std::optional<long> holder() const { return holder_; }

 private:
  int fd_ = -1;
  State state_ = State::Unavailable;
  std::optional<long> holder_;
};

}  // namespace engine
