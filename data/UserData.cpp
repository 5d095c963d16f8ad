/*
 * Maps the player's levels, items, coins, settings and saved board onto keys of the preference
 * store through SDKPlayerPrefs. No value is cached here, so a setter's effect is visible to the
 * next getter, and a missing key reads as the default given in its getter. The last three methods
 * serve a store salvaged from a damaged file: bad values are dropped first, then what remains
 * decides whether the player counts as new. Dropping a key is enough to repair it, because the
 * getters then fall back to their defaults.
 */
#include "data/UserData.h"

#include <algorithm>
#include <any>
#include <limits>

#include "data/DayText.h"
#include "data/SDKPlayerPrefs.h"
#include "data/SaveRepair.h"
#include "engine/Log.h"
#include "engine/prefs/PrefStore.h"
#include "vocab/Const.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {
namespace {

using P = SDKPlayerPrefs;

// These texts are the names in the saved file. Changing one leaves the value already stored under
// the old text unread, and the player gets the default instead.
constexpr const char* kSearchItemNumber = "user_search_item_number";
constexpr const char* kTargetItemNumber = "user_target_item_number";
constexpr const char* kSkipItemNumber = "user_skip_item_number";
constexpr const char* kCurrentLevel = "user_current_level";
constexpr const char* kCurrentDifficult = "user_current_difficult";
constexpr const char* kCurrentWord = "user_current_word";
constexpr const char* kScoreNumber = "user_score_number";
constexpr const char* kCoinNumber = "user_coin_number";
constexpr const char* kTotalCoin = "user_total_coin";
constexpr const char* kTotalLevel = "user_total_level";
constexpr const char* kSoundSetting = "user_sound_setting";
constexpr const char* kVibrationSetting = "user_vibration_setting";
constexpr const char* kHighContrastSetting = "user_high_contrast";
constexpr const char* kDarkThemeSetting = "user_dark_theme";
constexpr const char* kHardModeSetting = "user_hard_mode_setting";
constexpr const char* kReduceMotionSetting = "user_reduce_motion";
constexpr const char* kLargerTextSetting = "user_larger_text";
// The item's name is appended, so "search" is kept under "user_item_help_search".
constexpr const char* kItemHelpPrefix = "user_item_help_";
constexpr const char* kQuickSuggest = "user_quickSuggest";
constexpr const char* kFirstShare = "user_first_share";
constexpr const char* kHasRate = "user_has_rate";
constexpr const char* kIsNewDay = "user_is_new_day";
constexpr const char* kCurrentDay = "user_current_day";
constexpr const char* kIsFirstOpen = "user_is_first_open";
constexpr const char* kWinLevel3 = "user_win_level_3";
constexpr const char* kInProgress = "user_in_progress";
constexpr const char* kLossRecorded = "user_loss_recorded";
constexpr const char* kHardModeProgress = "user_progress_hard_mode";
constexpr const char* kKeyboardsProgress = "user_progress_keyboards";
constexpr const char* kLettersProgress = "user_progress_letters";
constexpr const char* kWordsShownInDay = "user_words_shown_in_day";

// What a new player starts with.
constexpr int kStartSearchItems = 2;
constexpr int kStartTargetItems = 2;
constexpr int kStartSkipItems = 1;
// Default of both CoinNumber and TotalCoin.
constexpr int kStartCoins = 200;

}  // namespace

int UserData::SearchItemNumber() { return P::GetInt(kSearchItemNumber, kStartSearchItems); }
void UserData::SetSearchItemNumber(int value) { P::SetInt(kSearchItemNumber, value); }
int UserData::TargetItemNumber() { return P::GetInt(kTargetItemNumber, kStartTargetItems); }
void UserData::SetTargetItemNumber(int value) { P::SetInt(kTargetItemNumber, value); }
int UserData::SkipItemNumber() { return P::GetInt(kSkipItemNumber, kStartSkipItems); }
void UserData::SetSkipItemNumber(int value) { P::SetInt(kSkipItemNumber, value); }

// Levels count from 1; a stored number below that reads as the first level.
int UserData::CurrentLevel() { return std::max(1, P::GetInt(kCurrentLevel, 1)); }
// Stores the number as given; the floor is applied in the getter, so a 0 written here reads back
// as 1.
void UserData::SetCurrentLevel(int value) {
  engine::Log::Debug("Set current Level " + std::to_string(value));
  P::SetInt(kCurrentLevel, value);
}

