/*
 * Turns the player's rating into a percentage row, draws a difficulty from that row and keeps it
 * in UserData as a name, which is parsed again on each read.
 */
#include "words/DifficultManager.h"

#include <optional>

#include "data/UserData.h"
#include "data/UserStats.h"
#include "engine/Random.h"
#include "words/DifficultyRules.h"

namespace lexitro {

void DifficultManager::SetDifficultOfNextLevel() {
  const DifficultPercentages p = PercentagesForRating(UserStats::PlayerElo());
  SetCurrentDifficult(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
}

void DifficultManager::SetCurrentDifficult(int a, int b, int c, int d, int e, int f, int g, int h) {
  const std::optional<Difficult> drawn = DrawDifficult({a, b, c, d, e, f, g, h}, engine::GetRandom());
  // An empty draw writes nothing, so the earlier name stays.
  if (drawn) UserData::SetCurrentDifficult(ToString(*drawn));
}

Difficult DifficultManager::GetCurrentDifficult() {
  return ParseDifficult(UserData::CurrentDifficult()).value_or(Difficult::EASYI);
}

}  // namespace lexitro
