// Submitting a row, evaluating it against the answer, and revealing the marks on cells and keys.
#include <algorithm>

#include "core/GameManager.h"
#include "core/GuessEvaluation.h"
#include "core/ItemButtons.h"
#include "data/UserData.h"
#include "engine/prefs/PrefStore.h"
#include "vocab/Const.h"
#include "vocab/EventDispatcher.h"
#include "words/TestUser.h"
#include "words/WordGameDict.h"

namespace lexitro {

void GameManager::SubmitWord() {
  // Only a word in the dictionary is checked.
  const std::string word = GuessText();
  TestUser* user = testUser();
  if (user && user->wordDict && user->wordDict->CheckWord(word, Const::WORD_LENGTH)) {
    // Mark the row against the answer.
    const bool win = CompareWordWithAnswer(word);
    // Level 3's result goes with the row or the win it belongs to.
    engine::PrefTransaction group;
    // Level 3's result chooses the schedule of levels 4 to 20.
    if (UserData::CurrentLevel() == Const::PLACEMENT_LEVEL) UserData::SetIsWinLevel3(win);
    // A win ends the level; otherwise the next row, or the round is over after the last.
    if (win) {
      WinLevel();
    } else {
      ResetLetterRow();
      m_currentRow += 1;
      guessNeeded += 1;
      _correctLetter = 0;
      if (m_currentRow > Const::AMOUNT_OF_ROWS - 1) {
        if (ItemButtons* buttons = items()) buttons->EnableGamePlayButtons(false);
        ShowPanelRoundOverAfter(letterAnimDuration * Const::WORD_LENGTH + 1);
      }
      SavePlayerProgress();
    }
  }
  // Either way, the submit button returns to normal.
  NormalStateSubmitButton();
}

bool GameManager::CompareWordWithAnswer(const std::string& wordInput) {
  // The counts start afresh for every guess, and so does the row's count of letters in place:
  // a letter revealed by Search was counted at its reveal and is counted again here.
  AnalysisTargetWord();
  _correctLetter = 0;
  const GuessEvaluation evaluation = EvaluateGuess(wordInput, UserData::CurrentWord());

  // The actions in evaluation order; the evaluation has already used the counts up the same way.
  for (int i : evaluation.order) {
    switch (evaluation.marks[static_cast<std::size_t>(i)]) {
      case LetterState::Correct: CorrectAction(i, wordInput); break;
      case LetterState::WrongLocation: WrongLocationAction(i, wordInput); break;
      default: IncorrectAction(i, wordInput); break;
    }
  }
  if (evaluation.isWhole) _correctLetter = Const::WORD_LENGTH;

  // Report the row: its letters in place and its number.
  PostEventSubmit();
  return evaluation.isWhole;
}

void GameManager::CorrectAction(int i, const std::string& word) {
  answerDictAmount[word[static_cast<std::size_t>(i)]] -= 1;
  std::erase(checkWordAppears, i);
  PlayLetterAndKey(letterAnimDuration * static_cast<float>(i), i + Const::WORD_LENGTH * m_currentRow,
                   LetterState::Correct, {.isLastLetter = i == Const::LAST_POSITION_IN_ROW});
}

void GameManager::WrongLocationAction(int i, const std::string& word) {
  answerDictAmount[word[static_cast<std::size_t>(i)]] -= 1;
  PlayLetterAndKey(letterAnimDuration * static_cast<float>(i), i + Const::WORD_LENGTH * m_currentRow,
                   LetterState::WrongLocation, {.isLastLetter = i == Const::LAST_POSITION_IN_ROW});
}

void GameManager::IncorrectAction(int i, const std::string& word) {
  PlayLetterAndKey(letterAnimDuration * static_cast<float>(i), i + Const::WORD_LENGTH * m_currentRow,
                   LetterState::Incorrect, {.isLastLetter = i == Const::LAST_POSITION_IN_ROW});
  // The player has found this letter out: the Target item no longer needs to grey it.
  const int code = word[static_cast<std::size_t>(i)] - 'A' + 'a';
  auto it = std::find_if(incorrectKeys.begin(), incorrectKeys.end(), [code](Key* k) { return k->KeyCode() == code; });
  if (it != incorrectKeys.end()) incorrectKeys.erase(it);
}

void GameManager::PostEventSubmit() {
  SingletonObject::Instance().PostEvent(EventID::SubmitWord, std::vector<int>{_correctLetter, m_currentRow});
}

void GameManager::AnalysisTargetWord() {
  const std::string answer = UserData::CurrentWord();
  std::map<char, int> amount;
  std::map<int, char> position;
  for (std::size_t i = 0; i < answer.size(); ++i) {
    amount[answer[i]] += 1;
    position[static_cast<int>(i)] = answer[i];
  }
  answerDictAmount = std::move(amount);
  answerDictPosition = std::move(position);
}

void GameManager::InitKeysState() {
  incorrectKeys.clear();
  const std::string answer = UserData::CurrentWord();
  for (Key* key : m_keys) {
    const std::string label = key->Label();
    if (!label.empty() && answer.find(label) != std::string::npos) {
      key->isExistInAnswer = true;
      continue;
    }
    key->SetState(LetterState::Incorrect);
    const bool special = key->KeyCode() == kKeyEnter || key->KeyCode() == kKeyDelete;
    const bool listed = std::find(incorrectKeys.begin(), incorrectKeys.end(), key) != incorrectKeys.end();
    if (!special && !listed && !key->isShowing) incorrectKeys.push_back(key);
  }
}

void GameManager::PlayLetterAndKey(float offset, int index, LetterState letterState, RevealOptions options) {
  if (index < 0 || index >= static_cast<int>(m_letters.size())) return;
  // At once: the marks, so that everything is decided before any animation.
  if (letterState == LetterState::Correct) _correctLetter += 1;
  Letter* cell = m_letters[static_cast<std::size_t>(index)];
  cell->SetState(letterState);
  const std::string shown = cell->ShownText();
  if (!shown.empty()) PlayKey(offset, shown[0] - 'A', letterState);
  if (ItemButtons* buttons = items(); buttons && options.isBySearch) {
    buttons->EnableButtonsDuringSearch(false);
  }

  // Later: the cell's animation, then typing again after the last one.
  StartLevelRoutine(PlayLetterAndKeyRoutine(offset, index, letterState, options));
}

engine::Routine GameManager::PlayLetterAndKeyRoutine(float offset, int index, LetterState letterState,
                                                     RevealOptions options) {
  co_await engine::Wait(offset);
  if (ItemButtons* buttons = items(); buttons && options.isBySearch) {
    buttons->EnableButtonsDuringSearch(true);
    buttons->CheckCanUseItemSearch();
  }
  // The mark of the submit: a win has already reset the cell's data by now.
  m_letters[static_cast<std::size_t>(index)]->StartAnim(letterState);
  if (!options.isLastLetter) co_return;
  co_await engine::Wait(letterAnimDuration);
  canType = true;
}

void GameManager::PlayKey(float offset, int index, LetterState letterState) {
  const int code = 'a' + index;
  auto it = std::find_if(m_keys.begin(), m_keys.end(), [code](Key* k) { return k->KeyCode() == code; });
  if (it == m_keys.end()) return;
  (*it)->SetState(letterState);
  (*it)->SaveFirstThenShow();
  (*it)->ShowColorState(offset);
}

void GameManager::PlayLetterAnimAfter(float delay, int indexInRow, engine::Rect letterPos) {
  // A row the reveal completes is submitted at once as a win: nothing may be pressed from now.
  // Decided from the row's cells (the item has marked this one already), not from the guess, which
  // still holds letters typed and deleted.
  if (ItemButtons* buttons = items(); buttons && CheckEntered5LetterCorrect()) buttons->EnableGamePlayButtons(false);
  // Tell the screens where the revealed letter is.
  SingletonObject::Instance().PostEvent(EventID::SearchButton, letterPos);
  // Enter the answer's letter at that place.
  const auto letter = answerDictPosition.find(indexInRow);
  if (letter == answerDictPosition.end()) return;
  EnterLetter(letter->second, {.index = indexInRow, .isBySearch = true, .delayShow = delay});
  // Mark it and its key, after the delay.
  PlayLetterAndKey(delay, indexInRow + Const::WORD_LENGTH * m_currentRow, LetterState::Correct,
                   {.isBySearch = true});
  // Then submit the completed row.
  if (CheckEntered5LetterCorrect()) SubmitWord();
}

}  // namespace lexitro
