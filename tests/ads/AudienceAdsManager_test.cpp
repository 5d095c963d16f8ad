/*
 * Feeds server answers through the parser into audience settings that already hold a place from an
 * earlier answer, and checks what each answer replaces. Entries are applied in order onto shared
 * settings, so a later one overwrites the values of an earlier one, while places are collected in
 * a list. Negative times mean not set.
 */
#include "ads/AudienceAdsManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace lexitro {
namespace {

using P = InterstitialPositionType;

// Applying a parsed answer to launch-state settings.
AudienceAdsManager Applied(const char* body) {
  AudienceAdsManager audience;
  audience.cacheInterstitialPositons = {P::InGame};  // left from an earlier answer of the run
  audience.LoadInterstitialData(ParseAudienceAnswer(body));
  return audience;
}

TEST(AudienceAdsManagerTest, AnEmptyListClearsTheServersPlacesAndLeavesTheRestAsItWas) {
  for (const char* body : {R"({"interstitials": []})", R"({})"}) {
    const AudienceAdsManager audience = Applied(body);
    EXPECT_TRUE(audience.cacheInterstitialPositons.empty()) << body;
    // With the server's list empty, the built-in default places apply again.
    EXPECT_EQ(audience.AllowedPositions(), AudienceAdsManager{}.defaultInterstitialPositons) << body;
    EXPECT_FALSE(audience.loadInterstialDataDone) << body;
    EXPECT_GT(audience.lastTimeWatchInterstitial, 0) << "the interval counts from the answer: " << body;
    // The start delay has not begun: an answer without entries leaves its start unset, although it
    // does set the interval's.
    EXPECT_LT(audience.timeInit, 0) << body;
    EXPECT_EQ(audience.timeInterval, 25) << body;
  }
}

// An entry with a bad member keeps what it set before that member, adds no place, and the entries
// after it are still read.
TEST(AudienceAdsManagerTest, ABadMemberStopsItsEntryOnlyThere) {
  // The second entry sets the interval to 44 and stops at the text in firstDelay. Its 9 is never
  // read, so the 5, 7 and 60 of the first entry stand, and its place is not added.
  const AudienceAdsManager audience = Applied(R"({"interstitials": [
      {"positionId": 8, "interval": 30, "firstDelay": 5, "rewardVideoInterval": 7, "intervalInGame": 60},
      {"positionId": 1, "interval": 44, "firstDelay": "soon", "rewardVideoInterval": 9}]})");
  EXPECT_EQ(audience.cacheInterstitialPositons, std::vector<P>{P::AppBack});
  EXPECT_EQ(audience.timeInterval, 44);
  EXPECT_EQ(audience.firstDelay, 5);
  EXPECT_EQ(audience.timeReward, 7);
  EXPECT_EQ(audience.timeIntervalInGame, 60);
  EXPECT_TRUE(audience.mediations.is_null());
  EXPECT_TRUE(audience.loadInterstialDataDone);
  EXPECT_GT(audience.timeInit, 0);

  const AudienceAdsManager later = Applied(R"({"interstitials": [
      {"positionId": 1, "interval": 44, "firstDelay": "soon"},
      {"positionId": 3, "interval": 20, "firstDelay": 2, "rewardVideoInterval": 1,
       "mediations": {"ironsource": "4", "mopub": -2, "maxapplovin": 6}},
      {"positionId": 3, "interval": 21, "firstDelay": 2, "rewardVideoInterval": 1, "intervalInGame": 10}]})");
  EXPECT_EQ(later.cacheInterstitialPositons, std::vector<P>{P::InGame}) << "listed once";
  // The interval goes from 44 to 20 to 21, as each entry overwrites the one before.
  EXPECT_EQ(later.timeInterval, 21);
  EXPECT_EQ(later.timeIntervalInGame, 10);
  EXPECT_TRUE(later.mediations.is_null()) << "the last entry has none";
}

TEST(AudienceAdsManagerTest, WeightsAreKeptByNetworkCode) {
  const AudienceAdsManager audience = Applied(R"({"interstitials": [{"positionId": 3, "interval": 20,
      "firstDelay": 2, "rewardVideoInterval": 1, "mediations": {"ironsource": "4", "mopub": -2, "maxapplovin": 6}}]})");
  // A number written as text is converted, so "4" becomes 4, and a negative weight is raised to 0.
  EXPECT_EQ(audience.mediations, (nlohmann::json{{"ironsource", 4}, {"mopub", 0}, {"maxapplovin", 6}}));
  EXPECT_EQ(audience.timeIntervalInGame, 120) << "a missing intervalInGame reads as 120";
}

}  // namespace
}  // namespace lexitro
