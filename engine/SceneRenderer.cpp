#include "engine/SceneRenderer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Button.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"

namespace engine {

namespace {

// Opaque rectangles smaller than this (reference units, each side) are not worth testing others against.
constexpr float kMinCoverSide = 160;
// How many opaque rectangles below the topmost full-screen one are kept to test against.
constexpr std::size_t kMaxCovers = 8;

// Graphics on the button's object other than its target stay white.
Color TintFor(const DrawList::Entry& entry, const Graphic& graphic) {
  const Button* button = entry.button;
  return button && button->targetGraphic() == &graphic ? button->CurrentTint() : Color::White();
}

bool Contains(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

struct Prepared {
  std::optional<Rect> clip;
  DrawContext context;
  bool draw = false;
};

}  // namespace

void SceneRenderer::Render(Scene& scene, Renderer& renderer) {
  const ColorFilter* filter = scene.colorFilter ? &scene.colorFilter : nullptr;
  renderer.Clear(filter ? (*filter)(ColorRole::Background, scene.clearColor, {}, {}) : scene.clearColor);
  const DrawList& list = scene.drawList();
  const std::vector<DrawList::Entry>& entries = list.entries();
  const std::uint64_t render = scene.BeginRender();
  static thread_local std::vector<Prepared> prepared;
  prepared.assign(entries.size(), {});

  // Top down: what an opaque graphic above covers is not drawn. Below an opaque layer over the whole
  // canvas nothing is; under a smaller opaque card, only shapes that lie wholly inside it are skipped
  // (text may spill out of its box and is always drawn).
  const Rect canvas{0, 0, kReferenceWidth, kReferenceHeight};
  std::vector<Rect> covers;
  std::size_t first = 0;
  std::optional<std::size_t> veil;  // the topmost see-through layer over the whole canvas
  for (std::size_t i = entries.size(); i-- > 0;) {
    const DrawList::Entry& entry = entries[i];
    if (entry.graphicCount == 0 || !entry.object->activeInHierarchy() || !list.HasLiveGraphic(entry)) continue;
    const float alpha = list.EffectiveAlpha(entry);
    if (alpha <= 0) continue;
    Prepared& p = prepared[i];
    p.clip = list.MaskClip(entry);
    if (p.clip && (p.clip->w <= 0 || p.clip->h <= 0)) continue;
    const GameObject* object = entry.object;
    p.context.rect = object->transform().ScreenRect();
    p.context.rotation = {object->transform().ScreenRotation(), p.context.rect.Center()};
    p.context.alpha = alpha;
    p.context.filter = filter;
    bool inRect = p.context.rotation.degrees == 0;
    for (const Graphic* g : list.Graphics(entry)) inRect = inRect && g->StaysInRect();
    if (inRect) {
      bool covered = false;
      for (const Rect& c : covers) covered = covered || Contains(c, p.context.rect);
      if (covered) continue;
    }
    p.draw = true;
    bool fullScreen = false;
    for (const Graphic* g : list.Graphics(entry)) {
      if (!g->isActiveAndEnabled()) continue;
      DrawContext context = p.context;
      context.tint = TintFor(entry, *g);
      if (!veil) {
        Rect veiled = g->VeilArea(context);
        if (p.clip) veiled = Intersect(veiled, *p.clip);
        if (Contains(veiled, canvas)) veil = i;
      }
      Rect area = g->OpaqueArea(renderer, context);
      if (p.clip) area = Intersect(area, *p.clip);
      if (Contains(area, canvas)) {
        fullScreen = true;
      } else if (area.w >= kMinCoverSide && area.h >= kMinCoverSide && covers.size() < kMaxCovers) {
        covers.push_back(area);
      }
    }
    if (fullScreen) {
      first = i;
      break;
    }
  }
  // What lies under the full-screen layer is hidden: its ambient changes wake nothing (GameObject::MarkDirty).
  for (std::size_t i = 0; i < first; ++i) entries[i].object->NoteHiddenAt(render);
  // What lies under a still veil keeps its look: its decoration waits (GameObject::VeiledStill).
  if (veil) {
    for (std::size_t i = first; i < *veil; ++i) entries[i].object->NoteVeiledAt(render);
  }

  std::optional<Rect> pushed;
  for (std::size_t i = first; i < entries.size(); ++i) {
    const DrawList::Entry& entry = entries[i];
    const Prepared& p = prepared[i];
    if (!p.draw) continue;
    for (const GameObject* o = entry.object; o && o->drawnAt() != render; o = o->parent()) o->NoteDrawnAt(render);
    if (p.clip != pushed) {
      if (pushed) renderer.PopClip();
      if (p.clip) renderer.PushClip(*p.clip);
      pushed = p.clip;
    }
    DrawContext context = p.context;
    for (const Graphic* g : list.Graphics(entry)) {
      if (!g->isActiveAndEnabled()) continue;
      context.tint = TintFor(entry, *g);
      g->Draw(renderer, context);
    }
  }
  if (pushed) renderer.PopClip();
  scene.ClearDirty();
}

}  // namespace engine
