#pragma once

#include <string>

#include "vocab/Vocabulary.h"

namespace lexitro {

// The player's persisted data: each getter reads the preference store, each setter writes it.
// Getters are named after the property, setters add "Set". Boolean getters store their default
// on first read; the other getters leave a missing key missing.
class UserData {
 public:
  static int SearchItemNumber();  // default 2
  static void SetSearchItemNumber(int value);
  static int TargetItemNumber();  // default 2
  static void SetTargetItemNumber(int value);
  static int SkipItemNumber();  // default 1
  static void SetSkipItemNumber(int value);
  static int CurrentLevel();  // default 1
  // Logs "Set current Level {0}" before storing.
  static void SetCurrentLevel(int value);
  static std::string CurrentDifficult();  // default ""
  static void SetCurrentDifficult(const std::string& value);
  // The stored name as a Difficult; "Tutorial", "" or any other text reads as EASYI.
  static Difficult CurrentDifficultValue();
  static std::string CurrentWord();  // default ""
  static void SetCurrentWord(const std::string& value);
  // "WORD;DIFFICULTY" of the stored answer: what EventID::LoadAWord carries.
  static std::string LoadAWordPayload();
  static int ScoreNumber();  // default 0
  static void SetScoreNumber(int value);
  static int CoinNumber();  // default 200
  // Posts EventID::CoinBeforeIncrease with the old balance (an int) before storing the new one.
  static void SetCoinNumber(int value);
  static int TotalCoin();  // default 200
  static void SetTotalCoin(int value);
  static int TotalLevel();  // default 0
  static void SetTotalLevel(int value);
  static bool SoundSetting();  // default true
  static void SetSoundSetting(bool value);
  static bool VibrationSetting();  // default true
  static void SetVibrationSetting(bool value);
  // The look of the game.
  static bool HighContrastSetting();  // default false: the colour-blind mark palette
  static void SetHighContrastSetting(bool value);
  static bool DarkThemeSetting();  // default false
  static void SetDarkThemeSetting(bool value);
  // Comforts: animations as short fades, and panel texts drawn larger.
  static bool ReduceMotionSetting();  // default false
  static void SetReduceMotionSetting(bool value);
  static bool LargerTextSetting();  // default false
  static void SetLargerTextSetting(bool value);
  // Every letter found must be used in later guesses; taken by a board when its answer is set up.
  static bool HardModeSetting();  // default false
  static void SetHardModeSetting(bool value);
  static bool HasGetQuickSuggestReward();  // default false
  static void SetHasGetQuickSuggestReward(bool value);
  // Whether the card that explains an item (by its name: "search", "target", "skip") was shown.
  static bool ItemHelpShown(const std::string& item);  // default false
  static void SetItemHelpShown(const std::string& item, bool value);
  static bool HasFirstShare();  // default false
  static void SetHasFirstShare(bool value);
  static bool HasRate();  // default false
  static void SetHasRate(bool value);
  static bool IsNewDay();  // default false
  static void SetIsNewDay(bool value);
  static std::string CurrentDay();  // default: today's day text (DayText.h)
  static void SetCurrentDay(const std::string& value);
  static bool IsFirstTimeOpenGame();  // default true
  static void SetIsFirstTimeOpenGame(bool value);
  static bool IsWinLevel3();  // default false
  static void SetIsWinLevel3(bool value);
  static bool HasProgress();  // default false
  static void SetHasProgress(bool value);
  // The saved board's loss is already in the statistics: stored with the loss, cleared with the
  // payment that starts the next round, so a relaunch between them pays without counting it again.
  static bool LossRecorded();  // default false
  static void SetLossRecorded(bool value);
  // The mode the saved board plays in, stored with it; a board saved without one plays normally.
  static bool DataHardModeProgress();  // default false
  static void SetDataHardModeProgress(bool value);
  static std::string DataKeyboardsProgress();  // default ""
  static void SetDataKeyboardsProgress(const std::string& value);
  static std::string DataLettersProgress();  // default ""
  static void SetDataLettersProgress(const std::string& value);
  static std::string DataWordsShownInDay();  // default ""
  static void SetDataWordsShownInDay(const std::string& value);

  // After a salvage (SaveRepair.h): drops the values out of range, and a saved board missing one of
  // its parts; gives how many keys went.
  static int DropSalvagedOutOfRange();
  // Whether any of the player's progress (level, coins, counts) is stored.
  static bool HasSavedProgress();
  // The first-open flag says "opened before" when progress was kept, and is cleared otherwise so
  // that the first run sets everything up.
  static void MatchFirstRunFlag(bool progressKept);
};

}  // namespace lexitro
