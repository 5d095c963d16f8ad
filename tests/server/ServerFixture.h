/*
 * Runs the account services against a real devserver process shared by the whole suite, while each
 * test gets its own HTTP client, preference store and captured log. SetUp builds on the services
 * fixture, points the REST client at the server and ends in NewLaunch, which can be called again
 * to replay a start on the same store. Settle plays frames until the answers are in; after that
 * PathsSinceMark, logLines and applied show what happened. The server outlives a test, so Mark has
 * to come before the calls whose requests are to be counted.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "server/AudienceManager.h"
#include "server/GameServices.h"
#include "server/RestClient.h"
#include "services/ServerAnalytics.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/NetTestSupport.h"

namespace lexitro::test {

// A launch of the account services against one devserver shared by the suite: a fresh store, a
// client with short timeouts, the log captured.
class ServerFixture : public ServicesFixture {
 protected:
  static void SetUpTestSuite() {
    // The process id and suite name keep parallel runs and other suites off this store; the remove
    // below clears a file left behind under the same name.
    dataFile = std::filesystem::temp_directory_path() /
               ("lexitro-server-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_suite()->name() + ".db");
    std::filesystem::remove(dataFile);
    server = new DevServerProcess(dataFile);
  }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
    std::filesystem::remove(dataFile);
  }

  void SetUp() override {
    ServicesFixture::SetUp();
    GameAnalytics::SetFirebaseInitialized(true);
    engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
    StartHttp(ShortOptions());
    RestClient::Configure({server->url(), "com.lexitro.test"});
    NewLaunch();
  }
  void TearDown() override {
    // The client is let go first and the dispatcher drained next, so callbacks already queued run
    // while this fixture and its log sink still exist, not during the next test.
    engine::SetHttp(nullptr);
    http.reset();
    engine::MainThreadDispatcher::Instance().Drain();
    GameServices::Reset();
    GameServices::SetPlatform({});
    AudienceManager::Reset();
    RestClient::Configure({});
    ServerAnalytics::isGameServicesInitialized = false;
    engine::Log::SetSink(nullptr);
    ServicesFixture::TearDown();
  }

  static engine::HttpOptions ShortOptions() {
    engine::HttpOptions options;
    options.connectTimeoutSeconds = 1.0;
    options.totalTimeoutSeconds = 0.5;
    return options;
  }
  void StartHttp(const engine::HttpOptions& options) {
    http = std::make_shared<engine::HttpClient>(options);
    engine::SetHttp(http);
  }

  // A new process on the same store: the account services and the audience hooks start over.
  void NewLaunch() {
    // Only the cache goes: prefs is left alone, so what the last launch stored is read again.
    // logLines, applied and mark carry over too.
    TamberPlayerPrefs::ResetCache();
    GameServices::Reset();
    AudienceManager::Reset();
    AudienceManager::ListenForNewPlayers();
    AudienceManager::SetApplier([this](const AudienceAnswer& answer) { applied.push_back(answer); });
    ServerAnalytics::isGameServicesInitialized = false;
  }

  // Plays frames until nothing is in flight and every answer has been heard.
  void Settle(double seconds = 30.0) {
    auto& dispatcher = engine::MainThreadDispatcher::Instance();
    // Both conditions are needed: a finished request may still have its callback queued, and a
    // callback may start another request.
    PumpUntil(
        dispatcher, [&] { return http->InFlight() == 0 && dispatcher.Empty(); }, seconds, &longestDrain);
    dispatcher.Drain();
  }

  // The requests the devserver received since the mark.
  std::vector<std::string> PathsSinceMark() const {
    const auto paths = server->RequestPaths();
    // With a mark of 3 and five requests by now, this returns the last two.
    return std::vector<std::string>(paths.begin() + static_cast<std::ptrdiff_t>(mark), paths.end());
  }
  void Mark() { mark = server->RequestPaths().size(); }

  bool Logged(const std::string& part) const {
    for (const auto& line : logLines) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  static inline std::filesystem::path dataFile;
  static inline DevServerProcess* server = nullptr;
  std::shared_ptr<engine::HttpClient> http;
  std::vector<std::string> logLines;
  std::vector<AudienceAnswer> applied;
  std::size_t mark = 0;
  double longestDrain = 0;
};

}  // namespace lexitro::test
