/*
 * Each frame picks the clear colour from the first screen that is active and more than half
 * opaque, so during a fade the colour switches at the midpoint.
 */
#include "app/BackdropColor.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace lexitro {

void BackdropColor::Update() {
  engine::Color wanted = playColor;
  for (const Screen& screen : screens) {
    const engine::GameObject* root = screen.root.Get();
    if (root && root->activeInHierarchy() && engine::CanvasGroup::EffectiveAlpha(*root) > 0.5f) {
      wanted = screen.color;
      break;
    }
  }
  engine::Scene& scene = gameObject().scene();
  // Without this return the scene would be marked dirty every frame.
  if (scene.clearColor == wanted) return;
  scene.clearColor = wanted;
  scene.MarkDirty();
}

}  // namespace lexitro
