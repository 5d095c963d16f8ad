/*
 * Fixes the shared statistics text down to the byte. ShareText formats the figures it is given,
 * and the first tests compare it with literal strings. ComposeShareText reads the stored
 * statistics and the game link itself, so it is compared with ShareText for the same values, and
 * the exact format is spelled out only once.
 */
#include "ui/ShareSocial.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "data/UserStats.h"
#include "engine/Assets.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "services/BuildSettings.h"

namespace lexitro {
namespace {

TEST(ShareText, IsTheFivePiecesByteForByte) {
  // The escapes spell the emoji as UTF-8 bytes, and every line but the last ends in CR LF. The
  // rate is a fraction shown as a percentage with one decimal, while the average drops trailing
  // zeros: 4.0 prints as 4.
  const struct {
    int words;
    float rate;
    float average;
    const char* expected;
  } cases[] = {
      {3, 0.5f, 3.5f,
       "Check out my all time Lexitro! Stats\r\n"
       "\xF0\x9F\x94\xA4 3 Words guessed\r\n"
       "\xF0\x9F\x91\x91 50.0% Win Rate\r\n"
       "\xF0\x9F\x93\x8A Average 3.5 Guesses\r\n"
       "#Lexitro-App\r\nJoin me: https://x.test/app"},
      {0, 0.0f, 0.0f,
       "Check out my all time Lexitro! Stats\r\n"
       "\xF0\x9F\x94\xA4 0 Words guessed\r\n"
       "\xF0\x9F\x91\x91 0.0% Win Rate\r\n"
       "\xF0\x9F\x93\x8A Average 0 Guesses\r\n"
       "#Lexitro-App\r\nJoin me: https://x.test/app"},
      {2, 2.0f / 3.0f, 11.0f / 3.0f,  // 66.66667 rounds up; the average keeps seven digits
       "Check out my all time Lexitro! Stats\r\n"
       "\xF0\x9F\x94\xA4 2 Words guessed\r\n"
       "\xF0\x9F\x91\x91 66.7% Win Rate\r\n"
       "\xF0\x9F\x93\x8A Average 3.666667 Guesses\r\n"
       "#Lexitro-App\r\nJoin me: https://x.test/app"},
      {1234, 1.0f, 4.0f,
       "Check out my all time Lexitro! Stats\r\n"
       "\xF0\x9F\x94\xA4 1234 Words guessed\r\n"
       "\xF0\x9F\x91\x91 100.0% Win Rate\r\n"
       "\xF0\x9F\x93\x8A Average 4 Guesses\r\n"
       "#Lexitro-App\r\nJoin me: https://x.test/app"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    EXPECT_EQ(ShareText(c.words, c.rate, c.average, "https://x.test/app"), c.expected);
  }
}

TEST(ShareText, RoundsTheRateHalfAwayFromZero) {
  // 0.1225f × 100 is exactly 12.25 in float; a round-half-even print would show 12.2.
  ASSERT_EQ(0.1225f * 100.0f, 12.25f);
  // The space before the number keeps a longer one, such as 112.3, from matching.
  EXPECT_NE(ShareText(1, 0.1225f, 1.0f, "").find(" 12.3% Win Rate\r\n"), std::string::npos);
  // 0.0004 is 0.04 percent, which rounds down to 0.0.
  EXPECT_NE(ShareText(1, 0.0004f, 1.0f, "").find(" 0.0% Win Rate\r\n"), std::string::npos);
}

class ComposeShareTextTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::SetPrefs(std::make_shared<engine::MemoryPrefStore>()); }
  void TearDown() override { engine::SetPrefs(nullptr); }
};

TEST_F(ComposeShareTextTest, ReadsTheStatisticsAtEveryShareAndTheShippedLink) {
  // The expected link is read straight from the shipped settings file, so the test follows the
  // file when the link changes.
  std::ifstream file(engine::AssetPath("settings.json"));
  ASSERT_TRUE(file.good());
  const nlohmann::json shipped = nlohmann::json::parse(file);
  ASSERT_TRUE(shipped.contains("gameLink"));
  const std::string link = shipped["gameLink"].get<std::string>();
  // An empty link would let the comparisons below pass without showing that a link is in the text.
  ASSERT_FALSE(link.empty());
  EXPECT_EQ(BuildSettings::Current().gameLink, link);

  UserStats::SetWordsGuessed(1);
  UserStats::SetWinRate(1.0f);
  UserStats::SetAverageGuess(2.0f);
  EXPECT_EQ(ComposeShareText(), ShareText(1, 1.0f, 2.0f, link));
  // A later share carries the figures of its own moment.
  UserStats::SetWordsGuessed(2);
  UserStats::SetWinRate(0.5f);
  UserStats::SetAverageGuess(3.0f);
  // Had the first share's figures been kept, this would still give one word and a 100.0% rate.
  EXPECT_EQ(ComposeShareText(), ShareText(2, 0.5f, 3.0f, link));
}

}  // namespace
}  // namespace lexitro
