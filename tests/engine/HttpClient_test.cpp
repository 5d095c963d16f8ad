/*
 * Exercises the HTTP client over real loopback connections: to a development server process shared
 * by the fixture's tests, to sockets that never answer, and to a TLS server built here. Send
 * starts a request, and its answer is queued on a dispatcher and reaches the callback only when
 * the test's thread drains it. Tests therefore either pump through Exchange, or call WaitIdle and
 * then Drain to look at the state in between. Failures take the same path as answers, with status
 * 0 and a reason.
 */
#include "engine/HttpClient.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <sys/resource.h>

#include <atomic>
#include <optional>
#include <thread>

#include "engine/MainThreadDispatcher.h"
#include "tests/support/NetTestSupport.h"

namespace lexitro::test {
namespace {

using engine::HttpClient;
using engine::HttpOptions;
using engine::HttpRequest;
using engine::HttpResponse;

TEST(HttpUrlPolicy, HttpsGoesAnywhereAndPlainHttpOnlyToLoopback) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://example.com/v3/games/players", true},
      {"https://10.0.0.8:8443/x", true},
      {"http://127.0.0.1:8787/remote-config", true},
      {"http://127.9.9.9/", true},
      {"http://localhost:1/", true},
      {"HTTP://LOCALHOST/", true},
      {"http://[::1]:80/", true},
      {"http://example.com/", false},
      {"http://10.0.0.8/", false},
      {"http://127.0.0.1.example.com/", false},  // a name that only starts like a loopback address
      {"http://127.0.0.1@example.com/", false},  // user info before the real host
      {"http://localhost.example.com/", false},
      {"http://0.0.0.0/", false},
      {"ftp://127.0.0.1/", false},
      {"file:///etc/passwd", false},
      {"/v3/games/players", false},  // no server address set
      {"", false},
      {"not a url", false},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(engine::HttpUrlAllowed(c.url, &why), c.allowed) << c.url;
    // The reason must be written exactly when the URL is refused, so an allowed URL leaves the
    // string empty.
    EXPECT_EQ(why.empty(), c.allowed) << c.url << ": " << why;
  }
}

// The server is started once for the suite and keeps its request log from test to test, while the
// dispatcher is new for each test. Tests give their responses paths of their own so that one
// test's setup does not answer another's request.
class HttpClientTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test processes that run at the same time off each other's file. A file
    // left under the same id by an earlier run is removed before the server starts.
    dataFile = std::filesystem::temp_directory_path() / ("lexitro-http-" + std::to_string(getpid()) + ".db");
    std::filesystem::remove(dataFile);
    server = new DevServerProcess(dataFile);
  }
  static void TearDownTestSuite() {
    // The server was given the data file, so it goes first and the file after it.
    delete server;
    server = nullptr;
    std::filesystem::remove(dataFile);
  }

  // Limits no exchange with a loopback peer reaches on a loaded machine, but for a peer that never answers.
  static HttpOptions Options(double totalSeconds = 20.0) {
    HttpOptions options;
    options.connectTimeoutSeconds = 10.0;
    options.totalTimeoutSeconds = totalSeconds;
    return options;
  }

  // Sends one request on `client` and plays frames until its answer arrives, or nullopt past a
  // deadline beyond every limit of Options().
  std::optional<HttpResponse> Exchange(HttpClient& client, HttpRequest request, double seconds = kDeadline) {
    std::optional<HttpResponse> answer;
    client.Send(std::move(request), [&](const HttpResponse& r) { answer = r; });
    PumpUntil(
        dispatcher, [&] { return answer.has_value(); }, seconds);
    return answer;
  }

  static HttpRequest Get(const std::string& url) {
    HttpRequest request;
    request.url = url;
    return request;
  }

  // In seconds: above the 20 s total limit that Options() sets by default, so a client's own
  // timeout is heard first, and well below the 120 s given to clients that are meant to be still
  // waiting.
  static constexpr double kDeadline = 30;
  static inline std::filesystem::path dataFile;
  static inline DevServerProcess* server = nullptr;
  // As a fixture member it outlives the clients, which are locals of the test bodies and hold on
  // to it.
  engine::MainThreadDispatcher dispatcher;
};

