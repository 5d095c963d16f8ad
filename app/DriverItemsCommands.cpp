// The driver's view of the hint items' side of the game: the tracking record in `state`.
#include "app/Driver.h"
#include "app/DriverAreas.h"
#include "app/DriverSupport.h"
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

}  // namespace

void RegisterItemsCommands(DriverCommandTable& table) { table.AddState(TrackingState); }

}  // namespace lexitro
