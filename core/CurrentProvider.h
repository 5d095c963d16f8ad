#pragma once

namespace lexitro {

// Base of a service that the screens layer provides and the puzzle core, which it stands on, reaches
// only through an interface: the provider made last and still alive is the current one.
template <class T>
class CurrentProvider {
 public:
  static T* Current() { return current_; }

 protected:
  CurrentProvider() = default;
  ~CurrentProvider() {
    if (current_ == this) current_ = nullptr;
  }
  CurrentProvider(const CurrentProvider&) = delete;
  CurrentProvider& operator=(const CurrentProvider&) = delete;
  // Call once the provider can serve; the destructor withdraws it.
  void BecomeCurrent() { current_ = static_cast<T*>(this); }

 private:
  static inline T* current_ = nullptr;
};

}  // namespace lexitro
