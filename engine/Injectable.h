#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace engine {

// A process-wide service that tests and the driver may replace: it holds a Default from its creation,
// and Set(nullptr) puts a fresh Default back. Get and Set take the same mutex; the reference Get
// returns stays valid until the next Set, as the services' callers expect.
template <class Interface, class Default>
class Injectable {
 public:
  Injectable() : current_(std::make_shared<Default>()) {}

  Interface& Get() {
    std::lock_guard lock(mutex_);
    return *current_;
  }

  void Set(std::shared_ptr<Interface> instance) {
    std::lock_guard lock(mutex_);
    current_ = instance ? std::move(instance) : std::make_shared<Default>();
  }

 private:
  std::mutex mutex_;
  std::shared_ptr<Interface> current_;
};

}  // namespace engine
