#include "ui/ShareSocial.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "data/UserStats.h"
#include "services/BuildSettings.h"

namespace lexitro {
namespace {

// One decimal, halves rounded away from zero as the shown format does ("12.25" -> "12.3").
std::string OneDecimal(float value) {
  // A float times 10 is exact in a double, so the only rounding is the one wanted here.
  const long long tenths = std::llround(static_cast<double>(value) * 10.0);
  const long long whole = std::llabs(tenths) / 10;
  const long long digit = std::llabs(tenths) % 10;
  char text[32];
  std::snprintf(text, sizeof text, "%s%lld.%lld", tenths < 0 ? "-" : "", whole, digit);
  return text;
}

// General format with up to seven significant digits, trailing zeros dropped.
std::string General(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7G", static_cast<double>(value));
  return text;
}

ShareSheetService* currentSheet = nullptr;

}  // namespace

ShareSheetService* ShareSheetService::Current() { return currentSheet; }
void ShareSheetService::SetCurrent(ShareSheetService* sheet) { currentSheet = sheet; }

void ShareGameInfo(std::function<void()> callback) {
  if (ShareSheetService* sheet = ShareSheetService::Current()) {
    sheet->Open(kShareTitle, kShareTitle, ComposeShareText(), std::move(callback));
  } else if (callback) {
    callback();
  }
}

std::string ShareText(int wordsGuessed, float winRate, float averageGuess, const std::string& gameLink) {
  std::string text = "Check out my all time Lexitro! Stats\r\n";
  text += "\xF0\x9F\x94\xA4 " + std::to_string(wordsGuessed) + " Words guessed\r\n";  // U+1F524
  text += "\xF0\x9F\x91\x91 " + OneDecimal(winRate * 100.0f) + "% Win Rate\r\n";      // U+1F451
  text += "\xF0\x9F\x93\x8A Average " + General(averageGuess) + " Guesses\r\n";        // U+1F4CA
  text += "#Lexitro-App\r\nJoin me: " + gameLink;
  return text;
}

std::string ComposeShareText() {
  return ShareText(UserStats::WordsGuessed(), UserStats::WinRate(), UserStats::AverageGuess(),
                   BuildSettings::Current().gameLink);
}

}  // namespace lexitro
