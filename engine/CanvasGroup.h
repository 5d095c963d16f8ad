#pragma once

#include "engine/Component.h"

namespace engine {

class GameObject;

// Alpha and input switches for a whole subtree. Inherited: the alphas of all groups above an object
// multiply; any non-interactable group above a button makes it non-interactable; any group above a
// graphic with blocksRaycasts false makes that graphic transparent to presses (see HitTest.h).
class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);  // clamped to 0..1
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);  // redraws: buttons below change their tint
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value);

  // What the groups on `object` and its ancestors add up to (enabled groups only).
  static float EffectiveAlpha(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static bool AllowsRaycasts(const GameObject& object);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace engine
