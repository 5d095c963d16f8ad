/*
 * Holds the switches of a subtree and works out their combined effect by walking from an object up
 * to its root. Results are not stored, so each query sees the groups as they are now.
 */
#include "engine/CanvasGroup.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
  // Clamped before the comparison, so 1.5 on a group already at 1 asks for no redraw.
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  if (alpha == alpha_) return;
  alpha_ = alpha;
  MarkDirty();
}

void CanvasGroup::SetInteractable(bool value) {
  if (value == interactable_) return;
  interactable_ = value;
  MarkDirty();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
  if (value == blocksRaycasts_) return;
  blocksRaycasts_ = value;
  MarkLayoutChanged();
}

namespace {

// Visits the object itself first, then each ancestor; several enabled groups on one object all
// count.
template <class F>
void ForEachGroup(const GameObject& object, F&& f) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
      if (auto* g = dynamic_cast<const CanvasGroup*>(o->ComponentAt(i)); g && g->enabled()) f(*g);
    }
  }
}

}  // namespace

// Two groups at 0.5 give 0.25, and no group at all gives 1.
float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float a = 1;
  ForEachGroup(object, [&a](const CanvasGroup& g) { a *= g.alpha(); });
  return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool ok = true;
  ForEachGroup(object, [&ok](const CanvasGroup& g) { ok = ok && g.interactable(); });
  return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool ok = true;
  ForEachGroup(object, [&ok](const CanvasGroup& g) { ok = ok && g.blocksRaycasts(); });
  return ok;
}

}  // namespace engine
