#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Tween.h"

namespace engine {

// Named states whose clips are code: a clip is a callback that starts tweens (Track them) and
// routines (StartRoutine on the animator) on the object. Integer parameters and triggers select the
// state through transitions, as an animation controller would:
//   animator->AddState("Flip", [](Animator& a) { a.Track(DOScale(a.transform(), {1, 0}, 0.2f)); });
//   animator->AddIntegerTransition("state", 1, "Flip");
//   animator->SetInteger("state", 1);  // plays "Flip"
// Playing a state stops the previous clip (its tracked tweens killed, the animator's routines
// stopped). While the animator is inactive parameters are stored but nothing plays.
class Animator : public Component {
 public:
  using Clip = std::function<void(Animator&)>;

  void AddState(const std::string& name, Clip clip);
  // Played whenever the animator becomes active.
  void SetDefaultState(const std::string& name) { defaultState_ = name; }
  void AddTriggerTransition(const std::string& trigger, const std::string& state);
  void AddIntegerTransition(const std::string& parameter, int value, const std::string& state);

  // Plays the trigger's state, again even if it is the current one.
  void SetTrigger(const std::string& trigger);
  // Stores the value; plays the state its transition names when that is not the current state.
  void SetInteger(const std::string& parameter, int value);
  int GetInteger(const std::string& parameter) const;

  void Play(const std::string& state);
  const std::string& currentState() const { return current_; }

  // Keeps a tween of the running clip so that the next state (or disabling) kills it.
  TweenPtr Track(TweenPtr tween);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void StopClip();

  std::map<std::string, Clip> states_;
  std::map<std::string, std::string> triggerTransitions_;
  std::map<std::pair<std::string, int>, std::string> integerTransitions_;
  std::map<std::string, int> integers_;
  std::string defaultState_;
  std::string current_;
  std::vector<TweenPtr> tracked_;
};

}  // namespace engine
