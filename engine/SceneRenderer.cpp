#include "engine/SceneRenderer.h"

#include <algorithm>
#include <optional>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/DrawOrder.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectMask.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"

namespace engine {

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

std::optional<Rect> MaskClip(const GameObject& object) {
  std::optional<Rect> clip;
  for (const GameObject* o = object.parent(); o; o = o->parent()) {
    const RectMask* mask = o->GetComponent<RectMask>();
    if (!mask || !mask->enabled()) continue;
    const Rect r = o->transform().ScreenRect();
    clip = clip ? Intersect(*clip, r) : r;
  }
  return clip;
}

Color TintFor(const GameObject& object, const Graphic& graphic) {
  const Button* button = object.GetComponent<Button>();
  return button && button->targetGraphic() == &graphic ? button->CurrentTint() : Color::White();
}

}  // namespace

void SceneRenderer::Render(Scene& scene, Renderer& renderer) {
  renderer.Clear(scene.clearColor);
  std::optional<Rect> pushed;
  for (GameObject* object : DrawOrder(scene.root())) {
    bool hasGraphic = false;
    for (std::size_t i = 0; i < object->ComponentCount() && !hasGraphic; ++i) {
      const auto* g = dynamic_cast<const Graphic*>(object->ComponentAt(i));
      hasGraphic = g && g->isActiveAndEnabled();
    }
    if (!hasGraphic) continue;
    const float alpha = CanvasGroup::EffectiveAlpha(*object);
    if (alpha <= 0) continue;

    const std::optional<Rect> clip = MaskClip(*object);
    if (clip != pushed) {
      if (pushed) renderer.PopClip();
      if (clip) renderer.PushClip(*clip);
      pushed = clip;
    }
    if (clip && (clip->w <= 0 || clip->h <= 0)) continue;

    DrawContext context;
    context.rect = object->transform().ScreenRect();
    context.rotation = {object->transform().ScreenRotation(), context.rect.Center()};
    context.alpha = alpha;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
      const auto* g = dynamic_cast<const Graphic*>(object->ComponentAt(i));
      if (!g || !g->isActiveAndEnabled()) continue;
      context.tint = TintFor(*object, *g);
      g->Draw(renderer, context);
    }
  }
  if (pushed) renderer.PopClip();
  scene.ClearDirty();
}

}  // namespace engine
