#pragma once

#include <string_view>
#include <vector>

namespace engine {
class Scene;
}  // namespace engine

namespace lexitro {

// A panel or popup that can stand in front of the screens.
struct KnownPanel {
  std::string_view name;       // the root's name, as `state.panels` gives it
  std::string_view groupPath;  // the object whose CanvasGroup says whether it is shown
  std::string_view closePath;  // what Escape presses: its close, back or decline button; empty for none
  std::string_view enterPath;  // what Enter presses; empty where Enter must do nothing
};

// Every panel the game may show; those not built into the scene are simply never shown.
const std::vector<KnownPanel>& KnownPanels();

// The known panels shown now (active, CanvasGroup alpha above 0.5 and blocking input), front first
// by the scene's drawing order.
std::vector<const KnownPanel*> ShownPanels(engine::Scene& scene,
                                           const std::vector<KnownPanel>& panels = KnownPanels());

}  // namespace lexitro
