/*
 * Fixes the exact stored form of integer arrays, booleans and date-times, and what reading gives
 * when the stored text is missing or malformed. Most tests go through SDKPlayerPrefs on one side
 * and look at the raw store on the other, so a change of format is caught even if writing and
 * reading still agree with each other. The time zone is process-wide state, so the local-time test
 * changes it only under a guard that puts it back.
 */
#include "data/SDKPlayerPrefs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

#include "DataFixture.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using lexitro::SDKPlayerPrefs;

class PlayerPrefsTest : public data_test::FreshInstall {};

TEST_F(PlayerPrefsTest, IntArraysUseTheSeparatorForm) {
  const struct {
    std::vector<int> values;
    const char* stored;
  } cases[] = {
      {{}, ""},
      {{0, 0, 0, 0, 0, 0}, "0|0|0|0|0|0|"},
      {{-3, 12, 2147483647}, "-3|12|2147483647|"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    SDKPlayerPrefs::SetIntArray("arr", c.values);
    EXPECT_EQ(store_->GetString("arr", "absent"), c.stored);
    EXPECT_EQ(SDKPlayerPrefs::GetIntArray("arr"), c.values);
  }
  EXPECT_TRUE(SDKPlayerPrefs::GetIntArray("never_written").empty());
}

TEST_F(PlayerPrefsTest, TextNotWrittenAsAnArrayReadsWithoutFailing) {
  const struct {
    const char* stored;
    std::vector<int> values;
  } cases[] = {
      {"1|x|3|", {1, 0, 3}},       // a bad piece keeps its position as 0
      {"1|2", {1, 2}},             // the last separator is missing
      {"|", {0}},                  // one empty piece
      {"99999999999|5|", {0, 5}},  // out of range
      {" 4|+5|", {0, 0}},          // decimal digits only
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    store_->SetString("arr", c.stored);
    EXPECT_EQ(SDKPlayerPrefs::GetIntArray("arr"), c.values);
  }
  store_->SetInt("arr", 7);  // another type reads as the empty text
  EXPECT_TRUE(SDKPlayerPrefs::GetIntArray("arr").empty());
}

TEST_F(PlayerPrefsTest, BooleansAreOneAndZeroAndGetBooleanStoresItsDefault) {
  for (const bool fallback : {true, false}) {
    SCOPED_TRACE(fallback);
    const std::string key = fallback ? "b_true" : "b_false";
    // The first read finds no key, returns the fallback and also writes it. The later read with
    // the opposite fallback therefore still gives the first value.
    EXPECT_EQ(SDKPlayerPrefs::GetBoolean(key, fallback), fallback);
    ASSERT_TRUE(store_->HasKey(key));
    EXPECT_EQ(store_->GetInt(key, -1), fallback ? 1 : 0);
    // Once stored, the stored value wins over another default.
    EXPECT_EQ(SDKPlayerPrefs::GetBoolean(key, !fallback), fallback);
  }
  SDKPlayerPrefs::SetBoolean("b", true);
  EXPECT_EQ(store_->GetInt("b", -1), 1);
  SDKPlayerPrefs::SetBoolean("b", false);
  EXPECT_EQ(store_->GetInt("b", -1), 0);
  store_->SetInt("b", 2);  // true exactly when the stored integer is 1
  EXPECT_FALSE(SDKPlayerPrefs::GetBoolean("b", true));
}

// Sets TZ for its lifetime and restores the zone the process had.
class ScopedZone {
 public:
  explicit ScopedZone(const char* zone) {
    // The old value is copied into a string, because the pointer from getenv may stop being valid
    // once setenv changes the variable. An empty optional records that TZ was not set at all, and
    // the destructor then unsets it.
    if (const char* old = std::getenv("TZ")) old_ = old;
    Set(zone);
  }
  ~ScopedZone() { Set(old_ ? old_->c_str() : nullptr); }
  ScopedZone(const ScopedZone&) = delete;
  ScopedZone& operator=(const ScopedZone&) = delete;
  static void Set(const char* zone) {
    if (zone != nullptr) {
      setenv("TZ", zone, 1);
    } else {
      unsetenv("TZ");
    }
    // The C library takes up a changed TZ for certain only after this call.
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

TEST_F(PlayerPrefsTest, LocalDateTimeIsStoredAsItsUtcTicksWithTheLocalKind) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "the node build's C library takes its time zone from JavaScript, not from TZ";
#endif
  // The top bit of the 64-bit value marks a local time. Setting it makes the number negative, so
  // the stored text starts with a minus sign.
  constexpr std::int64_t kLocalBit = static_cast<std::int64_t>(0x8000000000000000ULL);
  const struct {
    const char* zone;
    int utcHour;
    int utcMinute;  // of local 2025-07-01 12:00
  } cases[] = {{"IST-5:30", 6, 30}, {"EST5EDT,M3.2.0,M11.1.0", 16, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zone);
    ScopedZone zone(c.zone);
    const DateTime local = DateTime::FromCivil(2025, 7, 1, 12, 0, 0, DateTimeKind::Local);
    const DateTime utc = DateTime::FromCivil(2025, 7, 1, c.utcHour, c.utcMinute, 0, DateTimeKind::Utc);

    SDKPlayerPrefs::SetDateTime("when", local);
    EXPECT_EQ(store_->GetString("when"), std::to_string(utc.ticks | kLocalBit));
    EXPECT_EQ(SDKPlayerPrefs::GetDateTime("when", DateTime{}), local);

    // Read in another zone, it is the same moment in that zone's local time.
    ScopedZone::Set("JST-9");
    const DateTime elsewhere = SDKPlayerPrefs::GetDateTime("when", DateTime{});
    EXPECT_EQ(elsewhere.kind, DateTimeKind::Local);
    EXPECT_EQ(elsewhere.ToUniversalTime(), utc);
    // 6 + 9 gives 15, and 16 + 9 gives 25, which wraps to 1 on the next day.
    EXPECT_EQ(elsewhere.Hour(), (c.utcHour + 9) % 24);
  }
}

TEST_F(PlayerPrefsTest, UtcDateTimeRoundTripsAndBadTextGivesTheDefault) {
  // A leap day with a fraction of a second, so that rounding to whole seconds would break the
  // round trip.
  const DateTime utc = DateTime::FromCivil(2024, 2, 29, 23, 59, 58, DateTimeKind::Utc).AddSeconds(0.1234567);
  SDKPlayerPrefs::SetDateTime("utc", utc);
  // A UTC time is marked by bit 62, where a local one has bit 63.
  EXPECT_EQ(store_->GetString("utc"), std::to_string(utc.ticks | (std::int64_t{1} << 62)));
  EXPECT_EQ(SDKPlayerPrefs::GetDateTime("utc", DateTime{}), utc);

  const DateTime fallback = DateTime::FromCivil(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(SDKPlayerPrefs::GetDateTime("absent", fallback), fallback);
  // Empty text, digits followed by letters, no digits, and a number too large for 64 bits must
  // each give the default, not a partly read value.
  for (const char* bad : {"", "12ab", "not a number", "99999999999999999999999"}) {
    SCOPED_TRACE(bad);
    store_->SetString("bad", bad);
    EXPECT_EQ(SDKPlayerPrefs::GetDateTime("bad", fallback), fallback);
  }
}

}  // namespace
