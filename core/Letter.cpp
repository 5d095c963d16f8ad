#include "core/Letter.h"

#include <cctype>

#include "engine/GameObject.h"
#include "engine/TweenExtensions.h"

namespace lexitro {
namespace {

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// Changes only the opacity, so that a clip's colour and a pending appearance don't fight.
void SetOpacity(engine::Text* text, float alpha) {
  if (text) text->SetAlpha(alpha);
}

}  // namespace

void Letter::Awake() {
  m_animator = GetComponent<engine::Animator>();
  if (engine::GameObject* child = gameObject().Find("Text")) textChild = child->GetComponent<engine::Text>();
  if (textChild) textChild->SetText("");
  // The tutorial letter is usually handed over by the scene; a child of the usual name serves otherwise.
  if (engine::GameObject* tut = gameObject().Find("TutLetter")) {
    if (!tutLetterCanvasGroup) tutLetterCanvasGroup = tut->GetComponent<engine::CanvasGroup>();
    if (!tutLetterText) tutLetterText = tut->GetComponent<engine::Text>();
  }
}

void Letter::OnEnable() { HideTutLetter(); }

void Letter::EnterLetter(char c, float delay) {
  engine::Text* text = textChild.Get();
  if (!text) return;
  text->SetText(std::string(1, Upper(c)));
  if (appearTimer_) appearTimer_->Kill();
  appearTimer_.reset();

  if (delay <= 0 || isShowingText) {
    SetOpacity(text, 1);
    if (engine::Animator* a = m_animator.Get()) a->SetTrigger(k_animatorPopTrigger);
    return;
  }
  // Hidden until the delay has passed; a fade that stays at 0 serves as the timer, so it follows
  // game time and dies with the text.
  SetOpacity(text, 0);
  appearTimer_ = engine::DOFade(*text, 0, delay)->SetEase(engine::Ease::Linear)->OnComplete([this] {
    SetOpacity(textChild.Get(), 1);
    isShowingText = true;
  });
}

void Letter::DeleteLetter() {
  if (engine::Text* text = textChild.Get()) text->SetText("");
  if (engine::Animator* a = m_animator.Get()) a->SetTrigger(k_animatorResetTrigger);
}

void Letter::Shake() {
  if (engine::Animator* a = m_animator.Get()) a->SetTrigger(k_animatorShakeTrigger);
}

void Letter::SetState(LetterState letterState) { _letterState = letterState; }

void Letter::StartAnim(LetterState letterState) {
  if (engine::Animator* a = m_animator.Get()) a->SetInteger(k_animatorStateTrigger, static_cast<int>(letterState));
}

void Letter::ResetState() {
  _letterState = LetterState::Unknown;
  isShowingText = false;
  // An appearance still pending belongs to the old board: it must not mark the new one as shown.
  if (appearTimer_) appearTimer_->Kill();
  appearTimer_.reset();
  if (engine::Animator* a = m_animator.Get()) {
    a->SetInteger(k_animatorStateTrigger, -1);
    a->SetTrigger(k_animatorResetTrigger);
  }
  if (engine::Text* text = textChild.Get()) text->SetText("");
  HideTutLetter();
}

void Letter::ResetData() { _letterState = LetterState::Unknown; }

void Letter::ShowTutLetter(char c, bool canShowTut) {
  if (engine::CanvasGroup* group = tutLetterCanvasGroup.Get()) group->SetAlpha(tutAlpha);
  if (engine::Text* text = tutLetterText.Get()) text->SetText(std::string(1, Upper(c)));
  hasShowTut = canShowTut;
}

void Letter::HideTutLetter() {
  if (engine::CanvasGroup* group = tutLetterCanvasGroup.Get()) group->SetAlpha(0);
}

std::string Letter::ShownText() const {
  const engine::Text* text = textChild.Get();
  return text ? text->text() : std::string();
}

std::string Letter::GetStateDataToSave() const {
  std::string letter = "-";
  if (_letterState != LetterState::Unknown) {
    const std::string shown = ShownText();
    if (!shown.empty()) {
      letter = shown;
    } else if (charToEnter) {
      letter = std::string(1, Upper(*charToEnter));
    }
  }
  return letter + ";" + ToString(_letterState);
}

}  // namespace lexitro
