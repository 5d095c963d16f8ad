#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/SaveHelper.h"
#include "data/UserData.h"
#include "data/UserStats.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "items/GameplayTracking.h"
#include "tests/items/ItemsFixture.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {
namespace {

// One run of the game: an application whose real-time clock starts at 0, with the tracking on the
// scene. The store and the event log outlive runs, as a device's data outlive a killed process.
class GameplayTrackingTest : public ItemsFixture {
 protected:
  void SetUp() override {
    ItemsFixture::SetUp();
    UserData::SetCurrentLevel(7);
    UserData::SetCurrentWord("CRANE");
    UserData::SetCurrentDifficult("EASYII");
    UserStats::SetPlayerElo(41);
    NewRun();
  }
  void TearDown() override {
    app.reset();
    ItemsFixture::TearDown();
  }

  // A killed process and a new launch: nothing of the old run is told.
  void NewRun() {
    if (app) app->Abandon();
    app.reset();
    SingletonObject::Instance().Clear();
    app = std::make_unique<engine::Application>();
    app->LoadScene([](engine::Scene& scene) {
      scene.CreateObject("GameplayTracking")->AddComponent<GameplayTracking>();
    });
  }
  GameplayTracking& tracking() { return *app->Find("GameplayTracking")->GetComponent<GameplayTracking>(); }
  void Wait(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 10); ++i) app->Step(0.1);
  }
  static void Post(EventID id, const std::any& param = {}) {
    SingletonObject::Instance().PostEvent(id, param);
  }
  static void Submit(int correct, int row) { Post(EventID::SubmitWord, std::vector<int>{correct, row}); }
  static UserParam Stored() { return SaveHelper::Load<UserParam>(UserAnalyticParam::fileName); }

  std::vector<Json> StageEnds() const { return ParamsOf("stage_end"); }

  std::unique_ptr<engine::Application> app;
};

TEST_F(GameplayTrackingTest, ALevelStartsAFreshRecordOfTheLevelAndSavesIt) {
  Post(EventID::LoadLevel, false);
  const UserParam& r = tracking().record();
  EXPECT_EQ(r.currentLevel, 7);
  EXPECT_EQ(r.keyWord, "CRANE");
  EXPECT_EQ(r.difficult, "EASYII");
  EXPECT_EQ(r.elo, 41);
  EXPECT_EQ(r.guessLine, 1);
  EXPECT_EQ(r.guessRightLine1, -1);
  EXPECT_EQ(Stored(), r);

  // The next level's load forgets the counts of the last one.
  Post(EventID::SearchButton);
  Submit(2, 0);
  Post(EventID::LoadLevel, false);
  EXPECT_EQ(tracking().record().searchUsed, 0);
  EXPECT_EQ(tracking().record().guessRightLine1, -1);
  EXPECT_EQ(Stored(), tracking().record());
}

