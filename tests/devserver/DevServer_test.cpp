#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "tests/support/NetTestSupport.h"

namespace lexitro::test {
namespace {

using Json = nlohmann::json;

class DevServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id separates runs going on at the same time, and the test name separates the
    // tests of one run, so their servers never share a data file.
    base = std::filesystem::temp_directory_path() /
           ("lexitro-devserver-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // An aborted run can leave its directory behind, and process ids are reused. Clearing it first
    // keeps old players out of the id checks.
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
  }
  void TearDown() override { std::filesystem::remove_all(base); }

  std::string WriteFile(const std::string& name, const std::string& text) const {
    const auto path = base / name;
    // The stream is a temporary, so it is flushed and closed when this statement ends, before a
    // server is given the path.
    std::ofstream(path) << text;
    return path.string();
  }

  // The result converts to false when no response arrived at all, so callers assert on it before
  // they read the status or body.
  static httplib::Result Register(const DevServerProcess& server, const Json& body) {
    httplib::Client client("127.0.0.1", server.port());
    return client.Post("/v3/games/players", body.dump(), "application/json");
  }
  // The query is appended untouched, which lets callers send broken values. An empty one leaves a
  // bare "?" at the end of the target.
  static httplib::Result Audience(const DevServerProcess& server, const std::string& query) {
    httplib::Client client("127.0.0.1", server.port());
    return client.Get("/v4/games/players/audiencewelfare?" + query);
  }

  std::filesystem::path base;
};

TEST_F(DevServerTest, ARestartedServerKeepsItsPlayersAndNeverGivesAnIdTwice) {
  const auto data = base / "players.db";
  // Compared byte for byte later. Parsing and dumping it with nlohmann::json would sort the keys
  // and put interval before positionId, so only the original text passes.
  const std::string audience = R"({"interstitials":[{"positionId":4,"interval":30}]})";
  const std::vector<std::string> args = {"--audience", WriteFile("audience.json", audience)};
  std::vector<std::int64_t> ids;
  {
    // The block ends this process before the second one opens the same data file, so what the
    // restarted server knows can only come from disk.
    DevServerProcess server(data, args);
    // The null name shows that a name is optional; the repeated one shows that it does not
    // identify a player.
    for (const Json& body : {Json{{"name", nullptr}}, Json{{"name", "Ann"}}, Json{{"name", "Ann"}}}) {
      const auto answer = Register(server, body);
      ASSERT_TRUE(answer);
      ASSERT_EQ(answer->status, 200);
      const Json player = Json::parse(answer->body);
      ids.push_back(player["playerId"].get<std::int64_t>());
      EXPECT_FALSE(player["deviceId"].get<std::string>().empty());
      if (body["name"].is_string()) {
        EXPECT_EQ(player["name"], "Ann") << "a name given is kept";
      }
    }
  }
  EXPECT_LT(ids[0], ids[1]);
  EXPECT_LT(ids[1], ids[2]) << "the same name is a new player";

  DevServerProcess restarted(data, args);
  for (const std::int64_t id : ids) {
    const auto answer = Audience(restarted, "playerId=" + std::to_string(id));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200) << id;
    EXPECT_EQ(answer->body, audience) << "served as written";
  }
  const auto next = Json::parse(Register(restarted, Json::object())->body)["playerId"].get<std::int64_t>();
  // A counter that began again after the restart would hand out an id already in the list and fail
  // here.
  EXPECT_GT(next, ids.back());

  struct Case {
    std::string query;
    int status;
  };
  // next is the newest id, so next + 1 is well formed but unknown and gives 404. The other queries
  // hold no usable id and give 400.
  const Case unknown[] = {
      {"playerId=" + std::to_string(next + 1), 404},
      {"playerId=-1", 400},
      {"playerId=4x", 400},
      {"playerId=", 400},
      {"", 400},
  };
  for (const Case& c : unknown) EXPECT_EQ(Audience(restarted, c.query)->status, c.status) << c.query;

  httplib::Client client("127.0.0.1", restarted.port());
  // "[]" is valid JSON but not an object, so a successful parse alone is not enough to be
  // accepted.
  for (const std::string& bad : {std::string("garbage"), std::string("[]"), std::string()}) {
    EXPECT_EQ(client.Post("/v3/games/players", bad, "application/json")->status, 400) << bad;
  }
}

TEST_F(DevServerTest, TheAdvertisingIdIsNeverWrittenToDisk) {
  const auto data = base / "players.db";
  {
    DevServerProcess server(data);
    const auto answer =
        Register(server, {{"advertisingId", "AD-0000-SECRET"}, {"name", nullptr}, {"dModel", "Desk 7"}});
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->status, 200);
  }
  std::ifstream in(data, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Without this check an empty or missing file would satisfy the search below.
  EXPECT_NE(bytes.find("Desk 7"), std::string::npos) << "the registration itself is kept";
  EXPECT_EQ(bytes.find("AD-0000-SECRET"), std::string::npos);
}

