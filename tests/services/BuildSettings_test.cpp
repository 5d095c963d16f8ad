/*
 * Checks how BuildSettings reads its JSON and works out the remote configuration address. FromJson
 * collects complaints in a text instead of failing, so one bad member does not stop the others
 * from being read. SetServer changes the server afterwards and either takes the new address or
 * leaves the settings alone.
 */
#include "services/BuildSettings.h"

#include <gtest/gtest.h>

namespace lexitro {
namespace {

// The remote configuration follows the server unless the file names its own address; an empty
// server means none at all.
TEST(BuildSettingsTest, TheRemoteConfigAddressFollowsTheServer) {
  // Without any member the built-in server at port 8787 is used. The slash at the end of the port
  // 9000 address must not be doubled when the path is added, and an address given in the file wins
  // over the one derived from the server.
  const struct {
    const char* json;
    const char* address;
  } cases[] = {
      {R"({})", "http://127.0.0.1:8787/remote-config"},
      {R"({"serverBaseUrl": "http://127.0.0.1:9000/"})", "http://127.0.0.1:9000/remote-config"},
      {R"({"serverBaseUrl": "https://api.lexitro.example", "remoteConfigUrl": "https://cfg.lexitro.example/c"})",
       "https://cfg.lexitro.example/c"},
      {R"({"serverBaseUrl": ""})", ""},
  };
  for (const auto& c : cases) {
    std::string problems;
    const BuildSettings settings = BuildSettings::FromJson(nlohmann::json::parse(c.json), problems);
    EXPECT_EQ(problems, "") << c.json;
    EXPECT_EQ(settings.RemoteConfigAddress(), c.address) << c.json;
  }

  // The settings start with their own remote address, so the check after SetServer shows that the
  // new server replaces it as well.
  std::string problem;
  BuildSettings settings = BuildSettings::FromJson(
      nlohmann::json::parse(R"({"remoteConfigUrl": "https://cfg.lexitro.example/c"})"), problem);
  ASSERT_TRUE(settings.SetServer("http://localhost:4000", problem)) << problem;
  EXPECT_EQ(settings.RemoteConfigAddress(), "http://localhost:4000/remote-config") << "--server moves both";
  // Plain http is accepted for localhost but refused for this network address.
  EXPECT_FALSE(settings.SetServer("http://192.168.1.5", problem));
  EXPECT_EQ(settings.serverBaseUrl, "http://localhost:4000") << "a refused address changes nothing";
}

// Each bad member is named and keeps its built-in value; the good ones around it are read.
TEST(BuildSettingsTest, BadMembersAreNamedAndKeepTheBuiltInValues) {
  // The timeouts cover a value that is too low, one that is too high and a number written as text,
  // which is not converted. The address cases cover plain http to another host, text that is no
  // address, and schemes other than http and https.
  const struct {
    const char* json;
    const char* problem;
  } cases[] = {
      {R"({"httpConnectTimeoutSeconds": 0})", "httpConnectTimeoutSeconds must be"},
      {R"({"httpTotalTimeoutSeconds": "30"})", "httpTotalTimeoutSeconds must be"},
      {R"({"httpTotalTimeoutSeconds": 601})", "httpTotalTimeoutSeconds must be"},
      {R"({"serverBaseUrl": "http://203.0.113.7"})", "serverBaseUrl http://203.0.113.7"},
      {R"({"remoteConfigUrl": "not an address"})", "remoteConfigUrl not an address"},
      {R"({"attributionKey": 12})", "attributionKey must be a text"},
      {R"({"privacyUrl": "file:///etc/passwd"})", "privacyUrl file:///etc/passwd: not an http or https address"},
      {R"({"termOfUseUrl": "market://details?id=x"})", "termOfUseUrl market://details?id=x: not an http"},
  };
  // Serves as the measure for unchanged values, so the test need not repeat the defaults.
  const BuildSettings builtIn;
  for (const auto& c : cases) {
    std::string problems;
    const BuildSettings settings = BuildSettings::FromJson(
        [&] {
          nlohmann::json json = nlohmann::json::parse(c.json);
          // A valid member is added to each case, to show that the bad one does not stop it from
          // being read.
          json["packageId"] = "com.lexitro.other";
          return json;
        }(),
        problems);
    // The search is for a part of the text, so the rest of the message may change without breaking
    // the test.
    EXPECT_NE(problems.find(c.problem), std::string::npos) << c.json << " -> " << problems;
    EXPECT_EQ(settings.packageId, "com.lexitro.other") << c.json;
    // All of these fields are compared in each case, so a bad member that spoils a different
    // setting is caught too.
    EXPECT_EQ(settings.httpConnectTimeoutSeconds, builtIn.httpConnectTimeoutSeconds) << c.json;
    EXPECT_EQ(settings.httpTotalTimeoutSeconds, builtIn.httpTotalTimeoutSeconds) << c.json;
    EXPECT_EQ(settings.serverBaseUrl, builtIn.serverBaseUrl) << c.json;
    EXPECT_EQ(settings.remoteConfigUrl, builtIn.remoteConfigUrl) << c.json;
    EXPECT_EQ(settings.sdk.appsflyerKey, builtIn.sdk.appsflyerKey) << c.json;
    EXPECT_EQ(settings.sdk.policyUrl, builtIn.sdk.policyUrl) << c.json;
    EXPECT_EQ(settings.sdk.termOfUseUrl, builtIn.sdk.termOfUseUrl) << c.json;
  }
}

}  // namespace
}  // namespace lexitro