TEST_F(HttpClientTest, SendsMethodHeadersAndBodyAndAnswersOnTheDrainingThreadOnly) {
  server->Respond({{"path", "/made"}, {"status", 201}, {"body", "made it"}});
  HttpClient client(Options(), dispatcher);
  HttpRequest request;
  request.method = "POST";
  request.url = server->url() + "/made?x=1";
  request.headers = {{"Content-Type", "application/json"}, {"pn", "com.example"}};
  request.body = R"({"a":1})";

  std::optional<HttpResponse> answer;
  std::thread::id answeredOn;
  client.Send(request, [&](const HttpResponse& r) {
    answer = r;
    answeredOn = std::this_thread::get_id();
  });
  // WaitIdle lets the request finish without running its callback; 0 means nothing is left in
  // flight. This is what makes it possible to see the answer waiting before the drain.
  ASSERT_EQ(client.WaitIdle(Millis(30'000)), 0u);
  EXPECT_FALSE(answer) << "an answer must wait for the frame loop";
  dispatcher.Drain();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answeredOn, std::this_thread::get_id());
  EXPECT_EQ(answer->status, 201);
  EXPECT_EQ(answer->error, "");
  EXPECT_EQ(answer->body, "made it");

  const auto requests = server->Requests();
  ASSERT_FALSE(requests.empty());
  // The log also holds requests of earlier tests, so the one just sent is the last entry.
  const auto& seen = requests.back();
  EXPECT_EQ(seen["method"], "POST");
  EXPECT_EQ(seen["path"], "/made");
  EXPECT_EQ(seen["rawQuery"], "x=1");
  EXPECT_EQ(seen["body"], R"({"a":1})");
  EXPECT_EQ(seen["headers"]["pn"], "com.example");
  EXPECT_EQ(seen["headers"]["Content-Type"], "application/json");
}

TEST_F(HttpClientTest, EveryStatusComesBackAsItIsWithItsBody) {
  HttpClient client(Options(), dispatcher);
  for (const int status : {200, 204, 400, 404, 500, 503}) {
    const std::string path = "/status" + std::to_string(status);
    // HTTP allows no body with a 204.
    const std::string body = status == 204 ? "" : "body of " + std::to_string(status);
    server->Respond({{"path", path}, {"status", status}, {"body", body}});
    const auto answer = Exchange(client, Get(server->url() + path));
    ASSERT_TRUE(answer) << status;
    EXPECT_EQ(answer->status, status);
    EXPECT_EQ(answer->error, "") << status;
    EXPECT_EQ(answer->body, body);
  }
}

// Half a second is the limit here; the late answer comes after the deadline of the exchange, so a client
// that waited past its own limit would hear it (or, from the silent peer, nothing) too late.
TEST_F(HttpClientTest, NoAnswerIsStatusZeroWithTheReasonAndComesWithinTheTimeout) {
  SilentSocket silent;
  server->Respond({{"path", "/slow"}, {"delayMs", 60'000}});
  struct Case {
    const char* name;
    std::string url;
    // Only a piece of the text is compared; "onnect" fits the word with a capital or a small first
    // letter.
    const char* reasonPart;
  };
  const Case cases[] = {
      {"refused", RefusingUrl() + "/x", "onnect"},
      {"accepts and never answers", silent.url() + "/x", "timed out"},
      {"answers too late", server->url() + "/slow", "timed out"},
      {"plain http elsewhere", "http://example.com/x", "loopback"},
  };
  // Only the total limit is cut to 0.5 s; the connect limit stays at 10 s, so the total is what
  // ends the silent and the slow case.
  HttpClient client(Options(0.5), dispatcher);
  for (const Case& c : cases) {
    // Even the URL that policy turns down is answered through the callback, so callers have one
    // path for every failure.
    const auto answer = Exchange(client, Get(c.url));
    ASSERT_TRUE(answer) << c.name;
    EXPECT_EQ(answer->status, 0) << c.name;
    EXPECT_NE(answer->error.find(c.reasonPart), std::string::npos) << c.name << ": " << answer->error;
    EXPECT_EQ(answer->body, "") << c.name;
  }
}

// The reason tells that the client stopped at the cap, not at its time limit, and the peak memory that it
// kept no more than the cap.
TEST_F(HttpClientTest, ABodyOverTheCapFailsFastWithoutHoldingIt) {
  HttpClient client(Options(), dispatcher);
  rusage before{};
  getrusage(RUSAGE_SELF, &before);
  // A plain response announces its length up front, while a chunked one shows its size only as the
  // data arrives. The cap has to hold in both cases.
  for (const bool chunked : {false, true}) {
    const std::string path = chunked ? "/huge-chunked" : "/huge";
    server->Respond({{"path", path}, {"bodySize", 100'000'000}, {"chunked", chunked}});
    const auto answer = Exchange(client, Get(server->url() + path));
    ASSERT_TRUE(answer) << path;
    EXPECT_EQ(answer->status, 0) << path;
    // Options() sets nothing but the timeouts, so this is the default cap of 1024 * 1024 bytes.
    EXPECT_EQ(answer->error, "response larger than 1048576 bytes") << path;
    EXPECT_EQ(answer->body, "");
  }
  rusage after{};
  getrusage(RUSAGE_SELF, &after);
  // ru_maxrss is the highest memory use so far, in kilobytes on Linux. The allowance is therefore
  // 50 MiB, about half of a single 100 MB body, and a client that kept one whole would exceed it.
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 50 * 1024) << "peak memory grew by kilobytes";
}

TEST_F(HttpClientTest, TheCapItselfStillFits) {
  HttpOptions options = Options();
  options.maxResponseBytes = 1000;
  HttpClient client(options, dispatcher);
  // One size exactly at the cap and one a byte over it, to catch a comparison that is off by one.
  for (const std::size_t size : {std::size_t{1000}, std::size_t{1001}}) {
    const std::string path = "/sized" + std::to_string(size);
    server->Respond({{"path", path}, {"bodySize", size}, {"body", "abcdefghij"}, {"chunked", true}});
    const auto answer = Exchange(client, Get(server->url() + path));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, size == 1000 ? 200 : 0) << size;
    // Past the cap the caller gets no part of the body, not the first 1000 bytes.
    EXPECT_EQ(answer->body.size(), size == 1000 ? 1000u : 0u);
  }
}

// The stalled request's limit is far past the deadline: the quick answer comes while it still waits.
TEST_F(HttpClientTest, AStalledRequestHoldsNoOtherOneUp) {
  SilentSocket silent;
  HttpClient client(Options(120), dispatcher);
  std::optional<HttpResponse> stalled;
  std::optional<HttpResponse> quick;
  // The silent request goes first: a client that served requests one after another would keep the
  // quick one behind it for 120 s, far past the 30 s the pump allows.
  client.Send(Get(silent.url() + "/x"), [&](const HttpResponse& r) { stalled = r; });
  server->Respond({{"path", "/quick"}, {"body", "ok"}});
  client.Send(Get(server->url() + "/quick"), [&](const HttpResponse& r) { quick = r; });
  EXPECT_EQ(client.InFlight(), 2u);
  double longestDrain = 0;
  // The last argument receives the longest single drain, which shows whether the frame loop was
  // ever held up.
  ASSERT_TRUE(PumpUntil(
      dispatcher, [&] { return quick.has_value(); }, kDeadline, &longestDrain));
  EXPECT_EQ(quick->body, "ok");
  EXPECT_FALSE(stalled);
  EXPECT_EQ(client.InFlight(), 1u);
  EXPECT_LT(longestDrain, 10.0) << "a drain waited on the stalled request";
}

TEST_F(HttpClientTest, NothingOfADestroyedClientArrivesEvenIfAlreadyQueued) {
  SilentSocket silent;
  int answers = 0;
  auto client = std::make_unique<HttpClient>(Options(120), dispatcher);
  server->Respond({{"path", "/done"}, {"body", "late"}});
  client->Send(Get(server->url() + "/done"), [&](const HttpResponse&) { ++answers; });
  ASSERT_EQ(client->WaitIdle(Millis(30'000)), 0u);
  EXPECT_FALSE(dispatcher.Empty()) << "the answer waits in the queue";
  // The client is now destroyed with one request in each state: one finished with its answer still
  // queued, and one waiting on its peer.
  client->Send(Get(silent.url() + "/x"), [&](const HttpResponse&) { ++answers; });
  // The finished request no longer counts, although its callback has not run.
  EXPECT_EQ(client->InFlight(), 1u);

  // The silent request's limit is two minutes: a client that waited for it would take that long.
  const auto start = std::chrono::steady_clock::now();
  client.reset();
  EXPECT_LT(SecondsSince(start), 10.0) << "the client waited for its silent request";
  // Its worker is gone, so nothing more can come: one drain runs whatever is queued.
  dispatcher.Drain();
  // The answer queued before the reset must be dropped when it is drained, not handed to a
  // callback whose client is gone.
  EXPECT_EQ(answers, 0);
}

TEST_F(HttpClientTest, AHeaderThatWouldSplitTheRequestIsRefusedBeforeSending) {
  HttpClient client(Options(), dispatcher);
  // The server's log is shared by the suite, so the test compares counts instead of expecting an
  // empty log.
  const std::size_t seenBefore = server->Requests().size();
  // CR LF ends a header line, so the first value would put a second header into the request. A
  // name with a space in it and an empty name are not valid header names.
  for (const auto& header : std::vector<std::pair<std::string, std::string>>{
           {"pn", "a\r\nX-Injected: 1"}, {"bad name", "v"}, {"", "v"}}) {
    HttpRequest request = Get(server->url() + "/never");
    request.headers = {header};
    const auto answer = Exchange(client, request);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 0);
    EXPECT_NE(answer->error.find("header"), std::string::npos) << answer->error;
  }
  EXPECT_EQ(server->Requests().size(), seenBefore);
}

// A TLS server whose certificate no authority signed.
class SelfSignedServer {
 public:
  SelfSignedServer() {
    key_ = EVP_EC_gen("P-256");
    cert_ = X509_new();
    // X.509 versions count from zero, so 2 means version 3.
    X509_set_version(cert_, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert_), 0);
    // Valid from now for 3600 s, so its dates give no reason to refuse it.
    X509_gmtime_adj(X509_getm_notAfter(cert_), 3600);
    X509_set_pubkey(cert_, key_);
    X509_NAME* name = X509_get_subject_name(cert_);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"),
                               -1, -1, 0);
    // Issuer and subject are the same name, and the key that signs is the one certified: that is
    // what makes it self-signed.
    X509_set_issuer_name(cert_, name);
    X509_sign(cert_, key_, EVP_sha256());
    server_ = std::make_unique<httplib::SSLServer>(cert_, key_);
    server_->Get("/x", [this](const httplib::Request&, httplib::Response& res) {
      ++served;
      res.set_content("secret", "text/plain");
    });
    // Binding here rather than in the thread means that port_ is settled before url() can be
    // called.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
  }
  ~SelfSignedServer() {
    // stop() makes the listening call return; without it the join would wait forever.
    server_->stop();
    thread_.join();
    X509_free(cert_);
    EVP_PKEY_free(key_);
  }
  // Uses the host name the certificate carries, so that the missing authority is what is left to
  // object to.
  std::string url() const { return "https://localhost:" + std::to_string(port_) + "/x"; }
  // Atomic because the handler raises it on a server thread while the test reads it on its own.
  std::atomic<int> served{0};

 private:
  EVP_PKEY* key_ = nullptr;
  X509* cert_ = nullptr;
  std::unique_ptr<httplib::SSLServer> server_;
  int port_ = 0;
  std::thread thread_;
};

TEST_F(HttpClientTest, AnUntrustedCertificateIsRefused) {
  SelfSignedServer tls;
  HttpClient client(Options(), dispatcher);
  const auto answer = Exchange(client, Get(tls.url()));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 0);
  EXPECT_NE(answer->error.find("certificate"), std::string::npos) << answer->error;
  EXPECT_EQ(answer->body, "");
  // The refusal comes during the handshake, before any request is sent, so the handler never runs.
  EXPECT_EQ(tls.served.load(), 0);
}

TEST(HttpWithoutClient, RequestsFailThroughTheDispatcher) {
  // Clears the client that HttpSend uses. With none set, the failure is queued on the shared
  // dispatcher instead of being reported inside the call, so callers see the same timing as with a
  // real client.
  engine::SetHttp(nullptr);
  std::optional<HttpResponse> answer;
  engine::HttpSend(HttpRequest{}, [&](const HttpResponse& r) { answer = r; });
  EXPECT_FALSE(answer);
  engine::MainThreadDispatcher::Instance().Drain();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 0);
  EXPECT_FALSE(answer->error.empty());
}

}  // namespace
}  // namespace lexitro::test
