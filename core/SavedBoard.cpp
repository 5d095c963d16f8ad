/*
 * Writes the stored texts of a half-played board, reads them back, and judges whether a restored
 * board could have come from play against an answer. Both parsers cut the text with Split and fill
 * a vector sized beforehand, so a damaged entry costs only its own slot and its neighbours keep
 * their index. CheckSavedBoard takes cells in the form ParseSavedCells returns and replays each
 * full row through EvaluateGuess.
 */
#include "core/SavedBoard.h"

#include "core/GuessEvaluation.h"
#include "vocab/Const.h"

namespace lexitro {
namespace {

// Empty pieces are kept: "a|b|" gives "a", "b" and "", and an empty text gives one empty piece.
// The views point into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return parts;
}

}  // namespace

std::string JoinSavedEntries(const std::vector<std::string>& entries) {
  std::string text;
  for (const std::string& e : entries) {
    text += e;
    text += Const::KEY_SPLIT_DATA;
  }
  return text;
}

std::vector<SavedCell> ParseSavedCells(std::string_view text, std::size_t count) {
  std::vector<SavedCell> cells(count);
  const auto entries = Split(text, Const::KEY_SPLIT_DATA);
  for (std::size_t i = 0; i < count && i < entries.size(); ++i) {
    const auto fields = Split(entries[i], ';');
    // The empty piece after the last separator has a single field, so it stops here and its cell
    // stays empty. The size test must come first, since fields[1] is read next.
    if (fields.size() < 2 || fields[0].size() != 1) continue;
    const auto mark = ParseLetterState(fields[1]);
    if (!mark) continue;
    const char c = fields[0][0];
    // Anything outside A-Z becomes an empty cell, and an empty cell is forced to Unknown, so no
    // mark is left without a letter.
    cells[i].letter = (c >= 'A' && c <= 'Z') ? c : '-';
    cells[i].mark = cells[i].letter == '-' ? LetterState::Unknown : *mark;
  }
  return cells;
}

// Entries are matched to keys by position alone; the name in fields[0] is not compared with
// anything.
std::vector<SavedKey> ParseSavedKeys(std::string_view text, std::size_t count) {
  std::vector<SavedKey> keys(count);
  const auto entries = Split(text, Const::KEY_SPLIT_DATA);
  for (std::size_t k = 0; k < count && k < entries.size(); ++k) {
    const auto fields = Split(entries[k], ';');
    if (fields.size() < 3) continue;
    const auto mark = ParseLetterState(fields[1]);
    if (!mark) continue;
    keys[k].mark = *mark;
    keys[k].shown = fields[2] == "True";
  }
  return keys;
}

std::optional<std::string> CheckSavedBoard(const std::vector<SavedCell>& cells, std::string_view answer) {
  constexpr int kLength = Const::WORD_LENGTH;
  const int rows = static_cast<int>(cells.size()) / kLength;
  const auto cell = [&](int row, int p) -> const SavedCell& { return cells[static_cast<std::size_t>(row * kLength + p)]; };
  const auto rowName = [](int row) { return "row " + std::to_string(row + 1); };

  // The current row is the first one not filled with evaluated letters.
  int current = 0;
  // Ends with `current` at the first row that has a gap, or equal to `rows` on a full board, where
  // neither check after the loop has anything to look at.
  for (; current < rows; ++current) {
    bool full = true;
    for (int p = 0; p < kLength; ++p) full = full && cell(current, p).letter != '-';
    if (!full) break;
    std::string word;
    for (int p = 0; p < kLength; ++p) {
      if (cell(current, p).mark == LetterState::Unknown) return rowName(current) + " has a letter that was never evaluated";
      word += cell(current, p).letter;
    }
    // Only a later full row trips this, so a board whose last full row is the winning one passes.
    // The marks above were already checked against the answer on the previous pass.
    if (current > 0) {
      bool won = true;
      for (int p = 0; p < kLength; ++p) won = won && cell(current - 1, p).mark == LetterState::Correct;
      if (won) return rowName(current) + " follows a row that won the level";
    }
    const GuessEvaluation evaluation = EvaluateGuess(word, answer);
    for (int p = 0; p < kLength; ++p) {
      if (evaluation.marks[static_cast<std::size_t>(p)] != cell(current, p).mark) {
        return rowName(current) + " (" + word + ") is not marked as it evaluates";
      }
    }
  }
  if (current < rows) {
    for (int p = 0; p < kLength; ++p) {
      const SavedCell& c = cell(current, p);
      if (c.letter == '-') continue;
      // Both tests are needed: the mark must say Correct and the letter must be the answer's at
      // this very position. A letter with an Unknown mark is refused too.
      if (c.mark != LetterState::Correct || c.letter != answer[static_cast<std::size_t>(p)]) {
        return rowName(current) + " holds a letter that is not a revealed one";
      }
    }
  }
  for (int row = current + 1; row < rows; ++row) {
    for (int p = 0; p < kLength; ++p) {
      if (cell(row, p).letter != '-') return rowName(row) + " holds a letter below the row in play";
    }
  }
  return std::nullopt;
}

}  // namespace lexitro
