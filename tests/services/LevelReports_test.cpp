/*
 * Checks which events GameAnalytics::LogGamePlayData writes when a level starts, is won, lost or
 * skipped, in what order and with which parameters. The tests make the calls against an in-memory
 * event log and preference store, then read the log back as parsed JSON. First-time events depend
 * on flags kept in that store, so the order of calls inside a test and its choice of level numbers
 * decide what is sent. A shared tracking record supplies most of the values that stage_end
 * reports.
 */
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "data/UserAnalyticParam.h"
#include "data/UserData.h"

namespace lexitro::test {
namespace {

class LevelReports : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    // Has to follow the base SetUp, whose Reset puts GameAnalytics back in its launch state. Until
    // readiness is set, analytics events are held back, and the sequences compared below would not
    // match.
    GameAnalytics::SetFirebaseInitialized(true);
    UserParam& record = tracking.structParam;
    record.currentLevel = 3;
    record.keyWord = "CRANE";
    record.difficult = "EASYII";
    record.elo = 41;
    record.guessLine = 4;
    record.timePlay = 12.5f;
    record.searchUsed = 1;
    record.targetUsed = 2;
    record.guessRightLine1 = 1;
    record.guessRightLine2 = 3;
    record.guessRightLine3 = 5;
    // The coin total lives in UserData rather than in the record; stage_end is expected to pick it
    // up as total_coin.
    UserData::SetTotalCoin(350);
  }

  // Goes through Events(), which parses the whole log again on each call, so the result covers
  // everything logged since SetUp, in log order.
  std::vector<LoggedEvent> Named(const std::string& name) const {
    std::vector<LoggedEvent> found;
    for (const LoggedEvent& event : Events()) {
      if (event.name == name) found.push_back(event);
    }
    return found;
  }

  UserAnalyticParam tracking;
};

TEST_F(LevelReports, AFirstWinSendsTheFirstPassAndASecondWinOnlyTheRest) {
  GameAnalytics::LogGamePlayData(3, GAMEPLAY_STATE::WIN, &tracking);
  // What a win sends whether or not the level was passed before; the first win puts
  // stage_3_first_pass in front of it.
  const std::vector<std::string> rest{"analytics:stage_end", "attribution:af_level_achieved",
                                      "analytics:last_level_play"};
  std::vector<std::string> first{"analytics:stage_3_first_pass"};
  first.insert(first.end(), rest.begin(), rest.end());
  EXPECT_EQ(Tags(), first);

  const auto events = Events();
  EXPECT_EQ(events[0].params, nlohmann::ordered_json::parse(R"({"type_pass":"Win"})"));
  // The level is text here and in last_level_play, while stage_start and stage_end send it as a
  // number.
  EXPECT_EQ(events[2].params, nlohmann::ordered_json::parse(R"({"af_level":"3"})"));
  EXPECT_EQ(events[3].kind, "user_property");
  EXPECT_EQ(events[3].params["value"], "3");
  // This stored flag outlasts the call and is what tells the second win that the first pass has
  // already gone out.
  EXPECT_EQ(prefs->GetInt("stage_3_first_pass"), 1);

  // Marks the log's current end, so that the comparison below sees the second win's lines alone.
  const auto mark = log->Mark();
  GameAnalytics::LogGamePlayData(3, GAMEPLAY_STATE::WIN, &tracking);
  std::vector<std::string> second;
  for (const std::string& line : log->LinesSince(mark)) {
    const auto json = nlohmann::json::parse(line);
    second.push_back(json["service"].get<std::string>() + ":" + json["name"].get<std::string>());
  }
  EXPECT_EQ(second, rest);
}

