/*
 * Walks the scene's draw list once, giving each live graphic a context with its placement, alpha,
 * tint and colour filter, then clears the scene's dirty flags. At most one clip is pushed at a
 * time.
 */
#include "engine/SceneRenderer.h"

#include <optional>

#include "engine/Button.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"

namespace engine {

namespace {

// Graphics on the button's object other than its target stay white.
Color TintFor(const DrawList::Entry& entry, const Graphic& graphic) {
  const Button* button = entry.button;
  return button && button->targetGraphic() == &graphic ? button->CurrentTint() : Color::White();
}

}  // namespace

void SceneRenderer::Render(Scene& scene, Renderer& renderer) {
  const ColorFilter* filter = scene.colorFilter ? &scene.colorFilter : nullptr;
  renderer.Clear(filter ? (*filter)(ColorRole::Background, scene.clearColor, {}, {}) : scene.clearColor);
  const DrawList& list = scene.drawList();
  std::optional<Rect> pushed;
  for (const DrawList::Entry& entry : list.entries()) {
    if (entry.graphicCount == 0 || !entry.object->activeInHierarchy() || !list.HasLiveGraphic(entry)) continue;
    const float alpha = list.EffectiveAlpha(entry);
    if (alpha <= 0) continue;

    const std::optional<Rect> clip = list.MaskClip(entry);
    // Neighbours with equal clips share one push: clips A, A, none cost one push and one pop.
    if (clip != pushed) {
      if (pushed) renderer.PopClip();
      if (clip) renderer.PushClip(*clip);
      pushed = clip;
    }
    // An empty clip hides the whole entry; pushed already records it, so the next change pops it.
    if (clip && (clip->w <= 0 || clip->h <= 0)) continue;

    const GameObject* object = entry.object;
    DrawContext context;
    context.rect = object->transform().ScreenRect();
    context.rotation = {object->transform().ScreenRotation(), context.rect.Center()};
    context.alpha = alpha;
    context.filter = filter;
    for (const Graphic* g : list.Graphics(entry)) {
      if (!g->isActiveAndEnabled()) continue;
      context.tint = TintFor(entry, *g);
      g->Draw(renderer, context);
    }
  }
  // The loop pops only on a change, so the last clip may remain.
  if (pushed) renderer.PopClip();
  scene.ClearDirty();
}

}  // namespace engine
