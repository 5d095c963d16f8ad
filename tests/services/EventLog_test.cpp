/*
 * Checks event logging at two levels: the JSON line an analytics call leaves in the memory log,
 * and the file log that appends such lines to disk. The first tests use the services fixture,
 * whose fixed clock makes the time exact; the others work on a folder of their own. Marks run
 * through both: one is taken before some appends and later handed to LinesSince to read what
 * followed. The file tests add the harder cases of a log that turns over, a half-written line and
 * a path that cannot be opened.
 */
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "services/FileEventLog.h"

namespace lexitro::test {
namespace {

using EventLines = ServicesFixture;

TEST_F(EventLines, EachLineCarriesServiceKindNameOrderedParamsAndTime) {
  GameAnalytics::SetFirebaseInitialized(true);
  GameAnalytics::LogSpendVirtualCurrency("coin", 150, 12, "search_item", "not sent");

  const auto lines = log->Lines();
  ASSERT_EQ(lines.size(), 1u);
  // The ordered type keeps the keys as written; plain nlohmann::json would sort them and hide a
  // change of order.
  const auto json = nlohmann::ordered_json::parse(lines[0]);
  std::vector<std::string> keys;
  for (const auto& item : json.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"service", "kind", "name", "params", "time"}));
  EXPECT_EQ(json["service"], "analytics");
  EXPECT_EQ(json["kind"], "event");
  EXPECT_EQ(json["name"], "spend_virtual_currency");
  EXPECT_EQ(json["time"], "2024-03-01T12:30:15Z");

  const auto event = Events()[0];
  EXPECT_EQ(ParamNames(event), (std::vector<std::string>{"item_name", "coins", "categorize", "level"}));
  // Checked apart from the value, since a JSON 150.0 would also compare equal to 150.
  EXPECT_TRUE(event.params["coins"].is_number_integer());
  EXPECT_EQ(event.params["coins"], 150);
  EXPECT_EQ(event.params["level"], 12);
  EXPECT_EQ(event.params["categorize"], "search_item");
}

TEST_F(EventLines, AMarkReadsOnlyWhatCameAfterIt) {
  GameAnalytics::LogEventAppsFlyer("one", {});
  const auto mark = log->Mark();
  GameAnalytics::LogEventAppsFlyer("two", {});
  GameAnalytics::LogEventAppsFlyer("three", {});

  const auto since = log->LinesSince(mark);
  ASSERT_EQ(since.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(since[0])["name"], "two");
  EXPECT_TRUE(log->LinesSince(log->Mark()).empty());
  // All three lines come back, "one" included, although it was written before the mark.
  EXPECT_EQ(log->LinesSince(mark + 100).size(), 3u);  // a stale mark reads from the start
}

// Gives each test a folder named after it. SetUp removes it and does not create it again, so the
// log has to make both dir and "sub" itself.
class FileEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("lexitro_events_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    path = dir / "sub" / "events.jsonl";
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::filesystem::path dir;
  std::filesystem::path path;
};

TEST_F(FileEvents, LinesAreAppendedAcrossInstancesAndReadFromAMark) {
  {
    FileEventLog first(path);
    EXPECT_EQ(first.Mark(), 0u);
    EXPECT_TRUE(first.LinesSince(0).empty());
    first.Append(R"({"n":1})");
  }
  FileEventLog second(path);  // a later launch appends to the same file
  // Taken from what is on disk, not from this instance's own appends, so it already lies past the
  // first launch's line.
  const auto mark = second.Mark();
  second.Append(R"({"n":2})");
  second.Append(R"({"n":3})");

  EXPECT_EQ(second.LinesSince(0), (std::vector<std::string>{R"({"n":1})", R"({"n":2})", R"({"n":3})"}));
  EXPECT_EQ(second.LinesSince(mark), (std::vector<std::string>{R"({"n":2})", R"({"n":3})"}));
  EXPECT_TRUE(second.LinesSince(second.Mark()).empty());
}

TEST_F(FileEvents, AFullLogBecomesTheOneOldFileAndBothAreTheOwnersOnly) {
  FileEventLog log(path);
  // 1,010 bytes, or 1,011 with the newline, so 2,500 lines come to 2,527,500 bytes.
  const std::string line = R"({"pad":")" + std::string(1000, 'x') + R"("})";
  const auto perms = [](const std::filesystem::path& p) {
    return std::filesystem::status(p).permissions() & std::filesystem::perms::all;
  };
  const auto ownerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
  // Two and a half megabytes: the log turns over twice and only the newest old file is kept.
  for (int i = 0; i < 2500; ++i) log.Append(line);
  // The live file may pass the limit by one line and its newline, and the old file must have
  // reached the limit before it was set aside.
  EXPECT_LE(std::filesystem::file_size(path), FileEventLog::kRotateBytes + line.size() + 1);
  EXPECT_GE(std::filesystem::file_size(log.OldPath()), FileEventLog::kRotateBytes);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 2);
  EXPECT_EQ(perms(path), ownerOnly);
  EXPECT_EQ(perms(log.OldPath()), ownerOnly);
  // A reader's mark from before the turn reads the new file from its start.
  const auto mark = log.Mark();
  // Another 1,112,100 bytes make the log turn over after the mark was taken. Fewer than 1,101
  // lines then come back, because those moved to the old file are not read.
  for (int i = 0; i < 1100; ++i) log.Append(line);
  log.Append(R"({"n":1})");
  EXPECT_EQ(log.LinesSince(mark).back(), R"({"n":1})");
  EXPECT_LT(log.LinesSince(mark).size(), 1101u);
}

TEST_F(FileEvents, ALineCutShortIsNeitherReadNorCountedInTheMark) {
  FileEventLog events(path);
  events.Append(R"({"n":1})");
  // Taken while the file ends in a whole line. If the fragment counted, a reader using the mark
  // would start in the middle of a line.
  const auto complete = events.Mark();
  {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << R"({"n":)";  // a crash in the middle of a write
  }
  EXPECT_EQ(events.Mark(), complete);
  EXPECT_EQ(events.LinesSince(0), std::vector<std::string>{R"({"n":1})"});
}

TEST_F(FileEvents, AnUnwritablePathIsLoggedAndTheGameGoesOn) {
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "file") << "x";
  FileEventLog events(dir / "file" / "events.jsonl");  // a file where a folder should be
  std::vector<std::string> warnings;
  // Set after the constructor has run, so the one warning expected below comes from Append.
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
  });
  events.Append("{}");
  // The sink refers to the local vector, so it is removed before the test ends.
  engine::Log::SetSink({});
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_EQ(events.Mark(), 0u);
  EXPECT_TRUE(events.LinesSince(0).empty());
}

}  // namespace
}  // namespace lexitro::test
