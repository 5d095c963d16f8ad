// The developer panel in the running game.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/UserData.h"
#include "tests/app/DriverFixture.h"

namespace lexitro {
namespace {

// Drives the developer panel by clicking its buttons through the driver and reading the results
// back from the state and the scene. Each test boots a level and opens the panel, then checks that
// what the panel changed reaches the play screen: a replaced answer must steer the hint items, and
// granted items and coins must show in the counts.
class IngameEditorTest : public DriverFixture {
 protected:
  // Builds the driver itself on a folder named by process id and test name, so parallel runs do
  // not share saves; leftovers are removed before the driver starts.
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("lexitro-" + std::to_string(::getpid()) + "-editor-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    driver = std::make_unique<Driver>(DriverOptions{dir, seed, true});
  }
  void Open() {
    Run("click IngameEditor/OpenButton");
    // A failed ASSERT here only leaves Open(); the calling test runs on.
    ASSERT_EQ(Run("find IngameEditor/Panel/Card")["alpha"], 1.0);
  }
};

// A new answer mid-level: Target greys only keys absent from it, and five Searches spell it.
TEST_F(IngameEditorTest, AnotherWordIsTheAnswerTheItemsActOn) {
  Run("pref set user_search_item_number int 5");
  Run("pref set user_target_item_number int 9");
  Boot(5);
  Run("answer CRANE");
  Open();
  Run("click IngameEditor/AnotherWord");
  const std::string answer = Run("state")["answer"];
  ASSERT_NE(answer, "CRANE");
  EXPECT_EQ(Run("find IngameEditor/Panel/AnswerText")["text"], answer);
  Run("click IngameEditor/CloseButton");
  ASSERT_EQ(Run("find IngameEditor/Panel/Card")["alpha"], 0.0);

  std::set<std::string> greyed;
  // Ends when the button goes off, with nine as the upper bound.
  for (int i = 0; i < 9 && Run("find PlayScreen/Items/TargetButton")["interactable"]; ++i) {
    Run("click PlayScreen/Items/TargetButton");
    // The button is off while the darts fly, so a shorter wait would end the loop after one use.
    Run("advance 1.5");
  }
  const Json keys = Run("state")["keys"];
  for (const auto& [label, key] : keys.items()) {
    if (label.size() == 1 && key["shown"] && key["mark"] == "Incorrect") greyed.insert(label);
  }
  for (char c : answer) EXPECT_FALSE(greyed.count(std::string(1, c))) << c;
  std::set<char> letters(answer.begin(), answer.end());
  // Three keys go per use: five distinct letters leave 21 absent, all greyed in seven uses; four
  // leave 22, of which one stays.
  EXPECT_EQ(greyed.size(), 26 - letters.size() - (letters.size() == 5 ? 0 : 1));

  for (int i = 0; i < 5; ++i) {
    Run("click PlayScreen/Items/SearchButton");
    Run("advance 1.5");
  }
  const Json s = Run("state");
  EXPECT_TRUE(s["congratulating"]);
  std::string row;
  for (std::size_t p = 0; p < 5; ++p) row += s["board"][p]["letter"].get<std::string>();
  EXPECT_EQ(row, answer);
}

TEST_F(IngameEditorTest, MoreItemsAndMoreCoins) {
  Boot(5);
  Open();
  const Json before = Run("state");
  Run("click IngameEditor/MoreItems");
  Run("click IngameEditor/MoreCoins");
  // Read before time advances, so the coin text still lags behind the balance.
  Json s = Run("state");
  EXPECT_EQ(s["items"]["skip"], before["items"]["skip"].get<int>() + 1);
  EXPECT_EQ(s["items"]["search"], before["items"]["search"].get<int>() + 3);
  EXPECT_EQ(s["items"]["target"], before["items"]["target"].get<int>() + 3);
  EXPECT_EQ(s["coins"], before["coins"].get<int>() + 2000);
  EXPECT_EQ(Run("find PlayScreen/Items/SearchButton/Count")["text"],
            std::to_string(before["items"]["search"].get<int>() + 3));
  // The counters run up to the new balance.
  EXPECT_LT(std::stoi(Run("find PlayScreen/TopBar/CoinText")["text"].get<std::string>()),
            s["coins"].get<int>());
  Run("advance 1.1");
  EXPECT_EQ(Run("find PlayScreen/TopBar/CoinText")["text"], std::to_string(s["coins"].get<int>()));
}

}  // namespace
}  // namespace lexitro