// A skip counts as a pass: whichever of the two comes first sends the event with its own type, and
// the later one sends none.
TEST_F(LevelReports, WinsAndSkipsShareOneFirstPassPerLevel) {
  struct Case {
    GAMEPLAY_STATE first;
    GAMEPLAY_STATE second;
    const char* sentType;
  };
  const Case cases[] = {
      {GAMEPLAY_STATE::SKIP, GAMEPLAY_STATE::WIN, "Skip"},
      {GAMEPLAY_STATE::WIN, GAMEPLAY_STATE::SKIP, "Win"},
      {GAMEPLAY_STATE::SKIP, GAMEPLAY_STATE::SKIP, "Skip"},
  };
  int level = 7;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentType + std::string(" first, level ") + std::to_string(level));
    GameAnalytics::LogGamePlayData(level, c.first, &tracking);
    GameAnalytics::LogGamePlayData(level, c.second, &tracking);
    const auto passes = Named("stage_" + std::to_string(level) + "_first_pass");
    // Stops the test on a wrong count, since passes[0] would be out of bounds on an empty list.
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes[0].params["type_pass"], c.sentType);
    // The store is kept through the loop, so a reused level would already have its flag; the cases
    // run on levels 7, 8 and 9.
    ++level;
  }
}

// The limit is exclusive and matches the default checking_level_amount of 50: level 49 still gets
// its first events, level 50 does not.
TEST_F(LevelReports, OnlyLevelsBelowTheCheckingAmountGetFirstEvents) {
  struct Case {
    int level;
    bool firstEvents;
  };
  for (const Case c : {Case{1, true}, Case{49, true}, Case{50, false}, Case{120, false}}) {
    SCOPED_TRACE(c.level);
    const std::string prefix = "stage_" + std::to_string(c.level);
    GameAnalytics::LogGamePlayData(c.level, GAMEPLAY_STATE::START_LEVEL, &tracking);
    GameAnalytics::LogGamePlayData(c.level, GAMEPLAY_STATE::WIN, &tracking);
    EXPECT_EQ(Named(prefix + "_first_start").size(), c.firstEvents ? 1u : 0u);
    EXPECT_EQ(Named(prefix + "_first_pass").size(), c.firstEvents ? 1u : 0u);
    // Past the limit the flag is not stored either, so no trace of a first pass is left for such a
    // level.
    EXPECT_EQ(prefs->HasKey(prefix + "_first_pass"), c.firstEvents);
  }
}

TEST_F(LevelReports, TheFirstStartIsSentOncePerLevelAndTheStartEveryTime) {
  // Starts need no tracking record. Three calls give five events: two for level 5, one for its
  // repeat, and two for level 6.
  GameAnalytics::LogGamePlayData(5, GAMEPLAY_STATE::START_LEVEL, nullptr);
  GameAnalytics::LogGamePlayData(5, GAMEPLAY_STATE::START_LEVEL, nullptr);
  GameAnalytics::LogGamePlayData(6, GAMEPLAY_STATE::START_LEVEL, nullptr);
  EXPECT_EQ(Tags(), (std::vector<std::string>{"analytics:stage_5_first_start", "analytics:stage_start",
                                              "analytics:stage_start", "analytics:stage_6_first_start",
                                              "analytics:stage_start"}));
  const auto events = Events();
  EXPECT_TRUE(events[0].params.empty());
  EXPECT_EQ(events[1].params, nlohmann::ordered_json::parse(R"({"level":5})"));
}

// stage_end is the report that needs the record. Without one a loss sends nothing, a skip keeps
// its first pass, and a win keeps the first pass and both level reports.
TEST_F(LevelReports, WithoutATrackingRecordOnlyTheRecordFreeReportsGo) {
  GameAnalytics::LogGamePlayData(4, GAMEPLAY_STATE::LOSE, nullptr);
  EXPECT_TRUE(Events().empty());

  GameAnalytics::LogGamePlayData(4, GAMEPLAY_STATE::SKIP, nullptr);
  EXPECT_EQ(Tags(), std::vector<std::string>{"analytics:stage_4_first_pass"});

  GameAnalytics::LogGamePlayData(9, GAMEPLAY_STATE::WIN, nullptr);
  // Tags() covers the whole test, so the skip's event from level 4 comes before the three from
  // this win.
  EXPECT_EQ(Tags(), (std::vector<std::string>{"analytics:stage_4_first_pass", "analytics:stage_9_first_pass",
                                              "attribution:af_level_achieved", "analytics:last_level_play"}));
}

