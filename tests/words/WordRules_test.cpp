/*
 * Checks how the next answer is chosen: drawing from a pool without repeating words already shown,
 * storing the shown list as text, emptying it on a new day, and picking the difficulty first. The
 * pool tests replace the random source with a script, so each shuffle has a known winner and the
 * number of shuffles can be counted. The others use the fixture's manual clock and in-memory
 * preferences.
 */
#include "words/WordRules.h"

#include <gtest/gtest.h>

#include "WordsFixture.h"
#include "data/DayText.h"
#include "data/UserData.h"
#include "data/UserStats.h"
#include "engine/Random.h"
#include "words/WordPoolSO.h"

namespace {

using lexitro::WordList;
using Shown = std::vector<std::string>;

// Ten words make half the pool 5, and the scripted picks are indices into this order, from 0 for
// ALPHA to 9 for JOKER.
WordList TenWords() { return {{"ALPHA", "BRAVO", "CHAIR", "DELTA", "EAGLE", "FLUTE", "GRAPE", "HOTEL", "IVORY", "JOKER"}}; }

class HalfPoolRule : public words_test::WordsTest {
 protected:
  std::shared_ptr<words_test::ScriptedPicks> Script(std::vector<std::size_t> picks) {
    // The size has to equal the number of words in the pool, because the script divides the count
    // of GUID calls by it to tell which shuffle is running.
    auto script = std::make_shared<words_test::ScriptedPicks>(10, std::move(picks));
    engine::SetRandom(script);
    return script;
  }
};

TEST_F(HalfPoolRule, HalfThePoolShownEmptiesTheListAndUsesTheShownWord) {
  Shown shown = {"ALPHA", "BRAVO", "CHAIR", "DELTA", "EAGLE"};  // 5 = 10 / 2
  // Index 2 is CHAIR, which has been shown. It is accepted on the first shuffle because reaching
  // half empties the list.
  auto script = Script({2});
  EXPECT_EQ(lexitro::GetRandomWordFromPool(TenWords(), shown), "CHAIR");
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(script->Shuffles(), 1u);
}

TEST_F(HalfPoolRule, BelowHalfAShownWordIsPickedAgain) {
  Shown shown = {"ALPHA", "BRAVO", "CHAIR", "DELTA"};
  // Four shown words are below half, so the list still counts: picks 0 and 3 are ALPHA and DELTA,
  // both shown, and each costs another shuffle until 7 gives HOTEL.
  auto script = Script({0, 3, 7});
  EXPECT_EQ(lexitro::GetRandomWordFromPool(TenWords(), shown), "HOTEL");
  EXPECT_EQ(shown.size(), 4u);  // kept: the answer is recorded by the caller
  EXPECT_EQ(script->Shuffles(), 3u);
}

TEST_F(HalfPoolRule, WordsOfOtherPoolsAndTheEmptyEntryCountTowardsHalf) {
  // Only ALPHA belongs to this pool, yet the five entries reach half of ten. The rule looks at the
  // length of the list, not at how many entries match.
  Shown shown = {"", "OTHER", "WORDS", "ALPHA", "CRANE"};
  Script({0});
  EXPECT_EQ(lexitro::GetRandomWordFromPool(TenWords(), shown), "ALPHA");
  EXPECT_TRUE(shown.empty());
}

TEST_F(HalfPoolRule, APoolWithNoFreshWordEndsInsteadOfLoopingForever) {
  Shown shown = {"ALPHA"};
  // The pool below has three entries but one real word, already shown, so the script is sized 3 to
  // match it.
  engine::SetRandom(std::make_shared<words_test::ScriptedPicks>(3, std::vector<std::size_t>{1}));
  EXPECT_EQ(lexitro::GetRandomWordFromPool({{"ALPHA", "ALPHA", ""}}, shown), "ALPHA");
  EXPECT_TRUE(shown.empty());
  // An empty pool gives an empty word, not an endless search.
  EXPECT_EQ(lexitro::GetRandomWordFromPool({}, shown), "");
}

TEST(WordsShownInDay, StoredFormEndsEachWordWithTheSeparator) {
  EXPECT_EQ(lexitro::WordsShownInDayText({"WORDS", "HEART"}), "WORDS|HEART|");
  EXPECT_EQ(lexitro::WordsShownInDayText({}), "");
}

TEST(WordsShownInDay, LoadingAppendsNewPiecesOnceWithTheTrailingEmptyOne) {
  struct Case {
    const char* text;
    Shown before;
    Shown after;
  };
  // The text ends in a separator, so splitting it leaves an empty last piece, which is kept as an
  // entry and counts towards half a pool. In the third case HEART is already listed and the second
  // WORDS is a repeat, so only WORDS and the empty piece are added.
  const Case cases[] = {
      {"WORDS|HEART|", {}, {"WORDS", "HEART", ""}},
      {"", {}, {""}},
      {"WORDS|HEART|WORDS|", {"HEART"}, {"HEART", "WORDS", ""}},
      {"A|B|", {"", "B"}, {"", "B", "A"}},
  };
  for (const Case& c : cases) {
    // A copy, because the call appends to the list it is given.
    Shown list = c.before;
    lexitro::AppendWordsShownInDay(c.text, list);
    EXPECT_EQ(list, c.after) << c.text;
  }
}

using NewDay = words_test::WordsTest;

TEST_F(NewDay, ANewDayEmptiesAndSavesTheListAndStoresTheDay) {
  // Makes the stored day match the clock, so the first check finds no change and leaves the list
  // alone.
  lexitro::UserData::SetCurrentDay(lexitro::TodayDayText());
  Shown shown = {"WORDS", "HEART"};
  // Saved so that the empty stored text further down proves the new day clears the saved list too,
  // not just the one in memory.
  lexitro::SaveWordsShownInDay(shown);
  EXPECT_FALSE(lexitro::CheckAndSetNewDay(shown));
  EXPECT_FALSE(lexitro::UserData::IsNewDay());
  EXPECT_EQ(shown.size(), 2u);

  clock_->SetLocalDate(2025, 3, 15);
  EXPECT_TRUE(lexitro::CheckAndSetNewDay(shown));
  EXPECT_TRUE(lexitro::UserData::IsNewDay());
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(lexitro::UserData::DataWordsShownInDay(), "");
  EXPECT_EQ(lexitro::UserData::CurrentDay(), lexitro::DayText(clock_->Now()));

  // Later that day the list fills again and stays.
  shown = {"CRANE"};
  // The check before has stored the new day, so a second call on that day must not empty the list
  // again.
  EXPECT_FALSE(lexitro::CheckAndSetNewDay(shown));
  EXPECT_EQ(shown, Shown{"CRANE"});
}

TEST_F(NewDay, AChangedDayTextCountsAsANewDay) {
  // This is the clock's own date in another notation. It still counts as a new day, because the
  // stored text is compared as text and not parsed as a date.
  lexitro::UserData::SetCurrentDay("2025-03-14");
  Shown shown = {"WORDS"};
  EXPECT_TRUE(lexitro::CheckAndSetNewDay(shown));
  EXPECT_TRUE(shown.empty());
}

using RandomWord = words_test::WordsTest;

TEST_F(RandomWord, ASkippedLevelKeepsItsDifficultyAndTheNextDrawFollowsTheRating) {
  lexitro::WordPoolSO pools;
  // One word per pool, so the chosen word also tells which difficulty it was drawn from.
  pools.Pools[lexitro::Difficult::HARDVII] = {{"KAYAK"}};
  pools.Pools[lexitro::Difficult::HARDVIII] = {{"ZESTY"}};
  lexitro::UserData::SetCurrentDifficult("HARDVII");
  lexitro::UserStats::SetPlayerElo(95);  // a draw would give HARDVIII
  Shown shown;
  // With true the stored difficulty is used again and no draw is made; a draw at rating 95 would
  // have chosen ZESTY.
  lexitro::SetCurrentWordByRandom(true, pools, shown);
  EXPECT_EQ(lexitro::UserData::CurrentDifficult(), "HARDVII");
  EXPECT_EQ(lexitro::UserData::CurrentWord(), "KAYAK");

  lexitro::SetCurrentWordByRandom(false, pools, shown);
  EXPECT_EQ(lexitro::UserData::CurrentDifficult(), "HARDVIII");
  EXPECT_EQ(lexitro::UserData::CurrentWord(), "ZESTY");
}

}  // namespace
