#include "app/DevPanelBuilder.h"

#include <string>

#include "app/UiFactory.h"
#include "core/SortingLayers.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Scene.h"
#include "items/IngameEditor.h"

namespace lexitro {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;


engine::Button* PanelButton(GameObject* root, const std::string& name, const std::string& label, float y,
                            IngameEditor& editor) {
  engine::Button* button = MakeButton(root, name, Palette::DevViolet, {0.5f, 0.5f}, {600, 120}, {0, y}, 60);
  MakeLabel(&button->gameObject(), "Text", label, 48, true, Color::White(), {0.5f, 0.5f}, {600, 120})
      ->SetRaycastTarget(false);
  editor.panelPartGroups.emplace_back(button->gameObject().AddComponent<engine::CanvasGroup>());
  return button;
}

}  // namespace

void BuildIngameEditor(engine::Scene& scene) {
  GameObject* root = scene.CreateObject("IngameEditor");
  root->transform().Stretch();
  root->SetActive(false);  // wired when the editor knows its parts
  // Over the shop and the popups, under the toast.
  root->AddComponent<engine::Canvas>()->SetSortingLayer(SortingLayerID("Tutorial"));
  auto* editor = root->AddComponent<IngameEditor>();

  editor->openButton = MakeButton(root, "OpenButton", Palette::DevViolet, {1, 1}, {100, 64}, {-12, -206}, 32);
  MakeLabel(&editor->openButton->gameObject(), "Text", "DEV", 32, true, Color::White(), {0.5f, 0.5f},
            {100, 64})
      ->SetRaycastTarget(false);

  engine::Image* panel = MakePanel(root, "Panel", Palette::Dim, {0.5f, 0.5f}, Measure::Screen);
  editor->bgCanvasGroup = panel->gameObject().AddComponent<engine::CanvasGroup>();
  MakePanel(&panel->gameObject(), "Card", Palette::Card, {0.5f, 0.5f}, {800, 1000}, {0, 0}, Measure::CardRadius)
      ->SetRaycastTarget(false);
  MakeLabel(&panel->gameObject(), "Title", "DEVELOPER", 56, true, Palette::Ink, {0.5f, 0.5f}, {700, 90},
            {0, 400})
      ->SetRaycastTarget(false);
  editor->answerText = MakeLabel(&panel->gameObject(), "AnswerText", "", 72, true, Palette::Ink, {0.5f, 0.5f},
                                 {700, 100}, {0, 290});
  editor->diffText =
      MakeLabel(&panel->gameObject(), "DiffText", "", 40, false, Palette::Muted, {0.5f, 0.5f}, {700, 70}, {0, 210});
  editor->answerText->SetRaycastTarget(false);
  editor->diffText->SetRaycastTarget(false);

  editor->anotherWord = PanelButton(root, "AnotherWord", "ANOTHER WORD", 70, *editor);
  editor->moreItemsButton = PanelButton(root, "MoreItems", "MORE ITEMS", -80, *editor);
  editor->moreCoinsButton = PanelButton(root, "MoreCoins", "MORE COINS", -230, *editor);
  editor->closeButton = PanelButton(root, "CloseButton", "CLOSE", -380, *editor);
  root->SetActive(true);
}

}  // namespace lexitro