TEST_F(LevelReports, StageEndCarriesTheRecordInOrderAndASkipHasNoProgressText) {
  const std::vector<std::string> tail{"total_coin",   "key_word",     "difficult",    "player_elo",
                                      "guess_line",   "time_play",    "skip_used",    "search_used",
                                      "target_used",  "guess_line_1", "guess_line_2", "guess_line_3",
                                      "guess_line_4", "guess_line_5", "guess_line_6"};
  struct Case {
    GAMEPLAY_STATE state;
    const char* typePass;
    bool hasProgress;
  };
  for (const Case c : {Case{GAMEPLAY_STATE::WIN, "Win", true}, Case{GAMEPLAY_STATE::LOSE, "Lose", true},
                       Case{GAMEPLAY_STATE::SKIP, "Skip", false}}) {
    SCOPED_TRACE(c.typePass);
    const auto mark = log->Mark();
    // Level 60 lies above the first-event limit of 50, so no first pass comes ahead of stage_end
    // and lines[0] can be taken as that event.
    GameAnalytics::LogGamePlayData(60, c.state, &tracking, "late");
    const auto lines = log->LinesSince(mark);
    ASSERT_FALSE(lines.empty());
    // ordered_json keeps the written order of the keys; plain json would sort them by name and the
    // order check below would fail.
    const auto event = nlohmann::ordered_json::parse(lines[0]);
    ASSERT_EQ(event["name"], "stage_end");
    const auto& params = event["params"];

    std::vector<std::string> expected{"type_pass", "level"};
    // time_progress sits between level and total_coin; for a skip the key is absent altogether,
    // even though "late" was passed in.
    if (c.hasProgress) expected.push_back("time_progress");
    expected.insert(expected.end(), tail.begin(), tail.end());
    std::vector<std::string> names;
    for (const auto& item : params.items()) names.push_back(item.key());
    EXPECT_EQ(names, expected);

    EXPECT_EQ(params["type_pass"], c.typePass);
    EXPECT_EQ(params["level"], 60);
    if (c.hasProgress) {
      EXPECT_EQ(params["time_progress"], "late");
    }
    EXPECT_EQ(params["total_coin"], 350);
    EXPECT_EQ(params["key_word"], "CRANE");
    EXPECT_EQ(params["difficult"], "EASYII");
    EXPECT_EQ(params["player_elo"], 41);
    EXPECT_EQ(params["guess_line"], 4);
    // Pins the JSON type as well as the value: the play time must be written as a floating-point
    // number.
    EXPECT_TRUE(params["time_play"].is_number_float());
    EXPECT_EQ(params["time_play"], 12.5);
    EXPECT_EQ(params["skip_used"], 0);
    EXPECT_EQ(params["search_used"], 1);
    EXPECT_EQ(params["target_used"], 2);
    EXPECT_EQ(params["guess_line_3"], 5);
    EXPECT_EQ(params["guess_line_6"], -1);
  }
}

TEST_F(LevelReports, AnUnsetAnswerGoesOutAsEmptyText) {
  UserAnalyticParam fresh;
  GameAnalytics::LogGamePlayData(60, GAMEPLAY_STATE::LOSE, &fresh);
  // at(0) throws if nothing was logged, so the test fails cleanly instead of reading past the end.
  const auto event = Events().at(0);
  EXPECT_EQ(event.params["key_word"], "");
  EXPECT_EQ(event.params["difficult"], "");
  EXPECT_EQ(event.params["guess_line"], 1);
}

}  // namespace
}  // namespace lexitro::test
