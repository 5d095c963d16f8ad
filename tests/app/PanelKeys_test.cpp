// Enter, Space and Escape on each screen and panel of the running game, pressed through the driver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/DriverFixture.h"

namespace lexitro {
namespace {

using Lines = std::vector<std::string>;
using Names = std::vector<std::string>;

// Six wrong guesses at CRANE from the home screen, and the wait for the round-over panel.
Lines LoseTheRound() {
  Lines lines{"click MainScreen/PlayButton", "advance 0.5", "answer CRANE"};
  for (const char* word : {"HOUSE", "PLANT", "SMILE", "BRICK", "LIGHT", "FOUND"}) {
    lines.insert(lines.end(), {std::string("type ") + word, "enter", "advance 1.6"});
  }
  lines.push_back("advance 6.5");
  return lines;
}

class PanelKeysTest : public DriverFixture {
 protected:
  // A returning player on the home screen of level 5, the ads loaded and their results read.
  void BootHome() {
    FreshDataFolder();
    StartOnHome();
    Run("adresults");
  }
  Names Panels() { return Run("state")["panels"].get<Names>(); }
  Names AdPlaces() {
    Names places;
    const Json results = Run("adresults")["results"];  // a copy: the answer is a temporary
    for (const Json& result : results) places.push_back(result["place"]);
    return places;
  }
};

TEST_F(PanelKeysTest, EachKeyPressesWhatItShouldOnEachScreen) {
  const Lines shop{"click MainScreen/ShopButton", "advance 0.35", "click Shop/BackButton", "advance 0.7",
                   "adresults"};
  Lines pastWait = shop;
  pastWait.push_back("advance 3");  // the no-thanks button shows after 3 s
  Lines wordWas = LoseTheRound();
  wordWas.insert(wordWas.end(), {"advance 3.5", "click RoundOver/NoThanksButton", "advance 0.6", "adresults"});
  const Lines howToPlay{"click MainScreen/PlayButton", "advance 0.5", "click HowToPlay/OpenButton"};
  const Lines rating{"click MainScreen/RateButton", "advance 0.35", "click RateUs/Star_3"};
  struct Case {
    std::string name;
    Lines open;
    std::string key;
    Names shown;  // before the key, front first
    Names after;
    std::string screenAfter;
  };
  const std::vector<Case> cases{
      {"home, Enter", {}, "Enter", {}, {}, "PlayScreen"},
      {"home, Space", {}, "Space", {}, {}, "PlayScreen"},
      {"how to play, Enter: Continue", howToPlay, "Enter", {"HowToPlay"}, {}, "PlayScreen"},
      {"how to play, Space", howToPlay, "Space", {"HowToPlay"}, {"HowToPlay"}, "PlayScreen"},
      {"rating, Enter: RATE", rating, "Enter", {"RateUs"}, {}, "MainScreen"},
      {"rating, Space", rating, "Space", {"RateUs"}, {"RateUs"}, "MainScreen"},
      {"free coins before its wait, Escape", shop, "Escape", {"FreeCoins"}, {"FreeCoins"}, "MainScreen"},
      {"free coins, Escape: No, thanks", pastWait, "Escape", {"FreeCoins"}, {}, "MainScreen"},
      {"free coins, Enter", pastWait, "Enter", {"FreeCoins"}, {"FreeCoins"}, "MainScreen"},
      {"round over, Enter", LoseTheRound(), "Enter", {"RoundOver"}, {"RoundOver"}, "PlayScreen"},
      {"answer, Enter", wordWas, "Enter", {"TheWordWas"}, {"TheWordWas"}, "PlayScreen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootHome();
    for (const std::string& line : c.open) Run(line);
    Run("advance 0.35");
    ASSERT_EQ(Panels(), c.shown);
    Run("key " + c.key);
    Run("advance 0.6");
    const Json s = Run("state");
    EXPECT_EQ(s["panels"].get<Names>(), c.after);
    EXPECT_EQ(s["screen"], c.screenAfter);
    // No key here asks for a video.
    const Json results = Run("adresults")["results"];
    for (const Json& result : results) EXPECT_NE(result["kind"], "rewarded");
    if (c.name.starts_with("rating")) {
      EXPECT_EQ(s["rating"]["rated"], c.key == "Enter");
    }
  }
}

// Enter held through the sixth guess, its reveal and the round-over panel's arrival: the panel comes
// and stays, and no video is asked for.
TEST_F(PanelKeysTest, TheEnterThatEndsTheRoundStartsNoVideo) {
  BootHome();
  Lines lines = LoseTheRound();
  lines.resize(lines.size() - 4);  // all but the sixth guess and the wait
  for (const std::string& line : lines) Run(line);
  Run("type FOUND");
  for (int frame = 0; frame < 8 * 60; ++frame) Run("key Enter");
  EXPECT_EQ(Panels(), Names{"RoundOver"});
  EXPECT_EQ(Run("state")["roundsOver"], 1);
  EXPECT_EQ(AdPlaces(), Names{});
  const Json calls = Run("ads calls")["calls"];
  for (const Json& call : calls) EXPECT_NE(call["call"], "showRewarded");
}

}  // namespace
}  // namespace lexitro
