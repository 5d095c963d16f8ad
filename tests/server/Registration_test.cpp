/*
 * Checks how a player is registered with the server, from parsing and building the messages to
 * whole launches. The plain tests call the parser, the body builder and the language lookup
 * directly. The fixture tests start GameServices against a local test server, let the pending work
 * settle, and then compare the stored player, the requests received and the state flags. A launch
 * must end with either a stored player followed by an audience request, or with neither. NewLaunch
 * stands for a restart between two runs that share the stored data.
 */
#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "data/SDKPlayerPrefs.h"
#include "engine/HostName.h"
#include "server/ReportPlayerTask.h"

namespace lexitro::test {
namespace {

// Unknown members such as "extra" are ignored, and member order doesn't matter. An id of 0 and
// empty texts are accepted, as is 2147483647, the largest id that fits an int.
TEST(RegistrationAnswer, ReadsTheThreeMembers) {
  const auto player =
      ParseRegistrationAnswer(R"({"playerId":42,"deviceId":"dev-9","name":"Ann","extra":[1]})");
  ASSERT_TRUE(player);
  EXPECT_EQ(player->playerId, 42);
  EXPECT_EQ(player->deviceId, "dev-9");
  EXPECT_EQ(player->name, "Ann");
  const auto zero = ParseRegistrationAnswer(R"({"name":"","deviceId":"","playerId":0})");
  ASSERT_TRUE(zero);
  EXPECT_EQ(zero->playerId, 0);
  EXPECT_TRUE(ParseRegistrationAnswer(R"({"playerId":2147483647,"deviceId":"d","name":"n"})"));
}

// A registration is taken whole or not at all: one missing or mistyped member refuses the body.
// The large ids guard the conversion to int: 2147483648 is one too many, and 18446744073709551615
// would become -1 if it were simply cut down to 32 bits. Text after the closing brace and a byte
// that is not UTF-8 are refused as well.
TEST(RegistrationAnswer, AnythingElseIsNoRegistration) {
  const std::vector<std::string> bodies = {
      "",
      "garbage",
      "<html>500</html>",
      "null",
      "[]",
      R"([{"playerId":1,"deviceId":"d","name":"n"}])",
      R"({})",
      R"({"deviceId":"d","name":"n"})",
      R"({"playerId":1,"name":"n"})",
      R"({"playerId":1,"deviceId":"d"})",
      R"({"playerId":"1","deviceId":"d","name":"n"})",
      R"({"playerId":1.5,"deviceId":"d","name":"n"})",
      R"({"playerId":-1,"deviceId":"d","name":"n"})",
      R"({"playerId":-7,"deviceId":"d","name":"n"})",
      R"({"playerId":2147483648,"deviceId":"d","name":"n"})",
      R"({"playerId":18446744073709551615,"deviceId":"d","name":"n"})",
      R"({"playerId":null,"deviceId":"d","name":"n"})",
      R"({"playerId":true,"deviceId":"d","name":"n"})",
      R"({"playerId":1,"deviceId":7,"name":"n"})",
      R"({"playerId":1,"deviceId":"d","name":null})",
      R"({"playerId":1,"deviceId":"d","name":{"first":"n"}})",
      R"({"playerId":1,"deviceId":"d","name":"n")",
      R"({"playerId":1,"deviceId":"d","name":"n"}x)",
      "{\"playerId\":1,\"deviceId\":\"\xff\",\"name\":\"n\"}",
      std::string(50000, '{') + std::string(50000, '}'),
  };
  for (const std::string& body : bodies) EXPECT_FALSE(ParseRegistrationAnswer(body)) << body.substr(0, 60);
  const std::string good = R"({"playerId":42,"deviceId":"dev-9","name":"Ann"})";
  // Cuts a good answer at every length from 0 to one byte short, as a broken connection might;
  // even without just the final brace it must not pass.
  for (std::size_t n = 0; n < good.size(); ++n) EXPECT_FALSE(ParseRegistrationAnswer(good.substr(0, n))) << n;
}

// The whole text is compared, so member order, number format and escaping are all fixed here. An
// advertising id or a name that is not known is sent as null rather than left out.
TEST(RegistrationBody, HasTheTenMembersInOrder) {
  PlayerDevice device{"Model X", "my-desk", "0f8fad5b-d9cb-469f-a165-70867728950e", "Linux 6.1", 8,
                      16000,     "English"};
  EXPECT_EQ(RegistrationBody(std::nullopt, std::nullopt, device, "default"),
            R"({"advertisingId":null,"name":null,"dModel":"Model X","dName":"my-desk",)"
            R"("dIdentifier":"0f8fad5b-d9cb-469f-a165-70867728950e","dOs":"Linux 6.1","dCpuCount":8,)"
            R"("dMemory":16000,"dLanguage":"English","afid":"default"})");
  device.name = "quote\" and \xff";
  EXPECT_EQ(RegistrationBody(std::string("ad-1"), std::string("Ann"), device, "af-7"),
            // A byte that is no UTF-8 goes as U+FFFD, written as UTF-8.
            R"({"advertisingId":"ad-1","name":"Ann","dModel":"Model X","dName":"quote\" and )"
            "\xEF\xBF\xBD"
            R"(",)"
            R"("dIdentifier":"0f8fad5b-d9cb-469f-a165-70867728950e","dOs":"Linux 6.1","dCpuCount":8,)"
            R"("dMemory":16000,"dLanguage":"English","afid":"af-7"})");
}

// Only the language code before the country, encoding or modifier counts, in either case, so
// "FR_fr" gives French. "C", "POSIX" and an empty locale fall back to English, while a code that
// isn't known gives "Unknown"; "english" is a name, not a code, and ends there too.
TEST(PlayerDeviceLanguage, IsTheEnglishNameOfTheLocalesLanguage) {
  struct Case {
    const char* locale;
    const char* name;
  };
  const Case cases[] = {
      {"en_US.UTF-8", "English"}, {"vi_VN", "Vietnamese"},
      {"de", "German"},           {"pt_BR.UTF-8@euro", "Portuguese"},
      {"FR_fr", "French"},        {"zh_TW.UTF-8", "Chinese"},
      {"C", "English"},           {"POSIX", "English"},
      {"C.UTF-8", "English"},     {"", "English"},
      {"xx_YY", "Unknown"},       {"english", "Unknown"},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageEnglishName(c.locale), c.name) << c.locale;
}

using Registration = ServerFixture;

TEST_F(Registration, TheFirstLaunchRegistersOnceThenAsksForTheAudienceSettings) {
  Mark();
  GameServices& services = GameServices::Instance();
  services.Initialize();
  services.Initialize();  // a second call while the first is under way does nothing
  // Checked before Settle, while the registration is still on its way: the launch counts as under
  // way and as a first opening, but not yet as initialized.
  EXPECT_TRUE(services.IsInitializing());
  EXPECT_TRUE(services.isReportingPlayer());
  EXPECT_TRUE(services.isFirstOpen());
  EXPECT_FALSE(GameServices::IsInitialized());
  Settle();

  // Two calls of Initialize lead to one POST. The GET comes second because it needs the player id
  // that the POST brings back.
  EXPECT_EQ(PathsSinceMark(),
            (std::vector<std::string>{"POST /v3/games/players", "GET /v4/games/players/audiencewelfare"}));
  const int id = TamberPlayerPrefs::PlayerId();
  EXPECT_GT(id, 0);
  EXPECT_EQ(TamberPlayerPrefs::DeviceId(), "device-" + std::to_string(id));
  EXPECT_EQ(TamberPlayerPrefs::PlayerName(), "Player" + std::to_string(id));
  EXPECT_TRUE(GameServices::IsInitialized());
  EXPECT_FALSE(services.IsInitializing());
  EXPECT_FALSE(services.isReportingPlayer());
  EXPECT_TRUE(ServerAnalytics::isGameServicesInitialized);
  // An exact comparison, so the clock must not move between the storing of the first opening and
  // this line.
  EXPECT_EQ(TamberPlayerPrefs::FirstOpen(), engine::GetClock().UnbiasedNow());
  EXPECT_TRUE(Logged("ReportPlayerTask 200 "));
  EXPECT_TRUE(Logged("PlayerID " + std::to_string(id)));

  // The request: the ten members, and the install's identifier and host name.
  const auto requests = server->Requests();
  // The audience request is the last one recorded, so the registration is the one before it.
  const auto& registration = requests[requests.size() - 2];
  // The recorded body is a string holding JSON, so it is parsed once more; the ordered type keeps
  // the members as they were sent, which the list below relies on.
  const auto body = nlohmann::ordered_json::parse(registration["body"].get<std::string>());
  std::vector<std::string> members;
  for (const auto& item : body.items()) members.push_back(item.key());
  EXPECT_EQ(members, (std::vector<std::string>{"advertisingId", "name", "dModel", "dName", "dIdentifier",
                                               "dOs", "dCpuCount", "dMemory", "dLanguage", "afid"}));
  EXPECT_TRUE(body["advertisingId"].is_null());
  EXPECT_TRUE(body["name"].is_null());
  EXPECT_EQ(body["dIdentifier"], InstallIdentifier());
  // The length of a UUID in text form: 32 hexadecimal digits and 4 hyphens.
  EXPECT_EQ(body["dIdentifier"].get<std::string>().size(), 36u);
  EXPECT_EQ(body["dName"], engine::HostName());
  EXPECT_EQ(body["afid"], "default");
  EXPECT_FALSE(body["dModel"].get<std::string>().empty());
  EXPECT_FALSE(body["dOs"].get<std::string>().empty());
  EXPECT_GE(body["dCpuCount"].get<int>(), 1);
  EXPECT_GT(body["dMemory"].get<int>(), 0);
  EXPECT_NE(body["dLanguage"], "");
  EXPECT_EQ(registration["headers"]["Content-Type"], "application/json");

  // The audience request is for the new player, and its answer was handed on.
  EXPECT_EQ(requests.back()["rawQuery"], "playerId=" + std::to_string(id));
  ASSERT_EQ(applied.size(), 1u);
  EXPECT_TRUE(applied[0].readable);

  // The analytics user id is the player id.
  bool userIdSet = false;
  // The event may stand anywhere in the log, so one match among all of them is enough.
  for (const LoggedEvent& e : Events()) {
    userIdSet = userIdSet || (e.kind == "user_id" && e.params["value"] == std::to_string(id));
  }
  EXPECT_TRUE(userIdSet);
  EXPECT_LT(longestDrain, 0.25);  // well under the 0.5 s timeout a blocking call would take, with room for a loaded sanitizer run
}

TEST_F(Registration, AStoredPlayerIdSendsNoRegistration) {
  // This first launch only fills the store; the launch under test comes after the mark.
  GameServices::Instance().Initialize();
  Settle();
  const int id = TamberPlayerPrefs::PlayerId();
  ASSERT_GT(id, 0);
  const engine::DateTime firstOpen = TamberPlayerPrefs::FirstOpen();
  // Drops the settings handed on by the first launch, so that the count of one at the end belongs
  // to the second.
  applied.clear();
  Mark();

  // A later launch, days later.
  NewLaunch();
  // The date differs from that of the first launch, so a first opening written again would show up
  // in the comparison below.
  engine::SetClock(std::make_shared<engine::ManualClock>(
      engine::DateTime::FromCivil(2024, 3, 5, 9, 0, 0, engine::DateTimeKind::Utc)));
  GameServices& services = GameServices::Instance();
  services.Initialize();
  // There is no Settle before these checks: with a player id in the store, the services must be
  // ready when Initialize returns, without waiting for the server.
  EXPECT_TRUE(GameServices::IsInitialized()) << "known at once";
  EXPECT_FALSE(services.IsInitializing());
  EXPECT_FALSE(services.isFirstOpen());
  EXPECT_TRUE(ServerAnalytics::isGameServicesInitialized);
  Settle();
  EXPECT_EQ(PathsSinceMark(), (std::vector<std::string>{"GET /v4/games/players/audiencewelfare"}));
  EXPECT_EQ(server->Requests().back()["rawQuery"], "playerId=" + std::to_string(id));
  EXPECT_EQ(TamberPlayerPrefs::PlayerId(), id);
  EXPECT_EQ(TamberPlayerPrefs::FirstOpen(), firstOpen) << "written once, on the first launch";
  ASSERT_EQ(applied.size(), 1u);
}

// Runs one launch for each way a registration can fail, on the same store throughout, so an id
// kept by one case would also spoil the cases after it.
TEST_F(Registration, AFailedRegistrationStoresNothingAndTheNextLaunchTriesAgain) {
  SilentSocket silent;
  struct Case {
    const char* name;
    nlohmann::json answer;  // scripted for the registration; null: `base` is the server
    std::string base;
  };
  // An empty base means the test server, which gives the scripted answer; the first two cases go
  // to other addresses. The 500 carries a body that would parse, so there the status alone must
  // refuse it. The stalled answer is good too, but its 2000 ms exceed the 0.5 s timeout.
  const Case cases[] = {
      {"server down", nullptr, RefusingUrl()},
      {"accepts and never answers", nullptr, silent.url()},
      {"500", {{"status", 500}, {"body", R"({"playerId":5,"deviceId":"d","name":"n"})"}}, ""},
      {"garbage 200", {{"body", "garbage"}}, ""},
      {"an id as text", {{"body", R"({"playerId":"5","deviceId":"d","name":"n"})"}}, ""},
      {"the not-registered id", {{"body", R"({"playerId":-1,"deviceId":"d","name":"n"})"}}, ""},
      {"no name", {{"body", R"({"playerId":5,"deviceId":"d"})"}}, ""},
      {"stalls past the timeout",
       {{"body", R"({"playerId":5,"deviceId":"d","name":"n"})"}, {"delayMs", 2000}},
       ""},
      {"100 MB", {{"bodySize", 100'000'000}}, ""},
  };
  for (const Case& c : cases) {
    NewLaunch();
    logLines.clear();
    // The address has to be set before Initialize, which starts the request.
    RestClient::Configure({c.base.empty() ? server->url() : c.base, "com.lexitro.test"});
    if (!c.answer.is_null()) {
      // The case is const, so the path is added to a copy.
      nlohmann::json scripted = c.answer;
      scripted["path"] = "/v3/games/players";
      server->Respond(scripted);
    }
    Mark();
    GameServices& services = GameServices::Instance();
    services.Initialize();
    Settle();
    // -1 is what the store gives while no player is registered, which is also why an answer with
    // that id is refused.
    EXPECT_EQ(TamberPlayerPrefs::PlayerId(), -1) << c.name;
    EXPECT_EQ(TamberPlayerPrefs::DeviceId(), "") << c.name;
    EXPECT_FALSE(TamberPlayerPrefs::PlayerName()) << c.name;
    EXPECT_FALSE(GameServices::IsInitialized()) << c.name;
    EXPECT_FALSE(services.IsInitializing()) << c.name;
    EXPECT_FALSE(services.isReportingPlayer()) << c.name;
    EXPECT_FALSE(ServerAnalytics::isGameServicesInitialized) << c.name;
    EXPECT_TRUE(applied.empty()) << c.name << ": no audience request without a player";
    EXPECT_TRUE(Logged("success Falsename ")) << c.name;
    // Requests to the other two addresses never reach this server, so there is nothing to compare
    // for them. For the rest, a single POST shows that a failure is not retried within the same
    // launch.
    if (c.base.empty()) {
      EXPECT_EQ(PathsSinceMark(), (std::vector<std::string>{"POST /v3/games/players"})) << c.name;
    }
  }
  EXPECT_LT(longestDrain, 0.25);  // well under the 0.5 s timeout a blocking call would take, with room for a loaded sanitizer run

  // After all those failures a plain launch must still register, so none of them may leave
  // something behind that blocks it.
  NewLaunch();
  RestClient::Configure({server->url(), "com.lexitro.test"});
  GameServices::Instance().Initialize();
  Settle();
  EXPECT_GT(TamberPlayerPrefs::PlayerId(), 0) << "registered at the next launch";
  EXPECT_EQ(applied.size(), 1u);
}

// The platform's answer is held back by the test, which can then look at the time before it and
// the time after it separately.
TEST_F(Registration, TheAdvertisingIdIsAskedForStoredAndSentButNeverLogged) {
  std::function<void(const std::string&)> pendingAnswer;
  AccountPlatform platform;
  // Keeps the callback instead of calling it, so the advertising id arrives only when the test
  // calls pendingAnswer.
  platform.requestAdvertisingId = [&](std::function<void(const std::string&)> answer) {
    pendingAnswer = std::move(answer);
  };
  platform.attributionId = [] { return std::optional<std::string>("af-123"); };
  platform.device = [] {
    // Starts from the basic device and replaces two fields, so the request can be checked for
    // exactly those values.
    PlayerDevice device = BasicPlayerDevice();
    device.model = "Desk 1";
    device.cpuCount = 4;
    return device;
  };
  // Must come before Initialize, which asks the platform for the advertising id.
  GameServices::SetPlatform(platform);
  Mark();
  GameServices::Instance().Initialize();
  // Gives a report sent too early the time to reach the server, where the next check would find
  // it.
  Settle(0.2);
  EXPECT_TRUE(PathsSinceMark().empty()) << "the report waits for the advertising id";
  ASSERT_TRUE(pendingAnswer);
  pendingAnswer("AD-0000-SECRET");
  Settle();

  EXPECT_EQ(TamberPlayerPrefs::AdvertisingId(), "AD-0000-SECRET");
  const auto requests = server->Requests();
  const auto body = nlohmann::json::parse(requests[requests.size() - 2]["body"].get<std::string>());
  EXPECT_EQ(body["advertisingId"], "AD-0000-SECRET");
  EXPECT_EQ(body["afid"], "af-123");
  EXPECT_EQ(body["dModel"], "Desk 1");
  EXPECT_EQ(body["dCpuCount"], 4);
  EXPECT_GT(TamberPlayerPrefs::PlayerId(), 0);
  // Looks for a part of the id that is unlikely to occur otherwise, so a line that logs only its
  // end is caught as well.
  for (const std::string& line : logLines) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

// The answer is well formed and would register player 77 if it were heard, so a stored id of -1
// can only mean that it was dropped.
TEST_F(Registration, AnAnswerForAnEndedRunIsNotHeard) {
  server->Respond({{"path", "/v3/games/players"},
                   {"delayMs", 200},
                   {"body", R"({"playerId":77,"deviceId":"d","name":"n"})"}});
  GameServices::Instance().Initialize();
  NewLaunch();  // the run ends while the registration is on its way
  // Waits up to 30 s for the delayed request to finish. The Settle after it gives a late answer
  // the chance to be delivered, so the checks don't pass merely because they ran too soon.
  EXPECT_EQ(http->WaitIdle(Millis(30'000)), 0u);
  Settle();
  EXPECT_EQ(TamberPlayerPrefs::PlayerId(), -1);
  EXPECT_FALSE(GameServices::IsInitialized());
  EXPECT_TRUE(applied.empty());
}

}  // namespace
}  // namespace lexitro::test
