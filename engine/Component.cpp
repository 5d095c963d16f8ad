#include "engine/Component.h"

#include <exception>
#include <string>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TweenManager.h"

namespace engine {

RectTransform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // A canvas's switch moves its subtree in the drawing order.
  if (dynamic_cast<const Canvas*>(this)) owner_->scene().MarkStructureChanged();
  Refresh();
  MarkDirty();
}

void Component::Refresh() {
  const bool want = enabled_ && !destroyed_ && owner_->activeInHierarchy();
  if (want == live_) return;
  live_ = want;
  owner_->scene().MarkLiveChanged();
  if (want) {
    Call(&Component::OnEnable, "OnEnable");
  } else {
    Call(&Component::OnDisable, "OnDisable");
    StopAllRoutines();
  }
}

void Component::RunAwake() { Call(&Component::Awake, "Awake"); }

void Component::RunStart() {
  started_ = true;
  Call(&Component::Start, "Start");
}

void Component::Update() {
  noUpdate_ = true;
  // The scene's update list is made again without it.
  owner_->scene().MarkLiveChanged();
}

void Component::RunUpdate() { Call(&Component::Update, "Update"); }

void Component::Call(void (Component::*method)(), const char* what) {
  try {
    (this->*method)();
  } catch (const std::exception& e) {
    Log::Error(std::string(what) + " on '" + owner_->Path() + "' failed: " + e.what());
  }
}

void Component::RunDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  Refresh();  // OnDisable first when still live
  Call(&Component::OnDestroy, "OnDestroy");
  StopAllRoutines();
  TweenManager::Current().KillAll(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // Awake of an active object may start routines already; OnDisable and inactive objects may not.
  if (!enabled_ || destroyed_ || !owner_->activeInHierarchy()) {
    Log::Warning("StartRoutine refused: component of inactive object '" + owner_->Path() + "'");
    return {};
  }
  RoutineHandle handle = RoutineRunner::Current().Start(this, std::move(routine));
  if (handle) mayOwnRoutines_ = true;
  return handle;
}

void Component::StopRoutine(RoutineHandle handle) { RoutineRunner::Current().Stop(handle); }

void Component::StopAllRoutines() {
  // Most components never run a routine: switching a whole subtree off then costs no search of the
  // runner's list per component.
  if (!mayOwnRoutines_) return;
  mayOwnRoutines_ = false;
  RoutineRunner::Current().StopAll(this);
}

void Component::MarkDirty() const {
  if (owner_) owner_->MarkDirty();
}

void Component::MarkLayoutChanged() const {
  if (owner_) owner_->scene().MarkLayoutChanged();
}

}  // namespace engine
