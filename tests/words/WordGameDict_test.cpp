/*
 * Checks the word dictionary, the answer pools and the saved progress, from their text form to the
 * results a caller sees. The dictionary is filled either from text given in the test or from a
 * resource file in a temporary asset folder. Several tests also compare the debug lines that the
 * base fixture captures, so the exact wording of those lines is part of what is checked.
 */
#include "words/WordGameDict.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "WordsFixture.h"
#include "engine/Assets.h"
#include "words/TestUser.h"
#include "words/UserProgress.h"
#include "words/WordPoolSO.h"

namespace {

using lexitro::WordGameDict;

class Dictionary : public words_test::WordsTest {
 protected:
  // The name matches no resource, so the constructor leaves the set empty and the words come from
  // the text alone.
  WordGameDict FromText(std::string_view text) {
    WordGameDict dict("no such resource");
    dict.InitializeFromText(text);
    return dict;
  }
};

TEST_F(Dictionary, CheckIgnoresCaseAndSurroundingSpace) {
  const WordGameDict dict = FromText("apple\ncrane\nheart\n");
  for (const char* guess : {"apple", "APPLE", "CrAnE", "  heart ", "\theart\r"}) {
    EXPECT_TRUE(dict.CheckWord(guess, 5)) << guess;
  }
  for (const char* guess : {"appel", "apples", "hearts"}) EXPECT_FALSE(dict.CheckWord(guess, 5)) << guess;
}

TEST_F(Dictionary, AShortWordIsRefusedWithTheBelowMinLine) {
  const WordGameDict dict = FromText("tree\ntrees\n");
  // Refused although "tree" is in the dictionary, because 4 letters are below the minimum of 5.
  // The logged length is 4, not the 6 characters passed in, so the word is trimmed and lower-cased
  // before it is measured.
  EXPECT_FALSE(dict.CheckWord(" TREE ", 5));
  EXPECT_TRUE(Logged("below min: tree 4 5"));
  EXPECT_TRUE(dict.CheckWord("tree", 4));
}

TEST_F(Dictionary, WindowsLineEndsAndEmptyLinesAreHarmless) {
  // Mixes both kinds of line end, blank lines and a last word without a line feed. The blank
  // pieces become a single empty entry in the set.
  const WordGameDict dict = FromText("apple\r\n\r\nCRANE\r\n\nheart");
  for (const char* guess : {"apple", "crane", "heart"}) EXPECT_TRUE(dict.CheckWord(guess, 5)) << guess;
  EXPECT_EQ(dict.GetWord().count(""), 1u);
  EXPECT_FALSE(dict.CheckWord("", 5));
  // With a minimum of 0 the length check cannot refuse the blank word, and the empty entry is in
  // the set, so the refusal needs a rule of its own.
  EXPECT_FALSE(dict.CheckWord("   ", 0));
}

TEST_F(Dictionary, LoadsANamedResourceAndLogsTheTime) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "lexitro_words_test";
  std::filesystem::create_directories(dir / "words");
  // A resource name maps to words/<name>.txt under the asset folder, and the file is closed at the
  // end of this statement, before the load.
  std::ofstream(dir / "words" / "word5Dict.txt") << "model\r\nblade\r\n";
  const std::string previous = engine::AssetDir();
  engine::SetAssetDir(dir.string());

  lexitro::TestUser user;
  user.LoadDictionary();
  ASSERT_TRUE(user.wordDict);
  EXPECT_EQ(user.wordDict->DictText(), "word5Dict");
  EXPECT_EQ(user.wordDict->GetWord().size(), 3u);  // two words and the empty piece after the last line
  bool timed = false;
  // The measured time varies, so only the start of the line is compared; rfind with position 0 is
  // a prefix test.
  for (const std::string& line : debug_) timed = timed || line.rfind("Time total ", 0) == 0;
  EXPECT_TRUE(timed);

  // Drops the lines from loading, since the comparison below is on the whole list, including its
  // order and length. The words are logged in the case they were given, yet BlAdE still matches
  // "blade".
  debug_.clear();
  user.CheckWord();
  EXPECT_EQ(debug_, (std::vector<std::string>{"check aalst False", "check aalst False", "check MODEL True",
                                              "check BlAdE True"}));

  // A missing resource leaves an empty set: nothing is accepted, nothing throws.
  const WordGameDict missing("word6Dict");
  EXPECT_TRUE(missing.GetWord().empty());
  EXPECT_FALSE(missing.CheckWord("model", 5));

  engine::SetAssetDir(previous);
  std::filesystem::remove_all(dir);
}

using Pools = words_test::WordsTest;

TEST_F(Pools, ReadsEachDifficultyAsStoredAndRejectsOtherShapes) {
  // Words keep their stored case, and a key that names no difficulty is ignored even though its
  // list holds a number. A known key with a bad value, as in the cases below, rejects the whole
  // asset.
  const auto asset = lexitro::WordPoolSO::FromJson(R"({"EASYI": ["HEART", "crane"], "HARDVIII": [], "Extra": [1]})");
  ASSERT_TRUE(asset);
  ASSERT_NE(asset->Pool(lexitro::Difficult::EASYI), nullptr);
  EXPECT_EQ(asset->Pool(lexitro::Difficult::EASYI)->wordList, (std::vector<std::string>{"HEART", "crane"}));
  EXPECT_TRUE(asset->Pool(lexitro::Difficult::HARDVIII)->wordList.empty());
  // A difficulty missing from the asset gives a null pointer, while one with an empty list gives a
  // pointer to an empty list. Callers have to handle both.
  EXPECT_EQ(asset->Pool(lexitro::Difficult::MEDIUMIV), nullptr);

  for (const char* bad : {"", "[1, 2]", R"({"EASYI": "HEART"})", "{oops"}) {
    EXPECT_FALSE(lexitro::WordPoolSO::FromJson(bad).has_value()) << bad;
  }
}

using Progress = words_test::WordsTest;

TEST_F(Progress, SavesAsAJsonArrayAndLoadsItBack) {
  EXPECT_FALSE(lexitro::UserProgress::Load().has_value());
  EXPECT_TRUE(Logged("have no save"));

  // The quote inside the second word shows that saving escapes and loading unescapes; plain
  // joining would produce broken JSON.
  lexitro::UserProgress::Save({{"WORDS", "HE\"ART"}});
  EXPECT_EQ(engine::GetPrefs().GetString("user_progress_gameplay"), R"(["WORDS","HE\"ART"])");
  EXPECT_TRUE(Logged(R"(save done ["WORDS","HE\"ART"])"));

  const auto loaded = lexitro::UserProgress::Load();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->wordList, (std::vector<std::string>{"WORDS", "HE\"ART"}));
  EXPECT_TRUE(Logged(R"(have save ["WORDS","HE\"ART"])"));

  // Text that does not parse counts as no save and must not throw.
  engine::GetPrefs().SetString("user_progress_gameplay", "not json");
  EXPECT_FALSE(lexitro::UserProgress::Load().has_value());
}

}  // namespace
