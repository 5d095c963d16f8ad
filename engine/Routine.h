#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a suspended routine waits for. Filled by the awaitables below, read by RoutineRunner.
struct RoutineWait {
  enum class Kind { None, GameTime, RealTime, NextFrame, EndOfFrame, Until };
  Kind kind = Kind::None;
  float seconds = 0;            // GameTime / RealTime
  std::function<bool()> until;  // Until
};

namespace detail {
// Records that the routine running under the current RoutineRunner suspends at `at` waiting for
// `wait`. Implemented by RoutineRunner.
void SuspendRunning(std::coroutine_handle<> at, RoutineWait wait);
}  // namespace detail

// A timed routine: the return type of a coroutine that reads like a list of steps.
//
//   Routine Blink(Image* image) {
//     image->SetAlpha(0);
//     co_await Wait(0.3f);
//     image->SetAlpha(1);
//   }
//   runner.Start(owner, Blink(image));
//
// Move-only; owns its frame (destroying the Routine destroys the frame). It does not run until a
// RoutineRunner starts it or another routine co_awaits it. Pass state as parameters (they are copied
// into the frame); a lambda's captures die with the lambda, so don't make a capturing lambda a routine.
class Routine {
 public:
  struct promise_type {
    std::coroutine_handle<> parent;  // the routine that co_awaits this one, if any
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct ResumeParent {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept {
          auto waiting = self.promise().parent;
          return waiting ? waiting : std::noop_coroutine();
        }
        void await_resume() noexcept {}
      };
      return ResumeParent{};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }
  Handle GetHandle() const { return handle_; }

  // co_await of a routine runs it nested, to completion, then continues the awaiting routine.
  // An exception thrown inside it comes out of the co_await.
  auto operator co_await() && noexcept { return Nested{handle_}; }
  auto operator co_await() & noexcept { return Nested{handle_}; }

 private:
  struct Nested {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
      child.promise().parent = parent;
      return child;
    }
    void await_resume() const {
      if (child && child.promise().error) std::rethrow_exception(child.promise().error);
    }
  };

  explicit Routine(Handle handle) : handle_(handle) {}
  void Reset() {
    if (handle_) std::exchange(handle_, {}).destroy();
  }

  Handle handle_;
};

// The awaitables. Every wait lasts at least until the next frame.
struct RoutineAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> at) { detail::SuspendRunning(at, std::move(wait)); }
  void await_resume() const noexcept {}
};

// Seconds of game time (stops while timeScale is 0).
inline RoutineAwaiter Wait(float seconds) { return {{RoutineWait::Kind::GameTime, seconds, {}}}; }
// Seconds of real time (runs on while timeScale is 0).
inline RoutineAwaiter WaitRealtime(float seconds) { return {{RoutineWait::Kind::RealTime, seconds, {}}}; }
// Resumes in the next frame's routine pass.
inline RoutineAwaiter NextFrame() { return {{RoutineWait::Kind::NextFrame, 0, {}}}; }
// Resumes after this frame's tweens, before anything is drawn.
inline RoutineAwaiter EndOfFrame() { return {{RoutineWait::Kind::EndOfFrame, 0, {}}}; }
// Checks the predicate once per frame, from the next frame on; resumes when it is true.
inline RoutineAwaiter Until(std::function<bool()> predicate) {
  return {{RoutineWait::Kind::Until, 0, std::move(predicate)}};
}

}  // namespace engine
