// The round-over and answer panels in the running game, through their buttons and the local ads.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/UserData.h"
#include "data/UserStats.h"
#include "tests/app/DriverFixture.h"
#include "ui/BackGroundForPopups.h"
#include "ui/ShareSocial.h"
#include "ui/TheWordWasScrpt.h"
#include "vocab/EventDispatcher.h"
#include "words/AnswerDefinitions.h"

namespace lexitro {
namespace {

const char* const kWrongRows[] = {"HOUSE", "PLANT", "SMILE", "BRICK", "LIGHT", "FOUND"};

// A share sheet that keeps what it was given and closes only when told.
class HeldShareSheet : public ShareSheetService {
 public:
  void Open(const std::string&, const std::string&, const std::string& text,
            std::function<void()> onClosed) override {
    texts.push_back(text);
    pending.push_back(std::move(onClosed));
  }
  void CloseAll() {
    std::vector<std::function<void()>> closing = std::move(pending);
    pending.clear();
    for (auto& onClosed : closing) {
      if (onClosed) onClosed();
    }
  }
  std::vector<std::string> texts;
  std::vector<std::function<void()>> pending;
};

class RoundEndTest : public DriverFixture {
 protected:
  // The losses' level-end interstitials would cover the panels once the first-run delay is over.
  void SetUp() override {
    DriverFixture::SetUp();
    Run("ads fill interstitial off");
  }
  void TearDown() override {
    ShareSheetService::SetCurrent(nullptr);
    DriverFixture::TearDown();
  }
  void Guess(const std::string& word) {
    Run("type " + word);
    Run("enter");
    Run("advance 1.6");
  }
  // Six wrong rows at CRANE; returns with the round-over panel slid in (2.5 s after the last row).
  void LoseLevel() {
    Run("answer CRANE");
    for (const char* word : kWrongRows) Guess(word);
    Run("advance 1.25");
  }
  // The no-thanks button, once it can be pressed; returns with the answer panel faded in.
  void Decline() {
    Run("advance 4.8");
    EXPECT_EQ(Run("click RoundOver/NoThanksButton")["hit"], "RoundOver/NoThanksButton");
    Run("advance 0.35");
  }
  Json RoundEnd() { return Run("state")["roundEnd"]; }
  bool RoundOverShown() { return RoundEnd()["roundOver"]["shown"].get<bool>(); }
  bool AnswerShown() { return RoundEnd()["answerPanel"]["shown"].get<bool>(); }
  std::string Text(const std::string& path) { return Run("find " + path)["text"].get<std::string>(); }
  // The rewarded videos answered since the last call, as "place:action:arg".
  std::vector<std::string> RewardedResults() {
    std::vector<std::string> found;
    const Json answer = Run("adresults");
    for (const Json& r : answer["results"]) {
      if (r["kind"] != "rewarded") continue;
      found.push_back(r["place"].get<std::string>() + ":" + r["action"].get<std::string>() + ":" +
                      r["arg"].dump());
    }
    return found;
  }
  // Runs until a rewarded video has been answered (at most 3 s).
  std::vector<std::string> AwaitRewarded() {
    for (int i = 0; i < 30; ++i) {
      Run("advance 0.1");
      if (std::vector<std::string> found = RewardedResults(); !found.empty()) return found;
    }
    return {};
  }
  // The coin earnings logged since the last call, as "source:value".
  std::vector<std::string> Earnings() {
    std::vector<std::string> found;
    const Json answer = Run("events");
    for (const Json& e : answer["events"]) {
      if (e["name"] != "earn_virtual_currency") continue;
      found.push_back(e["params"]["source"].get<std::string>() + ":" + e["params"]["value"].dump());
    }
    return found;
  }
  // How the player ends the rewarded video just asked for.
  void EndVideo(const std::string& outcome) {
    if (outcome != "showfail") Run("ads " + outcome);
  }
  void PrepareVideo(const std::string& outcome) {
    if (outcome == "showfail") Run("ads showfail rewarded");
  }
};

// Every score a round can end with, through the real panel: what it shows, what play-again pays and
// what the paid video pays and logs.
TEST_F(RoundEndTest, EveryRoundScoreShowsAndPaysByTheRules) {
  const struct {
    int score;
    const char* single;
    const char* offered;
    double badge;
    int playAgainPays;
    int videoPays;
    const char* earnDoubleLogged;
  } cases[] = {
      {0, "0", "25", 0, 0, 25, "25"},   {1, "5", "25", 0, 5, 25, "25"},   {2, "10", "25", 0, 10, 25, "25"},
      {3, "15", "25", 0, 15, 30, "25"}, {4, "20", "25", 0, 20, 40, "25"}, {5, "25", "50", 1, 25, 50, "25"},
      {6, "30", "60", 1, 30, 60, "30"}, {7, "35", "70", 1, 35, 70, "35"}, {8, "40", "80", 1, 40, 80, "40"},
  };
  Boot();
  for (const auto& c : cases) {
    for (const bool video : {false, true}) {
      SCOPED_TRACE("score " + std::to_string(c.score) + (video ? ", paid video" : ", play again"));
      UserData::SetScoreNumber(c.score);
      LoseLevel();
      Decline();
      EXPECT_EQ(Text("TheWordWas/RoundCoins"), c.single);
      EXPECT_EQ(Text("TheWordWas/DoubleRoundCoins"), c.offered);
      EXPECT_EQ(Run("find TheWordWas/X2Badge")["alpha"], c.badge);
      Earnings();
      const int coins = UserData::CoinNumber();
      if (video) {
        Run("advance 2");  // the next video loaded
        Run("click TheWordWas/DoubleCoinButton");
        Run("ads finish");
        EXPECT_EQ(AwaitRewarded(), std::vector<std::string>{"XReward:closed:true"});
        EXPECT_EQ(UserData::CoinNumber() - coins, c.videoPays);
        EXPECT_EQ(Earnings(), (std::vector<std::string>{"earn_end_level:" + std::to_string(c.videoPays),
                                                        std::string("earn_double:") + c.earnDoubleLogged}));
      } else {
        Run("click TheWordWas/PlayAgainButton");
        EXPECT_EQ(UserData::CoinNumber() - coins, c.playAgainPays);
        EXPECT_EQ(Earnings(), std::vector<std::string>{"earn_end_level:" + std::to_string(c.playAgainPays)});
      }
      EXPECT_FALSE(AnswerShown());
      EXPECT_EQ(UserData::ScoreNumber(), 0);
      Run("advance 2.5");  // the coins landed
    }
  }
}

// A round of two wins (in one and in three guesses) lost at its third level: the answer and the
// round's own statistics.
TEST_F(RoundEndTest, TheAnswerPanelShowsTheRoundThatEnded) {
  Boot();
  Run("answer SLATE");
  Guess("SLATE");
  Run("advance 2.5");
  Run("answer CRANE");
  Guess("HOUSE");
  Guess("PLANT");
  Guess("CRANE");
  Run("advance 2.5");
  LoseLevel();
  const double dim = 170.0 / 255;  // the panel's own dim
  EXPECT_EQ(Run("find TheWordWas")["alpha"], 0.0);
  Decline();
  EXPECT_NEAR(Run("find TheWordWas")["alpha"].get<double>(), dim, 1e-6);
  EXPECT_EQ(Text("TheWordWas/Answer"), "CRANE");
  EXPECT_EQ(Text("TheWordWas/WordsGuessed"), "2");
  EXPECT_EQ(Text("TheWordWas/WinRate"), "66%");  // 2 of 3, truncated
  const char* const counts[] = {"1", "0", "1", "0", "0", "0"};
  const Json roundEnd = RoundEnd();
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(Text("TheWordWas/Count_" + std::to_string(i)), counts[i]) << i;
    EXPECT_EQ(roundEnd["answerPanel"]["bars"][i], i == 0 || i == 2 ? 0.5 : 0.0) << i;
  }
  // A bar's fill covers its share of the track.
  const double track = Run("find TheWordWas/Bar_0")["rect"][2].get<double>();
  EXPECT_DOUBLE_EQ(Run("find TheWordWas/Bar_0/Fill")["rect"][2].get<double>(), track / 2);
  EXPECT_EQ(Text("TheWordWas/RoundCoins"), "50");  // 6 + 4 points
  // The play screen's keys do not reach the board behind the panel.
  EXPECT_EQ(Run("tap 540 1500")["hit"], "TheWordWas");
}

// The panel stays active between showings, so a stale meaning would survive into the next loss.
TEST_F(RoundEndTest, TheAnswersMeaningIsTheOneOfEachLostAnswer) {
  Boot();
  LoseLevel();
  Decline();
  const AnswerDefinitions& meanings = AnswerDefinitions::Shipped();
  ASSERT_FALSE(meanings.Definition("CRANE").empty());
  EXPECT_EQ(Text("TheWordWas/Definition/Text"), meanings.Definition("CRANE").text);
  Run("click TheWordWas/PlayAgainButton");
  Run("advance 1");
  Run("answer TOAST");
  for (const char* word : kWrongRows) Guess(word);
  Run("advance 1.25");
  Decline();
  EXPECT_EQ(Text("TheWordWas/Answer"), "TOAST");
  EXPECT_EQ(Text("TheWordWas/Definition/Text"), meanings.Definition("TOAST").text);
  EXPECT_EQ(Text("TheWordWas/Definition/PartOfSpeech/Text"), meanings.Definition("TOAST").partOfSpeech);
}

TEST_F(RoundEndTest, TheRoundWinRateTexts) {
  const struct {
    int totalLevel;
    float rate;
    const char* text;
  } cases[] = {{0, 0.5f, "-"}, {4, 0.0f, "0%"}, {3, 2.0f / 3, "66%"}, {9, 1.0f, "100%"}};
  Boot();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    UserData::SetTotalLevel(c.totalLevel);
    UserStats::SetRoundWinRate(c.rate);
    TheWordWasScrpt::instance()->ShowPanel();
    EXPECT_EQ(Text("TheWordWas/WinRate"), c.text);
  }
}

