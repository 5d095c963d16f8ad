#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// The one way work from another thread reaches game code: Enqueue from any thread, and the frame
// loop runs the queued work, in order, at the start of the next frame.
class MainThreadDispatcher {
 public:
  void Enqueue(std::function<void()> work);
  // Runs what was queued before the call; work queued while draining waits for the next Drain.
  void Drain();
  bool Empty() const;

  static MainThreadDispatcher& Instance();

  // The game's main thread: the one that made the running Application (and drains the queue).
  static void MarkMainThread();
  static bool IsMainThread();

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace engine
