#pragma once

#include <any>

#include "engine/CanvasGroup.h"
#include "engine/Handle.h"
#include "vocab/SceneSingleton.h"

namespace lexitro {

// The dim behind popups: fades in over 0.3 s and blocks what lies below on ShowPopup, fades out and
// lets presses through on HidePopup. It keeps no count: the first HidePopup hides it.
class BackGroundForPopups : public SceneSingleton<BackGroundForPopups> {
 public:
  static constexpr float kFade = 0.3f;  // seconds

  engine::Handle<engine::CanvasGroup> _canvasGroup;  // on this object

  void OnShowPopup(const std::any& param);
  void OnHidePopup(const std::any& param);
  // Shown, or fading in: what lies below takes no input.
  bool shown() const { return shown_; }

 protected:
  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FadeTo(float alpha, bool blocks);
  bool shown_ = false;
};

}  // namespace lexitro
