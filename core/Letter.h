#pragma once

#include <optional>
#include <string>

#include "engine/Animator.h"
#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "vocab/Vocabulary.h"

namespace lexitro {

// One cell of the board: shows a letter, plays the animation of its mark, and can show a faint
// tutorial letter over itself. The controller decides the mark; the cell only shows it.
class Letter : public engine::Component {
 public:
  // The cell animator's parameters.
  static constexpr const char* k_animatorResetTrigger = "Reset";  // trigger: back to the empty look
  static constexpr const char* k_animatorShakeTrigger = "Shake";  // trigger
  static constexpr const char* k_animatorStateTrigger = "State";  // integer: 0, 1, 2 play a mark; -1 none
  // Fired when a typed letter shows at once (not for a delayed appearance, which the mark's flip
  // covers): the cell's "typed" look. An animator without this trigger simply ignores it.
  static constexpr const char* k_animatorPopTrigger = "Pop";

  // Scene data.
  engine::Handle<engine::CanvasGroup> tutLetterCanvasGroup;
  engine::Handle<engine::Text> tutLetterText;
  float tutAlpha = 0.3f;  // opacity of a shown tutorial letter

  std::optional<char> charToEnter;  // a letter the Search item decided for this cell; a save fallback
  bool hasShowTut = false;          // the tutorial letter has been shown on this cell
  bool isShowingText = false;       // a delayed appearance has completed since the last reset

  // The letter in upper case; with a delay (and no appearance yet since the reset) it appears then.
  void EnterLetter(char c, float delay);
  void DeleteLetter();
  void Shake();
  void SetState(LetterState letterState);
  LetterState GetState() const { return _letterState; }
  void StartAnim(LetterState letterState);
  void ResetState();
  void ResetData();
  void ShowTutLetter(char c, bool canShowTut);
  void HideTutLetter();
  // The cell's entry of the saved letters text: "L;Mark".
  std::string GetStateDataToSave() const;
  // The letter shown, or "" when empty.
  std::string ShownText() const;

  engine::Animator* animator() const { return m_animator.Get(); }
  engine::Text* text() const { return textChild.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Handle<engine::Animator> m_animator;
  engine::Handle<engine::Text> textChild;
  LetterState _letterState = LetterState::Unknown;
  engine::TweenPtr appearTimer_;
};

}  // namespace lexitro
