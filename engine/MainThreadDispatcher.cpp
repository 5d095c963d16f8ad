/*
 * Holds functions queued from any thread under a mutex until Drain runs them on the calling
 * thread.
 */
#include "engine/MainThreadDispatcher.h"

#include <exception>
#include <atomic>
#include <string>
#include <thread>
#include <utility>

#include "engine/Log.h"

namespace engine {

void MainThreadDispatcher::Enqueue(std::function<void()> work) {
  if (!work) return;
  std::lock_guard<std::mutex> lock(mutex_);
  queue_.push_back(std::move(work));
}

void MainThreadDispatcher::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Taken out in one swap so that the work runs unlocked: it may call Enqueue itself without a
    // deadlock.
    batch.swap(queue_);
  }
  for (auto& work : batch) {
    // An item that throws is logged, and the rest of the batch still runs.
    try {
      work();
    } catch (const std::exception& e) {
      Log::Error(std::string("main-thread work failed: ") + e.what());
    } catch (...) {
      Log::Error("main-thread work failed");
    }
  }
}

bool MainThreadDispatcher::Empty() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return queue_.empty();
}

namespace {
// Until MarkMainThread is called, this is the thread that ran static initialisation.
std::atomic<std::thread::id> g_mainThread{std::this_thread::get_id()};
}  // namespace

void MainThreadDispatcher::MarkMainThread() { g_mainThread.store(std::this_thread::get_id()); }

bool MainThreadDispatcher::IsMainThread() { return g_mainThread.load() == std::this_thread::get_id(); }

MainThreadDispatcher& MainThreadDispatcher::Instance() {
  static MainThreadDispatcher instance;
  return instance;
}

}  // namespace engine
