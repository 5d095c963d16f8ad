#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lexitro {

// The mark of one cell or key. There is no value 3; the names are stored in saved boards.
enum class LetterState { Correct = 0, Incorrect = 1, WrongLocation = 2, Unknown = 4 };

// Difficulty of an answer, easiest first; stored by name.
enum class Difficult { EASYI = 0, EASYII, EASYIII, MEDIUMIV, MEDIUMV, MEDIUMVI, HARDVII, HARDVIII };
inline constexpr int kDifficultCount = 8;

enum class GameScreen { PlayScreen = 0, Shop = 1, MainScreen = 2, UserProfile = 3, Daily = 4 };
enum class ItemType { Skip = 0, Search = 1, Target = 2 };
enum class RewardType { Coins = 0, SkipItem = 1, TargetItem = 2, SearchItem = 3 };
enum class PuzzleState { InProgress = 0, Failed = 1, Complete = 2 };
enum class WordsState { Easy12 = 0, Easy3 = 1, Medium4 = 2, Medium5 = 3, Hard = 4 };

// Enumerator names, as they are stored and sent.
const char* ToString(LetterState value);
const char* ToString(Difficult value);
const char* ToString(GameScreen value);
const char* ToString(ItemType value);
const char* ToString(RewardType value);

// Exact, case-sensitive parse of a stored name; nullopt for any other text.
std::optional<LetterState> ParseLetterState(std::string_view text);
std::optional<Difficult> ParseDifficult(std::string_view text);

}  // namespace lexitro
