// The driver's view of the hint items' side of the game: the tracking record and the vibrations in `state`.
#include "app/Driver.h"
#include "app/DriverAreas.h"
#include "app/DriverSupport.h"
#include "core/Vibration.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "items/GameplayTracking.h"

namespace lexitro {
namespace {

using Json = Driver::Json;

void TrackingState(Driver& d, Json& state) {
  engine::Scene* scene = d.RunningApp().scene();
  engine::GameObject* object = scene ? scene->Find("GameplayTracking") : nullptr;
  const GameplayTracking* tracking = object ? object->GetComponent<GameplayTracking>() : nullptr;
  state["tracking"] = tracking ? Json(tracking->record()) : Json(nullptr);
}

void VibrationsState(Driver&, Json& state) {
  Json list = Json::array();
  for (const Vibration::Record& r : Vibration::TakeRecords()) list.push_back({{"kind", r.kind}, {"value", r.value}});
  state["vibrations"] = std::move(list);
}

}  // namespace

void RegisterItemsCommands(DriverCommandTable& table) {
  table.AddState(TrackingState);
  table.AddState(VibrationsState);
  // A new run has felt nothing yet.
  table.AddRunStart([](Driver&) { Vibration::Clear(); });
}

}  // namespace lexitro