// The panel slides in over the dim; try-again takes a press at once, no-thanks only after 5 s, when
// it fades in over 0.3 s.
TEST_F(RoundEndTest, TryAgainAtOnceAndNoThanksOnlyAfterFiveSeconds) {
  Boot();
  Run("answer CRANE");
  for (const char* word : kWrongRows) Guess(word);
  Run("state");
  Run("advance 0.95");  // the panel has just been asked for
  const Json shown = Run("state");
  EXPECT_TRUE(shown["roundEnd"]["roundOver"]["shown"]);
  EXPECT_EQ(shown["sounds"], Json::array({"losing"}));
  EXPECT_TRUE(BackGroundForPopups::instance()->shown());
  EXPECT_TRUE(Run("find RoundOver/TryAgainButton")["interactable"]);
  Run("advance 0.3");
  EXPECT_EQ(Run("find RoundOver")["rect"][1], 960 - 450);
  const int loseStreak = UserStats::CurrentLoseStreak();
  Run("advance 4.5");  // 4.8 s shown
  Json noThanks = Run("find RoundOver/NoThanksButton");
  EXPECT_EQ(noThanks["alpha"], 0.0);
  EXPECT_FALSE(noThanks["interactable"]);
  EXPECT_NE(Run("click RoundOver/NoThanksButton")["hit"], "RoundOver/NoThanksButton");
  EXPECT_TRUE(RoundOverShown());
  EXPECT_EQ(UserStats::CurrentLoseStreak(), loseStreak);
  Run("advance 0.25");  // 5.05 s: fading in, and it takes presses
  noThanks = Run("find RoundOver/NoThanksButton");
  EXPECT_GT(noThanks["alpha"].get<double>(), 0.0);
  EXPECT_LT(noThanks["alpha"].get<double>(), 1.0);
  EXPECT_TRUE(noThanks["interactable"]);
  Run("advance 0.3");
  EXPECT_EQ(Run("find RoundOver/NoThanksButton")["alpha"], 1.0);
  Run("click RoundOver/NoThanksButton");
  EXPECT_EQ(UserStats::CurrentLoseStreak(), loseStreak + 1);
  EXPECT_TRUE(AnswerShown());
  EXPECT_FALSE(RoundOverShown());
  EXPECT_FALSE(BackGroundForPopups::instance()->shown());
  Run("advance 0.35");
  EXPECT_LT(Run("find RoundOver")["rect"][1].get<double>(), -1000);  // slid up, off the screen
}

