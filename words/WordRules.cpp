/*
 * Chooses each answer word and keeps the record of answers shown today. A new level draws a
 * difficulty, finds its pool and picks a word from it, passing over today's daily word and the
 * words on record. The caller owns that record and hands it in by reference; it is stored between
 * runs as one joined text, which the new-day check empties.
 */
#include "words/WordRules.h"

#include <algorithm>

#include "data/DayText.h"
#include "data/UserData.h"
#include "data/UserStats.h"
#include "engine/Log.h"
#include "vocab/CommonFunctions.h"
#include "vocab/Const.h"
#include "words/DailyWord.h"
#include "words/DifficultManager.h"
#include "words/DifficultyRules.h"
#include "words/WordPoolSO.h"

namespace lexitro {
namespace {

bool Holds(const std::vector<std::string>& list, const std::string& word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

}  // namespace

// The pick is returned without being added to wordShownInDay, so recording it is left to the
// caller.
std::string GetRandomWordFromPool(const WordList& pool, std::vector<std::string>& wordShownInDay,
                                  const std::string& skipped) {
  const std::vector<std::string>& words = pool.wordList;
  if (words.empty()) {
    engine::Log::Error("GetRandomWordFromPool: empty pool");
    return "";
  }
  // Without a single fresh word the repeat below could never end: go straight to the reset.
  const bool anyFresh = std::any_of(words.begin(), words.end(),
                                    [&](const std::string& w) { return !w.empty() && !Holds(wordShownInDay, w); });
  // Skipping is honoured only if another non-empty word exists; a pool holding just the skipped
  // word would otherwise redraw forever.
  const bool canSkip = !skipped.empty() && std::any_of(words.begin(), words.end(), [&](const std::string& w) {
    return !w.empty() && w != skipped;
  });
  while (true) {
    // Draw a word; today's daily word is drawn again.
    std::string w = PickRandom(words);
    // Tested before the record is consulted, so the skipped word is not returned by the reset
    // below either.
    if (canSkip && w == skipped) continue;
    // One not shown today is taken.
    if (!w.empty() && !Holds(wordShownInDay, w)) return w;
    // While fewer than half the pool has been shown today, draw again.
    if (anyFresh && wordShownInDay.size() < words.size() / 2) continue;
    // Otherwise the day's record starts afresh with this one.
    wordShownInDay.clear();
    // With a pool of 5 the limit is 5 / 2 = 2: once two entries are on record, drawing a shown
    // word empties the record and returns that word.
    return w;
  }
}

std::string WordsShownInDayText(const std::vector<std::string>& wordShownInDay) {
  std::string text;
  for (const std::string& word : wordShownInDay) {
    text += word;
    text += Const::KEY_SPLIT_DATA;
  }
  return text;
}

void AppendWordsShownInDay(std::string_view text, std::vector<std::string>& wordShownInDay) {
  std::size_t from = 0;
  while (true) {
    const std::size_t end = text.find(Const::KEY_SPLIT_DATA, from);
    std::string piece(text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
    // Skipping held pieces means loading the same text twice adds nothing the second time.
    if (!Holds(wordShownInDay, piece)) wordShownInDay.push_back(std::move(piece));
    if (end == std::string_view::npos) break;
    from = end + 1;
  }
}

// Reads the current difficulty, so it has to run before the next one is drawn.
void SumaryElo(int guessNeeded) {
  UserStats::SetPlayerElo(EloAfterWin(UserStats::PlayerElo(), DifficultManager::GetCurrentDifficult(), guessNeeded));
}

void SetCurrentWordByRandom(bool isWinBySkip, const WordPoolSO& pools, std::vector<std::string>& wordShownInDay) {
  if (!isWinBySkip) DifficultManager::SetDifficultOfNextLevel();
  const Difficult diff = DifficultManager::GetCurrentDifficult();
  const WordList* pool = pools.Pool(diff);
  if (!pool || pool->wordList.empty()) {
    engine::Log::Error(std::string("no answer pool for ") + ToString(diff));
    return;
  }
  // The pick may empty wordShownInDay, and the stored copy stays unchanged until
  // SaveWordsShownInDay is called.
  UserData::SetCurrentWord(GetRandomWordFromPool(*pool, wordShownInDay, TodaysDailyWord()));
}

void SaveWordsShownInDay(const std::vector<std::string>& wordShownInDay) {
  UserData::SetDataWordsShownInDay(WordsShownInDayText(wordShownInDay));
}

void LoadWordsShownInDay(std::vector<std::string>& wordShownInDay) {
  AppendWordsShownInDay(UserData::DataWordsShownInDay(), wordShownInDay);
}

// Any difference in the day text counts as a new day, including a clock set back.
bool CheckAndSetNewDay(std::vector<std::string>& wordShownInDay) {
  const std::string today = TodayDayText();
  const bool isNewDay = today != UserData::CurrentDay();
  UserData::SetIsNewDay(isNewDay);
  if (isNewDay) {
    UserData::SetCurrentDay(today);
    wordShownInDay.clear();
    // Saving the emptied list keeps a later LoadWordsShownInDay from bringing back the previous
    // day's words.
    SaveWordsShownInDay(wordShownInDay);
  }
  return isNewDay;
}

}  // namespace lexitro
