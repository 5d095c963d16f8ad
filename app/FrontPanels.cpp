#include "app/FrontPanels.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/CanvasGroup.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace lexitro {

const std::vector<KnownPanel>& KnownPanels() {
  // No Enter on the round's end: the Enter that submitted the last row must not start a video.
  static const std::vector<KnownPanel> panels{
      {"Shop", "Shop", "Shop/BackButton", ""},
      {"FreeCoins", "FreeCoins", "FreeCoins/NoThanksButton", ""},
      {"RoundOver", "RoundOver", "", ""},
      {"TheWordWas", "TheWordWas", "", ""},
      {"Profile", "Profile", "Profile/CloseButton", ""},
      {"Settings", "Settings", "Settings/CloseButton", ""},
      {"RateUs", "RateUs", "RateUs/CloseButton", "RateUs/RateButton"},
      {"QuickSuggest", "QuickSuggest/Panel", "QuickSuggest/CloseButton", ""},
      {"ShareSheet", "ShareSheet", "ShareSheet/CloseButton", ""},
      {"DailyResult", "DailyResult", "DailyResult/CloseButton", ""},
      {"HowToPlay", "HowToPlay/Panel", "HowToPlay/CloseButton", "HowToPlay/ContinueButton"},
  };
  return panels;
}

namespace {

bool Shown(const engine::GameObject& object) {
  // Without a group of its own the object is not one of the panels this table means.
  if (!object.activeInHierarchy() || !object.GetComponent<engine::CanvasGroup>()) return false;
  // The alpha test is strict, so a panel in mid-fade counts only once it is past half: 0.5 is not
  // shown, 0.51 is. A visible panel that lets presses through is not shown either.
  return engine::CanvasGroup::EffectiveAlpha(object) > 0.5f && engine::CanvasGroup::AllowsRaycasts(object);
}

}  // namespace

std::vector<const KnownPanel*> ShownPanels(engine::Scene& scene, const std::vector<KnownPanel>& panels) {
  std::vector<std::pair<const engine::GameObject*, const KnownPanel*>> shown;
  for (const KnownPanel& panel : panels) {
    const engine::GameObject* object = scene.Find(panel.groupPath);
    // A panel that is not in this scene is skipped without complaint, so one table serves every
    // scene.
    if (object && Shown(*object)) shown.emplace_back(object, &panel);
  }
  // The drawing order, not the table's: a later sibling or a higher canvas is in front.
  std::vector<std::pair<std::size_t, const KnownPanel*>> ranked;
  const auto& entries = scene.drawList().entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    for (const auto& [object, panel] : shown) {
      // The index in the draw list is the rank. A panel whose object has no entry there gets no
      // rank and is left out of the result.
      if (entries[i].object == object) ranked.emplace_back(i, panel);
    }
  }
  // Later entries are drawn over earlier ones, so the larger index comes first: panels at 12 and
  // 40 come out as 40, then 12.
  std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<const KnownPanel*> out;
  out.reserve(ranked.size());
  for (const auto& entry : ranked) out.push_back(entry.second);
  return out;
}

}  // namespace lexitro
