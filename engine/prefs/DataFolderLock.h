#pragma once

#include <filesystem>
#include <optional>
#include <string>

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
    Unavailable,    // the lock file cannot be created (a read-only folder): nobody can write here
    Refused,        // the lock path is there but is no regular file we can lock; see problem()
  };

  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State state() const { return state_; }
  // The process id the holder wrote into the lock file, when another holds it.
  std::optional<long> holder() const { return holder_; }
  // When refused: the lock path and why it cannot be locked, in words for the player.
  const std::string& problem() const { return problem_; }

 private:
  void Refuse(const std::filesystem::path& file, const std::string& why);

  int fd_ = -1;
  State state_ = State::Unavailable;
  std::optional<long> holder_;
  std::string problem_;
};

}  // namespace engine
