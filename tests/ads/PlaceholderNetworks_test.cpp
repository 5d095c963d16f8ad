/*
 * Checks that MaxInstances and MopubInstances recognise their own network code and otherwise stay
 * inert: no initialised SDK, no ad shown and no report to the listener. Both are handled through
 * BaseAds pointers, and the results come from return values, a counting listener and log lines
 * caught by a sink. The sink writes to a vector local to the test, so it is taken off before the
 * test ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/MaxInstances.h"
#include "ads/MopubInstances.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace lexitro {
namespace {

// Counts every report, so that a placeholder that reported anything would show.
struct CountingListener final : IAdsListener {
  int reports = 0;
  void OnInterstitialLoadFail(const std::string&) override { ++reports; }
  void OnInterstitialSuccess(const std::string&) override { ++reports; }
  void OnInterstitialFail(const std::string&) override { ++reports; }
  void OnRewardedAdsLoadFail(const std::string&) override { ++reports; }
  void OnRewardedAdsClose(const std::string&, bool) override { ++reports; }
  void OnRewardedAdsFail(const std::string&) override { ++reports; }
  void OnBannerLoadFail(const std::string&) override { ++reports; }
  void OnAllSdkInitalized(const std::string&) override { ++reports; }
};

TEST(PlaceholderNetworks, AnswerToTheirOwnCodeInAnyCaseAndNeverHaveAnAd) {
  std::vector<std::string> logs;
  engine::Log::SetSink([&logs](engine::LogLevel, std::string_view line) { logs.emplace_back(line); });
  engine::Application app;
  BaseAds* max = nullptr;
  BaseAds* mopub = nullptr;
  app.LoadScene([&](engine::Scene& scene) {
    max = scene.CreateObject("Max")->AddComponent<MaxInstances>();
    mopub = scene.CreateObject("Mopub")->AddComponent<MopubInstances>();
  });
  struct Case {
    const char* code;
    bool max, mopub;
  };
  // Letter case is ignored, but the whole code must match: "mopub " with its trailing space
  // belongs to neither network, and nor does the empty code.
  const Case cases[] = {{"maxapplovin", true, false}, {"MaxAppLovin", true, false}, {"MoPub", false, true},
                        {"MOPUB", false, true},       {"ironsource", false, false}, {"mopub ", false, false},
                        {"", false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(max->ValidateNetwork(c.code), c.max) << c.code;
    EXPECT_EQ(mopub->ValidateNetwork(c.code), c.mopub) << c.code;
  }
  // Being first, this line also shows that creating the two components logged nothing.
  EXPECT_EQ(logs.front(), " ValidateNetwork maxapplovin True");

  CountingListener listener;
  for (BaseAds* network : {max, mopub}) {
    network->InitAdsNetWork(&listener);
    EXPECT_FALSE(network->sdkInitialized);
    EXPECT_FALSE(network->ShowInterstitial());
    EXPECT_FALSE(network->ShowRewadedVideo());
    // The outcome of these two calls shows only in the listener's count, checked after the loop.
    network->LoadInterstitial();
    network->InitBanner(true);
  }
  EXPECT_EQ(listener.reports, 0);

  // Emptied so that the exact comparison below sees only what SetUniqueAds logs.
  logs.clear();
  max->SetUniqueAds(true);
  EXPECT_TRUE(max->isUniqueBaseAds);
  EXPECT_EQ(logs, std::vector<std::string>{"maxapplovin is unique ads True"});
  engine::Log::SetSink(nullptr);
}

}  // namespace
}  // namespace lexitro
