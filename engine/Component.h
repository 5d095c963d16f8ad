#pragma once

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/RoutineRunner.h"

namespace engine {

class GameObject;
class RectTransform;

// Behaviour attached to a GameObject (made by GameObject::AddComponent). Lifecycle, in order:
//   Awake      once, inside AddComponent
//   OnEnable   whenever it becomes enabled and its object active in the hierarchy (also inside AddComponent)
//   Start      once, before its first Update
//   Update     every frame while enabled and active
//   OnDisable  when it stops being enabled and active (SetActive(false) on it or an ancestor, destroy)
//   OnDestroy  once, when the destruction of its object takes effect at the end of the frame
// Its routines stop whenever it stops being enabled and active, and its tweens (those targeting it)
// are killed when it is destroyed.
class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  RectTransform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy: the state in which it gets Update.
  bool isActiveAndEnabled() const { return live_; }

  template <class T>
  T* GetComponent() const;  // defined in GameObject.h

  // Runs a routine owned by this component (from Awake on). Refused, with a warning, while the
  // component is disabled, its object inactive, or it is being destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A component that does not override Update is left out of the frame's update pass after its first
  // call (an override should not call this one).
  virtual void Update();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Asks for a redraw: call from any setter that changes what is seen.
  void MarkDirty() const;
  // Tells the scene that what a press would hit may have changed (Scene::MarkLayoutChanged).
  void MarkLayoutChanged() const;

 private:
  friend class GameObject;
  friend class Scene;

  // Brings OnEnable/OnDisable in line with enabled() and the object's activity.
  void Refresh();
  void RunAwake();
  void RunStart();
  void RunUpdate();
  void RunDestroy();
  // Calls one lifecycle method; an exception from game code is logged, not passed on.
  void Call(void (Component::*method)(), const char* what);

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool live_ = false;  // OnEnable called and not yet matched by OnDisable
  bool started_ = false;
  bool destroyed_ = false;  // OnDestroy called
  bool mayOwnRoutines_ = false;  // a routine was started since the last StopAllRoutines
  bool noUpdate_ = false;        // its Update is the empty one above
};

}  // namespace engine
