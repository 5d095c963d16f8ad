#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Tween.h"

namespace engine {

class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

// A tween made of tweens, intervals and callbacks placed on one timeline. A tween put in a sequence is
// played by it (no longer by the manager); give it its settings before adding it. Endless loops of a
// nested tween are played once. Callbacks fire in timeline order when played forwards (not during the
// backward half of a yoyo loop). Created through Tweens::NewSequence().
class Sequence final : public Tween {
 public:
  Sequence() = default;

  SequencePtr Append(TweenPtr tween);  // after everything so far
  SequencePtr Join(TweenPtr tween);    // at the start of the last appended or joined one
  SequencePtr Insert(double atSeconds, TweenPtr tween);
  SequencePtr AppendInterval(double seconds);
  SequencePtr AppendCallback(std::function<void()> callback);
  SequencePtr InsertCallback(double atSeconds, std::function<void()> callback);
  SequencePtr PrependInterval(double seconds);  // shifts everything later

  double LoopDuration() const override { return length_; }
  void KillNested(const void* target, bool complete) override;

 protected:
  void Rewind() override;
  void OnLoopStart(long long loop) override;
  void Render(double position, bool forward, bool fire) override;

 private:
  struct Item {
    double at = 0;
    TweenPtr tween;                  // or
    std::function<void()> callback;  // fired at `at`
    bool fired = false;
  };

  SequencePtr Self();
  void Add(Item item);
  bool Adoptable(const TweenPtr& tween) const;

  std::vector<Item> items_;  // ordered by `at`, then by insertion
  double length_ = 0;
  double lastStart_ = 0;
};

}  // namespace engine
