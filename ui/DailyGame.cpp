/*
 * Runs the daily board from the home button to the result panel. Open picks the day's board and
 * draws it at once, OnKeyPressed edits the typed row, and Submit judges a full row, stores it and
 * starts the routine that reveals its marks. board_ holds the accepted rows and typed_ the letters
 * not yet submitted; the cell to fill or clear is worked out from their two lengths. Submit
 * settles the outcome before any animation runs, so closing during a reveal cuts short only the
 * show.
 */
#include "ui/DailyGame.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/GameManager.h"
#include "core/GuessEvaluation.h"
#include "core/HardModeRule.h"
#include "data/UserData.h"
#include "engine/RoutineRunner.h"
#include "engine/prefs/PrefStore.h"
#include "services/GameAnalytics.h"
#include "ui/CollectingEffectManager.h"
#include "ui/DailyResultPanel.h"
#include "ui/MainMenu.h"
#include "vocab/CommonFunctions.h"
#include "vocab/Const.h"
#include "vocab/EventDispatcher.h"
#include "vocab/ToastMessage.h"
#include "words/DailyWord.h"
#include "words/TestUser.h"
#include "words/WordGameDict.h"

namespace lexitro {
namespace {

GameManager* Game() { return GameManager::instance(); }

// Takes a pointer to the member rather than the clip itself, so the clip is read only once the
// manager is known to exist.
void PlaySound(std::shared_ptr<const engine::AudioClip> GameManager::*clip) {
  if (GameManager* game = Game()) game->PlayOneShotASound(game->*clip);
}

// Without a manager, its TestUser or a dictionary, the word counts as unknown, and Submit shakes
// the row away instead of accepting it.
bool IsInDictionary(const std::string& word) {
  GameManager* game = Game();
  const TestUser* user = game ? game->GetComponent<TestUser>() : nullptr;
  return user && user->wordDict && user->wordDict->CheckWord(word, Const::WORD_LENGTH);
}

// A new board for `day`: its word, and hard mode as the setting has it now.
DailyBoard NewBoard(int day) {
  DailyBoard board;
  board.day = day;
  board.answer = DailyAnswer(ShippedDailyList(), day).value_or("");
  board.hard = UserData::HardModeSetting();
  return board;
}

}  // namespace

DailyGame::DailyGame(DailyGameSetup setup)
    : setup_(std::move(setup)), root_(setup_.root), letters_(setup_.letters), keys_(setup_.keys) {}

void DailyGame::OnAwake() {
  if (engine::GameObject* root = root_.Get()) root->SetActive(false);
}

void DailyGame::OnEnable() {
  wiring_.Add(setup_.backButton, [this] { Close(); });
  wiring_.Add(setup_.homeButton, [this] { Open(); });
  for (Key* key : keys_) {
    // Each listener id sits at the same index as its key, because OnDisable pairs the two lists by
    // position.
    keyListeners_.push_back(key->Pressed.AddListener([this](int code) { OnKeyPressed(code); }));
  }
}

void DailyGame::OnDisable() {
  wiring_.RemoveAll();
  for (std::size_t i = 0; i < keys_.size() && i < keyListeners_.size(); ++i)
    keys_[i]->Pressed.RemoveListener(keyListeners_[i]);
  keyListeners_.clear();
}

void DailyGame::Start() {
  // At a launch on a later day, an unfinished board is dropped: its day counts as not played.
  if (const std::optional<DailyBoard> stored = DailyBoard::Load();
      stored && !stored->finished() && stored->day < TodayDailyNumber()) {
    // With today at 12, an unfinished board of day 11 goes, while a finished one stays, as does
    // one for day 12 or later.
    DailyBoard::Forget();
  }
  RefreshHomeButton();
}

void DailyGame::Update() {
  // The button follows the date and the day's play, which matter only while the home screen shows.
  if (const MainMenu* menu = MainMenu::instance(); menu && menu->mainScreenShown()) RefreshHomeButton();
}

int DailyGame::ShownDay() const {
  // The board in front keeps its day, even past midnight.
  if (boardInRun_ || inFront()) return board_.day;
  // With nothing open and the clock at day 11, a last play on day 12 gives 12. An unfinished
  // stored board for day 12 gives 12 too, although the statistics do not know of it yet. Otherwise
  // today wins, even over a stored board from an earlier day.
  const int today = TodayDailyNumber();
  const DailyStats stats = DailyStats::Load();
  // The clock moved back: the last day played shows as it ended until the date passes it again.
  if (stats.lastPlayed > today) return stats.lastPlayed;
  // A board under way from an earlier launch on the same day.
  if (const std::optional<DailyBoard> stored = DailyBoard::Load(); stored && stored->day > today)
    return stored->day;
  return today;
}

// Takes its day from ShownDay rather than from the clock, so the number on the home button and the
// board it opens agree. A stored board of another day is passed over.
DailyBoard DailyGame::ShownBoard() const {
  if (boardInRun_ || inFront()) return board_;
  const int day = ShownDay();
  if (const std::optional<DailyBoard> stored = DailyBoard::Load(); stored && stored->day == day)
    return *stored;
  return NewBoard(day);
}

std::string DailyGame::ShownStatus() const {
  const DailyBoard board = ShownBoard();
  // A day played whose board is gone still reads as played.
  if (const DailyStats stats = DailyStats::Load();
      board.status() == DailyBoard::Status::New && stats.HasPlayed(board.day)) {
    return stats.lastWon == board.day ? "won" : "lost";
  }
  return ToString(board.status());
}

// The current screen decides, not the root's active flag. Without a manager this is false, and
// keys are then ignored.
bool DailyGame::inFront() const {
  const GameManager* game = Game();
  return game && game->currentScreen() == GameScreen::Daily;
}

// Runs on each frame of the home screen, so it touches the button and the label only on a change;
// homeText_ remembers the last label written.
void DailyGame::RefreshHomeButton() {
  engine::Button* button = setup_.homeButton;
  if (!button) return;
  const int day = ShownDay();
  const bool exists = day >= 1 && !ShippedDailyList().empty();
  if (button->gameObject().activeSelf() != exists) button->gameObject().SetActive(exists);
  if (!exists || !setup_.homeLabel) return;
  const bool played = DailyStats::Load().HasPlayed(day);
  std::string text = "DAILY #" + std::to_string(day);
  if (played) text += " \xE2\x9C\x93";  // U+2713
  if (text != homeText_) {
    homeText_ = text;
    setup_.homeLabel->SetText(text);
  }
}

void DailyGame::Open() {
  const int day = ShownDay();
  if (day < 1 || ShippedDailyList().empty()) return;
  // Must come before the screen changes: once the screen is Daily, ShownBoard returns board_
  // itself and would hand back the previous board.
  board_ = ShownBoard();
  if (board_.answer.empty()) return;
  // True only for a board that can still be played. It outlives Close, so a board left half done
  // and reopened after midnight keeps its day.
  boardInRun_ = !board_.finished() && !DailyStats::Load().HasPlayed(board_.day);
  if (MainMenu* menu = MainMenu::instance()) menu->HideMainScreen();
  if (GameManager* game = Game()) game->SetCurrentScreen(GameScreen::Daily);
  if (engine::GameObject* root = root_.Get()) root->SetActive(true);
  if (setup_.title) setup_.title->SetText("DAILY #" + std::to_string(board_.day));
  ShowBoard();
  // A played day opens on its result, even when its board is gone.
  if (!boardInRun_) Finish();
}

void DailyGame::Close() {
  if (!inFront()) return;
  if (setup_.result) setup_.result->Hide();
  // Stops a reveal or a pending row clear. Nothing is lost, since Submit has already stored an
  // accepted row and ShowBoard redraws it whole and empties typed_ at the next Open.
  if (reveal_) StopRoutine(reveal_);
  reveal_ = {};
  if (engine::GameObject* root = root_.Get()) root->SetActive(false);
  // Through the home screen's usual opening, with whatever waits for a return home.
  if (MainMenu* menu = MainMenu::instance()) menu->ShowMainScreen();
}

// Returns true even for a key that has no effect here, which tells the caller that the daily took
// it. While the result is up, only Enter does something.
bool DailyGame::TakeKey(int code) {
  if (!inFront()) return false;
  if (setup_.result && setup_.result->shown()) {
    if (code == kKeyEnter) setup_.result->Share();
    return true;
  }
  OnKeyPressed(code);
  return true;
}

void DailyGame::ShowBoard() {
  // The cells and keys as the stored rows left them, at once.
  typed_.clear();
  canType_ = !board_.finished();
  for (Letter* cell : letters_) cell->ResetState();
  for (Key* key : keys_) key->ResetState();
  const std::vector<GuessEvaluation> marks = board_.Marks();
  for (std::size_t r = 0; r < marks.size(); ++r) {
    for (std::size_t p = 0; p < static_cast<std::size_t>(Const::WORD_LENGTH); ++p) {
      // Cells run row by row: with five letters a row, row 2 and position 3, both counted from 0,
      // give cell 13.
      const std::size_t index = r * Const::WORD_LENGTH + p;
      if (index >= letters_.size()) continue;
      const LetterState mark = marks[r].marks[p];
      letters_[index]->EnterLetter(board_.rows[r][p], 0);
      letters_[index]->SetState(mark);
      letters_[index]->StartAnim(mark);
      // Rows hold capitals while key codes are lower case, so 'C' is turned into 'c' before the
      // match.
      const int code = board_.rows[r][p] - 'A' + 'a';
      for (Key* key : keys_) {
        if (key->KeyCode() == code) key->SetState(mark);
      }
    }
  }
  for (Key* key : keys_) {
    if (key->GetState() == LetterState::Unknown) continue;
    // The duration is zero only around this call and then put back, so restored keys take their
    // colour without a fade and later reveals keep theirs.
    const float duration = key->colorRevealDuration;
    key->colorRevealDuration = 0;
    key->ShowColorState(0);
    key->colorRevealDuration = duration;
  }
}

std::string DailyGame::Typed() const { return typed_; }

void DailyGame::OnKeyPressed(int code) {
  if (!inFront() || (setup_.result && setup_.result->shown())) return;
  // Sounds before the typing checks, so a key pressed during a reveal is heard but changes
  // nothing.
  PlaySound(&GameManager::typingSound);
  if (!canType_ || board_.finished()) return;
  // canType_ stays true while ClearAfterShake runs, so the routine itself is checked too.
  // Otherwise a letter typed during the shake would be wiped along with the rejected word.
  if (engine::RoutineRunner::Current().IsRunning(reveal_)) return;
  // Accepted rows fill the cells before this one: after two rows of five letters, typing starts at
  // cell 10.
  const std::size_t rowStart = board_.rows.size() * Const::WORD_LENGTH;
  if (code == kKeyBackspace || code == kKeyDelete) {
    if (typed_.empty()) return;
    typed_.pop_back();
    // After the pop the size is the index of the removed letter: going from 3 letters to 2 clears
    // offset 2.
    letters_[rowStart + typed_.size()]->DeleteLetter();
  } else if (code == kKeyEnter) {
    Submit();
  } else if (code >= 'a' && code <= 'z') {
    if (typed_.size() >= static_cast<std::size_t>(Const::WORD_LENGTH)) return;
    const char letter = static_cast<char>(code - 'a' + 'A');
    // The cell is filled before typed_ grows, while its size is still the index of the next free
    // cell.
    letters_[rowStart + typed_.size()]->EnterLetter(letter, 0);
    typed_ += letter;
  }
}

// An empty reason shakes the row without a toast. Otherwise the toast also carries the row's
// bounds and the y of the keyboard's.
void DailyGame::Shake(const std::string& why) {
  const std::size_t rowStart = board_.rows.size() * Const::WORD_LENGTH;
  std::vector<const engine::GameObject*> row, keys;
  for (std::size_t p = 0; p < static_cast<std::size_t>(Const::WORD_LENGTH); ++p) {
    if (rowStart + p >= letters_.size()) continue;
    letters_[rowStart + p]->Shake();
    row.push_back(&letters_[rowStart + p]->gameObject());
  }
  for (const Key* key : keys_) keys.push_back(&key->gameObject());
  if (!why.empty()) {
    SingletonObject::Instance().PostEvent(EventID::ShowToast, ToastMessage{why, BoundsOf(row), BoundsOf(keys).y});
  }
}

// Deletes from the last letter back. OnKeyPressed refuses keys while this runs, so no row can be
// added during the wait and rowStart still means the row that shook.
engine::Routine DailyGame::ClearAfterShake() {
  co_await engine::Wait(setup_.rowShakeDuration);
  const std::size_t rowStart = board_.rows.size() * Const::WORD_LENGTH;
  while (!typed_.empty()) {
    typed_.pop_back();
    letters_[rowStart + typed_.size()]->DeleteLetter();
  }
}

// Each check that fails returns before the transaction opens, so a refused guess stores no row. A
// short row or a broken hard mode rule leaves the letters in place for editing; only an unknown
// word is cleared.
void DailyGame::Submit() {
  if (typed_.size() < static_cast<std::size_t>(Const::WORD_LENGTH)) return Shake(kNotEnoughLetters);
  if (!IsInDictionary(typed_)) {
    // The row goes once it has shaken, so the player sees why.
    Shake("");
    reveal_ = StartRoutine(ClearAfterShake());
    return;
  }
  // The setting is read again until the first row is accepted, so a change made after opening
  // still counts. From the second row on, the board's own flag decides.
  if (board_.rows.empty()) board_.hard = UserData::HardModeSetting();
  if (board_.hard) {
    std::vector<SavedCell> cells;
    const std::vector<GuessEvaluation> marks = board_.Marks();
    for (std::size_t r = 0; r < marks.size(); ++r) {
      for (std::size_t p = 0; p < static_cast<std::size_t>(Const::WORD_LENGTH); ++p) {
        cells.push_back({board_.rows[r][p], marks[r].marks[p]});
      }
    }
    if (const auto broken = FirstBrokenHardModeRule(typed_, cells)) return Shake(*broken);
  }

  // The row, the statistics and the coins of a win go in together.
  engine::PrefTransaction group;
  // The row's start is taken before the push, which raises the row count and would move it to the
  // next row.
  const GuessEvaluation evaluation = EvaluateGuess(typed_, board_.answer);
  const std::size_t rowStart = board_.rows.size() * Const::WORD_LENGTH;
  board_.rows.push_back(typed_);
  typed_.clear();
  if (board_.rows.size() == 1) {
    GameAnalytics::LogEventFirebase("daily_start", {{"day", static_cast<std::int64_t>(board_.day)}});
  }
  board_.Save();
  const bool finished = board_.finished();
  if (finished) {
    const bool won = board_.status() == DailyBoard::Status::Won;
    const int rows = static_cast<int>(board_.rows.size());
    DailyStats stats = DailyStats::Load();
    // Asked before Record marks the day as played; asked afterwards, a first win would not pay.
    const bool firstTime = !stats.HasPlayed(board_.day);
    stats.Record(board_.day, won, rows);
    stats.Save();
    boardInRun_ = false;
    if (firstTime) {
      GameAnalytics::LogEventFirebase("daily_end", {{"day", static_cast<std::int64_t>(board_.day)},
                                                    {"result", std::string(won ? "win" : "lose")},
                                                    {"rows", static_cast<std::int64_t>(rows)}});
    }
    if (firstTime && won) {
      // Paid here, apart from the flight of coins, so the win counts even when there is no effect
      // manager.
      UserData::SetCoinNumber(SaturatingAdd(UserData::CoinNumber(), kWinCoins));
      UserData::SetTotalCoin(SaturatingAdd(UserData::TotalCoin(), kWinCoins));
      if (CollectingEffectManager* coins = CollectingEffectManager::Instance()) {
        coins->EmitCoinSetTarget(kWinCoins, nullptr, setup_.coinText, {});
      }
    }
  }

  // The marks are decided now; the cells and keys show them one after another.
  std::vector<LetterState> marks(evaluation.marks.begin(), evaluation.marks.end());
  for (std::size_t p = 0; p < marks.size(); ++p) {
    if (rowStart + p < letters_.size()) letters_[rowStart + p]->SetState(marks[p]);
  }
  // Locked until RevealRoutine opens the next row; after the last row it stays locked.
  canType_ = false;
  reveal_ = StartRoutine(RevealRoutine(std::move(marks), finished));
}

engine::Routine DailyGame::RevealRoutine(std::vector<LetterState> marks, bool finished) {
  const float step = setup_.letterAnimDuration;
  // Submit has already added the row, so this steps back by one: after the second guess, with five
  // letters, the row starts at cell 5.
  const std::size_t rowStart = (board_.rows.size() - 1) * Const::WORD_LENGTH;
  const std::string row = board_.rows.back();
  for (int p = 0; p < Const::WORD_LENGTH; ++p) {
    const int code = row[static_cast<std::size_t>(p)] - 'A' + 'a';
    for (Key* key : keys_) {
      if (key->KeyCode() != code) continue;
      key->SetState(marks[static_cast<std::size_t>(p)]);
      key->SaveFirstThenShow();
      // The keys are all set going up front, each with the delay its cell reaches by waiting: at
      // 0.3 s a step, position 2 gets 0.6 s in both loops.
      key->ShowColorState(step * static_cast<float>(p));
    }
  }
  for (int p = 0; p < Const::WORD_LENGTH; ++p) {
    if (p > 0) co_await engine::Wait(step);
    if (rowStart + static_cast<std::size_t>(p) < letters_.size()) {
      letters_[rowStart + static_cast<std::size_t>(p)]->StartAnim(marks[static_cast<std::size_t>(p)]);
    }
  }
  // One more step gives the last cell its time before typing opens or the end sound plays. Five
  // letters at 0.3 s take 1.5 s in all.
  co_await engine::Wait(step);
  if (!finished) {
    canType_ = true;
    co_return;
  }
  PlaySound(board_.status() == DailyBoard::Status::Won ? &GameManager::winningSound
                                                       : &GameManager::losingSound);
  co_await engine::Wait(0.6f);
  Finish();
}

// Reached from the end of a reveal and from Open on a played day. It records nothing itself; the
// statistics it loads were saved by Submit.
void DailyGame::Finish() {
  canType_ = false;
  if (setup_.result) setup_.result->Show(board_, DailyStats::Load(), TodayDailyNumber());
}

}  // namespace lexitro
