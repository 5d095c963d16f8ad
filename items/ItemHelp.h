#pragma once

#include <optional>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/RoutineRunner.h"
#include "engine/Text.h"
#include "ui/ButtonWiring.h"
#include "vocab/SceneSingleton.h"
#include "vocab/Vocabulary.h"

namespace lexitro {

// The small card that explains an item the first time it is used, or tapped with too few coins:
// one line of what it does and costs. Each item's card is shown once, remembered in the store; it
// fades out after a while or when tapped.
class ItemHelp : public SceneSingleton<ItemHelp> {
 public:
  static constexpr float kFade = 0.2f;   // seconds
  static constexpr float kShown = 4.0f;  // seconds, game time, before it fades out

  // --- scene data
  engine::Handle<engine::Text> text;
  engine::Handle<engine::CanvasGroup> group;  // on this object
  engine::Handle<engine::Button> closeButton;  // the card itself

  // Shows the card for `type` unless it was shown before; whether it did.
  bool ShowOnce(ItemType type);
  void Hide();
  // The item whose card is in view.
  std::optional<ItemType> showing() const { return showing_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FadeTo(float alpha);
  engine::Routine HideLater();

  ButtonWiring wiring_;
  std::optional<ItemType> showing_;
  engine::RoutineHandle hideLater_{};
};

}  // namespace lexitro
