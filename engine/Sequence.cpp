#include "engine/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {

SequencePtr Sequence::Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

bool Sequence::Adoptable(const TweenPtr& tween) const {
  if (!tween || tween.get() == this || tween->nested_ || !tween->IsActive()) {
    Log::Warning("Sequence: tween ignored (missing, already nested, finished, or the sequence itself)");
    return false;
  }
  return true;
}

void Sequence::Add(Item item) {
  // After every item at the same time, so same-time callbacks keep the order they were added in.
  auto at = std::upper_bound(items_.begin(), items_.end(), item.at,
                             [](double time, const Item& other) { return time < other.at; });
  if (item.tween) {
    item.tween->nested_ = true;
    if (item.tween->loops_ < 0) item.tween->loops_ = 1;
    length_ = std::max(length_, item.at + item.tween->FullDuration());
  } else {
    length_ = std::max(length_, item.at);
  }
  items_.insert(at, std::move(item));
}

SequencePtr Sequence::Append(TweenPtr tween) {
  if (Adoptable(tween)) {
    lastStart_ = length_;
    Add({length_, std::move(tween), {}, false});
  }
  return Self();
}

SequencePtr Sequence::Join(TweenPtr tween) {
  if (Adoptable(tween)) Add({lastStart_, std::move(tween), {}, false});
  return Self();
}

SequencePtr Sequence::Insert(double atSeconds, TweenPtr tween) {
  if (Adoptable(tween)) Add({std::max(atSeconds, 0.0), std::move(tween), {}, false});
  return Self();
}

SequencePtr Sequence::AppendInterval(double seconds) {
  length_ += std::max(seconds, 0.0);
  return Self();
}

SequencePtr Sequence::AppendCallback(std::function<void()> callback) {
  Add({length_, nullptr, std::move(callback), false});
  return Self();
}

SequencePtr Sequence::InsertCallback(double atSeconds, std::function<void()> callback) {
  Add({std::max(atSeconds, 0.0), nullptr, std::move(callback), false});
  return Self();
}

SequencePtr Sequence::PrependInterval(double seconds) {
  const double shift = std::max(seconds, 0.0);
  for (Item& item : items_) item.at += shift;
  length_ += shift;
  lastStart_ += shift;
  return Self();
}

void Sequence::KillNested(const void* target, bool complete) {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    TweenPtr tween = items_[i].tween;
    if (!tween) continue;
    if (tween->Target() == target) {
      tween->Kill(complete);
    } else {
      tween->KillNested(target, complete);
    }
  }
}

void Sequence::Rewind() {
  Tween::Rewind();
  for (Item& item : items_) {
    item.fired = false;
    if (item.tween) item.tween->Rewind();
  }
}

void Sequence::OnLoopStart(long long loop) {
  // A backward yoyo loop plays the children back from where they are.
  if (loopType_ == LoopType::Yoyo && loop % 2 == 1) return;
  for (Item& item : items_) {
    item.fired = false;
    if (item.tween) item.tween->Rewind();
  }
}

void Sequence::Render(double position, bool forward, bool fire) {
  // Index loops: a callback may add items; a local copy keeps a tween alive while it plays.
  if (forward) {
    for (std::size_t i = 0; i < items_.size() && !killed_; ++i) {
      if (position < items_[i].at) break;  // not reached yet: a later tween reads its start value later
      if (!items_[i].tween) {
        if (!items_[i].fired) {
          items_[i].fired = true;
          if (fire) Invoke(items_[i].callback);
        }
        continue;
      }
      TweenPtr tween = items_[i].tween;
      const double local = position - items_[i].at;
      if (tween->IsComplete() && local >= tween->FullDuration()) continue;
      tween->Goto(local, fire);
    }
  } else {
    // Backwards, the state must equal that of playing forwards to `position`: tweens not reached yet
    // show their start, then the reached ones are drawn in timeline order so the latest wins.
    for (std::size_t i = items_.size(); i-- > 0 && !killed_;) {
      const TweenPtr tween = items_[i].tween;
      if (tween && tween->started_ && position < items_[i].at) tween->Goto(0, false);
    }
    for (std::size_t i = 0; i < items_.size() && !killed_; ++i) {
      const TweenPtr tween = items_[i].tween;
      if (tween && tween->started_ && position >= items_[i].at) tween->Goto(position - items_[i].at, false);
    }
  }
}

}  // namespace engine
