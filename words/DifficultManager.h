#pragma once

#include "vocab/SceneSingleton.h"
#include "vocab/Vocabulary.h"
#include "words/DifficultyRules.h"

namespace lexitro {

// Draws the difficulty of the next level from the player's rating and stores it as
// UserData.CurrentDifficult. Its operations keep no state of their own, so they are static and
// serve before the scene object exists too.
class DifficultManager : public SceneSingleton<DifficultManager> {
 public:
  // The percentages of the rating band of UserStats.PlayerElo, then the draw.
  static void SetDifficultOfNextLevel();
  // The eight percentages, EASYI to HARDVIII; stores the drawn name, or leaves the stored
  // difficulty as it is when the draw ends without a choice.
  static void SetCurrentDifficult(const DifficultPercentages& percentages);
  // The stored name as a difficulty; "Tutorial", "" or any other text gives EASYI.
  static Difficult GetCurrentDifficult();
};

}  // namespace lexitro
