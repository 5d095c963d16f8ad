/*
 * Plays named clips, one at a time, chosen by triggers, integer parameters or a direct call. All
 * of these end in Play, which stops the old clip, records the new state and runs its callback; the
 * tweens that the callback passes to Track form the list the next stop kills.
 */
#include "engine/Animator.h"

#include <exception>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

void Animator::AddState(const std::string& name, Clip clip) { states_[name] = std::move(clip); }

void Animator::AddTriggerTransition(const std::string& trigger, const std::string& state) {
  triggerTransitions_[trigger] = state;
}

void Animator::AddIntegerTransition(const std::string& parameter, int value, const std::string& state) {
  integerTransitions_[{parameter, value}] = state;
}

void Animator::SetTrigger(const std::string& trigger) {
  // A trigger fired while inactive is lost, whereas SetInteger still stores its value.
  if (!isActiveAndEnabled()) return;
  auto it = triggerTransitions_.find(trigger);
  if (it != triggerTransitions_.end()) Play(it->second);
}

void Animator::SetInteger(const std::string& parameter, int value) {
  integers_[parameter] = value;
  if (!isActiveAndEnabled()) return;
  auto it = integerTransitions_.find({parameter, value});
  if (it != integerTransitions_.end() && it->second != current_) Play(it->second);
}

int Animator::GetInteger(const std::string& parameter) const {
  auto it = integers_.find(parameter);
  return it == integers_.end() ? 0 : it->second;
}

void Animator::Play(const std::string& state) {
  auto it = states_.find(state);
  if (it == states_.end()) {
    Log::Warning("Animator on '" + gameObject().Path() + "' has no state '" + state + "'");
    return;
  }
  // Reached only for a known state, so a misspelt name leaves the running clip alone.
  StopClip();
  current_ = state;
  MarkDirty();
  if (!it->second) return;
  try {
    it->second(*this);
  } catch (const std::exception& e) {
    Log::Error("clip '" + state + "' on '" + gameObject().Path() + "' failed: " + e.what());
  }
}

TweenPtr Animator::Track(TweenPtr tween) {
  // Drops finished tweens, so a long looping clip does not grow the list.
  std::erase_if(tracked_, [](const TweenPtr& t) { return !t || !t->IsActive(); });
  tracked_.push_back(tween);
  return tween;
}

void Animator::StopClip() {
  std::vector<TweenPtr> running;
  // Emptied before killing, so a callback that tracks a tween cannot alter the list being walked.
  running.swap(tracked_);
  for (const TweenPtr& t : running) {
    if (t) t->Kill();
  }
  StopAllRoutines();
}

void Animator::OnEnable() {
  // Forgetting the state lets SetInteger play it again after re-enabling.
  current_.clear();
  if (!defaultState_.empty()) Play(defaultState_);
}

void Animator::OnDisable() { StopClip(); }

void Animator::OnDestroy() { StopClip(); }

}  // namespace engine
