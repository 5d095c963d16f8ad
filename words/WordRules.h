#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vocab/Vocabulary.h"
#include "words/WordList.h"

namespace lexitro {

class WordPoolSO;

// The game controller's word rules: the rating after a win, the choice of each answer, the answers
// shown today and the new-day check. Plain functions over values first, then the thin glue over
// UserData / UserStats that the controller calls.

// A pick from the pool that avoids the answers shown today: picks repeat while the pick is empty or
// shown and the list holds fewer than half the pool's size (integer division); past that the list is
// emptied and the pick is used anyway. An empty pool gives "" (logged). `skipped` (today's daily
// word) is never picked while the pool holds another word.
std::string GetRandomWordFromPool(const WordList& pool, std::vector<std::string>& wordShownInDay,
                                  const std::string& skipped = "");

// The stored form of the list: every word followed by '|'.
std::string WordsShownInDayText(const std::vector<std::string>& wordShownInDay);
// Appends, in order, each '|'-separated piece of the text that the list does not hold yet; the
// empty piece after the last '|' (or the whole empty text) counts as a piece too.
void AppendWordsShownInDay(std::string_view text, std::vector<std::string>& wordShownInDay);

// --- glue over the player data ---

// UserStats.PlayerElo after a won level at GetCurrentDifficult() with guessNeeded guesses.
void SumaryElo(int guessNeeded);
// Unless the level was left with Skip, draws the next difficulty; then stores a pick of its pool as
// UserData.CurrentWord. A difficulty without a pool leaves the word as it is (logged).
void SetCurrentWordByRandom(bool isWinBySkip, const WordPoolSO& pools, std::vector<std::string>& wordShownInDay);
// UserData.DataWordsShownInDay from the list / the list from it.
void SaveWordsShownInDay(const std::vector<std::string>& wordShownInDay);
void LoadWordsShownInDay(std::vector<std::string>& wordShownInDay);
// Compares today's day text on the injected local clock with UserData.CurrentDay: sets IsNewDay,
// and on a new day stores the new text and empties and saves the list. Returns IsNewDay.
bool CheckAndSetNewDay(std::vector<std::string>& wordShownInDay);

}  // namespace lexitro
