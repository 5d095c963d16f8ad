/*
 * Keeps one daily puzzle in the preference store and turns it into a shareable text grid. Only the
 * day, the answer, the guessed rows and the hard flag are stored; status and letter marks are
 * worked out again from the rows and the answer whenever they are asked for. Loading checks the
 * stored text before trusting it, and saving or forgetting touches the four keys together inside
 * one transaction.
 */
#include "core/DailyBoard.h"

#include "engine/prefs/PrefStore.h"
#include "vocab/Const.h"

namespace lexitro {
namespace {

constexpr const char* kDay = "daily_board_day";
constexpr const char* kAnswer = "daily_board_answer";
constexpr const char* kRows = "daily_board_rows";
constexpr const char* kHard = "daily_board_hard";

// Accepts exactly WORD_LENGTH characters from A to Z, so lower case, spaces and an empty string
// fail.
bool IsWord(const std::string& text) {
  if (text.size() != static_cast<std::size_t>(Const::WORD_LENGTH)) return false;
  for (const char c : text) {
    if (c < 'A' || c > 'Z') return false;
  }
  return true;
}

}  // namespace

DailyBoard::Status DailyBoard::status() const {
  // The win is tested before the row count, so a right guess in the last row is Won and not Lost.
  if (!rows.empty() && rows.back() == answer) return Status::Won;
  if (rows.size() >= static_cast<std::size_t>(Const::AMOUNT_OF_ROWS)) return Status::Lost;
  return rows.empty() ? Status::New : Status::Playing;
}

std::vector<GuessEvaluation> DailyBoard::Marks() const {
  std::vector<GuessEvaluation> marks;
  marks.reserve(rows.size());
  for (const std::string& row : rows) marks.push_back(EvaluateGuess(row, answer));
  return marks;
}

const char* ToString(DailyBoard::Status status) {
  switch (status) {
    case DailyBoard::Status::New: return "new";
    case DailyBoard::Status::Playing: return "playing";
    case DailyBoard::Status::Won: return "won";
    case DailyBoard::Status::Lost: return "lost";
  }
  return "new";
}

std::optional<DailyBoard> DailyBoard::Load() {
  const engine::PrefStore& prefs = engine::GetPrefs();
  // The day key alone tells whether a board was saved.
  if (!prefs.HasKey(kDay)) return std::nullopt;
  DailyBoard board;
  board.day = prefs.GetInt(kDay);
  board.answer = prefs.GetString(kAnswer);
  board.hard = prefs.GetInt(kHard) != 0;
  if (!IsWord(board.answer)) return std::nullopt;
  const std::string rows = prefs.GetString(kRows);
  std::size_t from = 0;
  while (from < rows.size()) {
    const std::size_t end = rows.find(Const::KEY_SPLIT_DATA, from);
    std::string row = rows.substr(from, end == std::string::npos ? std::string::npos : end - from);
    // A damaged text keeps the rows before the damage; nothing follows a winning row.
    if (!IsWord(row) || board.finished()) break;
    board.rows.push_back(std::move(row));
    if (end == std::string::npos) break;
    // Each saved row ends with a separator, the last one too. With five-letter words, two rows
    // fill 12 characters: from goes 0, 6, 12 and the loop stops without reading an empty row.
    from = end + 1;
  }
  return board;
}

void DailyBoard::Save() const {
  engine::PrefTransaction group;
  engine::PrefStore& prefs = engine::GetPrefs();
  std::string text;
  for (const std::string& row : rows) {
    text += row;
    text += Const::KEY_SPLIT_DATA;
  }
  prefs.SetInt(kDay, day);
  prefs.SetString(kAnswer, answer);
  prefs.SetString(kRows, text);
  prefs.SetInt(kHard, hard ? 1 : 0);
}

void DailyBoard::Forget() {
  engine::PrefTransaction group;
  engine::PrefStore& prefs = engine::GetPrefs();
  for (const char* key : {kDay, kAnswer, kRows, kHard}) prefs.DeleteKey(key);
}

std::string DailyGridText(const DailyBoard& board, bool highContrast, const std::string& gameLink) {
  const bool won = board.status() == DailyBoard::Status::Won;
  std::string text = "Lexitro Daily #" + std::to_string(board.day) + " ";
  // A win on the third row of day 12 gives "Lexitro Daily #12 3/6"; every status but Won prints X.
  text += won ? std::to_string(board.rows.size()) : std::string("X");
  text += "/6";
  if (board.hard) text += " (hard)";
  text += "\n";
  const char* right = highContrast ? "\xF0\x9F\x9F\xA7" : "\xF0\x9F\x9F\xA9";      // U+1F7E7 / U+1F7E9
  const char* elsewhere = highContrast ? "\xF0\x9F\x9F\xA6" : "\xF0\x9F\x9F\xA8";  // U+1F7E6 / U+1F7E8
  const char* absent = "\xE2\xAC\x9B";                                             // U+2B1B
  for (const GuessEvaluation& row : board.Marks()) {
    text += "\n";
    for (const LetterState mark : row.marks) {
      text += mark == LetterState::Correct ? right : mark == LetterState::WrongLocation ? elsewhere : absent;
    }
  }
  text += "\n" + gameLink;
  return text;
}

}  // namespace lexitro
