#include "data/SaveRepair.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "DataFixture.h"
#include "data/SDKLogsPrefs.h"
#include "data/UserData.h"
#include "data/UserStats.h"

namespace {

using lexitro::ReviewSalvagedSave;
using lexitro::SaveDamageNotice;
using lexitro::UserData;
using lexitro::UserStats;

// Equal, with a NaN equal to a NaN.
bool Same(const std::optional<engine::PrefValue>& stored, const engine::PrefValue& value) {
  if (!stored) return false;
  const auto* a = std::get_if<float>(&*stored);
  const auto* b = std::get_if<float>(&value);
  if (a != nullptr && b != nullptr && std::isnan(*a) && std::isnan(*b)) return true;
  return *stored == value;
}

class SaveRepairTest : public data_test::FreshInstall {
 protected:
  // What a store leaves after carrying `rows` values over from a damaged file.
  void Salvaged(int rows) { store_->SetInt(engine::kSalvagedRowsKey, rows); }
};

// What came through a salvage is dropped where no game would have written it, so the getters'
// defaults take over (or, for the arrays and flags, what the first run would have written); what
// fits stays as it was.
TEST_F(SaveRepairTest, ValuesOutOfRangeOrOfAnotherTypeAreDropped) {
  const struct {
    const char* key;
    engine::PrefValue value;
    bool kept;
  } cases[] = {
      {"user_current_level", 9, true},
      {"user_current_level", 0, false},
      {"user_current_level", std::string("9"), false},
      {"user_coin_number", -5, false},
      {"user_coin_number", 0, true},
      {"user_sound_setting", 2, false},
      {"user_win_rate", 0.25f, true},
      {"user_win_rate", 1.5f, false},
      {"user_average_guess", std::numeric_limits<float>::quiet_NaN(), false},
      {"user_guess_distribution", std::string("1|2|0|0|0|3|"), true},
      {"user_guess_distribution", std::string("1|x|0|"), false},
      {"user_guess_distribution", std::string("1|-2|"), false},
      {"user_guess_distribution", std::string("1|1|1|1|1|1|1|"), false},
      {"user_elo", -1, false},
      {"session_id", -1, true},
      {"first_run", 7, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    store_->DeleteAll();
    store_->Set(c.key, c.value);
    store_->SetInt("user_total_level", 3);  // some progress, always fine
    Salvaged(2);
    ReviewSalvagedSave();
    EXPECT_EQ(Same(store_->Get(c.key), c.value), c.kept);
    EXPECT_FALSE(store_->HasKey(engine::kSalvagedRowsKey));
    EXPECT_EQ(SaveDamageNotice(), lexitro::kSaveKeptNotice);
  }
}

// Kept progress is no new player's: the first run must not write its zeros over it, and the
// arrays it would have written are there.
TEST_F(SaveRepairTest, KeptProgressIsNoFirstRunAndHasItsArrays) {
  store_->SetInt("user_current_level", 7);
  store_->SetInt("session_id", 12);
  store_->SetString("user_round_guess_distribution", "0|1|0|0|0|0|");
  Salvaged(3);
  ReviewSalvagedSave();
  EXPECT_FALSE(UserData::IsFirstTimeOpenGame());
  EXPECT_FALSE(lexitro::SDKLogsPrefs::FirstRun());
  EXPECT_EQ(UserStats::GuessDistribution(), std::vector<int>(6, 0));
  EXPECT_EQ(UserStats::RoundGuessDistribution(), (std::vector<int>{0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(UserData::CurrentLevel(), 7);
}

// With nothing of the player left, a stale "opened before" would skip the first run's set-up.
TEST_F(SaveRepairTest, NoProgressKeptLeavesTheFirstRunToDoItsWork) {
  store_->SetInt("user_is_first_open", 0);
  store_->SetInt("user_sound_setting", 0);
  Salvaged(2);
  ReviewSalvagedSave();
  EXPECT_FALSE(store_->HasKey("user_is_first_open"));
  EXPECT_FALSE(store_->HasKey("user_guess_distribution"));
  EXPECT_FALSE(UserData::SoundSetting()) << "a setting that fits is kept";
  EXPECT_EQ(SaveDamageNotice(), lexitro::kSaveKeptNotice);
}

// A saved board is its answer, its cells and its keys; one missing part drops the board.
TEST_F(SaveRepairTest, ABoardMissingAPartIsDropped) {
  for (const char* missing : {"user_current_word", "user_progress_letters", "user_progress_keyboards", ""}) {
    SCOPED_TRACE(missing);
    store_->DeleteAll();
    store_->SetInt("user_current_level", 4);
    store_->SetInt("user_in_progress", 1);
    store_->SetString("user_current_word", "CRANE");
    store_->SetString("user_progress_letters", "C;Correct|");
    store_->SetString("user_progress_keyboards", "Unknown;0|");
    if (*missing != '\0') store_->DeleteKey(missing);
    Salvaged(4);
    ReviewSalvagedSave();
    EXPECT_EQ(UserData::HasProgress(), *missing == '\0');
    EXPECT_EQ(store_->HasKey("user_progress_letters"), *missing == '\0');
  }
}

TEST_F(SaveRepairTest, NothingReadOrNothingFitIsToldAsNotRecovered) {
  Salvaged(0);
  ReviewSalvagedSave();
  EXPECT_EQ(SaveDamageNotice(), lexitro::kSaveLostNotice);

  store_->DeleteAll();
  store_->SetInt("user_coin_number", -1);
  Salvaged(1);
  ReviewSalvagedSave();
  EXPECT_EQ(SaveDamageNotice(), lexitro::kSaveLostNotice);
  lexitro::ForgetSaveDamageNotice();
  EXPECT_EQ(SaveDamageNotice(), std::nullopt);
}

TEST_F(SaveRepairTest, ASaveThatWasNotSalvagedIsLeftAsItIs) {
  store_->SetInt("user_coin_number", -1);
  ReviewSalvagedSave();
  EXPECT_EQ(store_->GetInt("user_coin_number"), -1);
  EXPECT_EQ(SaveDamageNotice(), std::nullopt);
}

}  // namespace
