#pragma once

#include <memory>

#include "engine/Object.h"

namespace engine {

// A checked reference to a scene object or component: Get() gives nullptr once the target has been
// destroyed, instead of a dangling pointer. Cheap to copy; keep these, not raw pointers, in anything
// that can outlive the target.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) : target_(target) {  // NOLINT: implicit on purpose, handles read like pointers
    if (target) life_ = target->LifeToken();
  }

  T* Get() const { return life_.expired() ? nullptr : target_; }
  bool Alive() const { return !life_.expired(); }
  explicit operator bool() const { return Alive(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  void Reset() { *this = Handle(); }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const bool> life_;
};

}  // namespace engine
