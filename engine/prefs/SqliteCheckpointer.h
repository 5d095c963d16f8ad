#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>

namespace engine {

// Copies the WAL of a preference file back into the file on a worker thread of its own, with a
// connection of its own, so that the game's thread never waits for the disk's flushes. Passive
// checkpoints only: the game's writes go on while one runs.
class SqliteCheckpointer {
 public:
  SqliteCheckpointer(std::filesystem::path file, int busyTimeoutMs);
  // Finishes the checkpoint under way, if any, and stops the worker.
  ~SqliteCheckpointer();
  SqliteCheckpointer(const SqliteCheckpointer&) = delete;
  SqliteCheckpointer& operator=(const SqliteCheckpointer&) = delete;

  // Asks for a checkpoint soon; cheap, from any thread.
  void Request();
  // Blocks until no checkpoint is asked for or running (for tests and benchmarks).
  void WaitIdle();
  std::uint64_t Completed() const { return completed_.load(); }

 private:
  void Run();

  std::filesystem::path file_;
  int busyTimeoutMs_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  bool requested_ = false;
  bool running_ = false;
  bool stop_ = false;
  std::atomic<std::uint64_t> completed_{0};
  std::thread thread_;  // last: it starts once everything above is set
};

}  // namespace engine
