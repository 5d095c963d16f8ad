// The profile, its share with the first share's reward, and the in-game share sheet, through their
// buttons in the running game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/FirstShareReward.h"
#include "services/BuildSettings.h"
#include "tests/app/DriverFixture.h"
#include "ui/ShareSheet.h"
#include "ui/UserProfile.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {
namespace {

class ProfileTest : public DriverFixture {
 protected:
  // Statistics written before the start, then the home screen of level 5 with the ads loaded.
  void BootHome(const std::vector<std::string>& prefs = {}) {
    StartOnHome(prefs);
    Run("adresults");
    Run("events");
  }
  void OpenProfile() {
    Run("click MainScreen/ProfileButton");
    Run("advance 0.35");
  }
  // A share from the profile's button, the sheet given time to fade in.
  void Share() {
    EXPECT_EQ(Run("click Profile/ShareButton")["hit"], "Profile/ShareButton");
    Run("advance 0.3");
  }
  void CloseSheet() {
    EXPECT_EQ(Run("click ShareSheet/CloseButton")["hit"], "ShareSheet/CloseButton");
    Run("advance 0.3");
  }
  // A share after the first: the sheet opens, and its close pays nothing.
  void ExpectUnpaidShare(int coins) {
    Share();
    EXPECT_TRUE(Run("state")["shareSheet"]["shown"].get<bool>());
    CloseSheet();
    Run("advance 2");
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(FirstShareEarnings(), 0);
  }
  int Pref(const std::string& key, int fallback) {
    const Json value = Run("pref get " + key)["value"];
    return value.is_null() ? fallback : value.get<int>();
  }
  int Coins() { return Run("state")["coins"].get<int>(); }
  bool Active(const std::string& path) { return Run("find " + path)["active"].get<bool>(); }
  std::string Text(const std::string& path) { return Run("find " + path)["text"].get<std::string>(); }
  int FirstShareEarnings() {
    int found = 0;
    const Json events = Run("events");
    for (const Json& event : events["events"]) {
      if (event["name"] == "earn_virtual_currency" && event["params"]["source"] == "first_share") {
        EXPECT_EQ(event["params"]["value"], 200);
        ++found;
      }
    }
    return found;
  }
  static std::string Expected(const std::string& words, const std::string& rate, const std::string& average) {
    return "Check out my all time Lexitro! Stats\r\n\xF0\x9F\x94\xA4 " + words + " Words guessed\r\n\xF0\x9F\x91\x91 " +
           rate + "% Win Rate\r\n\xF0\x9F\x93\x8A Average " + average + " Guesses\r\n#Lexitro-App\r\nJoin me: " +
           BuildSettings::Current().gameLink;
  }
};

TEST_F(ProfileTest, OpensFromHomeAndClosingReturnsToTheHomeScreenThroughANoThanksInterstitial) {
  BootHome();
  EXPECT_EQ(Run("find Profile")["rect"][0], UserProfile::kRestX);
  EXPECT_EQ(Run("find Profile")["alpha"], 0.0);
  Run("click MainScreen/ProfileButton");
  EXPECT_EQ(Run("state")["screen"], "UserProfile");
  Run("advance 0.35");
  EXPECT_EQ(Run("find Profile")["rect"][0], 0.0);
  EXPECT_EQ(Run("find Profile")["alpha"], 1.0);
  EXPECT_TRUE(Run("find Profile/CloseButton")["interactable"].get<bool>());

  EXPECT_EQ(Run("click Profile/CloseButton")["hit"], "Profile/CloseButton");
  EXPECT_EQ(Run("state")["screen"], "MainScreen");
  Run("advance 0.35");
  int noThanks = 0;
  const Json results = Run("adresults");
  for (const Json& r : results["results"]) noThanks += r["kind"] == "interstitial" && r["place"] == "NoThanks";
  EXPECT_EQ(noThanks, 1);
  EXPECT_EQ(Run("find Profile")["rect"][0], UserProfile::kRestX);
  EXPECT_EQ(Run("find Profile")["alpha"], 0.0);
  EXPECT_FALSE(Run("find Profile/CloseButton")["interactable"].get<bool>());
  // The hidden profile lets the home screen's buttons be pressed again.
  const Json button = Run("find MainScreen/ProfileButton")["rect"];
  EXPECT_EQ(Run("tap " + std::to_string(button[0].get<double>() + 80) + " " + std::to_string(button[1].get<double>() + 80))["hit"],
            "MainScreen/ProfileButton");
}

TEST_F(ProfileTest, ShowsTheAllTimeStatisticsWithBarsAsSharesOfAllWins) {
  const struct {
    const char* name;
    std::vector<std::string> prefs;
    const char* words;
    const char* rate;
    std::vector<const char*> counts;
    std::vector<double> bars;
  } cases[] = {
      {"no finished level", {}, "0", "-", {"0", "0", "0", "0", "0", "0"}, {0, 0, 0, 0, 0, 0}},
      // A stale stored rate is recomputed from the counts: 6 of 9 shows 66%, not the stored 10%.
      {"some wins",
       {"user_total_level int 9", "user_word_guess int 6", "user_win_rate float 0.1",
        "user_guess_distribution string 0|1|2|2|1|0|"},
       "6",
       "66%",
       {"0", "1", "2", "2", "1", "0"},
       {0, 1.0 / 6, 2.0 / 6, 2.0 / 6, 1.0 / 6, 0}},
      {"a single win", {"user_total_level int 4", "user_word_guess int 1", "user_guess_distribution string 0|0|1|0|0|0|"},
       "1", "25%", {"0", "0", "1", "0", "0", "0"}, {0, 0, 1, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FreshDataFolder();
    BootHome(c.prefs);
    OpenProfile();
    EXPECT_EQ(Text("Profile/WordsGuessed"), c.words);
    EXPECT_EQ(Text("Profile/WinRate"), c.rate);
    const Json bars = Run("state")["profile"]["bars"];
    for (std::size_t i = 0; i < 6; ++i) {
      EXPECT_EQ(Text("Profile/Count_" + std::to_string(i)), c.counts[i]) << i;
      EXPECT_NEAR(bars[i].get<double>(), c.bars[i], 1e-6) << i;
      const Json track = Run("find Profile/Bar_" + std::to_string(i))["rect"];
      const Json fill = Run("find Profile/Bar_" + std::to_string(i) + "/Fill")["rect"];
      EXPECT_NEAR(fill[2].get<double>(), track[2].get<double>() * c.bars[i], 0.5) << i;
    }
  }
}

TEST_F(ProfileTest, TheFirstSharePaysOnceAtTheSheetsCloseAndTheNoteStaysGone) {
  BootHome();
  const int coins = Coins();
  const int total = Pref("user_total_coin", 200);
  OpenProfile();
  EXPECT_TRUE(Active("Profile/RewardNote"));

  Share();
  EXPECT_TRUE(Run("state")["shareSheet"]["shown"].get<bool>());
  EXPECT_EQ(Coins(), coins) << "paid when the sheet closes";
  CloseSheet();
  EXPECT_FALSE(Run("state")["shareSheet"]["shown"].get<bool>());
  EXPECT_EQ(Coins(), coins + 200);
  EXPECT_EQ(Pref("user_total_coin", 200), total + 200);
  EXPECT_EQ(Pref("user_first_share", 0), 1);
  EXPECT_FALSE(Active("Profile/RewardNote"));
  EXPECT_GT(Run("state")["flyingCoins"].get<int>(), 0);
  EXPECT_EQ(FirstShareEarnings(), 1);

  // A later share still opens the sheet, and pays nothing.
  ExpectUnpaidShare(coins + 200);

  // Nor in a later run, where the note is gone from the start.
  Run("restart");
  Run("advance 3");
  EXPECT_FALSE(Active("Profile/RewardNote"));
  OpenProfile();
  ExpectUnpaidShare(coins + 200);
}

TEST_F(ProfileTest, AFirstShareElsewhereHidesTheNoteAndTheProfilesShareThenPaysNothing) {
  BootHome();
  const int coins = Coins();
  // As the answer panel's callback does it.
  ASSERT_TRUE(PayFirstShareReward());
  SingletonObject::Instance().PostEvent(EventID::FirstShare);
  EXPECT_FALSE(Active("Profile/RewardNote"));
  OpenProfile();
  ExpectUnpaidShare(coins + 200);
}

TEST_F(ProfileTest, TheSheetAndTheClipboardHoldTheTextOfTheStoredStatisticsOfEachShare) {
  BootHome({"user_total_level int 9", "user_word_guess int 6", "user_average_guess float 3.5",
            "user_guess_distribution string 0|1|2|2|1|0|"});
  OpenProfile();
  Share();
  const std::string first = Expected("6", "66.7", "3.5");
  EXPECT_EQ(Text("ShareSheet/Text"), first);
  EXPECT_EQ(Text("ShareSheet/Title"), "Lexitro - Fun Word Puzzle");
  EXPECT_EQ(Run("clipboard")["text"], "") << "nothing copied yet";
  EXPECT_EQ(Run("click ShareSheet/CopyButton")["hit"], "ShareSheet/CopyButton");
  EXPECT_EQ(Run("clipboard")["text"], first);
  EXPECT_EQ(Run("state")["toast"], ShareSheet::kCopiedToast);
  CloseSheet();

  // New figures by the next share: the text is composed again, not kept from the first.
  Run("click Profile/CloseButton");
  Run("advance 0.4");
  Run("pref set user_total_level int 10");
  Run("pref set user_word_guess int 7");
  Run("pref set user_average_guess float 3.25");
  OpenProfile();
  Share();
  const std::string second = Expected("7", "70.0", "3.25");
  EXPECT_EQ(Text("ShareSheet/Text"), second);
  EXPECT_EQ(Run("clipboard")["text"], first) << "the clipboard changes only by a copy";
  Run("click ShareSheet/CopyButton");
  EXPECT_EQ(Run("clipboard")["text"], second);
  CloseSheet();
}

TEST_F(ProfileTest, TheSheetsCallbackRunsOncePerOpeningWhateverThePlayerDid) {
  BootHome();
  ShareSheet* sheet = ShareSheet::instance();
  ASSERT_NE(sheet, nullptr);
  ASSERT_EQ(ShareSheetService::Current(), sheet);
  int first = 0;
  int second = 0;
  const auto open = [&](int& calls, const std::string& text) {
    sheet->Open(kShareTitle, kShareTitle, text, [&calls] { ++calls; });
    Run("advance 0.3");
  };

  // Copy, then close; a second press of close while it fades out calls nobody again.
  open(first, "one");
  Run("click ShareSheet/CopyButton");
  EXPECT_EQ(first, 0) << "copying does not close";
  Run("click ShareSheet/CloseButton");
  Run("click ShareSheet/CloseButton");
  Run("advance 0.3");
  EXPECT_EQ(first, 1);

  // Closed without a copy.
  first = 0;
  open(first, "two");
  CloseSheet();
  EXPECT_EQ(first, 1);

  // A second opening while one shows closes the first, and the second waits for its own close.
  first = 0;
  open(first, "three");
  open(second, "four");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(Text("ShareSheet/Text"), "four");
  CloseSheet();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(Run("find ShareSheet/CloseButton")["interactable"].get<bool>());
}

}  // namespace
}  // namespace lexitro