// The three ends of a level: the rows and counts recorded, and the level number handed over.
TEST_F(GameplayTrackingTest, EachEndReportsTheRecordWithTheLevelNumberOfItsMoment) {
  struct Case {
    const char* name;
    std::vector<std::vector<int>> rows;  // [correct, row] submissions, in order
    int searches, targets, skips;
    EventID end;
    bool levelAdvancedBeforeTheEnd;  // a win and a skip are posted after the level moves on
    const char* typePass;
    int guessLine;
    std::vector<int> lines;  // guessRightLine1..6
  };
  const Case cases[] = {
      {"win on row 3",
       {{1, 0}, {3, 1}, {5, 2}},
       2,
       1,
       0,
       EventID::WinLevel,
       true,
       "Win",
       3,
       {1, 3, 5, -1, -1, -1}},
      {"loss after six rows",
       {{0, 0}, {1, 1}, {2, 2}, {1, 3}, {3, 4}, {4, 5}},
       0,
       0,
       0,
       EventID::LoseLevel,
       false,
       "Lose",
       6,
       {0, 1, 2, 1, 3, 4}},
      // A skip's submit notice comes after the level's data are cleared: row 0, nothing in place.
      {"skip after two rows",
       {{1, 0}, {2, 1}, {0, 0}},
       0,
       0,
       1,
       EventID::SkipLevel,
       true,
       "Skip",
       1,
       {0, 2, -1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserData::SetCurrentLevel(7);
    Post(EventID::LoadLevel, false);
    const auto mark = log->Mark();
    for (int i = 0; i < c.searches; ++i) Post(EventID::SearchButton);
    for (int i = 0; i < c.targets; ++i) Post(EventID::TargetButton);
    for (int i = 0; i < c.skips; ++i) Post(EventID::SkipButton);
    for (const auto& row : c.rows) Submit(row[0], row[1]);
    if (c.levelAdvancedBeforeTheEnd) UserData::SetCurrentLevel(8);
    Post(c.end);

    const UserParam& r = tracking().record();
    EXPECT_EQ(r.currentLevel, 7);
    EXPECT_EQ(r.guessLine, c.guessLine);
    EXPECT_EQ((std::vector<int>{r.guessRightLine1, r.guessRightLine2, r.guessRightLine3, r.guessRightLine4,
                                r.guessRightLine5, r.guessRightLine6}),
              c.lines);
    EXPECT_EQ(r.searchUsed, c.searches);
    EXPECT_EQ(r.targetUsed, c.targets);
    EXPECT_EQ(r.skipUsed, c.skips);
    EXPECT_EQ(Stored(), r);

    const std::vector<Json> ends = ParamsOf("stage_end", mark);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["type_pass"], c.typePass);
    EXPECT_EQ(ends[0]["level"], c.levelAdvancedBeforeTheEnd ? 8 : 7);
    EXPECT_EQ(ends[0]["key_word"], "CRANE");
    EXPECT_EQ(ends[0]["guess_line"], c.guessLine);
    EXPECT_EQ(ends[0]["guess_line_1"], c.lines[0]);
    EXPECT_EQ(ends[0]["search_used"], c.searches);
  }
}

TEST_F(GameplayTrackingTest, TimeSpentAddsUpAcrossAKilledRun) {
  Wait(3);  // the splash of the first run
  Post(EventID::LoadLevel, false);
  Wait(40);
  Submit(2, 0);  // the last change saved before the kill
  EXPECT_NEAR(Stored().timePlay, 40.0f, 0.05f);

  NewRun();
  Wait(5);  // a restored board is loaded later in the new run than at its start
  Post(EventID::LoadLevel, true);
  EXPECT_EQ(tracking().record().guessRightLine1, 2);
  EXPECT_NEAR(tracking().record().timePlay, 40.0f, 0.05f);
  Wait(20);
  UserData::SetCurrentLevel(8);
  Post(EventID::WinLevel);
  EXPECT_NEAR(tracking().record().timePlay, 60.0f, 0.05f);
  ASSERT_EQ(StageEnds().size(), 1u);
  EXPECT_NEAR(StageEnds()[0]["time_play"].get<double>(), 60.0, 0.05);

  // A board that is not restored starts the clock afresh.
  Post(EventID::LoadLevel, false);
  Wait(2);
  Submit(0, 0);
  EXPECT_NEAR(tracking().record().timePlay, 2.0f, 0.05f);
}

// A launch that resolves a saved board at its sixth wrong row reports the loss before the level
// load of the run: the report must carry the saved record, and the store must keep it.
TEST_F(GameplayTrackingTest, ALossReportedBeforeTheRunsFirstLevelLoadCarriesTheSavedRecord) {
  Post(EventID::LoadLevel, false);
  Post(EventID::TargetButton);
  for (int row = 0; row < 6; ++row) Submit(row % 3, row);
  Wait(12);
  Post(EventID::TargetButton);  // saves the time, 12 s
  const UserParam saved = Stored();

  NewRun();
  Wait(1);
  Post(EventID::LoseLevel);
  ASSERT_EQ(StageEnds().size(), 1u);
  const Json end = StageEnds()[0];
  EXPECT_EQ(end["type_pass"], "Lose");
  EXPECT_EQ(end["target_used"], 2);
  EXPECT_EQ(end["guess_line"], 6);
  EXPECT_EQ(end["guess_line_6"], 2);
  EXPECT_NEAR(end["time_play"].get<double>(), 12.0, 0.05);
  const UserParam after = Stored();
  EXPECT_EQ(after.targetUsed, saved.targetUsed);
  EXPECT_EQ(after.guessRightLine6, saved.guessRightLine6);
  EXPECT_EQ(after.keyWord, saved.keyWord);
}

TEST_F(GameplayTrackingTest, ASubmitNoticeWithoutARowIndexChangesNothing) {
  Post(EventID::LoadLevel, false);
  Submit(3, 1);
  const UserParam before = Stored();
  for (const std::any& bad : {std::any{}, std::any(std::vector<int>{4}), std::any(std::vector<int>{4, 6}),
                              std::any(std::vector<int>{4, -1}), std::any(3)}) {
    Post(EventID::SubmitWord, bad);
  }
  EXPECT_EQ(Stored(), before);
}

TEST_F(GameplayTrackingTest, AnInactiveTrackingHearsNothing) {
  Post(EventID::LoadLevel, false);
  tracking().gameObject().SetActive(false);
  Post(EventID::SearchButton);
  tracking().gameObject().SetActive(true);
  Post(EventID::SearchButton);
  EXPECT_EQ(tracking().record().searchUsed, 1);
  EXPECT_EQ(SingletonObject::Instance().ListenerCount(EventID::SearchButton), 1u);
}

}  // namespace
}  // namespace lexitro