TEST_F(DevServerTest, ServesItsConfigurationAsWritten) {
  // The spaces after the colons and the unsorted keys would both be lost in a parse and dump, so
  // equality proves the text is passed through.
  const std::string config = R"({"latest_version": "2.0.0", "checking_level_amount": 70})";
  DevServerProcess server(base / "p.db", {"--config", WriteFile("config.json", config)});
  httplib::Client client("127.0.0.1", server.port());
  const auto answer = client.Get("/remote-config");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, config);
  EXPECT_EQ(client.Get("/nothing-here")->status, 404);
}

TEST_F(DevServerTest, RefusesToStartOnUnusableArguments) {
  const auto data = base / "p.db";
  const std::vector<std::vector<std::string>> cases = {
      {"--config", WriteFile("list.json", "[1,2]")},
      {"--config", WriteFile("broken.json", R"({"a":)")},
      {"--config", (base / "missing.json").string()},
      {"--audience", WriteFile("bad-audience.json", "not json")},
      {"--port", "70000"},
      {"--port"},
      {"--colour", "red"},
      {"--allow-origin", "*"},
      {"--allow-origin", "127.0.0.1:8080"},
      {"--allow-origin", "http://127.0.0.1:8080/"},
      {"--allow-origin", "http://127.0.0.1:8080/index.html"},
      {"--allow-origin", "http://"},
  };
  for (const auto& args : cases) {
    EXPECT_THROW(DevServerProcess(data, args), std::runtime_error) << args[0];
  }
}

TEST_F(DevServerTest, ScriptedAnswersGoToTheirPathAndMethodForTheirNumberOfTimes) {
  DevServerProcess server(base / "p.db");
  server.Respond({{"path", "/remote-config"}, {"status", 503}, {"body", "busy"}, {"times", 2}});
  server.Respond({{"method", "POST"}, {"path", "/v3/games/players"}, {"body", {{"playerId", 9}}}});
  httplib::Client client("127.0.0.1", server.port());

  std::vector<int> statuses;
  // The script covers two requests, so the third gets the normal configuration answer: 503, 503,
  // 200.
  for (int i = 0; i < 3; ++i) statuses.push_back(client.Get("/remote-config")->status);
  EXPECT_EQ(statuses, (std::vector<int>{503, 503, 200}));
  // Sent while the POST script is still waiting; the POST that follows receives it, so the GET has
  // not used it up.
  EXPECT_EQ(client.Get("/v3/games/players")->status, 404) << "a GET does not take the POST's answer";
  const auto scripted = client.Post("/v3/games/players", "{}", "application/json");
  EXPECT_EQ(scripted->body, R"({"playerId":9})") << "a body that is not text is sent as its JSON";

  const auto delayed = std::chrono::steady_clock::now();
  server.Respond({{"path", "/slow"}, {"delayMs", 300}});
  EXPECT_EQ(client.Get("/slow")->status, 200);
  // Only a lower bound is checked, because a busy machine may take longer than the 300 ms asked
  // for.
  EXPECT_GE(SecondsSince(delayed), 0.3);

  // Each entry breaks one rule: not an object, no path, a path without a leading slash, a status
  // below 100 or given as text, zero times, a negative delay, a method that is not text.
  const Json refused[] = {
      Json::array(),
      Json{{"status", 200}},
      Json{{"path", "relative"}},
      Json{{"path", "/x"}, {"status", 99}},
      Json{{"path", "/x"}, {"status", "200"}},
      Json{{"path", "/x"}, {"times", 0}},
      Json{{"path", "/x"}, {"delayMs", -1}},
      Json{{"path", "/x"}, {"method", 1}},
  };
  for (const Json& body : refused) {
    EXPECT_EQ(client.Post("/_dev/respond", body.dump(), "application/json")->status, 400) << body.dump();
  }
  EXPECT_EQ(client.Post("/_dev/respond", "garbage", "application/json")->status, 400);
  EXPECT_EQ(client.Get("/x")->status, 404) << "no refused script was kept";
}

TEST_F(DevServerTest, RecordsEveryRequestButItsOwnControlOnes) {
  DevServerProcess server(base / "p.db");
  httplib::Client client("127.0.0.1", server.port());
  client.set_url_encode(false);  // the query goes form-encoded as written
  client.Get("/v4/games/players/audiencewelfare?playerId=42&name=Ann+Lee&x=%26",
             {{"pn", "com.example"}, {"p", "1"}});
  client.Post("/v3/games/players", R"({"name":null})", "application/json");
  server.Respond({{"path", "/other"}});

  const Json requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  const Json& get = requests[0];
  EXPECT_EQ(get["method"], "GET");
  EXPECT_EQ(get["path"], "/v4/games/players/audiencewelfare");
  EXPECT_EQ(get["query"], (Json{{"playerId", "42"}, {"name", "Ann Lee"}, {"x", "&"}}));
  EXPECT_EQ(get["headers"]["pn"], "com.example");
  EXPECT_EQ(get["headers"]["p"], "1");
  EXPECT_FALSE(get["headers"].contains("REMOTE_ADDR"));
  EXPECT_EQ(get["body"], "");
  const Json& post = requests[1];
  EXPECT_EQ(post["method"], "POST");
  EXPECT_EQ(post["body"], R"({"name":null})");
  EXPECT_EQ(post["query"], Json::object());
  EXPECT_EQ(get["rawQuery"], "playerId=42&name=Ann+Lee&x=%26");
  EXPECT_EQ(post["bodySize"], 13);
  EXPECT_EQ(client.Get("/_dev/requests")->get_header_value("Lexitro-Dropped-Requests"), "0");
}