// Each video outcome on the round-over panel gives one result: a paid video plays the same answer
// again with the round kept; any other shows the toast and goes on to the loss.
TEST_F(RoundEndTest, EveryTryAgainOutcomeGivesOneResult) {
  const struct {
    const char* outcome;
    const char* result;
    bool retried;
  } cases[] = {{"finish", "TryAgain:closed:true", true},
               {"close", "TryAgain:closed:false", false},
               {"showfail", "TryAgain:failed:null", false}};
  Boot();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outcome);
    UserData::SetScoreNumber(4);
    const int level = UserData::CurrentLevel();
    const int loseStreak = UserStats::CurrentLoseStreak();
    PrepareVideo(c.outcome);
    LoseLevel();
    RewardedResults();
    Run("click RoundOver/TryAgainButton");
    EndVideo(c.outcome);
    EXPECT_EQ(AwaitRewarded(), std::vector<std::string>{c.result});
    Run("advance 0.35");
    const Json s = Run("state");
    EXPECT_FALSE(s["roundEnd"]["roundOver"]["shown"]);
    EXPECT_EQ(s["roundEnd"]["answerPanel"]["shown"], !c.retried);
    if (c.retried) {
      EXPECT_EQ(s["answer"], "CRANE");
      EXPECT_EQ(s["row"], 0);
      EXPECT_EQ(s["board"][0]["letter"], "");
      EXPECT_TRUE(s["canType"]);
      EXPECT_EQ(s["score"], 4);
      EXPECT_EQ(s["level"], level);
      EXPECT_EQ(UserStats::CurrentLoseStreak(), loseStreak);
      EXPECT_FALSE(BackGroundForPopups::instance()->shown());
      EXPECT_EQ(s["toast"], nullptr);
    } else {
      EXPECT_EQ(s["toast"], "Video not available");
      EXPECT_EQ(UserStats::CurrentLoseStreak(), loseStreak + 1);
      EXPECT_EQ(Text("TheWordWas/Answer"), "CRANE");
      Run("click TheWordWas/PlayAgainButton");
    }
    Run("advance 3");
    EXPECT_TRUE(RewardedResults().empty());
  }
}

