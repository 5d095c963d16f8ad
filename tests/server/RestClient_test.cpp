/*
 * Checks how requests are encoded and sent, and how their outcome comes back. FormUrlEncode is
 * tested on its own; the other tests send through RestClient, let Settle deliver the callback, and
 * compare what the caller received with what the local server recorded. An answer with an error
 * status and no answer at all are told apart by the status, which is 0 in the second case.
 */
#include "server/RestClient.h"

#include <gtest/gtest.h>

#include <optional>

#include "ServerFixture.h"

namespace lexitro::test {
namespace {

// A space becomes "+", so a real plus must become "%2B" to stay distinct. Text outside ASCII is
// escaped byte by byte, and a NUL in the middle must not end the value.
TEST(FormUrlEncode, EscapesAsASubmittedForm) {
  struct Case {
    QueryParams params;
    const char* encoded;
  };
  const Case cases[] = {
      {{{"playerId", "42"}}, "playerId=42"},
      {{{"a", "1"}, {"b", "2"}}, "a=1&b=2"},
      {{{"b", "2"}, {"a", "1"}}, "b=2&a=1"},  // in the order given
      {{{"name", "Ann Lee"}}, "name=Ann+Lee"},
      {{{"q", "a&b=c"}}, "q=a%26b%3Dc"},
      {{{"k y", "+%/?#"}}, "k+y=%2B%25%2F%3F%23"},
      {{{"safe", "AZaz09*-._"}}, "safe=AZaz09*-._"},
      {{{"tilde", "~!'()"}}, "tilde=%7E%21%27%28%29"},
      {{{"utf8", "\xc3\xa9"}}, "utf8=%C3%A9"},
      {{{"nul", std::string("a\0b", 3)}}, "nul=a%00b"},
      {{{"empty", ""}}, "empty="},
      {{{"", "v"}}, "=v"},
      {{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FormUrlEncode(c.params), c.encoded) << c.encoded;
}

class RestClientTest : public ServerFixture {
 protected:
  // The initial status -1 is neither the 0 of a failed connection nor an HTTP status, so an unset
  // result cannot pass for a real one.
  struct Finished {
    std::int64_t status = -1;
    std::string message;
    std::string data;
    std::thread::id thread;
  };
  // The callback writes through a reference, so the optional must stay alive until the request has
  // finished; the tests call Settle before it goes out of scope.
  RestClient::OnRequestFinished Capture(std::optional<Finished>& into) {
    return [&into](std::int64_t status, const std::string& message, const std::string& data) {
      into = Finished{status, message, data, std::this_thread::get_id()};
    };
  }
};

TEST_F(RestClientTest, AGetCarriesTheQueryAndTheTwoHeaders) {
  std::optional<Finished> finished;
  server->Respond({{"path", "/v1/thing"}, {"body", "the answer"}});
  RestClient::SendGetRequest("/v1/thing", {{"playerId", "42"}}, Capture(finished));
  // The callback must not run inside the send call. It comes during Settle, and on the calling
  // thread, as the thread check below confirms.
  EXPECT_FALSE(finished);
  Settle();
  ASSERT_TRUE(finished);
  EXPECT_EQ(finished->status, 200);
  EXPECT_EQ(finished->message, "");
  EXPECT_EQ(finished->data, "the answer");
  EXPECT_EQ(finished->thread, std::this_thread::get_id());

  const auto seen = server->Requests().back();
  EXPECT_EQ(seen["method"], "GET");
  EXPECT_EQ(seen["path"], "/v1/thing");
  EXPECT_EQ(seen["rawQuery"], "playerId=42");
  EXPECT_EQ(seen["headers"]["pn"], "com.lexitro.test");
  EXPECT_EQ(seen["headers"]["p"], "1");
  EXPECT_FALSE(seen["headers"].contains("Content-Type"));
  EXPECT_EQ(seen["body"], "");
  EXPECT_TRUE(Logged("Request Header com.lexitro.test"));
  EXPECT_TRUE(Logged("Request Header 1"));
}

TEST_F(RestClientTest, OnlyPostAndPutWithJsonCarryABody) {
  struct Case {
    const char* method;
    std::optional<std::string> json;
    bool carriesJson;
  };
  // An empty JSON string counts as no body, even for POST, and then the content type is left out
  // too.
  const Case cases[] = {
      {"POST", R"({"a":1})", true},    {"PUT", R"({"a":1})", true},  {"POST", std::string(), false},
      {"DELETE", R"({"a":1})", false}, {"GET", R"({"a":1})", false},
  };
  for (const Case& c : cases) {
    std::optional<Finished> finished;
    RestClient::SendRequest(c.method, "/v1/echo", QueryParams{}, c.json, Capture(finished));
    Settle();
    ASSERT_TRUE(finished) << c.method;
    EXPECT_EQ(finished->status, 404) << "the devserver has no such endpoint";
    const auto seen = server->Requests().back();
    EXPECT_EQ(seen["method"], c.method);
    EXPECT_EQ(seen["rawQuery"], "") << "an empty query adds no \"?\"";
    EXPECT_EQ(seen["body"], c.carriesJson ? *c.json : "") << c.method;
    // A missing header reads as an empty string here, which is the expected value when no JSON is
    // carried.
    EXPECT_EQ(seen["headers"].value("Content-Type", ""), c.carriesJson ? "application/json" : "") << c.method;
  }
}

// Each base fails in its own way, but the caller sees the same result: status 0, a message that is
// not empty and no data.
TEST_F(RestClientTest, NoAnswerIsStatusZeroWithTheNetworkError) {
  for (const std::string& base : {RefusingUrl(), std::string(), std::string("http://example.com")}) {
    RestClient::Configure({base, "com.lexitro.test"});
    std::optional<Finished> finished;
    RestClient::SendPostRequest("/v3/games/players", "{}", Capture(finished));
    Settle();
    ASSERT_TRUE(finished) << base;
    EXPECT_EQ(finished->status, 0) << base;
    EXPECT_FALSE(finished->message.empty()) << base;
    EXPECT_EQ(finished->data, "") << base;
  }
}

}  // namespace
}  // namespace lexitro::test
