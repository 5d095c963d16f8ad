/*
 * Connects the stored player data with the difficulty rules: the rating selects percentages, a
 * draw selects a difficulty, and its name is stored for GetCurrentDifficult to parse.
 */
#include "words/DifficultManager.h"

#include <optional>

#include "data/UserData.h"
#include "data/UserStats.h"
#include "engine/Random.h"
#include "words/DifficultyRules.h"

namespace lexitro {

void DifficultManager::SetDifficultOfNextLevel() {
  SetCurrentDifficult(PercentagesForRating(UserStats::PlayerElo()));
}

void DifficultManager::SetCurrentDifficult(const DifficultPercentages& percentages) {
  const std::optional<Difficult> drawn = DrawDifficult(percentages, engine::GetRandom());
  // Storing through ToString guarantees a name that ParseDifficult accepts.
  if (drawn) UserData::SetCurrentDifficult(ToString(*drawn));
}

Difficult DifficultManager::GetCurrentDifficult() {
  return ParseDifficult(UserData::CurrentDifficult()).value_or(Difficult::EASYI);
}

}  // namespace lexitro
