#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Text.h"

namespace lexitro {

// The one line of words of the first two levels: on level 1 what to type, or that the full first row
// is not the word shown; on level 2 where the colours are explained. Its object is active only while
// one of the two tutorials shows it; each tutorial hides only its own line.
class TutorialHint : public engine::Component {
 public:
  static constexpr const char* kTypeTheWord = "Type the word shown in the first row, then press ENTER";
  static constexpr const char* kNotQuite = "Not quite: press \xE2\x8C\xAB and type the word shown";
  static constexpr const char* kColours = "Tap ? to learn how the colours work";

  // Scene data: the line, and where the object sits for each tutorial (anchored positions).
  engine::Handle<engine::Text> text;
  engine::Vec2 typingPosition{};
  engine::Vec2 coloursPosition{};

  void ShowTyping(bool rowIsWrong);
  void HideTyping();
  void ShowColours();
  void HideColours();

 private:
  enum class Line { None, Typing, Colours };
  void Show(Line line, const char* words, engine::Vec2 position);
  void Hide(Line line);

  Line shown_ = Line::None;
};

}  // namespace lexitro
