#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SavedBoard.h"

namespace lexitro {

// The hard-mode rule: every letter found so far must be used by the next guess. A cell marked
// Correct fixes its letter in its place; Correct and WrongLocation marks of one row say how many
// copies of a letter the answer holds at least (two found Es need two). Marks of unsubmitted cells
// count too: a letter revealed in place in the current row is found. Incorrect marks ask nothing.
//
// `cells` are the board's cells row by row (5 a row); Unknown cells are ignored. Returns the text
// of the first rule `guess` (five upper-case letters) breaks, places first, left to right:
// "2nd letter must be R", then letters in the order they were found: "Guess must contain E" or,
// for repeats, "Guess must contain 2 Es"; nullopt when the guess keeps every rule.
std::optional<std::string> FirstBrokenHardModeRule(std::string_view guess, const std::vector<SavedCell>& cells);

}  // namespace lexitro
