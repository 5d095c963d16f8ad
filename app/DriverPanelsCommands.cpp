// The driver's view of the panels and popups in front of the screens, as a section of `state`.
#include "app/Driver.h"
#include "app/DriverAreas.h"
#include "app/FrontPanels.h"
#include "engine/Application.h"
#include "engine/Scene.h"

namespace lexitro {
namespace {

using Json = Driver::Json;

void PanelsState(Driver& d, Json& state) {
  Json names = Json::array();
  if (engine::Scene* scene = d.RunningApp().scene()) {
    for (const KnownPanel* panel : ShownPanels(*scene)) names.push_back(std::string(panel->name));
  }
  state["panels"] = names;
}

}  // namespace

void RegisterPanelsCommands(DriverCommandTable& table) { table.AddState(PanelsState); }

}  // namespace lexitro
