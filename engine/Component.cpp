#include "engine/Component.h"

#include <exception>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TweenManager.h"

namespace engine {

RectTransform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Refresh();
  MarkDirty();
}

void Component::Refresh() {
  const bool want = enabled_ && !destroyed_ && owner_->activeInHierarchy();
  if (want == live_) return;
  live_ = want;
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
  return RoutineRunner::Current().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { RoutineRunner::Current().Stop(handle); }

void Component::StopAllRoutines() { RoutineRunner::Current().StopAll(this); }

void Component::MarkDirty() const {
  if (owner_) owner_->MarkDirty();
}

}  // namespace engine
