#pragma once

#include <functional>
#include <memory>

#include "engine/Ease.h"

namespace engine {

class GameObject;
class Tween;
using TweenPtr = std::shared_ptr<Tween>;

enum class LoopType {
  Restart,  // every loop plays from the start again
  Yoyo,     // every other loop plays backwards
};

// Something that plays over time: a value tween, a punch or a sequence. Created through Tweens (which
// hands it to TweenManager::Current()) and held by TweenPtr. The settings chain:
//   Tweens::To(get, set, 1.0f, 0.3f)->SetEase(Ease::OutBack)->SetLoops(-1, LoopType::Yoyo);
// A tween that completes or is killed is no longer active and is dropped by its manager.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  TweenPtr SetEase(Ease ease);  // default OutQuad; sequences play their children's own eases
  TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: endless
  TweenPtr SetDelay(float seconds);
  TweenPtr SetUpdate(bool realtime);  // true: plays in real time (default: game time)
  TweenPtr SetTarget(const void* target);
  // The object whose look it changes (the DO* extensions set it): an ambient tween waits while that
  // object lies under a still veil (GameObject::VeiledStill). It must be killed with the object.
  TweenPtr SetOwner(const GameObject* owner);
  // Decoration that plays by itself (an endless pulse): its changes are ambient (AmbientChange.h) and
  // it does not keep the window's frame loop at full rate.
  TweenPtr SetAmbient(bool ambient = true);
  TweenPtr OnComplete(std::function<void()> callback);

  // Stops the tween; with `complete` it first jumps to its end state and calls OnComplete.
  // An endless tween completes at the end of its first loop.
  void Kill(bool complete = false);

  bool IsActive() const { return !killed_ && !complete_; }
  bool IsComplete() const { return complete_; }
  bool IsRealtime() const { return realtime_; }
  bool IsAmbient() const { return ambient_; }
  const void* Target() const { return target_; }
  const GameObject* Owner() const { return owner_; }
  Ease GetEase() const { return ease_; }
  int Loops() const { return loops_; }
  float Delay() const { return delay_; }
  double Elapsed() const { return elapsed_; }  // seconds since start, delay included
  // One loop's length in seconds, delay excluded.
  virtual double LoopDuration() const = 0;
  // Delay plus every loop; infinity for endless loops.
  double FullDuration() const;

  // Plays `seconds` further. Called by the manager (or by a test driving a tween alone).
  void Advance(double seconds) { Goto(elapsed_ + seconds, true); }

  // Kills the nested tweens whose target is `target` (sequences); the tween itself is not checked.
  virtual void KillNested(const void* target, bool complete) { (void)target, (void)complete; }

 protected:
  Tween() = default;

  // Moves to `elapsed` seconds after the start (delay included); with `fire`, callbacks run.
  void Goto(double elapsed, bool fire);
  // Back to the start without drawing; captured start values are kept.
  virtual void Rewind();

  // Called once, when the delay has passed: value tweens read their start value here.
  virtual void OnStart() {}
  // Called when a new loop begins (loop >= 1).
  virtual void OnLoopStart(long long loop) { (void)loop; }
  // Draws the state at `position` seconds into a loop (already mirrored for backward yoyo loops).
  virtual void Render(double position, bool forward, bool fire) = 0;

  // Calls a callback; an exception from game code is logged, not passed on.
  static void Invoke(const std::function<void()>& callback);

  bool killed_ = false;
  bool nested_ = false;  // played by a sequence, not by the manager

  friend class Sequence;
  friend class TweenManager;

 private:
  long long LoopAt(double position, double length) const;
  void RenderLoop(long long loop, double position, bool fire);

  Ease ease_ = Ease::OutQuad;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  float delay_ = 0;
  bool realtime_ = false;
  bool ambient_ = false;
  const void* target_ = nullptr;
  const GameObject* owner_ = nullptr;
  std::function<void()> onComplete_;

  double elapsed_ = 0;
  bool started_ = false;
  bool complete_ = false;
};

}  // namespace engine
