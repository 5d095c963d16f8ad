// Checks the committed word data (assets/words, built by tools/wordlists) against what the game relies on.
#include <gtest/gtest.h>

#include <numeric>
#include <regex>
#include <set>

#include "WordsFixture.h"
#include "words/TutorialSchedule.h"
#include "words/WordGameDict.h"
#include "words/WordPoolSO.h"

namespace {

using lexitro::Difficult;

// Loads the real data for each test. The members are optional because they are filled in SetUp,
// after the base fixture has put its clock, log and preferences in place. A failed assertion there
// keeps the test body from running, so the tests may dereference the members unchecked.
class ShippedWords : public words_test::WordsTest {
 protected:
  void SetUp() override {
    WordsTest::SetUp();
    dict_.emplace("word5Dict");
    pools_ = lexitro::WordPoolSO::Load();
    tutorial_ = lexitro::TutorialSchedule::Load();
    ASSERT_TRUE(pools_) << "assets/words/pools.json";
    ASSERT_TRUE(tutorial_) << "assets/words/tutorial.json";
  }

  std::optional<lexitro::WordGameDict> dict_;
  std::optional<lexitro::WordPoolSO> pools_;
  std::optional<lexitro::TutorialSchedule> tutorial_;
};

TEST_F(ShippedWords, DictionaryHoldsLowerCaseFiveLetterWords) {
  const auto& words = dict_->GetWord();
  // The rarest classes of the lists join only when another source vouches for the word.
  EXPECT_GT(words.size(), 6000u);
  const std::regex five("[a-z]{5}");
  for (const std::string& w : words) {
    // The empty piece after the file's last line feed is the one other entry.
    if (!w.empty()) {
      EXPECT_TRUE(std::regex_match(w, five)) << '"' << w << '"';
    }
  }
}

TEST_F(ShippedWords, EveryPoolIsLargeAndEveryAnswerIsAnUpperCaseDictionaryWord) {
  const std::regex answer("[A-Z]{5}");
  std::set<std::string> seen;
  std::size_t total = 0;
  for (int d = 0; d < lexitro::kDifficultCount; ++d) {
    const auto diff = static_cast<Difficult>(d);
    SCOPED_TRACE(lexitro::ToString(diff));
    const lexitro::WordList* pool = pools_->Pool(diff);
    ASSERT_NE(pool, nullptr);
    EXPECT_GE(pool->wordList.size(), 200u);
    total += pool->wordList.size();
    for (const std::string& w : pool->wordList) {
      EXPECT_TRUE(std::regex_match(w, answer)) << '"' << w << '"';
      EXPECT_TRUE(dict_->CheckWord(w, 5)) << w;
      EXPECT_TRUE(seen.insert(w).second) << w << " is in two pools";
    }
  }
  EXPECT_GE(total, 2100u);  // the word-list tool's floor: pools shrink rather than keep weak words
}

TEST_F(ShippedWords, TutorialScheduleFitsTheFirstTwentyLevels) {
  EXPECT_EQ(tutorial_->tutorialWord1, "WORDS");
  EXPECT_TRUE(dict_->CheckWord(tutorial_->tutorialWord1, 5));
  const auto& easy = pools_->Pool(Difficult::EASYI)->wordList;
  // The second tutorial word must come from the EASYI pool, while the first only has to be a
  // dictionary word.
  EXPECT_NE(std::find(easy.begin(), easy.end(), tutorial_->tutorialWord2), easy.end()) << tutorial_->tutorialWord2;

  const auto& win = tutorial_->listDiff4To12Win;
  const auto& lose = tutorial_->listDiff4To12Lose;
  // Entry i belongs to level i + 4, so 17 entries cover levels 4 to 20.
  ASSERT_EQ(win.size(), 17u);
  ASSERT_EQ(lose.size(), 17u);
  // The schedule after a won level 3 is never behind the other one, and ends harder.
  int winSum = 0;
  int loseSum = 0;
  // Compares running totals, not single levels. A won schedule of 2, 0 against 1, 1 passes with
  // totals of 2 and 1, then 2 and 2, although its second level is easier. The sums need enum
  // values that rise with the difficulty.
  for (std::size_t i = 0; i < win.size(); ++i) {
    winSum += static_cast<int>(win[i]);
    loseSum += static_cast<int>(lose[i]);
    EXPECT_GE(winSum, loseSum) << "level " << i + 4;
  }
  EXPECT_GT(winSum, loseSum);
}

}  // namespace
