/*
 * Checks the typed getters and setters of TamberPlayerPrefs against the raw store. The player id
 * differs from the rest in being cached once known and in telling a listener when it is set. Reads
 * leave the store untouched, booleans included, unlike SDKPlayerPrefs::GetBoolean, which stores
 * its default.
 */
#include "data/TamberPlayerPrefs.h"

#include <gtest/gtest.h>

#include <functional>

#include "DataFixture.h"

namespace {

using lexitro::TamberPlayerPrefs;

class TamberPrefsTest : public data_test::FreshInstall {};

// The "unknown" answer of -1 is not cached, so an id that appears in the store later is still
// picked up. From the first real id on, later changes in the store go unseen.
TEST_F(TamberPrefsTest, PlayerIdReadsTheStoreUntilKnownThenStaysCached) {
  EXPECT_EQ(TamberPlayerPrefs::PlayerId(), -1);
  store_->SetInt("tamber_player_id", 42);  // e.g. written by an earlier run
  EXPECT_EQ(TamberPlayerPrefs::PlayerId(), 42);
  store_->SetInt("tamber_player_id", 7);
  EXPECT_EQ(TamberPlayerPrefs::PlayerId(), 42) << "a known id is served from the cache";
}

TEST_F(TamberPrefsTest, SettingThePlayerIdWritesBothAndTellsTheListener) {
  std::vector<int> heard;
  TamberPlayerPrefs::SetPlayerIdListener([&](int id) {
    heard.push_back(id);
    EXPECT_EQ(store_->GetInt("tamber_player_id"), id) << "the listener runs after the id is stored";
  });
  TamberPlayerPrefs::SetPlayerId(1234);
  // With the key gone, the next read can only be answered from the cache, which shows that the
  // setter filled it.
  store_->DeleteKey("tamber_player_id");
  EXPECT_EQ(TamberPlayerPrefs::PlayerId(), 1234);
  EXPECT_EQ(heard, std::vector<int>{1234});
}

TEST_F(TamberPrefsTest, BooleansReadWithoutWriting) {
  const struct {
    const char* key;
    std::function<bool()> read;
    std::function<void(bool)> write;
  } cases[] = {
      {"tamber_fb_logged_in", TamberPlayerPrefs::FbLoggedIn, TamberPlayerPrefs::SetFbLoggedIn},
      {"tamber_referral_event_configured", TamberPlayerPrefs::ReferralEventConfigured,
       TamberPlayerPrefs::SetReferralEventConfigured},
      {"tamber_referral_reported", TamberPlayerPrefs::ReferralReported,
       TamberPlayerPrefs::SetReferralReported},
      {"tamber_fcm_token_reported", TamberPlayerPrefs::FcmTokenReported,
       TamberPlayerPrefs::SetFcmTokenReported},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_FALSE(c.read());
    // Asked after the read, to show that reading a missing flag leaves it missing.
    EXPECT_FALSE(store_->HasKey(c.key));
    c.write(true);
    EXPECT_EQ(store_->GetInt(c.key, -1), 1);
    EXPECT_TRUE(c.read());
  }
}

TEST_F(TamberPrefsTest, DefaultsOfAFreshInstall) {
  EXPECT_EQ(TamberPlayerPrefs::PlayerName(), std::nullopt);
  EXPECT_EQ(TamberPlayerPrefs::AdvertisingId(), std::nullopt);
  EXPECT_EQ(TamberPlayerPrefs::DeviceId(), "");
  EXPECT_EQ(TamberPlayerPrefs::FromCampaignSource(), "Default");
  EXPECT_EQ(TamberPlayerPrefs::FromNetworkSource(), "Default");
  EXPECT_EQ(TamberPlayerPrefs::FirstOpen(), engine::DateTime{});
  // Covers all six getters above at once: none of them stored its default.
  EXPECT_EQ(store_->Size(), 0u);

  TamberPlayerPrefs::SetPlayerName("");
  // A name set to the empty text is still a name, distinct from the null of one never set.
  EXPECT_EQ(TamberPlayerPrefs::PlayerName(), std::optional<std::string>(""));
  TamberPlayerPrefs::SetFromNetworkSource("net");
  EXPECT_EQ(store_->GetString("from_network_source"), "net");
}

}  // namespace
