#pragma once

#include <string>
#include <vector>

#include "core/Key.h"
#include "core/Letter.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace lexitro {

// Builds the board's cells and the keyboard's keys inside containers that the screen builder has
// already placed and sized; both fit themselves to their container's rect.
class BoardBuilder {
 public:
  // The 30 cells "Cell_0".."Cell_29" under `board`, row by row (cell 5r + p), square, as large as
  // the rect allows with even gaps, centred. Each has a rounded Image, an Animator with the cell
  // clips (flip of `letterAnimDuration` seconds), a Letter, a bold "Text" and a faint "TutLetter".
  static std::vector<Letter*> BuildBoard(engine::GameObject* board, float letterAnimDuration);
  // One such cell of `side` units at `position` (anchored, from the parent's centre), flipping in
  // `flipDuration` seconds.
  struct CellSettings {
    float side = 0;
    engine::Vec2 position{};
    float flipDuration = 0;
  };
  static Letter* BuildCell(engine::GameObject* parent, const std::string& name, const CellSettings& cell);

  // The 28 keys under `keyboard` in three staggered QWERTY rows filling its width: "Key_Q".."Key_M",
  // then "Key_Enter" (left of the third row) and "Key_Delete" (right). Returned in the game's key
  // order: the 26 letters in QWERTY order, then Enter, then Delete.
  static std::vector<Key*> BuildKeyboard(engine::GameObject* keyboard);
};

// The free-function forms the scene code calls.
inline std::vector<Letter*> BuildBoard(engine::GameObject* board, float letterAnimDuration) {
  return BoardBuilder::BuildBoard(board, letterAnimDuration);
}
inline std::vector<Key*> BuildKeyboard(engine::GameObject* keyboard) { return BoardBuilder::BuildKeyboard(keyboard); }

}  // namespace lexitro
