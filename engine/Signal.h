#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners of a UI event (a button's click, a slider's change). Listeners run in the order
// they were added. A listener may add or remove listeners while it runs: one added then is first called
// by the next Invoke, one removed then is not called any more.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    listeners_.push_back({++lastId_, std::move(listener)});
    return lastId_;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t ListenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    const std::vector<Entry> snapshot = listeners_;
    for (const Entry& e : snapshot) {
      if (IsStillThere(e.id) && e.fn) e.fn(args...);
    }
  }

 private:
  struct Entry {
    int id = 0;
    Listener fn;
  };
  bool IsStillThere(int id) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; });
  }
  std::vector<Entry> listeners_;
  int lastId_ = 0;
};

}  // namespace engine
