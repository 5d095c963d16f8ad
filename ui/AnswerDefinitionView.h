#pragma once

#include <cstddef>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "words/AnswerDefinitions.h"

namespace lexitro {

// A short line on the meaning of the answer: its part of speech in a small tag, then the text in at
// most two lines. Fills itself from the answer being played each time it becomes active; a panel
// that stays active calls ShowCurrentAnswer when it shows.
class AnswerDefinitionView : public engine::Component {
 public:
  engine::Handle<engine::Image> tag;  // the chip behind the part of speech
  engine::Handle<engine::Text> partOfSpeechText;
  engine::Handle<engine::Text> definitionText;
  // A text longer than fits two lines at fontSize takes the smaller size (the texts are at most 90).
  float fontSize = 40;
  float longFontSize = 32;
  std::size_t longText = 56;

  void ShowCurrentAnswer() { Show(CurrentAnswerDefinition()); }
  // An empty definition hides the tag and the text.
  void Show(const AnswerDefinition& definition);

 protected:
  void OnEnable() override { ShowCurrentAnswer(); }
};

}  // namespace lexitro