TEST_F(DevServerTest, AnswersTheCrossOriginRequestsOfTheOriginsItAllowsOnly) {
  const std::string page = "http://127.0.0.1:8080";
  DevServerProcess server(base / "p.db", {"--allow-origin", "https://game.example", "--allow-origin", page});
  httplib::Client client("127.0.0.1", server.port());
  const httplib::Headers preflight = {{"Origin", page},
                                      {"Access-Control-Request-Method", "POST"},
                                      {"Access-Control-Request-Headers", "content-type,p,pn"}};

  const auto asked = client.Options("/v3/games/players", preflight);
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->status, 204);
  EXPECT_EQ(asked->get_header_value("Access-Control-Allow-Origin"), page);
  EXPECT_EQ(asked->get_header_value("Access-Control-Allow-Headers"), "pn, p, content-type");
  EXPECT_NE(asked->get_header_value("Access-Control-Allow-Methods").find("POST"), std::string::npos);
  const auto other = client.Options("/remote-config", {{"Origin", "https://game.example"},
                                                        {"Access-Control-Request-Method", "GET"}});
  EXPECT_EQ(other->get_header_value("Access-Control-Allow-Origin"), "https://game.example")
      << "each allowed origin is answered as itself";

  // The game's own calls from the page: registration, then its audience and configuration.
  const httplib::Headers fromPage = {{"Origin", page}, {"pn", "com.example"}, {"p", "1"}};
  const auto registered = client.Post("/v3/games/players", fromPage, R"({"name":null})", "application/json");
  ASSERT_TRUE(registered);
  ASSERT_EQ(registered->status, 200);
  EXPECT_EQ(registered->get_header_value("Access-Control-Allow-Origin"), page);
  const std::string id = std::to_string(Json::parse(registered->body)["playerId"].get<std::int64_t>());
  struct Case {
    std::string what;
    std::string path;
    httplib::Headers headers;
    int status;
    std::string allowOrigin;  // empty: the browser keeps the answer from the page
  };
  const Case cases[] = {
      {"audience", "/v4/games/players/audiencewelfare?playerId=" + id, fromPage, 200, page},
      {"configuration", "/remote-config", fromPage, 200, page},
      {"an error, so the page sees its status", "/nothing-here", fromPage, 404, page},
      {"a foreign origin", "/remote-config", {{"Origin", "http://evil.example"}}, 200, ""},
      {"an allowed origin's other port", "/remote-config", {{"Origin", "http://127.0.0.1:8081"}}, 200, ""},
      {"no origin (not a browser)", "/remote-config", {}, 200, ""},
  };
  for (const Case& c : cases) {
    const auto answer = client.Get(c.path, c.headers);
    ASSERT_TRUE(answer) << c.what;
    EXPECT_EQ(answer->status, c.status) << c.what;
    EXPECT_EQ(answer->get_header_value("Access-Control-Allow-Origin"), c.allowOrigin) << c.what;
  }

  for (const std::string origin : {"http://evil.example", "null"}) {
    const auto refused = client.Options("/v3/games/players", {{"Origin", origin},
                                                              {"Access-Control-Request-Method", "POST"}});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 403) << origin;
    EXPECT_FALSE(refused->has_header("Access-Control-Allow-Origin")) << origin;
  }

  // The control interface stays same-origin: an allowed page can no more script it than any other.
  const auto listed = client.Get("/_dev/requests", {{"Origin", page}});
  EXPECT_EQ(listed->status, 403);
  EXPECT_FALSE(listed->has_header("Access-Control-Allow-Origin"));
  const auto controlPreflight = client.Options("/_dev/respond", preflight);
  EXPECT_EQ(controlPreflight->status, 403);
  EXPECT_FALSE(controlPreflight->has_header("Access-Control-Allow-Origin"));
  const std::string script = Json{{"path", "/remote-config"}, {"status", 418}}.dump();
  EXPECT_EQ(client.Post("/_dev/respond", {{"Origin", page}}, script, "application/json")->status, 403);
  EXPECT_EQ(client.Get("/remote-config")->status, 200) << "the refused script was not kept";

  std::vector<std::string> methods;
  for (const Json& r : server.Requests()) methods.push_back(r["method"].get<std::string>());
  EXPECT_EQ(std::count(methods.begin(), methods.end(), "OPTIONS"), 0) << "preflights are the browser's";
  EXPECT_EQ(methods.size(), 1u + std::size(cases) + 1u);
}

}  // namespace
}  // namespace lexitro::test
