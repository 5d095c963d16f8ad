/*
 * Checks that the audience request hands its answer on only when the status is 200 and the body
 * has the expected shape, and that other outcomes leave just a log line. Answers come from the
 * local test server, either its own or scripted ones, and Settle lets the request finish before
 * the fixture's applied list and log lines are examined.
 */
#include "server/AudienceManager.h"

#include <gtest/gtest.h>

#include "ServerFixture.h"

namespace lexitro::test {
namespace {

using AudienceRequest = ServerFixture;

// An empty object counts as readable, while a well-formed body with status 500 does not, so both
// status and shape decide.
TEST_F(AudienceRequest, AReadableAnswerIsHandedOnAndEverythingElseOnlyLogged) {
  TamberPlayerPrefs::SetPlayerId(42);  // storing an id asks at once
  Settle();
  const auto last = server->Requests().back();
  EXPECT_EQ(last["path"], "/v4/games/players/audiencewelfare");
  EXPECT_EQ(last["rawQuery"], "playerId=42");
  EXPECT_TRUE(applied.empty()) << "the devserver knows no player 42";
  EXPECT_TRUE(Logged(R"(----Load Audience 404  {"error":"no player 42"})"));

  struct Case {
    const char* name;
    int status;
    std::string body;
    bool handedOn;
  };
  const Case cases[] = {
      {"two places", 200,
       R"({"interstitials":[{"positionId":4,"interval":30},{"positionId":2,"interval":40}]})", true},
      {"no list", 200, R"({})", true},
      {"500", 500, R"({"interstitials":[{"positionId":4}]})", false},
      {"garbage", 200, "garbage", false},
      {"list of the wrong type", 200, R"({"interstitials":"4"})", false},
  };
  for (const Case& c : cases) {
    // Both lists are emptied per case; otherwise an earlier answer or log line could satisfy the
    // checks below.
    applied.clear();
    logLines.clear();
    server->Respond({{"path", "/v4/games/players/audiencewelfare"}, {"status", c.status}, {"body", c.body}});
    AudienceManager::LoadAudienceDataFromServer();
    Settle();
    EXPECT_EQ(applied.size(), c.handedOn ? 1u : 0u) << c.name;
    EXPECT_TRUE(Logged("----Load Audience " + std::to_string(c.status) + "  " + c.body)) << c.name;
  }

  applied.clear();
  // A number sent as text is accepted here: the interval "40" must arrive as 40, although a list
  // sent as text is refused above.
  server->Respond(
      {{"path", "/v4/games/players/audiencewelfare"},
       {"body", R"({"interstitials":[{"positionId":4,"interval":30},{"positionId":2,"interval":"40"}]})"}});
  AudienceManager::LoadAudienceDataFromServer();
  Settle();
  ASSERT_EQ(applied.size(), 1u);
  ASSERT_EQ(applied[0].interstitials.size(), 2u);
  EXPECT_EQ(applied[0].interstitials[0].positionId, 4);
  EXPECT_EQ(applied[0].interstitials[1].timeInterval, 40);
}

// A refused connection is reported as status 0, so the log line has 0 where an HTTP status would
// stand.
TEST_F(AudienceRequest, NoServerIsOnlyLogged) {
  RestClient::Configure({RefusingUrl(), "com.lexitro.test"});
  AudienceManager::LoadAudienceDataFromServer();
  Settle();
  EXPECT_TRUE(applied.empty());
  EXPECT_TRUE(Logged("----Load Audience 0 "));
}

}  // namespace
}  // namespace lexitro::test
