#include "ui/AnswerDefinitionView.h"

namespace lexitro {
namespace {

// The chip is sized from the letters, since the text's width is known only when it is drawn.
constexpr float kChipPadding = 36;
constexpr float kChipLetter = 17;

}  // namespace

void AnswerDefinitionView::Show(const AnswerDefinition& definition) {
  const bool shown = !definition.empty();
  if (engine::Image* chip = tag.Get()) {
    chip->gameObject().SetActive(shown);
    engine::RectTransform& rect = chip->gameObject().transform();
    rect.SetSizeDelta({kChipPadding + kChipLetter * static_cast<float>(definition.partOfSpeech.size()), rect.sizeDelta().y});
  }
  if (engine::Text* pos = partOfSpeechText.Get()) pos->SetText(definition.partOfSpeech);
  if (engine::Text* text = definitionText.Get()) {
    text->SetFontSize(definition.text.size() > longText ? longFontSize : fontSize);
    text->SetText(definition.text);
  }
}

}  // namespace lexitro
