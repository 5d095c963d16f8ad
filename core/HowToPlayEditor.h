#pragma once

#include <vector>

#include "core/TutorialHint.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "vocab/SceneSingleton.h"

namespace lexitro {

// What the scene gives the how-to-play panel before it wakes.
struct HowToPlaySetup {
  engine::Button* openButton = nullptr;
  engine::Button* closeButton = nullptr;
  engine::Button* continueButton = nullptr;
  engine::CanvasGroup* bgCanvasGroup = nullptr;
  engine::CanvasGroup* panelCanvasGroup = nullptr;
  std::vector<engine::CanvasGroup*> panelPartGroups;
  engine::GameObject* handPointer = nullptr;
};

// The how-to-play panel, opened from the play screen, and the level-2 hint that dims the screen and
// points at the panel's open button until the panel has been closed.
class HowToPlayEditor : public SceneSingleton<HowToPlayEditor> {
 public:
  explicit HowToPlayEditor(const HowToPlaySetup& setup = {})
      : openButton(setup.openButton),
        closeButton(setup.closeButton),
        continueButton(setup.continueButton),
        bgCanvasGroup(setup.bgCanvasGroup),
        panelCanvasGroup(setup.panelCanvasGroup),
        panelPartGroups(setup.panelPartGroups.begin(), setup.panelPartGroups.end()),
        handPointer(setup.handPointer) {}

  // Scene data.
  engine::Handle<engine::Button> openButton, closeButton, continueButton;
  engine::Handle<engine::CanvasGroup> bgCanvasGroup;     // the level-2 hint's dim
  engine::Handle<engine::CanvasGroup> panelCanvasGroup;  // the panel
  // Parts of the panel that sit beside it rather than inside it (its two buttons); they show with it.
  std::vector<engine::Handle<engine::CanvasGroup>> panelPartGroups;
  engine::Handle<engine::GameObject> handPointer;  // the hint's hand pointer
  engine::Handle<TutorialHint> hintLine;           // the words under the hand

  void ShowTut();
  void HideTut(float duration);
  void ShowPanel();
  void HidePanel();

  bool hintShown() const { return hintShown_; }
  bool panelShown() const { return panelShown_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void FadePanel(float alpha, bool blocks);

  bool hintShown_ = false;
  bool panelShown_ = false;
  int openId_ = 0, closeId_ = 0, continueId_ = 0;
};

}  // namespace lexitro
