// The half-played board: saved as two texts (cells, then keys) and rebuilt from them at launch.
#include <algorithm>

#include "core/GameManager.h"
#include "core/SavedBoard.h"
#include "data/UserData.h"
#include "engine/Log.h"
#include "engine/prefs/PrefStore.h"
#include "vocab/CommonFunctions.h"
#include "vocab/Const.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {

// The look for a notice comes after Commit, so whatever the commit itself leaves there is picked
// up by the same save.
void GameManager::SavePlayerProgress() {
  engine::Log::Warning("Save player progress");
  // The cells and the keys of one board: a relaunch must not mix them with an older one.
  engine::PrefTransaction group;
  SavePlayerLettersProgress();
  SavePlayerKeysProgress();
  UserData::SetDataHardModeProgress(boardHardMode_);
  UserData::SetHasProgress(true);
  group.Commit();
  TellIfNotSaving();
}

void GameManager::TellIfNotSaving() {
  if (auto notice = engine::GetPrefs().TakeNotice()) SingletonObject::Instance().PostEvent(EventID::ShowToast, *notice);
}

void GameManager::SavePlayerLettersProgress() {
  std::vector<std::string> entries;
  // Entries carry no index: their order in m_letters is the only link to the cells, and loading
  // pairs them up again by position.
  for (const Letter* cell : m_letters) entries.push_back(cell->GetStateDataToSave());
  UserData::SetDataLettersProgress(JoinSavedEntries(entries));
}

void GameManager::SavePlayerKeysProgress() {
  std::vector<std::string> entries;
  for (const Key* key : m_keys) entries.push_back(key->GetStateDataToSave());
  UserData::SetDataKeyboardsProgress(JoinSavedEntries(entries));
}

bool GameManager::LoadPlayerProgress() {
  engine::Log::Warning("Load player progress");
  LoadPlayerLettersProgress();
  LoadPlayerKeyboardsProgress();
  // Both checks need the restored board, so they come last. A lost board ends the load with true;
  // the win check runs only otherwise, and its outcome is not returned.
  if (CheckForStuckGameLose()) return true;
  CheckForStuckGameWin();
  return false;
}

void GameManager::LoadPlayerLettersProgress() {
  // The saved cells.
  const std::vector<SavedCell> cells = ParseSavedCells(UserData::DataLettersProgress(), m_letters.size());
  // Fill them in again, moving down a row after each full one.
  for (std::size_t i = 0; i < m_letters.size(); ++i) {
    const SavedCell& saved = cells[i];
    if (saved.letter == '-') continue;
    const int index = static_cast<int>(i);
    EnterLetter(saved.letter, {.index = index, .isByLoad = true});
    m_letters[i]->SetState(saved.mark);
    m_letters[i]->StartAnim(saved.mark);
    const int position = index % Const::WORD_LENGTH;
    if (saved.mark == LetterState::Correct) std::erase(checkWordAppears, position);
    if (position == Const::LAST_POSITION_IN_ROW && CheckEntered5Letter()) {
      ResetLetterRow();
      m_currentRow += 1;
      guessNeeded += 1;
    }
  }
}

void GameManager::LoadPlayerKeyboardsProgress() {
  const std::vector<SavedKey> keys = ParseSavedKeys(UserData::DataKeyboardsProgress(), m_keys.size());
  for (std::size_t k = 0; k < m_keys.size(); ++k) {
    // SetState goes first because ShowColorState paints the colour it stores. A key that was not
    // shown keeps its mark but stays uncoloured.
    m_keys[k]->SetState(keys[k].mark);
    m_keys[k]->isShowing = keys[k].shown;
    if (keys[k].shown) m_keys[k]->ShowColorState(0);
  }
}

}  // namespace lexitro