std::string UserData::CurrentDifficult() { return P::GetString(kCurrentDifficult, ""); }
void UserData::SetCurrentDifficult(const std::string& value) { P::SetString(kCurrentDifficult, value); }
// The fallback is not written back: with "Tutorial" stored this gives EASYI while CurrentDifficult
// still gives "Tutorial".
Difficult UserData::CurrentDifficultValue() {
  return ParseDifficult(CurrentDifficult()).value_or(Difficult::EASYI);
}
std::string UserData::CurrentWord() { return P::GetString(kCurrentWord, ""); }
void UserData::SetCurrentWord(const std::string& value) { P::SetString(kCurrentWord, value); }
// The word CRANE with difficulty EASYI gives "CRANE;EASYI"; with neither stored the result is just
// ";".
std::string UserData::LoadAWordPayload() { return CurrentWord() + ";" + CurrentDifficult(); }
int UserData::ScoreNumber() { return P::GetInt(kScoreNumber, 0); }
void UserData::SetScoreNumber(int value) { P::SetInt(kScoreNumber, value); }

// A balance below 0 reads as none.
int UserData::CoinNumber() { return std::max(0, P::GetInt(kCoinNumber, kStartCoins)); }
// The event goes out on each call, even when the balance does not change. TotalCoin is not
// touched, so a caller that wants it to follow must set it too.
void UserData::SetCoinNumber(int value) {
  // Listeners run inside the post and still read the old balance from the store.
  const int old = CoinNumber();
  // The new value was fixed by the caller, so a balance that a listener stores during the post is
  // overwritten by the next line. The old balance is the clamped one: a stored -5 is posted as 0.
  SingletonObject::Instance().PostEvent(EventID::CoinBeforeIncrease, std::any(old));
  P::SetInt(kCoinNumber, value);
}

int UserData::TotalCoin() { return P::GetInt(kTotalCoin, kStartCoins); }
void UserData::SetTotalCoin(int value) { P::SetInt(kTotalCoin, value); }
int UserData::TotalLevel() { return P::GetInt(kTotalLevel, 0); }
void UserData::SetTotalLevel(int value) { P::SetInt(kTotalLevel, value); }

bool UserData::SoundSetting() { return P::GetBoolean(kSoundSetting, true); }
void UserData::SetSoundSetting(bool value) { P::SetBoolean(kSoundSetting, value); }
bool UserData::VibrationSetting() { return P::GetBoolean(kVibrationSetting, true); }
void UserData::SetVibrationSetting(bool value) { P::SetBoolean(kVibrationSetting, value); }
bool UserData::HighContrastSetting() { return P::GetBoolean(kHighContrastSetting, false); }
void UserData::SetHighContrastSetting(bool value) { P::SetBoolean(kHighContrastSetting, value); }
bool UserData::DarkThemeSetting() { return P::GetBoolean(kDarkThemeSetting, false); }
void UserData::SetDarkThemeSetting(bool value) { P::SetBoolean(kDarkThemeSetting, value); }
bool UserData::ReduceMotionSetting() { return P::GetBoolean(kReduceMotionSetting, false); }
void UserData::SetReduceMotionSetting(bool value) { P::SetBoolean(kReduceMotionSetting, value); }
bool UserData::LargerTextSetting() { return P::GetBoolean(kLargerTextSetting, false); }
void UserData::SetLargerTextSetting(bool value) { P::SetBoolean(kLargerTextSetting, value); }
bool UserData::ItemHelpShown(const std::string& item) { return P::GetBoolean(kItemHelpPrefix + item, false); }
void UserData::SetItemHelpShown(const std::string& item, bool value) { P::SetBoolean(kItemHelpPrefix + item, value); }
bool UserData::HardModeSetting() { return P::GetBoolean(kHardModeSetting, false); }
void UserData::SetHardModeSetting(bool value) { P::SetBoolean(kHardModeSetting, value); }
bool UserData::HasGetQuickSuggestReward() { return P::GetBoolean(kQuickSuggest, false); }
void UserData::SetHasGetQuickSuggestReward(bool value) { P::SetBoolean(kQuickSuggest, value); }
bool UserData::HasFirstShare() { return P::GetBoolean(kFirstShare, false); }
void UserData::SetHasFirstShare(bool value) { P::SetBoolean(kFirstShare, value); }
bool UserData::HasRate() { return P::GetBoolean(kHasRate, false); }
void UserData::SetHasRate(bool value) { P::SetBoolean(kHasRate, value); }
bool UserData::IsNewDay() { return P::GetBoolean(kIsNewDay, false); }
void UserData::SetIsNewDay(bool value) { P::SetBoolean(kIsNewDay, value); }

// The default is worked out at each call, so until SetCurrentDay has run the stored day reads as
// today, whatever the date.
std::string UserData::CurrentDay() { return P::GetString(kCurrentDay, TodayDayText()); }
void UserData::SetCurrentDay(const std::string& value) { P::SetString(kCurrentDay, value); }