// Each video outcome on the answer panel gives one result: paid, the doubled amount; closed early,
// the toast and the single amount; none to show, the toast only, and the panel waits.
TEST_F(RoundEndTest, EveryDoubleCoinsOutcomeGivesOneResult) {
  const struct {
    const char* outcome;
    const char* result;
    std::vector<std::string> earned;
    bool toast;
    bool panelStays;
  } cases[] = {{"finish", "XReward:closed:true", {"earn_end_level:60", "earn_double:30"}, false, false},
               {"close", "XReward:closed:false", {"earn_end_level:30"}, true, false},
               {"showfail", "XReward:failed:null", {}, true, true}};
  Boot();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outcome);
    UserData::SetScoreNumber(6);
    LoseLevel();
    Decline();
    Run("advance 2");  // the next video loaded
    PrepareVideo(c.outcome);
    Earnings();
    RewardedResults();
    const int level = UserData::CurrentLevel();
    Run("click TheWordWas/DoubleCoinButton");
    EndVideo(c.outcome);
    EXPECT_EQ(AwaitRewarded(), std::vector<std::string>{c.result});
    const Json s = Run("state");
    EXPECT_EQ(s["toast"], c.toast ? Json("Video not available") : Json(nullptr));
    EXPECT_EQ(Earnings(), c.earned);
    EXPECT_EQ(s["roundEnd"]["answerPanel"]["shown"], c.panelStays);
    EXPECT_EQ(s["score"], c.panelStays ? 6 : 0);
    if (c.panelStays) {
      EXPECT_EQ(s["board"][25]["letter"], "F");  // the lost board, still behind the panel
      Run("click TheWordWas/PlayAgainButton");
      EXPECT_EQ(Earnings(), std::vector<std::string>{"earn_end_level:30"});
    }
    EXPECT_EQ(Run("state")["row"], 0);
    EXPECT_EQ(UserData::CurrentLevel(), level);
    Run("advance 3");
    EXPECT_TRUE(RewardedResults().empty());
  }
}

