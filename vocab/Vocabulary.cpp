/*
 * Converts the vocabulary's enumerations to names and two of them back. The names are stored, so
 * changing a spelling makes values saved under the old one unparseable. Writing never fails,
 * because a value outside the enumeration gets a fallback name, while parsing reports unknown text
 * as nullopt and leaves the choice of a default to the caller.
 */
#include "vocab/Vocabulary.h"

#include <array>

namespace lexitro {
namespace {

// Indexed by the enumerator's value in both directions, so the order must match Difficult exactly.
constexpr std::array<const char*, kDifficultCount> kDifficultNames = {
    "EASYI", "EASYII", "EASYIII", "MEDIUMIV", "MEDIUMV", "MEDIUMVI", "HARDVII", "HARDVIII"};

}  // namespace

const char* ToString(LetterState value) {
  switch (value) {
    case LetterState::Correct: return "Correct";
    case LetterState::Incorrect: return "Incorrect";
    case LetterState::WrongLocation: return "WrongLocation";
    case LetterState::Unknown: return "Unknown";
  }
  return "Unknown";
}

const char* ToString(Difficult value) {
  const auto i = static_cast<std::size_t>(value);
  // A negative value becomes a huge std::size_t in the cast, so this one comparison rejects both
  // ends of the range.
  return i < kDifficultNames.size() ? kDifficultNames[i] : "EASYI";
}

const char* ToString(GameScreen value) {
  switch (value) {
    case GameScreen::PlayScreen: return "PlayScreen";
    case GameScreen::Shop: return "Shop";
    case GameScreen::MainScreen: return "MainScreen";
    case GameScreen::UserProfile: return "UserProfile";
    case GameScreen::Daily: return "Daily";
  }
  return "PlayScreen";
}

const char* ToString(ItemType value) {
  switch (value) {
    case ItemType::Skip: return "Skip";
    case ItemType::Search: return "Search";
    case ItemType::Target: return "Target";
  }
  return "Skip";
}

const char* ToString(RewardType value) {
  switch (value) {
    case RewardType::Coins: return "Coins";
    case RewardType::SkipItem: return "SkipItem";
    case RewardType::TargetItem: return "TargetItem";
    case RewardType::SearchItem: return "SearchItem";
  }
  return "Coins";
}

std::optional<LetterState> ParseLetterState(std::string_view text) {
  // The states are listed by hand because their values have a gap at 3. Comparing against ToString
  // keeps parsing and writing on the same spellings.
  for (LetterState s : {LetterState::Correct, LetterState::Incorrect, LetterState::WrongLocation,
                        LetterState::Unknown}) {
    if (text == ToString(s)) return s;
  }
  return std::nullopt;
}

std::optional<Difficult> ParseDifficult(std::string_view text) {
  for (std::size_t i = 0; i < kDifficultNames.size(); ++i) {
    if (text == kDifficultNames[i]) return static_cast<Difficult>(i);
  }
  return std::nullopt;
}

}  // namespace lexitro
