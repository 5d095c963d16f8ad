// The answers' meanings: the shipped asset against the pools, and the loader on malformed assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "WordsFixture.h"
#include "data/UserData.h"
#include "engine/Assets.h"
#include "words/AnswerDefinitions.h"
#include "words/TutorialSchedule.h"
#include "words/WordPoolSO.h"

namespace {

using lexitro::AnswerDefinitions;

// Collects error lines in place of the base fixture's debug lines: setting a sink replaces the
// earlier one, so debug_ stays empty here. The sink holds this, and the base TearDown clears it
// before the fixture is destroyed.
class Definitions : public words_test::WordsTest {
 protected:
  void SetUp() override {
    WordsTest::SetUp();
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors_.emplace_back(text);
    });
  }

  std::vector<std::string> errors_;
};

TEST_F(Definitions, EveryAnswerHasADefinitionAndEveryDefinitionIsOfAnAnswer) {
  const std::optional<lexitro::WordPoolSO> pools = lexitro::WordPoolSO::Load();
  const std::optional<lexitro::TutorialSchedule> tutorial = lexitro::TutorialSchedule::Load();
  ASSERT_TRUE(pools);
  ASSERT_TRUE(tutorial);
  // The tutorial's answers are the first two levels'.
  std::set<std::string> answers{tutorial->tutorialWord1, tutorial->tutorialWord2};
  // The set merges a tutorial word with the same word in a pool, so each answer is looked up once.
  for (const auto& [diff, list] : pools->Pools) answers.insert(list.wordList.begin(), list.wordList.end());
  const AnswerDefinitions& shipped = AnswerDefinitions::Shipped();
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errors_.empty()) << errors_.front();
  // This loop finds definitions without an answer; the last line of the test finds answers without
  // a definition. Neither check covers the other. The 90 is a limit in bytes, as size() counts
  // them.
  for (const auto& [word, senses] : shipped.all()) {
    EXPECT_TRUE(answers.count(word)) << word << " is no answer";
    EXPECT_LE(senses.size(), 2u) << word;
    for (const auto& sense : senses) {
      EXPECT_FALSE(sense.partOfSpeech.empty()) << word;
      EXPECT_LE(sense.text.size(), 90u) << word << ": longer than two lines of the panels";
    }
  }
  for (const std::string& answer : answers) EXPECT_FALSE(shipped.Definition(answer).empty()) << answer;
}

TEST_F(Definitions, LooksUpInAnyCaseAndTheFirstSenseIsTheDefinition) {
  const AnswerDefinitions definitions = AnswerDefinitions::FromJson(
      R"({"PLANT": [{"pos": "noun", "text": "a factory"}, {"pos": "verb", "text": "put into the ground"}]})");
  // The last spelling has a leading space and a trailing carriage return, so the lookup has to
  // trim as well as ignore case.
  for (const char* word : {"PLANT", "plant", " Plant\r"}) {
    EXPECT_EQ(definitions.Definition(word).partOfSpeech, "noun") << word;
    EXPECT_EQ(definitions.Definition(word).text, "a factory") << word;
  }
  EXPECT_EQ(definitions.Senses("plant").size(), 2u);
  // A word without an entry gives an empty definition, so callers can test for empty() and need no
  // error path.
  EXPECT_TRUE(definitions.Definition("HEART").empty());
  EXPECT_TRUE(definitions.Definition("").empty());
}

TEST_F(Definitions, AMalformedAssetOrEntryIsLoggedAndLosesOnlyWhatIsBroken) {
  struct Case {
    const char* json;
    std::size_t kept;  // entries left
    bool logged;
  };
  // Kept counts words, not senses. In the row with the numeric pos the first sense is lost, but
  // "sow" keeps PLANT, so 1 entry remains. An empty text or an empty list of senses leaves nothing
  // for the word and drops it. The last row is sound and shows that nothing is logged without
  // cause.
  const Case cases[] = {
      {"", 0, true},
      {"{not json", 0, true},
      {R"(["PLANT"])", 0, true},
      {R"({"PLANT": "a factory", "HEART": [{"pos": "noun", "text": "the organ"}]})", 1, true},
      {R"({"PLANT": [{"pos": "noun"}], "HEART": [{"pos": "noun", "text": "the organ"}]})", 1, true},
      {R"({"PLANT": [{"pos": 1, "text": "a factory"}, {"pos": "verb", "text": "sow"}]})", 1, true},
      {R"({"PLANT": [{"pos": "noun", "text": ""}]})", 0, true},
      {R"({"PLANT": []})", 0, true},
      {R"({"PLANT": [{"pos": "noun", "text": "a factory"}]})", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // Cleared for each row, as an error left from the row before would make the logged check pass
    // by itself.
    errors_.clear();
    const AnswerDefinitions definitions = AnswerDefinitions::FromJson(c.json);
    EXPECT_EQ(definitions.size(), c.kept);
    EXPECT_EQ(!errors_.empty(), c.logged);
  }
  // The sound sense of a half-broken entry stays.
  EXPECT_EQ(AnswerDefinitions::FromJson(R"({"PLANT": [{"pos": 1, "text": "x"}, {"pos": "verb", "text": "sow"}]})")
                .Definition("PLANT")
                .text,
            "sow");
}

TEST_F(Definitions, TheCurrentAnswersDefinitionFromAMovedAssetsFolder) {
  // The asset folder is global state, so the old value is kept here and put back at the end for
  // the tests that follow.
  const std::string shipped = engine::AssetDir();
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "lexitro_definitions_test";
  const std::filesystem::path good = root / "good", missing = root / "missing";
  std::filesystem::create_directories(good / "words");
  std::filesystem::create_directories(missing / "words");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before anything loads it.
  std::ofstream(good / "words" / AnswerDefinitions::kFileName)
      << R"({"CRANE": [{"pos": "noun", "text": "a tall lifting machine"}]})";

  engine::SetAssetDir(good.string());
  lexitro::UserData::SetCurrentWord("CRANE");
  EXPECT_EQ(lexitro::CurrentAnswerDefinition().text, "a tall lifting machine");
  lexitro::UserData::SetCurrentWord("HEART");
  EXPECT_TRUE(lexitro::CurrentAnswerDefinition().empty());

  // No asset at all: every answer goes without, and the game goes on.
  engine::SetAssetDir(missing.string());
  // CRANE had a meaning in the good folder, so an empty result here shows that the answer follows
  // the folder change and does not come from the earlier load.
  lexitro::UserData::SetCurrentWord("CRANE");
  EXPECT_TRUE(lexitro::CurrentAnswerDefinition().empty());
  EXPECT_FALSE(errors_.empty());

  engine::SetAssetDir(shipped);
  std::filesystem::remove_all(root);
}

}  // namespace
