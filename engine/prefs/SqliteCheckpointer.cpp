/*
 * Runs SQLite checkpoints on a worker thread steered by three flags under one mutex. Request sets
 * a flag and wakes the worker; Run clears it, releases the mutex for the disk work, then signals
 * idle if no new request came meanwhile. The destructor waits for a checkpoint under way but may
 * drop one merely requested.
 */
#include "engine/prefs/SqliteCheckpointer.h"

#include <sqlite3.h>

#include <string>

#include "engine/Log.h"

namespace engine {

SqliteCheckpointer::SqliteCheckpointer(std::filesystem::path file, int busyTimeoutMs)
    : file_(std::move(file)), busyTimeoutMs_(busyTimeoutMs), thread_([this] { Run(); }) {}

SqliteCheckpointer::~SqliteCheckpointer() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void SqliteCheckpointer::Request() {
  {
    std::lock_guard lock(mutex_);
    requested_ = true;
  }
  wake_.notify_one();
}

void SqliteCheckpointer::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return (!requested_ && !running_) || stop_; });
}

void SqliteCheckpointer::Run() {
  sqlite3* db = nullptr;
  // SQLite's own connection mutex is left out because only this thread uses the connection.
  const int rc = sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(db, busyTimeoutMs_);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  } else {
    Log::Warning("Preferences: the checkpoint worker cannot open " + file_.string() + ": " + sqlite3_errstr(rc));
  }

  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return requested_ || stop_; });
    if (stop_) break;
    // Cleared before the work, so a request made during the checkpoint causes another pass, while
    // several made before it share one.
    requested_ = false;
    running_ = true;
    lock.unlock();
    // After a failed open, requests are still taken and cleared, so WaitIdle does not block for
    // good.
    if (rc == SQLITE_OK) {
      int logFrames = 0;
      int copied = 0;
      const int step = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copied);
      if (step == SQLITE_OK) {
        completed_.fetch_add(1);
      } else if (step != SQLITE_BUSY) {
        Log::Warning(std::string("Preferences: checkpoint failed: ") + sqlite3_errmsg(db));
      }
    }
    lock.lock();
    running_ = false;
    if (!requested_) idle_.notify_all();
  }
  running_ = false;
  idle_.notify_all();
  lock.unlock();
  sqlite3_close(db);
}

}  // namespace engine