// Presses while a panel's video is under way (here, between the end of the video and its answer
// reaching the game) or while it fades out are ignored: one video, one payment.
TEST_F(RoundEndTest, PressesWhileAVideoOrAFadeIsUnderWayDoNothing) {
  Boot();
  // Round over: the video paid, then try-again and no-thanks pressed before its answer arrives.
  UserData::SetScoreNumber(3);
  LoseLevel();
  Run("advance 5");  // no-thanks shown
  const int loseStreak = UserStats::CurrentLoseStreak();
  RewardedResults();
  Run("click RoundOver/TryAgainButton");
  Run("ads finish");
  Run("click RoundOver/TryAgainButton");
  Run("click RoundOver/NoThanksButton");
  EXPECT_EQ(Run("state")["ads"]["overlay"], nullptr);
  EXPECT_EQ(AwaitRewarded(), std::vector<std::string>{"TryAgain:closed:true"});
  Run("advance 3");
  EXPECT_TRUE(RewardedResults().empty());
  EXPECT_EQ(UserStats::CurrentLoseStreak(), loseStreak);
  EXPECT_FALSE(AnswerShown());
  EXPECT_EQ(Run("state")["answer"], "CRANE");

  // The answer panel: play-again and double-coins pressed while the paid video's answer is on its way.
  LoseLevel();
  Decline();
  Run("advance 2");
  Earnings();
  const int coins = UserData::CoinNumber();
  Run("click TheWordWas/DoubleCoinButton");
  Run("ads finish");
  Run("click TheWordWas/PlayAgainButton");
  Run("click TheWordWas/DoubleCoinButton");
  EXPECT_EQ(AwaitRewarded(), std::vector<std::string>{"XReward:closed:true"});
  Run("advance 3");
  EXPECT_TRUE(RewardedResults().empty());
  EXPECT_EQ(UserData::CoinNumber() - coins, 30);
  EXPECT_EQ(Earnings(), (std::vector<std::string>{"earn_end_level:30", "earn_double:25"}));

  // Play-again pressed twice as the panel fades out.
  UserData::SetScoreNumber(2);
  LoseLevel();
  Decline();
  const int before = UserData::CoinNumber();
  Run("click TheWordWas/PlayAgainButton");
  Run("click TheWordWas/PlayAgainButton");
  EXPECT_EQ(UserData::CoinNumber() - before, 10);
  EXPECT_EQ(Earnings(), std::vector<std::string>{"earn_end_level:10"});
}

// A retry paid for with a video survives a kill: the next launch plays the same answer, round kept.
TEST_F(RoundEndTest, APaidRetrySurvivesARelaunch) {
  Boot();
  UserData::SetScoreNumber(5);
  LoseLevel();
  Run("click RoundOver/TryAgainButton");
  Run("ads finish");
  ASSERT_EQ(AwaitRewarded(), std::vector<std::string>{"TryAgain:closed:true"});
  const int level = UserData::CurrentLevel();
  Relaunch();
  const Json s = Run("state");
  EXPECT_EQ(s["answer"], "CRANE");
  EXPECT_EQ(s["level"], level);
  EXPECT_EQ(s["row"], 0);
  EXPECT_EQ(s["board"][0]["letter"], "");
  EXPECT_EQ(s["score"], 5);
  EXPECT_FALSE(s["roundEnd"]["roundOver"]["shown"]);
  EXPECT_EQ(UserStats::CurrentLoseStreak(), 0);
}

