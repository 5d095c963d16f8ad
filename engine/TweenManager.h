#pragma once

#include <cstddef>
#include <vector>

#include "engine/Time.h"
#include "engine/Tween.h"

namespace engine {

// Plays every top-level tween once per frame. Callbacks may start or kill tweens during a Tick:
// tweens started then begin with the next Tick, killed ones are skipped and dropped. Under reduced
// motion (ReducedMotion.h) ambient tweens hold at their start.
class TweenManager {
 public:
  void Add(TweenPtr tween);
  void Tick(const Time& time);

  // Kills the tweens whose target is `target`, also inside sequences.
  void KillAll(const void* target, bool complete = false);
  // Kills every tween.
  void KillEverything(bool complete = false);

  std::size_t ActiveCount() const;
  // Active tweens that are not ambient (Tween::SetAmbient): what keeps a window at full frame rate.
  std::size_t BusyCount() const;
  // Active ambient tweens.
  std::size_t AmbientCount() const { return ActiveCount() - BusyCount(); }

  static TweenManager& Current();
  // nullptr restores the default instance.
  static void SetCurrent(TweenManager* manager);

 private:
  std::vector<TweenPtr> tweens_;
  int tickDepth_ = 0;
};

}  // namespace engine
