// The daily word as a player meets it through the driver: a whole game beside a level, its board
// across a kill and a new day, the same word on every install, the clock moved back, and its keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/AudienceAdsManager.h"
#include "tests/app/DriverFixture.h"

namespace lexitro {
namespace {

class DailyTest : public DriverFixture {
 protected:
  // Launches on level 5 on a date, which opens on the home screen.
  void BootOn(const std::string& date) {
    Run("date " + date);
    Run("pref set user_current_level int 5");
    Run("start");
    Run("advance 2.5");
  }
  void OpenDaily() {
    Run("click MainScreen/DailyButton");
    Run("advance 0.3");
  }
  // The events since the previous `events`, and the parameters of those named `name`.
  std::vector<Json> Events() {
    const Json answer = Run("events");
    return std::vector<Json>(answer["events"].begin(), answer["events"].end());
  }
  static std::vector<Json> Named(const std::vector<Json>& events, const std::string& name) {
    std::vector<Json> found;
    for (const Json& event : events) {
      if (event["name"] == name) found.push_back(event["params"]);
    }
    return found;
  }
  // A wrong word of the dictionary for `answer`.
  static std::string Other(const std::string& answer) { return answer == "CRANE" ? "SLATE" : "CRANE"; }
  // What of the level a daily game must not touch.
  static Json LevelPart(const Json& state) {
    return Json{{"level", state["level"]},
                {"answer", state["answer"]},
                {"board", state["board"]},
                {"keys", state["keys"]},
                {"score", state["score"]},
                {"items", state["items"]},
                {"tracking", state["tracking"]},
                {"profile", state["profile"]["bars"]},
                {"hasProgress", state["hasProgress"]}};
  }
};

TEST_F(DailyTest, AWholeDailyGameTouchesNothingOfTheLevelButPays25CoinsOnce) {
  BootOn("2027-03-05");
  Run("click MainScreen/PlayButton");
  Run("advance 0.3");
  const std::string levelAnswer = Run("state")["answer"];
  Guess(Other(levelAnswer));  // a half-played level
  Run("click PlayScreen/TopBar/BackButton");
  Run("advance 0.5");
  Run("events");
  const Json before = Run("state");
  EXPECT_EQ(Run("find MainScreen/DailyButton")["text"], "DAILY #64");

  OpenDaily();
  Json state = Run("state");
  EXPECT_EQ(state["screen"], "Daily");
  EXPECT_EQ(Run("find Daily/Title")["text"], "DAILY #64");
  EXPECT_EQ(state["daily"]["status"], "new");
  const std::string answer = Run("daily answer")["answer"];
  EXPECT_NE(answer, levelAnswer);  // today's daily word is kept out of today's level draw

  // Through the daily's own keys; the level's keyboard is not the one typed on.
  Json typed = Run("type " + Other(answer));
  EXPECT_EQ(typed["hits"][0].get<std::string>().rfind("Daily/Keyboard/", 0), 0u);
  Run("enter");
  Run("advance 1.6");
  state = Run("state");
  EXPECT_EQ(state["daily"]["status"], "playing");
  EXPECT_EQ(state["daily"]["row"], 1);
  Run("type " + answer);
  Run("enter");
  Run("advance 3");
  state = Run("state");
  EXPECT_EQ(state["daily"]["status"], "won");
  EXPECT_EQ(state["daily"]["played"], 1);
  EXPECT_EQ(state["daily"]["wins"], 1);
  EXPECT_EQ(state["daily"]["streak"], 1);
  EXPECT_EQ(state["daily"]["distribution"], Json::parse("[0, 1, 0, 0, 0, 0]"));
  EXPECT_EQ(state["daily"]["board"][5]["mark"], "Correct");
  EXPECT_EQ(state["coins"], before["coins"].get<int>() + 25);
  EXPECT_EQ(state["counters"]["Daily/CoinText"], before["coins"].get<int>() + 25);
  EXPECT_EQ(state["panels"], Json::array({"DailyResult"}));
  EXPECT_EQ(Run("pref get daily_played")["value"], 1);

  const std::vector<Json> events = Events();
  EXPECT_EQ(Named(events, "daily_start").size(), 1u);
  EXPECT_EQ(Named(events, "daily_end").size(), 1u);
  Run("key Escape");  // closes the result
  Run("key Escape");  // back home, through its usual opening
  Run("advance 0.5");
  state = Run("state");
  EXPECT_EQ(state["screen"], "MainScreen");
  EXPECT_EQ(LevelPart(state), LevelPart(before));
  EXPECT_EQ(Run("find MainScreen/DailyButton")["text"], "DAILY #64 \xE2\x9C\x93");

  // Pressed again on the played day: the result, and no second payment.
  OpenDaily();
  state = Run("state");
  EXPECT_EQ(state["panels"], Json::array({"DailyResult"}));
  EXPECT_EQ(state["coins"], before["coins"].get<int>() + 25);
  Run("type " + answer);
  EXPECT_EQ(Run("state")["daily"]["row"], 2);

  // After a kill the board is still won and nothing pays again.
  Run("restart");
  Run("advance 2.5");
  state = Run("state");
  EXPECT_EQ(state["daily"]["status"], "won");
  EXPECT_EQ(state["coins"], before["coins"].get<int>() + 25);
  Run("click MainScreen/PlayButton");
  Run("advance 0.3");
  EXPECT_EQ(LevelPart(Run("state")), LevelPart(before));
}

TEST_F(DailyTest, ALossPaysNothingAndReportsItsStartAndEnd) {
  BootOn("2027-03-05");
  OpenDaily();
  const std::string answer = Run("daily answer")["answer"];
  Run("events");
  for (int row = 0; row < 6; ++row) Guess(Other(answer));
  Run("advance 2");
  const Json daily = Run("state")["daily"];
  EXPECT_EQ(daily["status"], "lost");
  EXPECT_EQ(daily["streak"], 0);
  EXPECT_EQ(daily["played"], 1);
  EXPECT_EQ(daily["wins"], 0);
  EXPECT_EQ(Run("state")["panels"], Json::array({"DailyResult"}));
  const std::vector<Json> events = Events();
  EXPECT_EQ(Named(events, "daily_start"), std::vector<Json>{Json::parse(R"({"day": 64})")});
  EXPECT_EQ(Named(events, "daily_end"),
            std::vector<Json>{Json::parse(R"({"day": 64, "result": "lose", "rows": 6})")});
}

TEST_F(DailyTest, TheEndEventCarriesTheDayTheResultAndTheRows) {
  BootOn("2027-03-05");
  OpenDaily();
  const std::string answer = Run("daily answer")["answer"];
  Run("events");
  Guess(Other(answer));
  Guess(Other(answer));
  Guess(answer);
  const std::vector<Json> ends = EventParams("daily_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0], Json::parse(R"({"day": 64, "result": "win", "rows": 3})"));
}

TEST_F(DailyTest, AHalfPlayedBoardSurvivesAKillAndIsDroppedTheNextDay) {
  BootOn("2027-03-05");
  OpenDaily();
  const std::string answer = Run("daily answer")["answer"];
  Guess(Other(answer));
  Run("type ab");  // typed, not submitted: not kept
  Run("restart");
  Run("advance 2.5");
  Json daily = Run("state")["daily"];
  EXPECT_EQ(daily["status"], "playing");
  EXPECT_EQ(daily["row"], 1);
  OpenDaily();
  Json board = Run("state")["daily"]["board"];
  EXPECT_EQ(board[0]["letter"], std::string(1, Other(answer)[0]));
  EXPECT_NE(board[0]["mark"], "Unknown");
  EXPECT_EQ(board[5]["letter"], "");

  // A launch on the next day drops it: that day counts as not played.
  Run("clock +86400");
  Run("restart");
  Run("advance 2.5");
  daily = Run("state")["daily"];
  EXPECT_EQ(daily["number"], 65);
  EXPECT_EQ(daily["status"], "new");
  EXPECT_EQ(daily["row"], 0);
  EXPECT_EQ(daily["played"], 0);
  EXPECT_EQ(Run("pref get daily_board_rows")["value"], nullptr);
}

TEST_F(DailyTest, ABoardKeepsItsDayWhenFinishedAfterMidnight) {
  BootOn("2027-03-05");
  OpenDaily();
  const std::string answer = Run("daily answer")["answer"];
  Guess(Other(answer));
  Run("clock +86400");
  Guess(answer);
  Run("advance 2");
  Json daily = Run("state")["daily"];
  EXPECT_EQ(daily["number"], 64);
  EXPECT_EQ(daily["status"], "won");
  EXPECT_EQ(Run("pref get daily_days")["value"], "64");
  EXPECT_EQ(Run("find DailyResult/Heading")["text"], "DAILY #64");
  // Back home, the new day's board waits.
  Run("key Escape");
  Run("key Escape");
  Run("advance 0.5");
  daily = Run("state")["daily"];
  EXPECT_EQ(daily["number"], 65);
  EXPECT_EQ(daily["status"], "new");
  EXPECT_EQ(daily["streak"], 1);
}

TEST_F(DailyTest, TheSameWordOnEveryInstallOnOneDateAndAnotherTheNextDay) {
  BootOn("2027-03-05");
  const std::string first = Run("daily answer")["answer"];
  // A second install in a fresh data folder.
  driver.reset();
  std::filesystem::remove_all(dir);
  driver = std::make_unique<Driver>(DriverOptions{dir, seed + 1});
  BootOn("2027-03-05");
  EXPECT_EQ(Run("daily answer")["answer"], first);
  EXPECT_EQ(Run("state")["daily"]["date"], "2027-03-05");
  Run("date 2027-03-06");
  Run("restart");
  Run("advance 2.5");
  EXPECT_NE(Run("daily answer")["answer"], first);
  EXPECT_EQ(Run("state")["daily"]["number"], 65);
}

TEST_F(DailyTest, BeforeDayOneThereIsNoDaily) {
  BootOn("2026-12-31");
  EXPECT_FALSE(Run("find MainScreen/DailyButton")["active"].get<bool>());
  EXPECT_EQ(Run("state")["daily"]["status"], "none");
  EXPECT_TRUE(Send("daily answer").contains("error"));
}

TEST_F(DailyTest, AClockMovedBackShowsTheLastDayPlayedAsItEndedUntilTheDatePassesIt) {
  BootOn("2027-03-05");
  OpenDaily();
  Guess(Run("daily answer")["answer"]);
  Run("advance 2");
  Run("date 2027-03-03");
  Run("restart");
  Run("advance 2.5");
  Json daily = Run("state")["daily"];
  EXPECT_EQ(daily["number"], 64);
  EXPECT_EQ(daily["status"], "won");
  OpenDaily();
  EXPECT_EQ(Run("state")["panels"], Json::array({"DailyResult"}));
  Run("key Escape");
  Run("type crane");
  Run("key Return");
  EXPECT_EQ(Run("state")["daily"]["row"], 1);  // nothing can be played
  // Once the date passes it, the next day plays.
  Run("date 2027-03-06");
  Run("restart");
  Run("advance 2.5");
  daily = Run("state")["daily"];
  EXPECT_EQ(daily["number"], 65);
  EXPECT_EQ(daily["status"], "new");
  EXPECT_EQ(daily["streak"], 1);
}

TEST_F(DailyTest, KeysEscapeAndEnterActOnTheDailyInFront) {
  BootOn("2027-03-05");
  OpenDaily();
  const std::string answer = Run("daily answer")["answer"];
  for (const char c : Other(answer)) Run(std::string("key ") + static_cast<char>(c - 'A' + 'a'));
  Run("key Delete");
  Json board = Run("state")["daily"]["board"];
  EXPECT_EQ(board[3]["letter"], std::string(1, Other(answer)[3]));
  EXPECT_EQ(board[4]["letter"], "");
  Run("delete");
  EXPECT_EQ(Run("state")["daily"]["board"][3]["letter"], "");
  for (int i = 0; i < 3; ++i) Run("delete");
  Run("type " + answer);
  Run("key Return");
  Run("advance 3");
  EXPECT_EQ(Run("state")["daily"]["status"], "won");
  // Enter presses SHARE: the grid in the sheet and on the clipboard, with the sheet's toast.
  Run("key Return");
  Run("advance 0.3");
  const Json state = Run("state");
  const std::string grid = state["shareSheet"]["text"];
  EXPECT_EQ(grid.rfind("Lexitro Daily #64 1/6\n\n", 0), 0u);
  EXPECT_EQ(Run("clipboard")["text"], grid);
  EXPECT_EQ(state["toast"], "Copied to the clipboard");
  EXPECT_EQ(state["panels"], Json::array({"ShareSheet", "DailyResult"}));
  Run("key Escape");  // the sheet
  Run("advance 0.3");
  EXPECT_EQ(Run("state")["panels"], Json::array({"DailyResult"}));
  Run("key Escape");  // the result
  EXPECT_EQ(Run("state")["panels"], Json::array());
  Run("key Escape");  // the board, back home
  Run("advance 0.5");
  EXPECT_EQ(Run("state")["screen"], "MainScreen");
  // The level's board saw none of it.
  Run("click MainScreen/PlayButton");
  Run("advance 0.3");
  EXPECT_EQ(Run("state")["board"][0]["letter"], "");
}

TEST_F(DailyTest, TheInGameInterstitialTimerStandsStillWhileTheDailyIsInFront) {
  Run("date 2027-03-05");
  Run("pref set user_current_level int 5");
  Run("start");
  AudienceAdsManager::Shared().timeIntervalInGame = 120;  // read when the main scene comes
  Run("advance 2.5");
  OpenDaily();
  const auto askedInGame = [&] {
    const Json logs = Run("logs")["logs"];
    return std::any_of(logs.begin(), logs.end(),
                       [](const Json& l) { return l["text"] == "Show Inter at InGame adsList: 3"; });
  };
  Run("logs");
  Run("advance 200");
  EXPECT_FALSE(askedInGame());
  // Home again, the timer counts on from where it stood.
  Run("click Daily/BackButton");
  Run("advance 125");
  EXPECT_TRUE(askedInGame());
}

}  // namespace
}  // namespace lexitro
