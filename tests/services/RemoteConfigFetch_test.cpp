/*
 * Follows the remote configuration from the raw answer to the values the game reads. Two tests
 * hand bodies straight to the parser; the others fetch from a devserver shared by the suite,
 * mostly through Launch, which resets the manager, starts a fetch and plays frames until it ends.
 * Together they hold that a good answer overrides the defaults and is kept in the preferences,
 * that a failed fetch changes nothing stored, and that the done event is raised once per launch
 * either way. Preferences are fresh for each test, but the server and its request list are not.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ServicesFixture.h"
#include "data/SDKPlayerPrefs.h"
#include "engine/HttpClient.h"
#include "engine/MainThreadDispatcher.h"
#include "services/RemoteConfigService.h"
#include "tests/support/NetTestSupport.h"

namespace lexitro::test {
namespace {

// Scalars keep their JSON type, while objects and arrays are kept as compact JSON text under their
// key.
TEST(RemoteConfigAnswer, KeepsEveryMemberWithItsType) {
  const auto values = ParseRemoteConfigAnswer(
      R"({"latest_version":"2.0.0","checking_level_amount":70,"kpi_threshold":0.5,"enable_splash_ads":false,)"
      R"("ads_config":{"indexType":0,"positions":[]},"list":[1,2],"big":18446744073709551615})");
  ASSERT_TRUE(values);
  EXPECT_EQ(values->at("latest_version"), RemoteValue(std::string("2.0.0")));
  EXPECT_EQ(values->at("checking_level_amount"), RemoteValue(std::int64_t{70}));
  EXPECT_EQ(values->at("kpi_threshold"), RemoteValue(0.5));
  EXPECT_EQ(values->at("enable_splash_ads"), RemoteValue(false));
  EXPECT_EQ(values->at("ads_config"), RemoteValue(std::string(R"({"indexType":0,"positions":[]})")));
  EXPECT_EQ(values->at("list"), RemoteValue(std::string("[1,2]")));
  // This is 2^64 - 1, too large for a signed 64-bit integer, so it has to become a double and not
  // wrap round to -1.
  EXPECT_EQ(values->at("big"), RemoteValue(18446744073709551615.0));
  // An empty object is a valid answer with no values, which is different from a refusal.
  EXPECT_TRUE(ParseRemoteConfigAnswer("{}"));
}

TEST(RemoteConfigAnswer, AnythingButAnObjectOfValuesIsRefused) {
  // One bad member refuses the whole answer, as the null version shows. The \xc3\x28 pair is
  // invalid UTF-8, because \xc3 must be followed by a continuation byte and \x28 is not one. The
  // last body nests 10,000 arrays and must be refused without exhausting the stack.
  const std::vector<std::string> bodies = {
      "",
      "garbage",
      "<html>oops</html>",
      "[]",
      R"(["latest_version","2.0.0"])",
      "null",
      "42",
      R"("text")",
      R"({"latest_version":null})",
      R"({"latest_version":"2.0.0")",
      R"({"latest_version":"2.0.0"}{})",
      R"({"latest_version":"2.0.0",})",
      "{\"latest_version\":\"\xc3\x28\"}",
      R"({"ads_config":)" + std::string(10000, '[') + std::string(10000, ']') + "}",
  };
  for (const std::string& body : bodies) EXPECT_FALSE(ParseRemoteConfigAnswer(body)) << body.substr(0, 60);
  // Every cut of a good answer but the whole one.
  const std::string good = R"({"latest_version":"2.0.0","checking_level_amount":70})";
  // Each shorter prefix lacks the closing brace, so a transfer cut at any byte is never taken for
  // a smaller configuration.
  for (std::size_t n = 0; n < good.size(); ++n) EXPECT_FALSE(ParseRemoteConfigAnswer(good.substr(0, n))) << n;
}

// A launch of the remote configuration against a devserver, on the frame loop's dispatcher.
class RemoteConfigFetch : public ServicesFixture {
 protected:
  // The version and level amount differ from the defaults, 1.0.5 and 50, so a test can tell which
  // set is active.
  static constexpr const char* kServed =
      R"({"latest_version":"2.0.0","checking_level_amount":70,"ads_config":{"indexType":0}})";

  static void SetUpTestSuite() {
    const auto base = std::filesystem::temp_directory_path() / ("lexitro-rc-" + std::to_string(getpid()));
    configFile = base.string() + ".json";
    dataFile = base.string() + ".db";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the server starts.
    std::ofstream(configFile) << kServed;
    server = new DevServerProcess(dataFile, {"--config", configFile.string()});
  }
  static void TearDownTestSuite() {
    delete server;
    std::filesystem::remove(configFile);
    std::filesystem::remove(dataFile);
  }

  void SetUp() override {
    ServicesFixture::SetUp();
    engine::HttpOptions options;
    options.connectTimeoutSeconds = 1.0;
    // Lies between the delays scripted below: an answer held back 200 ms arrives in time, one held
    // back 2,000 ms does not.
    options.totalTimeoutSeconds = 0.5;
    http = std::make_shared<engine::HttpClient>(options);
    engine::SetHttp(http);
  }
  void TearDown() override {
    // Dropping the client and then draining keeps a late callback from running in the next test.
    engine::SetHttp(nullptr);
    http.reset();
    engine::MainThreadDispatcher::Instance().Drain();
    ServicesFixture::TearDown();
  }

  // One launch: ready, initialised, and frames played until the fetch has ended. Returns how many
  // times OnRemoteConfigDone was raised, and checks it was on this thread.
  int Launch(const std::string& address) {
    RemoteConfigManager::Reset();
    RemoteConfigManager::SetOptions({address});
    int done = 0;
    // The listener refers to the local done, so it relies on a Reset, by the next Launch or by
    // TearDown, before the event can be raised again.
    RemoteConfigManager::OnRemoteConfigDone().AddListener([&] {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      ++done;
    });
    RemoteConfigManager::SetFirebaseInitialized(true);
    RemoteConfigManager::InitializeRemoteConfig();
    // Holds for an empty address too: even a fetch that cannot start must not end inside the call.
    EXPECT_FALSE(RemoteConfigManager::firebaseFectchComplete()) << "the fetch ends on a later frame";
    double longestDrain = 0;
    EXPECT_TRUE(PumpUntil(
        engine::MainThreadDispatcher::Instance(),
        [] { return RemoteConfigManager::firebaseFectchComplete(); }, 30.0, &longestDrain));
    // 50 ms is about three frames at 60 fps. The 100 MB case passes through here as well, so a
    // huge body must not hold up the frame loop.
    EXPECT_LT(longestDrain, 0.05);
    // Once nothing is in flight, one more frame runs whatever is left: the event is not raised again.
    EXPECT_EQ(http->WaitIdle(Millis(30'000)), 0u);
    engine::MainThreadDispatcher::Instance().Drain();
    return done;
  }

  std::string Address() const { return server->url() + "/remote-config"; }

  static inline std::filesystem::path configFile;
  static inline std::filesystem::path dataFile;
  static inline DevServerProcess* server = nullptr;
  std::shared_ptr<engine::HttpClient> http;
  std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(RemoteConfigFetch, AFetchedConfigurationIsActiveAndStaysSoInLaterLaunches) {
  EXPECT_EQ(Launch(Address()), 1);
  EXPECT_EQ(RemoteConfigManager::GetString("latest_version"), "2.0.0");
  EXPECT_EQ(RemoteConfigManager::GetDouble("checking_level_amount"), 70.0);
  EXPECT_EQ(RemoteConfigManager::GetString("ads_config"), R"({"indexType":0})");
  EXPECT_EQ(RemoteConfigManager::GetString("update_message"), "Please update the latest version!")
      << "a key the server did not send keeps its default";

  // The next launch, before the service is ready and then before its fetch ends.
  RemoteConfigManager::Reset();
  // Still the default: the stored configuration is not used until the service is reported ready on
  // the next line.
  EXPECT_EQ(RemoteConfigManager::GetString("latest_version"), "1.0.5");
  RemoteConfigManager::SetFirebaseInitialized(true);
  // No fetch has been started in this launch, so the value can only come from the preferences.
  EXPECT_EQ(RemoteConfigManager::GetString("latest_version"), "2.0.0");
  EXPECT_EQ(RemoteConfigManager::lastestVersion(), "2.0.0");
}

TEST_F(RemoteConfigFetch, AFailedFetchKeepsTheActiveValuesAndStillEndsOnce) {
  // A good launch comes first, so that there are active values for the failures to leave alone.
  ASSERT_EQ(Launch(Address()), 1);
  const std::string active = SDKPlayerPrefs::GetString("remote_config_active");
  SilentSocket silent;
  struct Case {
    const char* name;
    nlohmann::json answer;  // scripted for /remote-config; null: use `address`
    std::string address;
  };
  // Where a body names a version it is "9", so a refused answer that got through would show up as
  // something other than 2.0.0.
  const Case cases[] = {
      {"server down", nullptr, RefusingUrl() + "/remote-config"},
      {"accepts and never answers", nullptr, silent.url() + "/remote-config"},
      {"no address", nullptr, ""},
      {"500", {{"status", 500}, {"body", R"({"latest_version":"9"})"}}, ""},
      {"garbage 200", {{"body", "garbage"}}, ""},
      {"a list", {{"body", R"(["latest_version","9"])"}}, ""},
      {"a null member", {{"body", R"({"latest_version":"9","checking_level_amount":null})"}}, ""},
      {"cut short", {{"body", R"({"latest_version":"9")"}}, ""},
      {"stalls past the timeout", {{"body", R"({"latest_version":"9"})"}, {"delayMs", 2000}}, ""},
      {"100 MB", {{"bodySize", 100'000'000}, {"chunked", true}}, ""},
  };
  for (const Case& c : cases) {
    std::string address = c.address;
    // A null answer means the case brings its own address; the others script the shared server's
    // reply before the launch that fetches it.
    if (!c.answer.is_null()) {
      nlohmann::json scripted = c.answer;
      scripted["path"] = "/remote-config";
      server->Respond(scripted);
      address = Address();
    }
    EXPECT_EQ(Launch(address), 1) << c.name;
    EXPECT_EQ(RemoteConfigManager::GetString("latest_version"), "2.0.0") << c.name;
    EXPECT_EQ(RemoteConfigManager::GetDouble("checking_level_amount"), 70.0) << c.name;
    EXPECT_EQ(SDKPlayerPrefs::GetString("remote_config_active"), active) << c.name;
    // After a good launch the fetched and active entries hold the same text, and a failed fetch
    // may write to neither.
    EXPECT_EQ(SDKPlayerPrefs::GetString("remote_config_fetched"), active) << c.name;
  }
}

TEST_F(RemoteConfigFetch, WithNothingEverFetchedTheDefaultsStand) {
  EXPECT_EQ(Launch(RefusingUrl() + "/remote-config"), 1);
  EXPECT_EQ(RemoteConfigManager::GetString("latest_version"), "1.0.5");
  EXPECT_EQ(RemoteConfigManager::GetDouble("checking_level_amount"), 50.0);
  EXPECT_TRUE(RemoteConfigManager::enableForceUpdate());
  // The defaults are served without being written to the store, so a missing key still means that
  // nothing was ever activated.
  EXPECT_FALSE(SDKPlayerPrefs::HasKey("remote_config_active"));
}

TEST_F(RemoteConfigFetch, ALaunchFetchesOnce) {
  // The server also lists the requests of earlier tests, so only the difference counts.
  const auto before = server->RequestPaths().size();
  RemoteConfigManager::SetOptions({Address()});
  RemoteConfigManager::SetFirebaseInitialized(true);
  RemoteConfigManager::InitializeRemoteConfig();
  // Called while the first fetch is still under way; it must not send a second request.
  RemoteConfigManager::InitializeRemoteConfig();
  PumpUntil(
      engine::MainThreadDispatcher::Instance(), [] { return RemoteConfigManager::firebaseFectchComplete(); },
      30.0);
  ASSERT_TRUE(RemoteConfigManager::firebaseFectchComplete());
  // Waits for the network to fall idle, so that a second request would already be in the server's
  // list when it is read.
  EXPECT_EQ(http->WaitIdle(Millis(30'000)), 0u);
  const auto paths = server->RequestPaths();
  ASSERT_EQ(paths.size(), before + 1);
  EXPECT_EQ(paths.back(), "GET /remote-config");
}

TEST_F(RemoteConfigFetch, AnAnswerOfAnEndedLaunchIsNotHeard) {
  // The delay keeps the answer away until Reset has run, yet stays within the timeout, so a real
  // answer arrives and not an error.
  server->Respond({{"path", "/remote-config"}, {"delayMs", 200}, {"body", R"({"latest_version":"3.0.0"})"}});
  RemoteConfigManager::SetOptions({Address()});
  RemoteConfigManager::SetFirebaseInitialized(true);
  RemoteConfigManager::InitializeRemoteConfig();
  RemoteConfigManager::Reset();  // the launch ends while its fetch is on its way
  int done = 0;
  // Added after the Reset, so it belongs to the new launch and would count an answer meant for the
  // old one.
  RemoteConfigManager::OnRemoteConfigDone().AddListener([&] { ++done; });
  // The answer has to arrive and its callback get a frame to run in; otherwise the checks below
  // would pass simply because nothing had come yet.
  EXPECT_EQ(http->WaitIdle(Millis(30'000)), 0u);
  engine::MainThreadDispatcher::Instance().Drain();
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(RemoteConfigManager::firebaseFectchComplete());
  // The late answer must not reach the store either, where it would outlast this launch.
  EXPECT_FALSE(SDKPlayerPrefs::HasKey("remote_config_fetched"));
}

}  // namespace
}  // namespace lexitro::test