// A missing key means a first run; MatchFirstRunFlag relies on this default.
bool UserData::IsFirstTimeOpenGame() { return P::GetBoolean(kIsFirstOpen, true); }
void UserData::SetIsFirstTimeOpenGame(bool value) { P::SetBoolean(kIsFirstOpen, value); }
bool UserData::IsWinLevel3() { return P::GetBoolean(kWinLevel3, false); }
void UserData::SetIsWinLevel3(bool value) { P::SetBoolean(kWinLevel3, value); }
bool UserData::HasProgress() { return P::GetBoolean(kInProgress, false); }
void UserData::SetHasProgress(bool value) { P::SetBoolean(kInProgress, value); }
bool UserData::LossRecorded() { return P::GetBoolean(kLossRecorded, false); }
void UserData::SetLossRecorded(bool value) { P::SetBoolean(kLossRecorded, value); }

bool UserData::DataHardModeProgress() { return P::GetBoolean(kHardModeProgress, false); }
void UserData::SetDataHardModeProgress(bool value) { P::SetBoolean(kHardModeProgress, value); }
std::string UserData::DataKeyboardsProgress() { return P::GetString(kKeyboardsProgress, ""); }
void UserData::SetDataKeyboardsProgress(const std::string& value) { P::SetString(kKeyboardsProgress, value); }
std::string UserData::DataLettersProgress() { return P::GetString(kLettersProgress, ""); }
void UserData::SetDataLettersProgress(const std::string& value) { P::SetString(kLettersProgress, value); }
std::string UserData::DataWordsShownInDay() { return P::GetString(kWordsShownInDay, ""); }
void UserData::SetDataWordsShownInDay(const std::string& value) { P::SetString(kWordsShownInDay, value); }

// The order matters: single values are checked first, so a board text dropped for its type is
// already missing when the saved board is tested for completeness. Each check adds 1 when it drops
// its key and 0 otherwise.
int UserData::DropSalvagedOutOfRange() {
  constexpr int kMost = std::numeric_limits<int>::max();
  int dropped = 0;
  for (const char* key : {kSearchItemNumber, kTargetItemNumber, kSkipItemNumber, kScoreNumber, kCoinNumber,
                          kTotalCoin, kTotalLevel}) {
    // A dropped key reads as its default, not as the nearest valid value: a coin balance of -5 is
    // removed and then reads as 200, while the getter alone would have shown 0.
    dropped += salvage_check::Int(key, 0, kMost);
  }
  // Checked apart from the others because levels start at 1, so a stored 0 is dropped here.
  dropped += salvage_check::Int(kCurrentLevel, 1, kMost);
  for (const char* key : {kSoundSetting, kVibrationSetting, kHighContrastSetting, kDarkThemeSetting,
                          kHardModeSetting, kQuickSuggest, kFirstShare, kHasRate, kIsNewDay, kIsFirstOpen, kWinLevel3,
                          kInProgress, kLossRecorded, kHardModeProgress}) {
    // A sound setting stored as 2, for example, is dropped and reads as on again.
    dropped += salvage_check::Flag(key);
  }
  for (const char* key : {kCurrentDifficult, kCurrentWord, kCurrentDay, kKeyboardsProgress, kLettersProgress,
                          kWordsShownInDay}) {
    // Only the type is checked; the contents of the word, day and board texts are not examined.
    dropped += salvage_check::Text(key);
  }
  // A saved board is its answer, its cells and its keys: without one of them it is no board.
  if (P::GetInt(kInProgress, 0) == 1 &&
      !(P::HasKey(kCurrentWord) && P::HasKey(kLettersProgress) && P::HasKey(kKeyboardsProgress))) {
    // The flag goes together with the parts, so HasProgress reads false and no half board is left
    // to restore. The answer itself stays stored. With the flag, the answer and the letters
    // present but the keyboards missing, the flag and the letters go, which adds 2, plus 1 for
    // each of the other two flags that is stored.
    for (const char* key :
         {kInProgress, kLettersProgress, kKeyboardsProgress, kHardModeProgress, kLossRecorded}) {
      // The test keeps absent keys out of the count.
      if (P::HasKey(key)) {
        engine::GetPrefs().DeleteKey(key);
        ++dropped;
      }
    }
  }
  return dropped;
}

// Looks at whether a key exists, not at its value, so a stored score of 0 counts as progress.
// Settings and flags are left out because reading a boolean stores its default, which would make
// an untouched store look used. Called after DropSalvagedOutOfRange, it ignores the values dropped
// there.
bool UserData::HasSavedProgress() {
  for (const char* key : {kCurrentLevel, kCoinNumber, kTotalCoin, kTotalLevel, kScoreNumber}) {
    if (P::HasKey(key)) return true;
  }
  return false;
}

// Without the flag a returning player would be taken for a new one, and RecordFirstRun would write
// zeros over the distributions and rates that were kept.
void UserData::MatchFirstRunFlag(bool progressKept) {
  if (progressKept) {
    SetIsFirstTimeOpenGame(false);
  } else {
    // Removing the key has the same effect as storing true, since the getter's default is true.
    engine::GetPrefs().DeleteKey(kIsFirstOpen);
  }
}

}  // namespace lexitro
