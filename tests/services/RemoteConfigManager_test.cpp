/*
 * Checks what RemoteConfigManager answers when nothing has been fetched, both before and after the
 * service is marked ready. Reads without a caller default come from the built-in table at once;
 * reads with one return that default until readiness, then the service's value. Because the
 * fixture starts each test with an empty store and a reset manager, the ready state also shows the
 * table's values. The last test checks the text conversions behind the typed reads on their own.
 */
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "services/RemoteValue.h"
#include "services/StringConstants.h"

namespace lexitro::test {
namespace {

using RemoteConfig = ServicesFixture;

// Compared as text, so the order of the keys and the way numbers are written are part of the
// expectation.
constexpr const char* kAdsConfigDefault =
    R"({"indexType":1,"delayToFirstInter":60,"interInterval":25,"interDelayAfterRewarded":20,"positions":[],)"
    R"("adNetworks":["ironsource","maxapplovin"],"adsNetworksShowRate":[0.5,0.5],"logNetwork":["firebase"]})";

// The order counts as well as the names: the test for extra parameters relies on these ten filling
// positions 0 to 9.
TEST_F(RemoteConfig, TheTableHoldsTheTenKeysInOrderFromLaunch) {
  std::vector<std::string> keys;
  for (const auto& entry : RemoteConfigManager::Defaults()) keys.push_back(entry.first);
  EXPECT_EQ(keys, (std::vector<std::string>{"ads_config", "check_level_internet_connect",
                                            "enable_server_analytics", "enable_splash_ads",
                                            "enable_force_update", "latest_version", "force_update_type",
                                            "update_message", "kpi_threshold", "checking_level_amount"}));
}

TEST_F(RemoteConfig, TheAdsConfigDefaultIsTheTextOfANewRecord) {
  EXPECT_EQ(RemoteConfigManager::GetString(StringConstants::ADS_CONFIG), kAdsConfigDefault);
}

// One stored value can be read as several types: 50 reads as 50.0, 50 and "50", and a true flag
// reads as 1 or "true".
TEST_F(RemoteConfig, ReadsWithoutADefaultAnswerFromTheTableWhileNotReady) {
  EXPECT_FALSE(RemoteConfigManager::isFirebaseInitialized());
  EXPECT_EQ(RemoteConfigManager::GetDouble("checking_level_amount"), 50.0);
  EXPECT_EQ(RemoteConfigManager::GetLong("checking_level_amount"), 50);
  EXPECT_EQ(RemoteConfigManager::GetString("checking_level_amount"), "50");
  EXPECT_EQ(RemoteConfigManager::GetDouble("kpi_threshold"), 0.00001);
  // Reading as a whole number drops the fraction, so 0.00001 becomes 0.
  EXPECT_EQ(RemoteConfigManager::GetLong("kpi_threshold"), 0);
  // Small numbers are written in plain decimals, not as 1e-05.
  EXPECT_EQ(RemoteConfigManager::GetString("kpi_threshold"), "0.00001");
  EXPECT_TRUE(RemoteConfigManager::GetBool("check_level_internet_connect"));
  EXPECT_FALSE(RemoteConfigManager::GetBool("enable_server_analytics"));
  EXPECT_EQ(RemoteConfigManager::GetLong("enable_splash_ads"), 1);
  EXPECT_EQ(RemoteConfigManager::GetString("latest_version"), "1.0.5");
  EXPECT_EQ(RemoteConfigManager::GetString("enable_force_update"), "true");
  // An unknown key gives the empty value of the type asked for, not an error.
  EXPECT_EQ(RemoteConfigManager::GetString("no_such_key"), "");
  EXPECT_EQ(RemoteConfigManager::GetLong("no_such_key"), 0);
  EXPECT_FALSE(RemoteConfigManager::GetBool("no_such_key"));
}

TEST_F(RemoteConfig, ReadsWithADefaultReturnItWhileNotReady) {
  EXPECT_EQ(RemoteConfigManager::GetDouble("checking_level_amount", 7.5), 7.5);
  EXPECT_EQ(RemoteConfigManager::GetLong("checking_level_amount", 9), 9);
  // The caller's default wins even over a table entry that says otherwise: the table holds true
  // for this key. An empty string counts as a default too, as the last check shows.
  EXPECT_FALSE(RemoteConfigManager::GetBool("check_level_internet_connect", false));
  EXPECT_EQ(RemoteConfigManager::GetString("latest_version", "0.0.1"), "0.0.1");
  EXPECT_EQ(RemoteConfigManager::GetString(StringConstants::ADS_CONFIG, ""), "");
}

TEST_F(RemoteConfig, AccessorsFallBackUntilReadyThenReadTheService) {
  // The accessor has its own fallback of false, which differs from the table's true; the value
  // therefore flips on readiness without any fetch.
  EXPECT_FALSE(RemoteConfigManager::enableForceUpdate());
  EXPECT_EQ(RemoteConfigManager::lastestVersion(), "1.0.5");
  EXPECT_EQ(RemoteConfigManager::appUpdateType(), "Flexible");
  EXPECT_EQ(RemoteConfigManager::updateMessage(), "Please update the latest version!");

  RemoteConfigManager::SetFirebaseInitialized(true);
  // Nothing fetched overrides the table's true.
  EXPECT_TRUE(RemoteConfigManager::enableForceUpdate());
  // Once ready, a caller's default gives way to the service's value.
  EXPECT_EQ(RemoteConfigManager::GetDouble("checking_level_amount", 7.5), 50.0);
}

TEST_F(RemoteConfig, ExtraParamsAddOnlyNewKeysAfterTheTable) {
  // Hands over the extra values; the call after it merges them into the table, so the two must
  // come in this order.
  RemoteConfigManager::SetRemoteConfigParams(
      {{"latest_version", std::string("9.9.9")}, {"extra_flag", true}, {"extra_count", std::int64_t{3}}});
  RemoteConfigManager::AddRemoteConfigParamsToDefaults();
  const auto& table = RemoteConfigManager::Defaults();
  // Ten entries plus two new ones. latest_version is already there, so its 9.9.9 is dropped and
  // the default stays. The assertion also guards the two index reads below.
  ASSERT_EQ(table.size(), 12u);
  EXPECT_EQ(table[10].first, "extra_flag");
  EXPECT_EQ(table[11].first, "extra_count");
  EXPECT_EQ(RemoteConfigManager::GetString("latest_version"), "1.0.5");
  EXPECT_EQ(RemoteConfigManager::GetLong("extra_count"), 3);
}

// A boolean is not simply "non-zero": "1" is true, but "12.75" and " 42 " are false. Words such as
// "YES" count in capitals too, yet give 0 as numbers. Whole numbers truncate, so "12.75" gives 12,
// surrounding spaces are ignored, and text without a number gives 0.
TEST(RemoteValueConversion, TextConvertsTheWayTheServiceParsesIt) {
  struct Case {
    const char* text;
    bool asBool;
    std::int64_t asLong;
    double asDouble;
  };
  const Case cases[] = {
      {"true", true, 0, 0.0},  {"YES", true, 0, 0.0},       {"1", true, 1, 1.0},
      {"0", false, 0, 0.0},    {"12.75", false, 12, 12.75}, {" 42 ", false, 42, 42.0},
      {"-3", false, -3, -3.0}, {"abc", false, 0, 0.0},      {"", false, 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const RemoteValue value = std::string(c.text);
    EXPECT_EQ(RemoteValueAsBool(value), c.asBool);
    EXPECT_EQ(RemoteValueAsLong(value), c.asLong);
    EXPECT_EQ(RemoteValueAsDouble(value), c.asDouble);
  }
}

}  // namespace
}  // namespace lexitro::test
