// Typing and deleting on the current row, and the submit button's looks.
#include <algorithm>
#include <cctype>
#include <vector>

#include "core/GameManager.h"
#include "core/HardModeRule.h"
#include "core/LevelDesignTutorial.h"
#include "core/SavedBoard.h"
#include "data/UserData.h"
#include "engine/RoutineRunner.h"
#include "vocab/Const.h"
#include "vocab/EventDispatcher.h"
#include "vocab/ToastMessage.h"
#include "words/TestUser.h"
#include "words/WordGameDict.h"

namespace lexitro {
namespace {

constexpr const char* kNotEnoughLetters = "Not enough letters";

// Without a user or a loaded dictionary the answer is false, so every word is then refused as not
// a word.
bool IsInDictionary(TestUser* user, const std::string& word) {
  return user && user->wordDict && user->wordDict->CheckWord(word, Const::WORD_LENGTH);
}

}  // namespace

void GameManager::OnKeyPressed(int keyCode) {
  // Feedback on every press.
  if (UserData::VibrationSetting()) Vibrate(Const::WEAK_VIBRATE_INTENSITY);
  PlayOneShotASound(typingSound);

  // The first level's tutorial follows the keys.
  if (UserData::CurrentLevel() == Const::TYPING_TUTORIAL_LEVEL) {
    if (LevelDesignTutorial* tutorial = LevelDesignTutorial::instance()) tutorial->TutorialKeyDirect(keyCode, m_keys);
  }

  // The congratulations follow a won level whose answer is still stored: no guess may reach it.
  // A refused row being cleared takes no keys until it is gone.
  if (keyCode == kKeyEscape || !canType || congratulating_ || skippingLevel) return;
  if (engine::RoutineRunner::Current().IsRunning(rowClear_)) return;

  if (keyCode == kKeyBackspace || keyCode == kKeyDelete) {  // take a letter back
    DeleteLetter();
  } else if (keyCode == kKeyEnter) {  // submit, or refuse the row and say why
    if (m_currentRow >= Const::AMOUNT_OF_ROWS) return;  // the board is used up
    if (!CheckEntered5Letter()) {
      RefuseRow(kNotEnoughLetters);
    } else if (!IsInDictionary(testUser(), GuessText())) {
      EnableNotAWordSubmitButton();
      canType = true;
      // The clear waits for the shake, so the player sees why the row goes.
      ShakeCurrentRow();
      rowClear_ = StartLevelRoutine(ClearRowAfterShakeRoutine());
    } else if (const auto broken = HardModeRefusal()) {
      RefuseRow(*broken);
    } else {
      canType = false;
      SubmitWord();
    }
  } else if (keyCode >= 'a' && keyCode <= 'z') {  // type a letter
    EnterLetter(static_cast<char>(keyCode - 'a' + 'A'));
  }
  // Any letter may be typed on the first level: its line says when the full row is not the word shown.
  if (UserData::CurrentLevel() == Const::TYPING_TUTORIAL_LEVEL && m_currentRow == 0) {
    if (LevelDesignTutorial* tutorial = LevelDesignTutorial::instance()) {
      tutorial->FollowRow(CheckEntered5Letter() && GuessText() != UserData::CurrentWord());
    }
  }
}

void GameManager::EnterLetter(char c, LetterEntry entry) {
  const auto [index, isBySearch, isByLoad, delayShow] = entry;
  if (CheckEntered5Letter() && !isBySearch) return;

  // The letter in capitals, and the place it goes to.
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const int position = index == -1 ? GetSmallestEmptyIndex() : index;
  if (position < 0) return;

  // A row position names a first-row cell, where tutorial letters are shown; a restored
  // index names the cell itself.
  if (position < static_cast<int>(m_letters.size())) m_letters[static_cast<std::size_t>(position)]->HideTutLetter();

  if (isByLoad) {  // restoring a saved board
    if (index < 0 || index >= static_cast<int>(m_letters.size())) return;
    m_letters[static_cast<std::size_t>(index)]->EnterLetter(letter, 0);
    m_guess[static_cast<std::size_t>(index % Const::WORD_LENGTH)] = letter;
    letterInCurrentRow[static_cast<std::size_t>(index % Const::WORD_LENGTH)] = letter;
    NormalStateSubmitButton();
  } else {  // typing into the current row
    const int cell = Const::WORD_LENGTH * m_currentRow + position;
    if (position >= Const::WORD_LENGTH || cell >= static_cast<int>(m_letters.size())) return;  // row 6: over
    m_letters[static_cast<std::size_t>(cell)]->EnterLetter(letter, delayShow);
    m_guess[static_cast<std::size_t>(position)] = letter;
    letterInCurrentRow[static_cast<std::size_t>(position)] = letter;
  }

  // A full row shows whether it can be submitted.
  if (CheckEntered5Letter()) {
    if (IsInDictionary(testUser(), GuessText())) {
      NormalStateSubmitButton();
      ShowBlueSubmitButton();
    } else {
      EnableNotAWordSubmitButton();
      canType = true;
    }
  } else {
    NormalStateSubmitButton();
  }
}

void GameManager::DeleteLetter() {
  const int position = GetLastLetterIndexToDelete();
  if (position == -1) return;
  NormalStateSubmitButton();
  const int cell = Const::WORD_LENGTH * m_currentRow + position;
  Letter* letter = m_letters[static_cast<std::size_t>(cell)];
  letter->DeleteLetter();
  letterInCurrentRow[static_cast<std::size_t>(position)] = '-';
  const std::string answer = UserData::CurrentWord();
  if (UserData::CurrentLevel() == Const::TYPING_TUTORIAL_LEVEL && m_currentRow == 0 && letter->hasShowTut &&
      position < static_cast<int>(answer.size())) {
    letter->ShowTutLetter(answer[static_cast<std::size_t>(position)], true);
  }
}

void GameManager::ShakeCurrentRow() {
  ++rowShakes_;
  for (int p = 0; p < Const::WORD_LENGTH; ++p) {
    const std::size_t cell = static_cast<std::size_t>(Const::WORD_LENGTH * m_currentRow + p);
    if (cell < m_letters.size()) m_letters[cell]->Shake();
  }
}

void GameManager::RefuseRow(const std::string& why) {
  ShakeCurrentRow();
  std::vector<const engine::GameObject*> row, keys;
  for (int p = 0; p < Const::WORD_LENGTH; ++p) {
    const std::size_t cell = static_cast<std::size_t>(Const::WORD_LENGTH * m_currentRow + p);
    if (cell < m_letters.size()) row.push_back(&m_letters[cell]->gameObject());
  }
  for (const Key* key : m_keys) keys.push_back(&key->gameObject());
  SingletonObject::Instance().PostEvent(EventID::ShowToast,
                                        ToastMessage{why, BoundsOf(row), BoundsOf(keys).y});
}

// Clears whichever row is current when the wait ends, which is why OnKeyPressed drops keys in the
// meantime.
engine::Routine GameManager::ClearRowAfterShakeRoutine() {
  co_await engine::Wait(rowShakeDuration);
  ClearCurrentRow();
}

// Returns the text of the broken rule, or nullopt if the guess may be played. It asks the mode of
// this board, not the stored setting, which can change during play.
std::optional<std::string> GameManager::HardModeRefusal() const {
  if (!boardHardMode_) return std::nullopt;
  // The rows played and the current one, whose only marked cells are letters revealed in place.
  std::vector<SavedCell> cells;
  // With m_currentRow at 2 the first 15 cells are taken; the cap keeps the range on the board.
  const std::size_t end = std::min(m_letters.size(), static_cast<std::size_t>(Const::WORD_LENGTH * (m_currentRow + 1)));
  for (std::size_t i = 0; i < end; ++i) {
    const std::string shown = m_letters[i]->ShownText();
    // A cell that does not show exactly one character becomes '-', which the rule skips because it
    // is no letter from A to Z.
    cells.push_back({shown.size() == 1 ? shown[0] : '-', m_letters[i]->GetState()});
  }
  return FirstBrokenHardModeRule(GuessText(), cells);
}

// Looks for the first gap instead of counting letters, because a revealed letter can stand ahead
// of the typing. With "-R---" the next letters go to 0, then 2.
int GameManager::GetSmallestEmptyIndex() const {
  for (std::size_t i = 0; i < letterInCurrentRow.size(); ++i) {
    if (letterInCurrentRow[i] == '-') return static_cast<int>(i);
  }
  return -1;
}

int GameManager::GetLastLetterIndexToDelete() const {
  for (int p = Const::LAST_POSITION_IN_ROW; p >= 0; --p) {
    if (letterInCurrentRow[static_cast<std::size_t>(p)] == '-') continue;
    const int cell = Const::WORD_LENGTH * m_currentRow + p;
    if (cell >= static_cast<int>(m_letters.size())) continue;
    if (m_letters[static_cast<std::size_t>(cell)]->GetState() != LetterState::Correct) return p;
  }
  return -1;
}

bool GameManager::CheckEntered5Letter() const {
  for (char c : letterInCurrentRow) {
    if (c == '-') return false;
  }
  return true;
}

bool GameManager::CheckEntered5LetterCorrect() const {
  for (int p = 0; p < Const::WORD_LENGTH; ++p) {
    const int cell = Const::WORD_LENGTH * m_currentRow + p;
    if (cell >= static_cast<int>(m_letters.size())) return false;
    if (m_letters[static_cast<std::size_t>(cell)]->GetState() != LetterState::Correct) return false;
  }
  return true;
}

void GameManager::SetLetterToIndex(char c, int position) { letterInCurrentRow[static_cast<std::size_t>(position)] = c; }

// Gives the row its five slots. ResetLetterRow only overwrites existing slots, and with no slots
// at all CheckEntered5Letter would report a full row.
void GameManager::InitRowDict() { letterInCurrentRow.assign(Const::WORD_LENGTH, '-'); }

void GameManager::ResetLetterRow() {
  for (char& c : letterInCurrentRow) c = '-';
}

// Each call removes one letter at most, so five calls are enough. Letters marked Correct stay, and
// surplus calls do nothing.
void GameManager::ClearCurrentRow() {
  for (int i = 0; i < Const::WORD_LENGTH; ++i) DeleteLetter();
}

// An unset position becomes a space, so the later letters keep their places in the text.
std::string GameManager::GuessText() const {
  std::string word;
  for (const auto& c : m_guess) word += c ? *c : ' ';
  return word;
}

void GameManager::NormalStateSubmitButton() {
  if (auto* image = submitImg.Get()) image->SetColor({126, 131, 144, 255});
  if (auto* text = submitText.Get()) {
    text->SetColor(engine::Color::White());
    text->SetText("SUBMIT");
  }
}

void GameManager::EnableNotAWordSubmitButton() {
  if (auto* image = submitImg.Get()) image->SetColor({224, 56, 56, 255});
  if (auto* text = submitText.Get()) {
    text->SetColor(engine::Color::White());
    text->SetText("NOT A WORD");
  }
}

// Leaves the button's text alone, so EnterLetter calls NormalStateSubmitButton first to replace a
// "NOT A WORD" left from before.
void GameManager::ShowBlueSubmitButton() {
  if (auto* image = submitImg.Get()) image->SetColor({47, 221, 146, 255});
  if (auto* text = submitText.Get()) text->SetColor(engine::Color::White());
}

}  // namespace lexitro
