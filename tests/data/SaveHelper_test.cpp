/*
 * Saves analytics records as JSON text in the store and loads them back, partly through
 * UserAnalyticParam, which uses the "TrackingParam" key, and partly through SaveHelper with a key
 * of the test's choice. Round trips must give equal records. Damaged input is judged at two
 * levels: text that is no JSON object gives a wholly default record, while a single value of the
 * wrong type or range falls back alone and leaves its neighbours loaded.
 */
#include "data/SaveHelper.h"

#include <gtest/gtest.h>

#include "DataFixture.h"
#include "data/UserAnalyticParam.h"

namespace {

using lexitro::SaveHelper;
using lexitro::UserAnalyticParam;
using lexitro::UserParam;
using Json = nlohmann::ordered_json;

class SavedRecordTest : public data_test::FreshInstall {};

TEST_F(SavedRecordTest, AFreshHolderIsStoredWithItsDefaultsInFieldOrder) {
  UserAnalyticParam holder;
  holder.Save();
  const Json stored = Json::parse(store_->GetString("TrackingParam"));
  std::vector<std::string> names;
  // ordered_json keeps the members in the order of the text, so this comparison checks the written
  // order as well as the names. A plain nlohmann::json would sort them by name.
  for (const auto& item : stored.items()) names.push_back(item.key());
  EXPECT_EQ(names, (std::vector<std::string>{"currentLevel", "keyWord", "difficult", "elo", "guessLine",
                                             "timePlay", "skipUsed", "searchUsed", "targetUsed",
                                             "guessRightLine1", "guessRightLine2", "guessRightLine3",
                                             "guessRightLine4", "guessRightLine5", "guessRightLine6"}));
  EXPECT_EQ(stored["guessLine"], 1);
  EXPECT_TRUE(stored["timePlay"].is_number());
  EXPECT_EQ(stored["timePlay"].get<double>(), 0.0);
  EXPECT_TRUE(stored["keyWord"].is_null());
  for (int row = 1; row <= 6; ++row) EXPECT_EQ(stored["guessRightLine" + std::to_string(row)], -1);
}

TEST_F(SavedRecordTest, ARecordReadsBackEqualInEveryField) {
  // Values that show lost precision or range: 0.1f and 123.456f have no exact binary form, 1e-7f
  // is tiny, and the last is the largest finite float. Each must come back bit for bit equal in
  // value, not merely close.
  const float times[] = {0.1f, 123.456f, 1e-7f, 3.4028235e38f};
  for (const float t : times) {
    SCOPED_TRACE(t);
    UserAnalyticParam holder;
    holder.structParam = UserParam{21, "CRANE", "HARDVII", 57, 4, t, 1, 2, 3, 0, 2, 5, -1, -1, -1};
    holder.Save();

    UserAnalyticParam loaded;
    loaded.structParam.elo = 999;  // Load replaces every field
    loaded.Load();
    EXPECT_EQ(loaded.structParam, holder.structParam);
    EXPECT_EQ(loaded.structParam.timePlay, t);
  }
}

TEST_F(SavedRecordTest, StringsWithQuotesAndNullsRoundTrip) {
  UserParam param;
  // Covers the characters JSON has to escape (quote, backslash, newline) and one valid two-byte
  // UTF-8 character.
  param.keyWord = "A\"B\\C\n\xC3\xA9";
  param.difficult = std::nullopt;
  SaveHelper::Save(param, "Rec");
  EXPECT_EQ(SaveHelper::Load<UserParam>("Rec"), param);
}

// The game never loads these, but a damaged store must not stop it.
TEST_F(SavedRecordTest, AbsentDamagedOrPartialRecordsLoadWithoutFailing) {
  const UserParam defaults;
  EXPECT_EQ(SaveHelper::Load<UserParam>("absent"), defaults);
  for (const char* bad : {"", "{not json", "[1,2,3]", "42"}) {
    SCOPED_TRACE(bad);
    store_->SetString("Rec", bad);
    EXPECT_EQ(SaveHelper::Load<UserParam>("Rec"), defaults);
  }
  // elo and timePlay fit and are taken, the integer 2 being accepted for a float. The number in
  // keyWord and the text in guessLine do not fit, so those keep null and 1, and the unknown name
  // is ignored.
  store_->SetString("Rec", R"({"elo": 40, "unknown": true, "keyWord": 5, "guessLine": "x", "timePlay": 2})");
  const UserParam partial = SaveHelper::Load<UserParam>("Rec");
  EXPECT_EQ(partial.elo, 40);
  EXPECT_EQ(partial.guessLine, 1);
  EXPECT_EQ(partial.keyWord, std::nullopt);
  EXPECT_EQ(partial.timePlay, 2.0f);

  // Numbers that no int holds do not fit either, rather than wrapping around.
  store_->SetString("Rec", R"({"elo": 1e300, "guessLine": 3000000000, "skipUsed": -1e10, "searchUsed": 2})");
  // 3000000000 is above the int maximum of 2147483647, so guessLine stays at its default 1, while
  // searchUsed in the same record still loads.
  const UserParam huge = SaveHelper::Load<UserParam>("Rec");
  EXPECT_EQ(huge.elo, 0);
  EXPECT_EQ(huge.guessLine, 1);
  EXPECT_EQ(huge.skipUsed, 0);
  EXPECT_EQ(huge.searchUsed, 2);

  // The float member is checked the same way.
  for (const char* text : {R"({"timePlay": 1e300})", R"({"timePlay": -1e39})", R"({"timePlay": 1e400})"}) {
    // The first two numbers fit a double but not a float; 1e400 is too large even for a double.
    SCOPED_TRACE(text);
    store_->SetString("Rec", text);
    EXPECT_EQ(SaveHelper::Load<UserParam>("Rec").timePlay, 0.0f);
  }
  // Just under the float maximum of about 3.4028e38, so the range check must let it through.
  store_->SetString("Rec", R"({"timePlay": 3.4e38})");
  EXPECT_EQ(SaveHelper::Load<UserParam>("Rec").timePlay, 3.4e38f);
}

// A record's texts come from the store; bytes that are not UTF-8 must not stop the save.
TEST_F(SavedRecordTest, TextsThatAreNotUtf8AreSavedReplaced) {
  UserParam param;
  param.keyWord = "CR\xFF" "NE";
  param.difficult = "EASYI";
  param.elo = 40;
  // By default the JSON library throws when it writes a string that is not valid UTF-8, so the
  // save has to ask for replacement instead.
  EXPECT_NO_THROW(SaveHelper::Save(param, "Rec"));
  const UserParam loaded = SaveHelper::Load<UserParam>("Rec");
  // The single bad byte becomes U+FFFD, three bytes in UTF-8, and the letters around it survive.
  EXPECT_EQ(loaded.keyWord, "CR\xEF\xBF\xBDNE");
  EXPECT_EQ(loaded.difficult, "EASYI");
  EXPECT_EQ(loaded.elo, 40);
}

}  // namespace