// A kill anywhere around the answer panel's payment: the round is paid exactly once and the loss
// counted once, whether the next launch or the panel pays it.
TEST_F(RoundEndTest, AKillAroundTheAnswerPanelsPaymentNeitherLosesNorRepeatsIt) {
  const struct {
    const char* moment;
    const char* press;  // what the player pressed just before the kill
    int paid;
  } cases[] = {{"before play-again", nullptr, 35},
               {"as the panel fades after play-again", "TheWordWas/PlayAgainButton", 35},
               {"as the panel fades after a paid video", "TheWordWas/DoubleCoinButton", 70}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moment);
    FreshDataFolder();
    Boot();
    UserData::SetScoreNumber(7);
    const int coins = UserData::CoinNumber();
    const int totalLevel = UserData::TotalLevel();
    LoseLevel();
    Decline();
    if (c.press) {
      Run("advance 2");
      Run(std::string("click ") + c.press);
      if (std::string(c.press) == "TheWordWas/DoubleCoinButton") {
        Run("ads finish");
        ASSERT_EQ(AwaitRewarded(), std::vector<std::string>{"XReward:closed:true"});
      }
      EXPECT_EQ(UserData::CoinNumber(), coins + c.paid);
    }
    Relaunch();
    Run("advance 1");
    const Json s = Run("state");
    EXPECT_EQ(s["coins"], coins + c.paid);
    EXPECT_EQ(s["score"], 0);
    EXPECT_NE(s["answer"], "CRANE");
    EXPECT_EQ(s["row"], 0);
    EXPECT_FALSE(s["roundEnd"]["answerPanel"]["shown"]);
    EXPECT_EQ(UserData::TotalLevel(), totalLevel + 1);
    EXPECT_EQ(UserStats::CurrentLoseStreak(), 1);
  }
}

// The first share pays 200 once, flying to the panel's own counter; later shares pay nothing, in
// this run and the next.
TEST_F(RoundEndTest, TheFirstSharePaysTwoHundredOnce) {
  Boot();
  HeldShareSheet sheet;
  ShareSheetService::SetCurrent(&sheet);
  int firstShareEvents = 0;
  const Listener countShares(this, "count first shares", [&](const std::any&) { ++firstShareEvents; });
  SingletonObject::Instance().RegisterListener(EventID::FirstShare, countShares);
  LoseLevel();
  Decline();
  Earnings();
  Run("logs");
  const int coins = UserData::CoinNumber(), total = UserData::TotalCoin();
  // Pressed twice before the sheet closes: two closings, one payment.
  Run("click TheWordWas/ShareButton");
  Run("click TheWordWas/ShareButton");
  ASSERT_EQ(sheet.pending.size(), 2u);
  EXPECT_EQ(UserData::CoinNumber(), coins);
  sheet.CloseAll();
  EXPECT_EQ(UserData::CoinNumber(), coins + 200);
  EXPECT_EQ(UserData::TotalCoin(), total + 200);
  EXPECT_TRUE(UserData::HasFirstShare());
  EXPECT_EQ(firstShareEvents, 1);
  EXPECT_EQ(Earnings(), std::vector<std::string>{"first_share:200"});
  int callbackLines = 0;
  const Json logs = Run("logs");
  for (const Json& line : logs["logs"]) callbackLines += line["text"] == "Share callback";
  EXPECT_EQ(callbackLines, 2);
  EXPECT_EQ(Run("state")["flyingCoins"], 25);
  Run("advance 2.5");
  EXPECT_EQ(Run("state")["counters"]["TheWordWas/CoinText"], coins + 200);
  EXPECT_TRUE(AnswerShown());  // sharing does not close the round

  // A later share, and one after a relaunch: no callback, nothing paid.
  Run("click TheWordWas/ShareButton");
  ASSERT_EQ(sheet.pending.size(), 1u);
  EXPECT_FALSE(sheet.pending[0]);
  sheet.CloseAll();
  Run("click TheWordWas/PlayAgainButton");
  SingletonObject::Instance().RemoveListener(EventID::FirstShare, countShares);
  Relaunch();
  ShareSheetService::SetCurrent(&sheet);
  LoseLevel();
  Decline();
  Run("click TheWordWas/ShareButton");
  ASSERT_EQ(sheet.pending.size(), 1u);
  EXPECT_FALSE(sheet.pending[0]);
  sheet.CloseAll();
  EXPECT_EQ(UserData::CoinNumber(), coins + 200);  // a round of no points pays nothing
  EXPECT_EQ(sheet.texts.size(), 4u);
}

}  // namespace
}  // namespace lexitro
