#pragma once

#include <string>

namespace lexitro {

// The share sheet's subject and title.
inline constexpr const char* kShareTitle = "Lexitro - Fun Word Puzzle";

// The share text from its figures: words guessed, the win rate (0 to 1), the average guesses and the
// store page link.
std::string ShareText(int wordsGuessed, float winRate, float averageGuess, const std::string& gameLink);

// The text of a share made now: built from the stored statistics at every call, so a later share
// never repeats older figures, with the link from the build's settings file.
std::string ComposeShareText();

}  // namespace lexitro
