/*
 * Fixes the JSON form of the ads configuration: the exact text of the defaults, how partial text
 * is laid over them, a lossless round trip, and refusal of bad input. FromJsonText returns an
 * empty optional and fills the error string when it refuses text.
 */
#include <gtest/gtest.h>

#include "adsvocab/AdsNetworksConfig.h"

namespace lexitro {
namespace {

TEST(AdsNetworksConfig, ANewRecordWritesItsDefaultsInFieldOrder) {
  EXPECT_EQ(AdsNetworksConfig{}.ToJsonText(),
            R"({"indexType":1,"delayToFirstInter":60,"interInterval":25,"interDelayAfterRewarded":20,)"
            R"("positions":[],"adNetworks":["ironsource","maxapplovin"],"adsNetworksShowRate":[0.5,0.5],)"
            R"("logNetwork":["firebase"]})");
}

TEST(AdsNetworksConfig, StoredMembersReplaceDefaultsAndMissingOnesKeepThem) {
  std::string error;
  // The values differ from the defaults, so each check shows a member really was read; the unknown
  // member is ignored.
  const auto config = AdsNetworksConfig::FromJsonText(
      R"({"indexType":0,"interInterval":40,"adNetworks":["maxapplovin"],"positions":["LevelEnd"],"unknown":1})",
      error);
  ASSERT_TRUE(config.has_value()) << error;
  EXPECT_EQ(config->indexType, AdsNetworkIndexType::WATER_FALL);
  EXPECT_EQ(config->interInterval, 40);
  EXPECT_EQ(config->adNetworks, std::vector<std::string>{"maxapplovin"});
  EXPECT_EQ(config->positions, std::vector<std::string>{"LevelEnd"});
  EXPECT_EQ(config->delayToFirstInter, 60);
  EXPECT_EQ(config->interDelayAfterRewarded, 20);
  // Two rates remain beside a single network: reading does not match the lengths of the two lists.
  EXPECT_EQ(config->adsNetworksShowRate, (std::vector<float>{0.5f, 0.5f}));
  EXPECT_EQ(config->logNetwork, std::vector<std::string>{"firebase"});
}

TEST(AdsNetworksConfig, AWrittenRecordReadsBackUnchanged) {
  AdsNetworksConfig written;
  written.delayToFirstInter = 5;
  written.positions = {"NoThanks", "InGame"};
  // Both fractions are exact in binary, so rounding cannot blur the comparison.
  written.adsNetworksShowRate = {0.25f, 0.75f};
  std::string error;
  const auto read = AdsNetworksConfig::FromJsonText(written.ToJsonText(), error);
  ASSERT_TRUE(read.has_value()) << error;
  EXPECT_EQ(read->ToJsonText(), written.ToJsonText());
}

TEST(AdsNetworksConfig, TextThatIsNoRecordGivesAnErrorInsteadOfThrowing) {
  // For scale, 3000000000 is past 2147483647, the top of a 32-bit int, and 1e39 is past a float's
  // limit of about 3.4e38.
  for (const char* text :
       {"", "not json", "[1,2]", R"({"interInterval":"soon"})", R"({"adNetworks":"ironsource"})",
        // Numbers that no int holds: the remote value is outside input and must not wrap around.
        R"({"interInterval":1e10})", R"({"delayToFirstInter":3000000000})", R"({"indexType":-1e300})",
        // A rate no float holds would turn into infinity.
        R"({"adsNetworksShowRate":[1e60,0.5]})", R"({"adsNetworksShowRate":[-1e39]})"}) {
    SCOPED_TRACE(text);
    // Declared inside the loop, so an earlier message cannot satisfy the check.
    std::string error;
    EXPECT_FALSE(AdsNetworksConfig::FromJsonText(text, error).has_value());
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace lexitro
