/*
 * Enlarges the panel texts of a scene and puts them back. Of keeps one component on the scene's
 * root and collects the texts once, when it is made; Apply then works from that list, so texts
 * created later are not affected.
 */
#include "app/LargerText.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace lexitro {

LargerText& LargerText::Of(engine::Scene& scene) {
  engine::GameObject& root = scene.root();
  if (LargerText* own = root.GetComponent<LargerText>()) return *own;
  LargerText* made = root.AddComponent<LargerText>();
  made->Collect(scene);
  return *made;
}

bool LargerText::IsPanelText(const engine::Text& text) {
  // Checks the text's own object and every ancestor, so a letter nested deep inside a cell is
  // still found.
  for (const engine::GameObject* o = &text.gameObject(); o; o = o->parent()) {
    const std::string& name = o->name();
    if (name == "Board" || name == "Keyboard" || name == "Tiles" || name.starts_with("Cell_")) return false;
  }
  return true;
}

void LargerText::Collect(engine::Scene& scene) {
  for (engine::Text* text : scene.root().GetComponentsInChildren<engine::Text>(true)) {
    // This has to be the size before any enlargement, since Apply computes from it.
    if (IsPanelText(*text)) texts_.emplace_back(text, text->fontSize());
  }
}

void LargerText::Apply(bool on) {
  for (const auto& [handle, built] : texts_) {
    engine::Text* text = handle.Get();
    // The text may have been destroyed since it was collected.
    if (!text) continue;
    // Scaled from the built size, not the current one, so applying twice does not grow it twice:
    // 40 becomes 46 each time.
    text->SetFontSize(on ? built * kScale : built);
    text->SetFit(on);
  }
}

}  // namespace lexitro
