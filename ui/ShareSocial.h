#pragma once

#include <functional>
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

// Where shares go: the device's share sheet. It calls `onClosed` once when it closes, whatever the
// player did there.
class ShareSheetService {
 public:
  virtual ~ShareSheetService() = default;
  virtual void Open(const std::string& subject, const std::string& title, const std::string& text,
                    std::function<void()> onClosed) = 0;

  // The sheet of this run; null where none was built.
  static ShareSheetService* Current();
  static void SetCurrent(ShareSheetService* sheet);
};

// Opens the share sheet with the text composed now; `callback` (may be empty) runs once when it closes.
// Without a sheet the share closes at once.
void ShareGameInfo(std::function<void()> callback);

}  // namespace lexitro
