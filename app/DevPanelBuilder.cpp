/*
 * Builds the developer overlay: a small button to open it and a dimmed panel with a card, two
 * changing texts and four buttons. Everything hangs under one root, which has its own canvas layer
 * and carries the IngameEditor component. The parts are handed over through that component's
 * fields while the root is inactive. Switching the root on is therefore the last step, after the
 * editor has all of them.
 */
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

// A button of the panel, which fades with it; on the editor's object.
engine::Button* PanelButton(IngameEditor& editor, const std::string& name, const std::string& label,
                            float y) {
  engine::Button* button = MakePill(
      &editor.gameObject(), name,
      {.text = label, .textSize = 48, .color = Palette::DevViolet, .size = {600, 120}, .position = {0, y}});
  // The button hangs on the editor's object and not under the panel, so the panel's own group
  // doesn't reach it. Its separate group is listed here so that it can fade along with the panel.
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
  // Created before the parts, since PanelButton needs the editor both as the parent object and for
  // its list of groups.
  auto* editor = root->AddComponent<IngameEditor>();

  // Placed on the root, outside the panel, so fading the panel leaves it visible.
  editor->openButton = MakePill(root, "OpenButton",
                                {.text = "DEV", .textSize = 32, .color = Palette::DevViolet,
                                 .anchor = Anchor::TopRight, .size = {100, 64}, .position = {-12, -206}});

  engine::Image* panel = MakePanel(root, "Panel", {.color = Palette::Dim, .anchor = Anchor::Centre,
                                                   .size = Measure::Screen});
  // Covers what is made under the panel: the card, the title and the two texts.
  editor->bgCanvasGroup = panel->gameObject().AddComponent<engine::CanvasGroup>();
  MakePanel(&panel->gameObject(), "Card", {.color = Palette::Card, .anchor = Anchor::Centre,
                                           .size = {800, 1000}, .radius = Measure::CardRadius,
                                           .raycastTarget = false});
  MakeLabel(&panel->gameObject(), "Title", {.text = "DEVELOPER", .size = 56, .bold = true,
                                            .color = Palette::Ink, .anchor = Anchor::Centre, .box = {700, 90},
                                            .position = {0, 400}, .raycastTarget = false});
  // Built without text, like `diffText` below; the editor holds both pointers and can fill them.
  editor->answerText = MakeLabel(&panel->gameObject(), "AnswerText",
                                 {.size = 72, .bold = true, .color = Palette::Ink, .anchor = Anchor::Centre,
                                  .box = {700, 100}, .position = {0, 290}, .raycastTarget = false});
  editor->diffText = MakeLabel(&panel->gameObject(), "DiffText",
                               {.size = 40, .color = Palette::Muted, .anchor = Anchor::Centre,
                                .box = {700, 70}, .position = {0, 210}, .raycastTarget = false});

  // Four buttons 120 high in steps of 150, from 70 down to -380, which leaves 30 between them. The
  // last ends at -440, above the card's lower edge at -500.
  editor->anotherWord = PanelButton(*editor, "AnotherWord", "ANOTHER WORD", 70);
  editor->moreItemsButton = PanelButton(*editor, "MoreItems", "MORE ITEMS", -80);
  editor->moreCoinsButton = PanelButton(*editor, "MoreCoins", "MORE COINS", -230);
  editor->closeButton = PanelButton(*editor, "CloseButton", "CLOSE", -380);
  root->SetActive(true);
}

}  // namespace lexitro
