#include "core/TutorialHint.h"

#include "engine/GameObject.h"

namespace lexitro {

void TutorialHint::ShowTyping(bool rowIsWrong) {
  Show(Line::Typing, rowIsWrong ? kNotQuite : kTypeTheWord, typingPosition);
}

void TutorialHint::HideTyping() { Hide(Line::Typing); }

void TutorialHint::ShowColours() { Show(Line::Colours, kColours, coloursPosition); }

void TutorialHint::HideColours() { Hide(Line::Colours); }

void TutorialHint::Show(Line line, const char* words, engine::Vec2 position) {
  shown_ = line;
  if (engine::Text* label = text.Get(); label && label->text() != words) label->SetText(words);
  gameObject().transform().SetAnchoredPosition(position);
  gameObject().SetActive(true);
}

void TutorialHint::Hide(Line line) {
  // A level's load hides the other level's tutorial too: that must not take this one's line away.
  if (shown_ != line) return;
  shown_ = Line::None;
  gameObject().SetActive(false);
}

}  // namespace lexitro
