#pragma once

#include <any>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "vocab/EventID.h"

namespace lexitro {

// One listener on the bus. Two listeners built from the same receiving object and the same
// operation are the same listener, which is how RemoveListener finds what RegisterListener added.
class Listener {
 public:
  using Callback = std::function<void(const std::any&)>;

  Listener() = default;
  // A listener whose identity is (receiver, operation); operation names the handler, e.g. "OnCoin".
  Listener(const void* receiver, std::string operation, Callback callback)
      : receiver_(receiver), operation_(std::move(operation)), callback_(std::move(callback)) {}

  // A member function of an object: identity is the object and the member function.
  template <class T>
  static Listener Of(T* object, void (T::*method)(const std::any&)) {
    std::string op(sizeof method, '\0');
    std::memcpy(op.data(), &method, sizeof method);
    return Listener(object, "member:" + op, [object, method](const std::any& p) { (object->*method)(p); });
  }

  explicit operator bool() const { return static_cast<bool>(callback_); }
  bool SameAs(const Listener& other) const {
    return receiver_ == other.receiver_ && operation_ == other.operation_;
  }
  void operator()(const std::any& parameter) const { callback_(parameter); }

 private:
  const void* receiver_ = nullptr;
  std::string operation_;
  Callback callback_;
};

// The process-wide event bus: listeners run synchronously inside PostEvent, in registration order.
class EventDispatcher {
 public:
  // Ignored for None or an absent listener; a listener registered twice is called twice.
  void RegisterListener(EventID id, Listener listener);
  // Removes the last occurrence; ignored for None, an absent listener or an event with no list.
  void RemoveListener(EventID id, const Listener& listener);
  // Calls the listeners registered when the post began; an empty list is dropped from the table.
  void PostEvent(EventID id, const std::any& parameter = {});

  bool HasEntry(EventID id) const { return table_.count(id) != 0; }
  // Forgets every listener: what a new process starts with (the driver's restart).
  void Clear() { table_.clear(); }
  std::size_t ListenerCount(EventID id) const;

 private:
  std::map<EventID, std::vector<Listener>> table_;
};

// Holds the single EventDispatcher of the process, created on first access under a lock.
class SingletonObject {
 public:
  static EventDispatcher& Instance();
};

}  // namespace lexitro
