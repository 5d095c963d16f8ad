// Whole launches of the game in the driver against the real lexitro-devserver on loopback: what the
// start-up sequence asks the server, what it applies, and what a failure or a restart leaves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "engine/HttpClient.h"
#include "services/RemoteConfigManager.h"
#include "tests/app/DriverFixture.h"
#include "tests/support/NetTestSupport.h"

namespace lexitro {
namespace {

namespace fs = std::filesystem;

constexpr const char* kConfig = R"({"latest_version": "2.0.0", "kpi_threshold": 0.5})";
constexpr const char* kAudience = R"({"interstitials": [
  {"positionId": 2, "interval": "40", "firstDelay": 10, "rewardVideoInterval": 5,
   "mediations": {"ironsource": 3, "mopub": 0, "maxapplovin": 7}, "intervalInGame": 90},
  {"positionId": 7, "interval": 45, "firstDelay": 12, "rewardVideoInterval": 6, "intervalInGame": 80},
  {"positionId": 4, "interval": 50, "firstDelay": 15, "rewardVideoInterval": -3,
   "mediations": {"ironsource": 1, "mopub": 0, "maxapplovin": 9}, "intervalInGame": 100}]})";

class ServicesScenarioTest : public DriverFixture {
 protected:
  void SetUp() override {
    DriverFixture::SetUp();
    files = dir.string() + "-server";
    fs::create_directories(files);
    std::ofstream(files / "config.json") << kConfig;
    std::ofstream(files / "audience.json") << kAudience;
    server = std::make_unique<test::DevServerProcess>(
        files / "players.db", std::vector<std::string>{"--config", (files / "config.json").string(),
                                                       "--audience", (files / "audience.json").string()});
    PointAt(server->url());
  }
  void TearDown() override {
    server.reset();
    DriverFixture::TearDown();
    fs::remove_all(files);
  }
  // The runs started from now on ask `url` (empty: no server), with short timeouts.
  void PointAt(const std::string& url) {
    BuildSettings settings = shipped;
    std::string problem;
    if (url.empty()) {
      settings.serverBaseUrl.clear();
    } else {
      ASSERT_TRUE(settings.SetServer(url, problem)) << problem;
    }
    settings.httpConnectTimeoutSeconds = 1;
    settings.httpTotalTimeoutSeconds = 1;
    BuildSettings::Install(settings);
  }
  // Game time past the whole sequence, with the network's answers let in along the way.
  void LaunchAndSettle() {
    Run("advance 2.5");
    for (int i = 0; i < 4; ++i) {
      Run("net wait 3");
      Run("advance 0.5");
    }
    EXPECT_EQ(Run("net wait 3")["inFlight"], 0);
  }
  std::vector<std::string> Paths() const { return server->RequestPaths(); }

  fs::path files;
  std::unique_ptr<test::DevServerProcess> server;
};

TEST_F(ServicesScenarioTest, ACleanStartRegistersFetchesAndAppliesTheAudienceSettings) {
  Run("start");
  LaunchAndSettle();
  // The fetch and the registration may both be on their way at once, so the server may see them in
  // either order; the audience request waits for the registration's id.
  std::vector<std::string> paths = Paths();
  ASSERT_EQ(paths.size(), 3u);
  std::sort(paths.begin(), paths.begin() + 2);
  EXPECT_EQ(paths, (std::vector<std::string>{"GET /remote-config", "POST /v3/games/players",
                                             "GET /v4/games/players/audiencewelfare"}));
  const Json state = Run("state");
  const int playerId = state["services"]["playerId"];
  EXPECT_GT(playerId, 0);
  EXPECT_EQ(state["services"]["analyticsReady"], true);
  EXPECT_EQ(state["services"]["remoteReady"], true);
  EXPECT_EQ(state["services"]["fetchComplete"], true);
  EXPECT_EQ(RemoteConfigManager::lastestVersion(), "2.0.0");
  // Each entry overwrites the one before; 7 is no place; a negative interval reads as 0.
  const Json& audience = state["audience"];
  EXPECT_EQ(audience["positions"], Json::array({2, 4}));
  EXPECT_EQ(audience["timeInterval"], 50);
  EXPECT_EQ(audience["firstDelay"], 15);
  EXPECT_EQ(audience["timeReward"], 0);
  EXPECT_EQ(audience["timeIntervalInGame"], 100);
  EXPECT_EQ(audience["mediations"]["ironsource"], 1);
  EXPECT_EQ(audience["mediations"]["mopub"], 0);
  EXPECT_EQ(audience["mediations"]["maxapplovin"], 9);
  EXPECT_EQ(audience["done"], true);
  const Json requests = server->Requests();
  EXPECT_EQ(requests[2]["query"].dump().find(std::to_string(playerId)) != std::string::npos, true)
      << requests[2].dump();

  // The next launch knows the player: no registration, one audience request, the same id.
  Run("restart");
  LaunchAndSettle();
  paths = Paths();
  ASSERT_EQ(paths.size(), 5u);
  std::sort(paths.begin() + 3, paths.end());
  EXPECT_EQ(std::vector<std::string>(paths.begin() + 3, paths.end()),
            (std::vector<std::string>{"GET /remote-config", "GET /v4/games/players/audiencewelfare"}));
  EXPECT_EQ(Run("state")["services"]["playerId"], playerId);
}

