/*
 * Feeds bodies to ParseAudienceAnswer and checks its two levels of failure. A body that is
 * malformed, nested too deeply or has a list of the wrong type makes the whole answer unreadable
 * and leaves no entries. A bad value inside the list costs only its own entry the values from that
 * point on, and the entries after it are still read. Both kinds leave a text in problems, and the
 * last test repeats the range rules over many damaged bodies.
 */
#include "services/AudienceAnswer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <climits>
#include <string>
#include <vector>

namespace lexitro {
namespace {

// The first entry has all its members and the second lacks intervalInGame and mediations, so one
// body covers both given and default values. The test with cut and changed answers damages this
// same text.
constexpr const char* kTwoPlaces =
    R"({"interstitials":[)"
    R"({"positionId":4,"interval":30,"firstDelay":10,"rewardVideoInterval":15,"intervalInGame":90,)"
    R"("mediations":{"ironsource":3,"mopub":0,"maxapplovin":7}},)"
    R"({"positionId":2,"interval":40,"firstDelay":20,"rewardVideoInterval":25}]})";

TEST(AudienceAnswer, ReadsEveryEntryInOrder) {
  const AudienceAnswer answer = ParseAudienceAnswer(kTwoPlaces);
  ASSERT_TRUE(answer.readable);
  EXPECT_TRUE(answer.problems.empty());
  ASSERT_EQ(answer.interstitials.size(), 2u);
  const AudienceEntry& first = answer.interstitials[0];
  EXPECT_EQ(first.positionId, 4);
  EXPECT_TRUE(first.knownPosition);
  EXPECT_EQ(first.timeInterval, 30);
  EXPECT_EQ(first.firstDelay, 10);
  EXPECT_EQ(first.timeReward, 15);
  EXPECT_EQ(first.timeIntervalInGame, 90);
  EXPECT_EQ(first.mediations, (MediationWeights{3, 0, 7}));
  EXPECT_TRUE(first.Complete());
  const AudienceEntry& second = answer.interstitials[1];
  EXPECT_EQ(second.positionId, 2);
  EXPECT_EQ(second.timeInterval, 40);
  EXPECT_EQ(second.timeIntervalInGame, 120) << "an entry without intervalInGame";
  EXPECT_FALSE(second.mediations) << "an entry without mediations has none";
  EXPECT_TRUE(second.Complete());
  // nlohmann::json sorts object members by key, so the kept text is the list in compact form with
  // sorted keys, not a literal piece of the body.
  EXPECT_EQ(answer.interstitialsText, nlohmann::json::parse(kTwoPlaces)["interstitials"].dump());
}

// One entry's members and what they read as.
struct EntryCase {
  const char* name;
  const char* entry;
  int positionId;
  bool known;
  int interval;
  int firstDelay;
  int reward;
  // No value means the entry had no mediations or null. An empty object is different: it gives
  // weights that are present and all 0.
  std::optional<MediationWeights> mediations;
  int inGame;
  // Counts the values read before the first bad one, in the order interval, firstDelay,
  // rewardVideoInterval, mediations, intervalInGame. The place is read before them and not
  // counted, so a bad interval gives 0 even when the place was fine, and a bad rewardVideoInterval
  // gives 2.
  int valuesRead;
};

// A missing or null number reads as 0, except intervalInGame, which reads as 120. Text is taken if
// it holds a number, so " 12 " gives 12 and "1e2" gives 100. Fractions are cut off, as 30.9 to 30,
// and negative intervals and weights become 0, while a negative place stays as it is and is merely
// unknown.
TEST(AudienceAnswer, NumbersMissingNegativeAsTextOrBadReadByTheRules) {
  const MediationWeights none{};
  // Large numbers must clamp, not wrap. The place 4294967300 is 2 to the power of 32 plus 4, so
  // cutting it to 32 bits would give the known place 4 instead of INT_MAX. The reward interval
  // 18446744073709551615 would turn into -1 in the same way.
  const EntryCase cases[] = {
      {"all missing", R"({})", 0, false, 0, 0, 0, std::nullopt, 120, 5},
      {"nulls read as missing", R"({"positionId":3,"interval":null,"intervalInGame":null,"mediations":null})",
       3, true, 0, 0, 0, std::nullopt, 120, 5},
      {"numeric text",
       R"({"positionId":"8","interval":"45","firstDelay":" 12 ","rewardVideoInterval":"1e2"})", 8, true, 45,
       12, 100, std::nullopt, 120, 5},
      {"fractions cut off", R"({"positionId":6.9,"interval":30.9,"firstDelay":"7.5"})", 6, true, 30, 7, 0,
       std::nullopt, 120, 5},
      {"negative intervals read as 0",
       R"({"positionId":1,"interval":-5,"firstDelay":"-1","rewardVideoInterval":-0.5,)"
       R"("intervalInGame":-120})",
       1, true, 0, 0, 0, std::nullopt, 0, 5},
      {"negative and text weights",
       R"({"positionId":4,"mediations":{"ironsource":"-3","mopub":"2","maxapplovin":7,)"
       R"("admob":"not read"}})",
       4, true, 0, 0, 0, MediationWeights{0, 2, 7}, 120, 5},
      {"empty mediations", R"({"positionId":4,"mediations":{}})", 4, true, 0, 0, 0, none, 120, 5},
      {"huge numbers clamp",
       R"({"positionId":4,"interval":1e300,"firstDelay":"99999999999",)"
       R"("rewardVideoInterval":18446744073709551615})",
       4, true, INT_MAX, INT_MAX, INT_MAX, std::nullopt, 120, 5},
      {"place 5 unknown", R"({"positionId":5,"interval":30})", 5, false, 30, 0, 0, std::nullopt, 120, 5},
      {"place 7 unknown", R"({"positionId":7})", 7, false, 0, 0, 0, std::nullopt, 120, 5},
      {"negative place unknown", R"({"positionId":-1})", -1, false, 0, 0, 0, std::nullopt, 120, 5},
      {"place beyond int", R"({"positionId":4294967300})", INT_MAX, false, 0, 0, 0, std::nullopt, 120, 5},
      {"bad place", R"({"positionId":"four","interval":30})", 0, false, 0, 0, 0, std::nullopt, 120, 0},
      {"bad interval", R"({"positionId":4,"interval":"abc","firstDelay":9})", 4, true, 0, 0, 0, std::nullopt,
       120, 0},
      {"bad firstDelay", R"({"positionId":4,"interval":30,"firstDelay":true,"rewardVideoInterval":9})", 4,
       true, 30, 0, 0, std::nullopt, 120, 1},
      {"bad reward", R"({"positionId":4,"interval":30,"firstDelay":5,"rewardVideoInterval":[]})", 4, true, 30,
       5, 0, std::nullopt, 120, 2},
      {"mediations not an object",
       R"({"positionId":4,"interval":30,"mediations":"ironsource","intervalInGame":5})", 4, true, 30, 0, 0,
       std::nullopt, 120, 3},
      {"bad weight", R"({"positionId":4,"interval":30,"mediations":{"mopub":"lots"},"intervalInGame":5})", 4,
       true, 30, 0, 0, std::nullopt, 120, 3},
      {"bad intervalInGame",
       R"({"positionId":4,"interval":30,"mediations":{"ironsource":1},"intervalInGame":{}})", 4, true, 30, 0,
       0, MediationWeights{1, 0, 0}, 120, 4},
      {"not an object", R"("entry")", 0, false, 0, 0, 0, std::nullopt, 120, 0},
      {"a list", R"([4,30])", 0, false, 0, 0, 0, std::nullopt, 120, 0},
  };
  for (const EntryCase& c : cases) {
    // Each entry is put alone into a list, so the problems found can only come from it.
    const AudienceAnswer answer = ParseAudienceAnswer(std::string(R"({"interstitials":[)") + c.entry + "]}");
    ASSERT_TRUE(answer.readable) << c.name;
    ASSERT_EQ(answer.interstitials.size(), 1u) << c.name;
    const AudienceEntry& e = answer.interstitials[0];
    EXPECT_EQ(e.valuesRead, c.valuesRead) << c.name;
    EXPECT_EQ(e.Complete(), c.valuesRead == AudienceEntry::kValueCount) << c.name;
    // With no value read the place is not compared, although the bad interval case does name place
    // 4.
    if (c.valuesRead > 0) {
      EXPECT_EQ(e.positionId, c.positionId) << c.name;
      EXPECT_EQ(e.knownPosition, c.known) << c.name;
    }
    // Only the values read count; the rest keep no meaning.
    if (c.valuesRead >= 1) {
      EXPECT_EQ(e.timeInterval, c.interval) << c.name;
    }
    if (c.valuesRead >= 2) {
      EXPECT_EQ(e.firstDelay, c.firstDelay) << c.name;
    }
    if (c.valuesRead >= 3) {
      EXPECT_EQ(e.timeReward, c.reward) << c.name;
    }
    if (c.valuesRead >= 4) {
      EXPECT_EQ(e.mediations, c.mediations) << c.name;
    }
    if (c.valuesRead >= 5) {
      EXPECT_EQ(e.timeIntervalInGame, c.inGame) << c.name;
    }
    // An unknown place is reported even if the entry is complete: place 5 with interval 30 has its
    // values read and still leaves a problem.
    const bool expectProblem = !c.known || c.valuesRead < AudienceEntry::kValueCount;
    EXPECT_EQ(!answer.problems.empty(), expectProblem) << c.name;
  }
}

// The bad entries keep their slots, so the good one is still at index 3. A null entry counts as
// bad, unlike a null member, which reads as missing. The three bad entries leave one problem each.
TEST(AudienceAnswer, ABadEntryLeavesTheNextOnesRead) {
  const AudienceAnswer answer = ParseAudienceAnswer(
      R"({"interstitials":[1,{"positionId":4,"interval":"x"},null,{"positionId":3,"interval":9}]})");
  ASSERT_TRUE(answer.readable);
  ASSERT_EQ(answer.interstitials.size(), 4u);
  EXPECT_FALSE(answer.interstitials[0].Complete());
  EXPECT_FALSE(answer.interstitials[1].Complete());
  EXPECT_FALSE(answer.interstitials[2].Complete());
  EXPECT_TRUE(answer.interstitials[3].Complete());
  EXPECT_EQ(answer.interstitials[3].timeInterval, 9);
  EXPECT_EQ(answer.problems.size(), 3u);
}

// A missing list, a null list and an empty list mean the same: there is nothing to apply, and the
// answer is still valid. A list of another type, such as a text, is refused in the next test.
TEST(AudienceAnswer, AnswersWithoutAListAreReadableAndEmpty) {
  for (const char* body :
       {R"({})", R"({"interstitials":null})", R"({"interstitials":[]})", R"({"other":[1]})"}) {
    const AudienceAnswer answer = ParseAudienceAnswer(body);
    EXPECT_TRUE(answer.readable) << body;
    EXPECT_TRUE(answer.interstitials.empty()) << body;
  }
}

TEST(AudienceAnswer, MalformedAnswersAreNotReadable) {
  // A parser that recurses once per bracket could run out of stack on 100000 levels, so such a
  // body has to be refused without a crash.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string deepMember = R"({"interstitials":[)" + std::string(5000, '{') + "]}";
  // The last body is valid JSON, and a list in place of an entry is normally just a bad entry, so
  // only its 200 extra levels make it unreadable. The body with the bytes ff and fe is refused
  // because it is not valid UTF-8.
  const std::vector<std::string> bodies = {
      "",
      "garbage",
      "<html>502 Bad Gateway</html>",
      "[]",
      "42",
      R"("interstitials")",
      "null",
      R"({"interstitials":"x"})",
      R"({"interstitials":{"positionId":4}})",
      R"({"interstitials":5})",
      R"({"interstitials":[{"positionId":4)",
      R"({"interstitials":[{"positionId":4}]}trailing)",
      "{\"interstitials\":[{\"positionId\":4,\"interval\":\"\xff\xfe\"}]}",
      deep,
      deepMember,
      R"({"interstitials":[)" + std::string(200, '[') + std::string(200, ']') + "]}",
  };
  for (const std::string& body : bodies) {
    const AudienceAnswer answer = ParseAudienceAnswer(body);
    // The deep body is 200000 characters long, so messages show only the first 60.
    EXPECT_FALSE(answer.readable) << body.substr(0, 60);
    EXPECT_TRUE(answer.interstitials.empty()) << body.substr(0, 60);
    EXPECT_FALSE(answer.problems.empty()) << body.substr(0, 60);
  }
}

// Every cut and many one-byte changes of a real answer: never a crash, and whatever is read obeys the
// rules (no negative interval or weight).
TEST(AudienceAnswer, CutAndChangedAnswersNeverBreakTheRules) {
  const std::string good = kTwoPlaces;
  std::vector<std::string> bodies;
  // These cuts run from the empty text to the text without its last brace, and the whole text is
  // left out.
  for (std::size_t n = 0; n < good.size(); ++n) bodies.push_back(good.substr(0, n));
  for (std::size_t i = 0; i < good.size(); ++i) {
    // Seven changes at each position and one cut per length make eight bodies for each character
    // of the answer. The zero byte stays inside the std::string and does not shorten it.
    for (const char c : {'-', '"', '{', ']', '9', 'x', '\0'}) {
      std::string changed = good;
      changed[i] = c;
      bodies.push_back(changed);
    }
  }
  int readable = 0;
  for (const std::string& body : bodies) {
    const AudienceAnswer answer = ParseAudienceAnswer(body);
    if (!answer.readable) continue;
    ++readable;
    // Incomplete entries are checked too, so values that were not reached must also hold something
    // that is not negative.
    for (const AudienceEntry& e : answer.interstitials) {
      EXPECT_GE(e.timeInterval, 0) << body;
      EXPECT_GE(e.firstDelay, 0) << body;
      EXPECT_GE(e.timeReward, 0) << body;
      EXPECT_GE(e.timeIntervalInGame, 0) << body;
      if (e.mediations) {
        EXPECT_GE(e.mediations->ironsource, 0) << body;
        EXPECT_GE(e.mediations->mopub, 0) << body;
        EXPECT_GE(e.mediations->maxapplovin, 0) << body;
      }
      // The flag has to agree with the place number even after a changed digit: 1, 2, 3, 4, 6 and
      // 8 are known, and 5 and 7 are not.
      EXPECT_EQ(e.knownPosition, e.positionId == 1 || e.positionId == 2 || e.positionId == 3 ||
                                     e.positionId == 4 || e.positionId == 6 || e.positionId == 8)
          << body;
    }
  }
  // Some changes keep the answer readable ("-" in a number, "9"), most do not.
  EXPECT_GT(readable, 0);
  EXPECT_LT(readable, static_cast<int>(bodies.size()));
}

}  // namespace
}  // namespace lexitro
