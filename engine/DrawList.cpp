/*
 * Flattens an object tree into one list in drawing order, then answers hit, mask and alpha
 * questions from it. Build walks the tree, gathers entries into batches, sorts the batches and
 * joins them. Entries refer to their graphics, groups and masks as a start and a count in shared
 * arrays, since pointers into those would break as they grow. The arrays hold plain pointers, so
 * Build must run again before the list is used after objects or components are destroyed. Alpha,
 * switches of groups and masks, and rectangles are read at query time; canvas settings are read
 * only in Build.
 */
#include "engine/DrawList.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectMask.h"

namespace engine {

namespace {

std::uint32_t Size(std::size_t n) { return static_cast<std::uint32_t>(n); }

}  // namespace

void DrawList::Build(GameObject& root) {
  for (Batch& b : batches_) b.entries.clear();
  batches_.resize(1);
  // Set again on each build, because the last sort may have put another canvas's batch first.
  batches_[0].layer = batches_[0].order = 0;
  graphics_.clear();
  groups_.clear();
  masks_.clear();
  Collect(root, 0, 0, 0, 0, 0);
  // Must be stable: batches with equal layer and order keep the order in which the walk met them.
  // Layers and orders (0,0), (1,0), (0,5) become (0,0), (0,5), (1,0).
  std::stable_sort(batches_.begin(), batches_.end(), [](const Batch& a, const Batch& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
  entries_.clear();
  for (const Batch& b : batches_) entries_.insert(entries_.end(), b.entries.begin(), b.entries.end());
}

// Adds the object before its children, so within a batch children are drawn over their parent. The
// parent's runs come in as start and count; the root gets empty ones.
void DrawList::Collect(GameObject& object, std::size_t batch, std::uint32_t parentGroups,
                       std::uint32_t parentGroupCount, std::uint32_t parentMasks, std::uint32_t parentMaskCount) {
  Entry entry;
  entry.object = &object;
  entry.graphics = Size(graphics_.size());
  const Canvas* canvas = nullptr;
  const RectMask* mask = nullptr;
  std::vector<const CanvasGroup*> own;
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    Component* c = object.ComponentAt(i);
    // Most components are graphics, and a graphic is none of the kinds below: one type test for them.
    if (auto* g = dynamic_cast<Graphic*>(c)) {
      graphics_.push_back(g);
      continue;
    }
    if (auto* g = dynamic_cast<const CanvasGroup*>(c)) own.push_back(g);
    // The first button, mask and canvas on an object count; groups are all kept, and disabled ones
    // are skipped when queried.
    if (!entry.button) entry.button = dynamic_cast<const Button*>(c);
    if (!mask) mask = dynamic_cast<const RectMask*>(c);
    if (!canvas) canvas = dynamic_cast<const Canvas*>(c);
  }
  // Taken before the children are visited, so the object's graphics form one unbroken run.
  entry.graphicCount = Size(graphics_.size()) - entry.graphics;

  // Groups act from the object upwards; without groups of its own it shares its parent's run.
  entry.groups = parentGroups;
  entry.groupCount = parentGroupCount;
  if (!own.empty()) {
    entry.groups = Size(groups_.size());
    groups_.insert(groups_.end(), own.begin(), own.end());
    for (std::uint32_t i = 0; i < parentGroupCount; ++i) {
      // Copied out first, as push_back may move the array being read. With own group B under a
      // parent run [A], the new run is [B, A].
      const CanvasGroup* inherited = groups_[parentGroups + i];
      groups_.push_back(inherited);
    }
    entry.groupCount = Size(groups_.size()) - entry.groups;
  }
  // Masks act on the subtree below them, not on their own object.
  entry.masks = parentMasks;
  entry.maskCount = parentMaskCount;
  std::uint32_t childMasks = parentMasks, childMaskCount = parentMaskCount;
  if (mask) {
    // Children get a new run, this mask followed by the inherited ones, while the entry keeps the
    // parent's run.
    childMasks = Size(masks_.size());
    masks_.push_back(mask);
    for (std::uint32_t i = 0; i < parentMaskCount; ++i) {
      const RectMask* inherited = masks_[parentMasks + i];
      masks_.push_back(inherited);
    }
    childMaskCount = parentMaskCount + 1;
  }

  // Starts a batch for this object and its subtree. Layer and order are used as they stand, not
  // added to those of a canvas above, and a canvas on the root is ignored.
  if (canvas && canvas->enabled() && object.parent()) {
    batches_.push_back({canvas->sortingLayer(), canvas->sortingOrder(), {}});
    // An index rather than a reference, since deeper canvases may make batches_ move.
    batch = batches_.size() - 1;
  }
  batches_[batch].entries.push_back(entry);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    Collect(*object.Child(i), batch, entry.groups, entry.groupCount, childMasks, childMaskCount);
  }
}

float DrawList::EffectiveAlpha(const Entry& e) const {
  float a = 1;
  for (const CanvasGroup* g : Groups(e)) {
    // Two enabled groups of 0.5 give 0.25; with no enabled group the result is 1.
    if (g->enabled()) a *= g->alpha();
  }
  return a;
}

bool DrawList::AllowsRaycasts(const Entry& e) const {
  for (const CanvasGroup* g : Groups(e)) {
    if (g->enabled() && !g->blocksRaycasts()) return false;
  }
  return true;
}

// No value means that no enabled mask applies, which differs from an empty rectangle, where
// nothing shows.
std::optional<Rect> DrawList::MaskClip(const Entry& e) const {
  std::optional<Rect> clip;
  for (const RectMask* mask : Masks(e)) {
    if (!mask->enabled()) continue;
    const Rect r = mask->gameObject().transform().ScreenRect();
    clip = clip ? Intersect(*clip, r) : r;
  }
  return clip;
}

bool DrawList::InsideMasks(const Entry& e, Vec2 p) const {
  for (const RectMask* mask : Masks(e)) {
    // The point must lie in each enabled mask, which tests their overlap without working it out.
    if (mask->enabled() && !mask->gameObject().transform().ScreenRect().Contains(p)) return false;
  }
  return true;
}

bool DrawList::HasLiveGraphic(const Entry& e) const {
  for (const Graphic* g : Graphics(e)) {
    if (g->isActiveAndEnabled()) return true;
  }
  return false;
}

GameObject* DrawList::HitTest(Vec2 p) const {
  // Walks backwards because what is drawn last lies on top.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    const Entry& e = *it;
    if (e.graphicCount == 0 || !e.object->activeInHierarchy()) continue;
    bool catches = false;
    // One live raycast-target graphic is enough, but the point is tested against the object's own
    // rectangle.
    for (const Graphic* g : Graphics(e)) catches = catches || (g->isActiveAndEnabled() && g->raycastTarget());
    if (!catches || !e.object->transform().ContainsScreenPoint(p)) continue;
    // A press that is masked out or let through by a group goes on to the objects beneath.
    if (!InsideMasks(e, p) || !AllowsRaycasts(e)) continue;
    return e.object;
  }
  return nullptr;
}

}  // namespace engine
