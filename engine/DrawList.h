#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Button;
class CanvasGroup;
class GameObject;
class Graphic;
class RectMask;

// The objects of a tree in drawing order (see DrawOrder.h), inactive ones included, with what drawing
// and hit-testing ask of each: its graphics, its button, and the CanvasGroups and RectMasks that act on
// it. Looking these up costs type tests on every component of every ancestor, so they are found once
// per change of the tree instead of once per frame. Which of them are enabled, active or transparent
// to presses is read live, so those switches need no rebuild.
class DrawList {
 public:
  struct Entry {
    GameObject* object = nullptr;
    const Button* button = nullptr;  // the object's first Button
    std::uint32_t graphics = 0, graphicCount = 0;
    std::uint32_t groups = 0, groupCount = 0;  // on the object, then on each ancestor upwards
    std::uint32_t masks = 0, maskCount = 0;    // the first RectMask of each ancestor, upwards
  };

  void Build(GameObject& root);
  const std::vector<Entry>& entries() const { return entries_; }

  std::span<Graphic* const> Graphics(const Entry& e) const { return {graphics_.data() + e.graphics, e.graphicCount}; }
  std::span<const CanvasGroup* const> Groups(const Entry& e) const { return {groups_.data() + e.groups, e.groupCount}; }
  std::span<const RectMask* const> Masks(const Entry& e) const { return {masks_.data() + e.masks, e.maskCount}; }

  // What the enabled groups on and above the entry's object add up to (CanvasGroup::EffectiveAlpha,
  // AllowsRaycasts).
  float EffectiveAlpha(const Entry& e) const;
  bool AllowsRaycasts(const Entry& e) const;
  // The intersection of the enabled masks above it; none when no mask acts.
  std::optional<Rect> MaskClip(const Entry& e) const;
  bool InsideMasks(const Entry& e, Vec2 screenPoint) const;
  // Some graphic of it is enabled and active.
  bool HasLiveGraphic(const Entry& e) const;

  // Front to back over the active entries: the object of the first raycast-target graphic under the
  // point (HitTest.h has the rule), or nullptr.
  GameObject* HitTest(Vec2 screenPoint) const;

 private:
  struct Batch {
    int layer = 0;
    int order = 0;
    std::vector<Entry> entries;
  };
  void Collect(GameObject& object, std::size_t batch, std::uint32_t parentGroups, std::uint32_t parentGroupCount,
               std::uint32_t parentMasks, std::uint32_t parentMaskCount);

  std::vector<Batch> batches_;
  std::vector<Entry> entries_;
  std::vector<Graphic*> graphics_;
  std::vector<const CanvasGroup*> groups_;
  std::vector<const RectMask*> masks_;
};

}  // namespace engine
