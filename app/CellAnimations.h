#pragma once

#include "app/UiFactory.h"
#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Text.h"

namespace lexitro {

// The clips of a board cell's animator, as scene data in code. Parameters (the names Letter uses):
//   "State" 0, 1, 2   flip (scale y to 0 and back) to the mark's look: Correct, Incorrect,
//                     WrongLocation; the colours switch at the middle of the flip
//   "State" -1        the empty look, as does the "Reset" trigger (also clears the typed look)
//   "Shake" trigger   a short horizontal shake around the cell's resting place
//   "Pop" trigger     the typed look (darker outline) with a small scale punch; Letter fires it
//                     when a letter shows at once
// When the animator becomes active again (after its screen was hidden) the cell settles at once
// in the look of its "State", so a flip cut short by the hiding doesn't leave it squashed.
class CellAnimations {
 public:
  struct Looks {
    engine::Color correct = Palette::Green;
    engine::Color incorrect = Palette::Grey;
    engine::Color wrongLocation = Palette::Yellow;
    engine::Color emptyFill = Palette::Card;
    engine::Color emptyOutline = Palette::KeyFace;
    engine::Color typedOutline = Palette::TypedOutline;
    engine::Color darkLetter = Palette::Ink;
    engine::Color markLetter = engine::Color::White();
    engine::Color markLetterShadow = Palette::MarkLetterShadow;
    float outlineThickness = 5;  // reference units; marked cells have none
    float popScale = 0.1f;       // extra scale at the top of the typed pop
    float popDuration = 0.16f;   // seconds
    float shakeDistance = 22;    // reference units, the first swing
    float shakeDuration = 0.45f;  // seconds
  };

  // State names, as the animator reports them in currentState().
  static constexpr const char* kEmpty = "Empty";
  static constexpr const char* kTyped = "Typed";
  static constexpr const char* kCorrect = "Correct";
  static constexpr const char* kIncorrect = "Incorrect";
  static constexpr const char* kWrongLocation = "WrongLocation";
  static constexpr const char* kShake = "Shake";
  static constexpr const char* kSettle = "Settle";

  // Installs the clips on a cell's animator, which colour `background` and `letter`. The flip takes
  // `flipDuration` seconds in all. The cell's current anchored position is its resting place for
  // the shake, so install after placing it. Leaves the cell in the empty look with "State" -1.
  static void Install(engine::Animator& animator, engine::Image& background, engine::Text& letter,
                      float flipDuration, const Looks& looks);
  static void Install(engine::Animator& animator, engine::Image& background, engine::Text& letter,
                      float flipDuration) {
    Install(animator, background, letter, flipDuration, Looks{});
  }
};

}  // namespace lexitro
