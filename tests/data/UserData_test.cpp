#include "data/UserData.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <limits>

#include "DataFixture.h"
#include "data/DayText.h"
#include "data/UserStats.h"
#include "vocab/EventDispatcher.h"

namespace {

using lexitro::UserData;
using lexitro::UserStats;

class UserDataTest : public data_test::FreshInstall {};

TEST_F(UserDataTest, FreshInstallReadsTheStartingValuesWithoutWritingThem) {
  const struct {
    const char* what;
    std::function<int()> read;
    int expected;
  } ints[] = {
      {"coins", UserData::CoinNumber, 200},      {"total coins", UserData::TotalCoin, 200},
      {"level", UserData::CurrentLevel, 1},      {"search", UserData::SearchItemNumber, 2},
      {"target", UserData::TargetItemNumber, 2}, {"skip", UserData::SkipItemNumber, 1},
      {"score", UserData::ScoreNumber, 0},       {"total levels", UserData::TotalLevel, 0},
      {"elo", UserStats::PlayerElo, 34},
  };
  for (const auto& c : ints) EXPECT_EQ(c.read(), c.expected) << c.what;
  EXPECT_EQ(UserData::CurrentWord(), "");
  EXPECT_EQ(UserData::CurrentDifficult(), "");
  // Has to come before the boolean reads below, which add keys to the store.
  EXPECT_EQ(store_->Size(), 0u) << "non-boolean getters leave missing keys missing";

  EXPECT_TRUE(UserData::SoundSetting());
  EXPECT_TRUE(UserData::VibrationSetting());
  EXPECT_TRUE(UserData::IsFirstTimeOpenGame());
  EXPECT_FALSE(UserData::HasProgress());
}

TEST_F(UserDataTest, BooleanPropertiesStoreTheirDefaultOnFirstRead) {
  const struct {
    const char* key;
    std::function<bool()> read;
    // Serves as both expectations: the getter returns true when it is 1, and the same number must
    // be in the store afterwards.
    int stored;
  } cases[] = {
      {"user_has_rate", UserData::HasRate, 0},
      {"user_sound_setting", UserData::SoundSetting, 1},
      {"user_vibration_setting", UserData::VibrationSetting, 1},
      {"user_quickSuggest", UserData::HasGetQuickSuggestReward, 0},
      {"user_first_share", UserData::HasFirstShare, 0},
      {"user_is_new_day", UserData::IsNewDay, 0},
      {"user_is_first_open", UserData::IsFirstTimeOpenGame, 1},
      {"user_win_level_3", UserData::IsWinLevel3, 0},
      {"user_in_progress", UserData::HasProgress, 0},
      {"user_hard_mode_setting", UserData::HardModeSetting, 0},
      {"user_progress_hard_mode", UserData::DataHardModeProgress, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // Shows that the value found after the read was put there by the read itself.
    EXPECT_FALSE(store_->HasKey(c.key));
    EXPECT_EQ(c.read(), c.stored == 1);
    EXPECT_EQ(store_->GetInt(c.key, -1), c.stored);
  }
}

TEST_F(UserDataTest, SettersWriteTheDocumentedKeys) {
  UserData::SetCoinNumber(75);
  UserData::SetCurrentLevel(4);
  UserData::SetCurrentWord("CRANE");
  UserData::SetHasProgress(true);
  UserData::SetDataWordsShownInDay("CRANE|");
  EXPECT_EQ(store_->GetInt("user_coin_number"), 75);
  EXPECT_EQ(store_->GetInt("user_current_level"), 4);
  EXPECT_EQ(store_->GetString("user_current_word"), "CRANE");
  EXPECT_EQ(store_->GetInt("user_in_progress"), 1);
  EXPECT_EQ(store_->GetString("user_words_shown_in_day"), "CRANE|");
}

TEST_F(UserDataTest, AValueOfAnotherTypeReadsAsTheDefault) {
  store_->SetString("user_coin_number", "75");
  store_->SetFloat("user_current_level", 4.0f);
  store_->SetInt("user_current_word", 5);
  EXPECT_EQ(UserData::CoinNumber(), 200);
  EXPECT_EQ(UserData::CurrentLevel(), 1);
  EXPECT_EQ(UserData::CurrentWord(), "");
}

// Listeners of CoinBeforeIncrease run while the store still holds the old balance.
TEST_F(UserDataTest, CoinChangePostsTheOldBalanceBeforeStoringTheNewOne) {
  std::vector<int> posted;
  std::vector<int> readDuring;
  // Records both the posted value and what a listener reads at that moment. The two agree only
  // while the new balance is not yet stored.
  const lexitro::Listener listener(this, "OnCoin", [&](const std::any& p) {
    posted.push_back(std::any_cast<int>(p));
    readDuring.push_back(UserData::CoinNumber());
  });
  auto& bus = lexitro::SingletonObject::Instance();
  bus.RegisterListener(lexitro::EventID::CoinBeforeIncrease, listener);
  UserData::SetCoinNumber(75);
  UserData::SetCoinNumber(130);
  // The listener holds references to the local vectors and the bus is shared, so it must be gone
  // before the test returns.
  bus.RemoveListener(lexitro::EventID::CoinBeforeIncrease, listener);

  // The first post is the default of 200, as no balance was stored yet; the second is the 75 set
  // just before.
  EXPECT_EQ(posted, (std::vector<int>{200, 75}));
  EXPECT_EQ(readDuring, (std::vector<int>{200, 75}));
  EXPECT_EQ(UserData::CoinNumber(), 130);
}

// The limits are applied on reading, since the odd values go straight into the store: -5 coins
// read as 0 and level -3 as 1, while values within range pass unchanged.
TEST_F(UserDataTest, ABalanceBelowZeroReadsAsNoneAndALevelBelowOneAsTheFirst) {
  const struct {
    const char* key;
    int stored;
    int (*read)();
    int expected;
  } cases[] = {
      {"user_coin_number", -5, &UserData::CoinNumber, 0},
      {"user_coin_number", std::numeric_limits<int>::min(), &UserData::CoinNumber, 0},
      {"user_coin_number", 7, &UserData::CoinNumber, 7},
      {"user_current_level", 0, &UserData::CurrentLevel, 1},
      {"user_current_level", -3, &UserData::CurrentLevel, 1},
      {"user_current_level", 9, &UserData::CurrentLevel, 9},
  };
  for (const auto& c : cases) {
    store_->SetInt(c.key, c.stored);
    EXPECT_EQ(c.read(), c.expected) << c.key << " stored as " << c.stored;
  }
}

TEST_F(UserDataTest, SettingTheLevelLogsItFirst) {
  UserData::SetCurrentLevel(7);
  EXPECT_EQ(LinesAt(engine::LogLevel::Debug), (std::vector<std::string>{"Set current Level 7"}));
}

// Names match whole and with their exact case, so "hardvii" is not HARDVII. Text that is no name,
// even the empty one, gives EASYI instead of failing.
TEST_F(UserDataTest, DifficultyNamesParseAndEverythingElseIsEasiest) {
  const struct {
    const char* stored;
    lexitro::Difficult expected;
  } cases[] = {{"Tutorial", lexitro::Difficult::EASYI},
               {"", lexitro::Difficult::EASYI},
               {"hardvii", lexitro::Difficult::EASYI},
               {"HARDVII", lexitro::Difficult::HARDVII},
               {"MEDIUMV", lexitro::Difficult::MEDIUMV}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    UserData::SetCurrentDifficult(c.stored);
    EXPECT_EQ(UserData::CurrentDifficultValue(), c.expected);
  }
}

TEST_F(UserDataTest, CurrentDayDefaultsToTodaysTextWhichNamesTheCalendarDay) {
  using engine::DateTime;
  // One second after midnight and one second before the next: both must give the same text, with
  // the time part fixed at midnight.
  const DateTime morning = DateTime::FromCivil(2025, 3, 14, 0, 0, 1, engine::DateTimeKind::Local);
  const DateTime night = DateTime::FromCivil(2025, 3, 14, 23, 59, 59, engine::DateTimeKind::Local);
  EXPECT_EQ(lexitro::DayText(morning), "3/14/2025 12:00:00 AM");
  EXPECT_EQ(lexitro::DayText(night), lexitro::DayText(morning));
  // One more second crosses into the next day, and the text has to change.
  EXPECT_NE(lexitro::DayText(night.AddSeconds(1)), lexitro::DayText(night));

  // The default is worked out from the clock at each read and not stored, so an unset day keeps
  // following today.
  EXPECT_EQ(UserData::CurrentDay(), lexitro::DayText(clock_->Now()));
  EXPECT_FALSE(store_->HasKey("user_current_day"));
}

}  // namespace