// After one good fetch, failures of every kind keep the active values; registration failures store
// no id; the game plays on.
TEST_F(ServicesScenarioTest, FailedAnswersKeepTheActiveValuesAndStoreNothing) {
  Run("start");
  LaunchAndSettle();
  ASSERT_EQ(RemoteConfigManager::lastestVersion(), "2.0.0");
  const struct {
    const char* name;
    int status;
    const char* body;
    int delayMs;
  } failures[] = {
      {"500", 500, R"({"latest_version": "3.0.0"})", 0},
      {"not an object", 200, R"(["latest_version", "3.0.0"])", 0},
      {"partial", 200, R"({"latest_version": "3.0)", 0},
      {"a null member", 200, R"({"latest_version": "3.0.0", "kpi_threshold": null})", 0},
      {"a stall past the timeout", 200, R"({"latest_version": "3.0.0"})", 2500},
  };
  for (const auto& f : failures) {
    SCOPED_TRACE(f.name);
    server->Respond({{"method", "GET"},
                     {"path", "/remote-config"},
                     {"status", f.status},
                     {"body", f.body},
                     {"delayMs", f.delayMs},
                     {"times", 1}});
    Run("restart");
    LaunchAndSettle();
    const Json state = Run("state");
    EXPECT_EQ(state["services"]["fetchComplete"], true);
    EXPECT_EQ(RemoteConfigManager::lastestVersion(), "2.0.0");
    EXPECT_EQ(RemoteConfigManager::GetDouble("kpi_threshold"), 0.5);
  }

  // With no server at all the fetch fails too, and the game starts and plays.
  server->Stop();
  Run("pref set tamber_player_id int -1");
  Run("restart");
  LaunchAndSettle();
  const Json state = Run("state");
  EXPECT_EQ(state["services"]["playerId"], -1) << "a refused registration stores no id";
  EXPECT_EQ(state["services"]["fetchComplete"], true);
  EXPECT_EQ(state["audience"]["done"], false);
  EXPECT_FALSE(state["ads"]["networks"].empty()) << "the ads start on the active configuration";
  EXPECT_EQ(RemoteConfigManager::lastestVersion(), "2.0.0");
  Run("click MainScreen/PlayButton");
  Run("type CRANE");
  EXPECT_EQ(Run("enter")["ok"], true);
}

// Answers that reached the old run but were not yet handed to the game when the run ends are never
// heard by the next run: the answers wait in the queue of a run that plays no further frame.
TEST_F(ServicesScenarioTest, ARestartHearsNothingOfTheOldRun) {
  // Limits no loaded machine reaches: both answers come back as answers.
  BuildSettings settings = BuildSettings::Current();
  settings.httpConnectTimeoutSeconds = 10;
  settings.httpTotalTimeoutSeconds = 30;
  BuildSettings::Install(settings);
  for (const char* path : {"/remote-config", "/v3/games/players"}) {
    const std::string body = std::string(path) == "/remote-config"
                                 ? R"({"latest_version": "9.9.9"})"
                                 : R"({"playerId": 4242, "deviceId": "d", "name": "n"})";
    // Later than the frames between the two requests (0.7 s of game time) take on any machine.
    server->Respond({{"method", std::string(path) == "/remote-config" ? "GET" : "POST"},
                     {"path", path},
                     {"status", 200},
                     {"body", body},
                     {"delayMs", 3000},
                     {"times", 1}});
  }
  Run("start");
  engine::HttpClient* http = driver->host().http();
  ASSERT_NE(http, nullptr);
  // Frames until both requests are on their way, then none until the restart.
  for (int frame = 0; frame < 5 * 60 && http->InFlight() < 2; ++frame) Run("frames 1");
  ASSERT_EQ(http->InFlight(), 2u);
  ASSERT_EQ(http->WaitIdle(std::chrono::seconds(30)), 0u) << "the answers never came";
  auto sent = Paths();
  std::sort(sent.begin(), sent.end());
  ASSERT_EQ(sent, (std::vector<std::string>{"GET /remote-config", "POST /v3/games/players"}));
  EXPECT_EQ(Run("pref get tamber_player_id")["value"], nullptr) << "the old run heard its answer";
  PointAt("");
  Run("restart");
  LaunchAndSettle();
  const Json state = Run("state");
  EXPECT_EQ(state["services"]["playerId"], -1);
  EXPECT_EQ(Run("pref get tamber_player_id")["value"], nullptr);
  EXPECT_EQ(RemoteConfigManager::lastestVersion(), "1.0.5");
  EXPECT_EQ(state["audience"]["done"], false);
  EXPECT_EQ(Paths().size(), 2u) << "the new run asks no one";
}

}  // namespace
}  // namespace lexitro
