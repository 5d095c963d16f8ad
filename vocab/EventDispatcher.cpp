/*
 * Keeps one list of listeners per event id, appended to on registration and called from a copy on
 * posting. Removal goes by a listener's identity, since two callbacks cannot be compared. The lock
 * covers the creation of the shared dispatcher and not its table, so registering, removing and
 * posting need a common thread or outside ordering.
 */
#include "vocab/EventDispatcher.h"

#include <atomic>
#include <mutex>

namespace lexitro {

void EventDispatcher::RegisterListener(EventID id, Listener listener) {
  if (id == EventID::None || !listener) return;
  table_[id].push_back(std::move(listener));
}

void EventDispatcher::RemoveListener(EventID id, const Listener& listener) {
  if (id == EventID::None || !listener) return;
  auto it = table_.find(id);
  if (it == table_.end()) return;
  auto& list = it->second;
  for (auto pos = list.rbegin(); pos != list.rend(); ++pos) {
    if (pos->SameAs(listener)) {
      // A reverse iterator's base() lies one element past the one it denotes, hence the step
      // first: for the last of three entries it yields index 2 rather than end().
      list.erase(std::next(pos).base());
      return;
    }
  }
}

void EventDispatcher::PostEvent(EventID id, const std::any& parameter) {
  auto it = table_.find(id);
  if (it == table_.end()) return;
  if (it->second.empty()) {
    table_.erase(it);
    return;
  }
  // A copy, so that listeners added or removed during the post take effect from the next one.
  const std::vector<Listener> snapshot = it->second;
  for (const Listener& listener : snapshot) listener(parameter);
}

std::size_t EventDispatcher::ListenerCount(EventID id) const {
  auto it = table_.find(id);
  return it == table_.end() ? 0 : it->second.size();
}

EventDispatcher& SingletonObject::Instance() {
  static std::atomic<EventDispatcher*> instance{nullptr};
  static std::mutex creation;
  if (EventDispatcher* existing = instance.load(std::memory_order_acquire)) return *existing;
  std::lock_guard lock(creation);
  // Another thread may have created the dispatcher while this one waited for the lock, so the
  // pointer is read again. The mutex already orders this read, so relaxed is enough.
  EventDispatcher* created = instance.load(std::memory_order_relaxed);
  if (!created) {
    created = new EventDispatcher();  // lives until the process ends
    instance.store(created, std::memory_order_release);
  }
  return *created;
}

}  // namespace lexitro
