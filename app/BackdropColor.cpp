#include "app/BackdropColor.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace lexitro {

void BackdropColor::Update() {
  const engine::GameObject* home = homeScreen.Get();
  const bool homeInFront =
      home && home->activeInHierarchy() && engine::CanvasGroup::EffectiveAlpha(*home) > 0.5f;
  const engine::Color wanted = homeInFront ? homeColor : playColor;
  engine::Scene& scene = gameObject().scene();
  if (scene.clearColor == wanted) return;
  scene.clearColor = wanted;
  scene.MarkDirty();
}

}  // namespace lexitro
