#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/GuessEvaluation.h"

namespace lexitro {

// One day's daily board: its day and answer, the rows submitted so far and whether it is played in
// hard mode (fixed when its first row goes in). Stored under `daily_board_` keys, apart from the
// level's saved board.
struct DailyBoard {
  enum class Status { New, Playing, Won, Lost };

  int day = 0;
  std::string answer;
  std::vector<std::string> rows;  // upper-case guesses, in order
  bool hard = false;

  Status status() const;
  bool finished() const { return status() == Status::Won || status() == Status::Lost; }
  std::vector<GuessEvaluation> Marks() const;

  // The stored board, or nullopt when there is none or it cannot be read.
  static std::optional<DailyBoard> Load();
  void Save() const;
  static void Forget();
};

const char* ToString(DailyBoard::Status status);

// The share text of a finished board: "Lexitro Daily #N R/6" (X for a loss, " (hard)" after for hard
// mode), an empty line, a line of five marks per row, then the link; lines joined by "\n", none after
// the last. No letter of the answer is in it.
std::string DailyGridText(const DailyBoard& board, bool highContrast, const std::string& gameLink);

}  // namespace lexitro
