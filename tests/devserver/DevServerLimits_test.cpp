#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <string_view>

#include "tests/support/NetTestSupport.h"

namespace lexitro::test {
namespace {

using Json = nlohmann::json;

// A loopback connection written to by hand, for what an HTTP client would not send.
class RawConnection {
 public:
  explicit RawConnection(int port) {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (fd_ < 0 || connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      if (fd_ >= 0) close(fd_);
      throw std::runtime_error("cannot connect to 127.0.0.1:" + std::to_string(port));
    }
  }
  ~RawConnection() { close(fd_); }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool Send(std::string_view bytes) {
    return send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }

  // What the server sends until it closes the connection; false in `closed` when `seconds` ran out.
  std::string ReadUntilClosed(double seconds, bool* closed = nullptr) {
    std::string bytes;
    const auto start = std::chrono::steady_clock::now();
    bool ended = false;
    while (!ended && SecondsSince(start) < seconds) {
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      char chunk[4096];
      const ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
      if (n > 0) {
        bytes.append(chunk, static_cast<std::size_t>(n));
      } else {
        ended = true;  // closed, or reset after the server gave up on it
      }
    }
    if (closed) *closed = ended;
    return bytes;
  }

 private:
  int fd_ = -1;
};

int StatusOf(const std::string& answer) {
  // "HTTP/1.1 403 Forbidden"
  if (answer.rfind("HTTP/1.", 0) != 0 || answer.size() < 12) return -1;
  return std::atoi(answer.c_str() + 9);
}

struct Exit {
  bool exited = false;
  int code = -1;
  std::string stderrText;
};

// Runs the devserver to its end (killed after `seconds` if it runs on), keeping what it wrote on stderr.
Exit RunDevServer(std::vector<std::string> args, double seconds = 20) {
  args.insert(args.begin(), {LEXITRO_DEVSERVER, "--port", "0"});
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int err[2];
  if (pipe(err) != 0) throw std::runtime_error("pipe");
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    close(err[0]);
    close(err[1]);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(err[1]);
  Exit result;
  const auto start = std::chrono::steady_clock::now();
  bool open = true;
  while (open && SecondsSince(start) < seconds) {
    pollfd p{err[0], POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char chunk[1024];
    const ssize_t n = read(err[0], chunk, sizeof chunk);
    if (n > 0) {
      result.stderrText.append(chunk, static_cast<std::size_t>(n));
    } else {
      open = false;
    }
  }
  close(err[0]);
  if (open) kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  result.exited = !open && WIFEXITED(status);
  result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

class DevServerLimitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base = std::filesystem::temp_directory_path() /
           ("lexitro-devserver-limits-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
  }
  void TearDown() override { std::filesystem::remove_all(base); }

  std::filesystem::path base;
};

TEST_F(DevServerLimitsTest, AnswersWhileFiftyClientsHoldHalfAHead) {
  DevServerProcess server(base / "p.db");
  std::vector<std::unique_ptr<RawConnection>> slow;
  for (int i = 0; i < 50; ++i) {
    slow.push_back(std::make_unique<RawConnection>(server.port()));
    ASSERT_TRUE(slow.back()->Send("GET /remote-config HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: "));
  }
  // Each sends a byte of its head every second, so that no limit on a single read ends them.
  std::mutex mutex;
  std::condition_variable wake;
  bool stop = false;
  std::thread trickle([&] {
    std::unique_lock lock(mutex);
    for (int round = 0; round < 60; ++round) {
      if (wake.wait_for(lock, std::chrono::seconds(1), [&] { return stop; })) return;
      for (auto& connection : slow) connection->Send("x");
    }
  });

  httplib::Client probe("127.0.0.1", server.port());
  probe.set_connection_timeout(30);
  probe.set_read_timeout(30);
  const auto start = std::chrono::steady_clock::now();
  const auto answer = probe.Get("/remote-config");
  RecordProperty("probeSeconds", std::to_string(SecondsSince(start)));
  {
    std::lock_guard lock(mutex);
    stop = true;
  }
  wake.notify_all();
  trickle.join();
  ASSERT_TRUE(answer) << "no answer within 30 s: " << httplib::to_string(answer.error());
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, "{}");

  // A head has a few seconds to arrive in full; then the server ends the connection, saying why.
  for (auto& connection : slow) {
    bool closed = false;
    const std::string said = connection->ReadUntilClosed(30, &closed);
    EXPECT_TRUE(closed) << "a half head is not kept forever";
    if (!said.empty()) {
      EXPECT_EQ(StatusOf(said), 408) << said;
    }
  }
}

TEST_F(DevServerLimitsTest, KeepsTheNewestTenThousandRequestsAndCountsTheDroppedOnes) {
  DevServerProcess server(base / "p.db");
  httplib::Client client("127.0.0.1", server.port());
  client.set_keep_alive(true);
  client.set_connection_timeout(10);
  client.set_read_timeout(10);
  constexpr int kGets = 10000 + 25;
  for (int i = 0; i < kGets; ++i) {
    const auto answer = client.Get("/r/" + std::to_string(i));
    ASSERT_TRUE(answer) << i;
  }
  const std::string big(64 * 1024, 'b');
  ASSERT_TRUE(client.Post("/big", big, "text/plain"));

  const auto answer = client.Get("/_dev/requests");
  ASSERT_TRUE(answer);
  ASSERT_EQ(answer->status, 200);
  EXPECT_EQ(answer->get_header_value("Lexitro-Dropped-Requests"), "26");
  const Json requests = Json::parse(answer->body);
  ASSERT_EQ(requests.size(), 10000u);
  EXPECT_EQ(requests.front()["path"], "/r/26") << "the oldest go first";
  EXPECT_EQ(requests[requests.size() - 2]["path"], "/r/" + std::to_string(kGets - 1));
  const Json& last = requests.back();
  EXPECT_EQ(last["path"], "/big");
  EXPECT_EQ(last["bodySize"], big.size());
  EXPECT_EQ(last["body"], big.substr(0, 4096)) << "a body is kept in part";
}

TEST_F(DevServerLimitsTest, TheControlInterfaceAnswersOnlyItsOwnAddressAndOrigin) {
  DevServerProcess server(base / "p.db");
  const std::string port = std::to_string(server.port());
  const std::string self = "127.0.0.1:" + port;
  const std::string other = "127.0.0.1:" + std::to_string(server.port() == 65535 ? 65534 : server.port() + 1);
  struct Case {
    const char* what;
    std::string headers;  // lines, each ending in CRLF
    int status;
  };
  const Case cases[] = {
      {"own host, no origin", "Host: " + self + "\r\n", 200},
      {"own host, own origin", "Host: " + self + "\r\nOrigin: http://" + self + "\r\n", 200},
      {"foreign host", "Host: evil.example\r\n", 403},
      {"foreign name with our port", "Host: evil.example:" + port + "\r\n", 403},
      {"a name that resolves here", "Host: localhost:" + port + "\r\n", 403},
      {"another port", "Host: " + other + "\r\n", 403},
      {"no port", "Host: 127.0.0.1\r\n", 403},
      {"no host", "", 403},
      {"two hosts", "Host: " + self + "\r\nHost: evil.example\r\n", 403},
      {"foreign origin", "Host: " + self + "\r\nOrigin: http://evil.example\r\n", 403},
      {"origin of another port", "Host: " + self + "\r\nOrigin: http://" + other + "\r\n", 403},
      {"opaque origin", "Host: " + self + "\r\nOrigin: null\r\n", 403},
      {"own address over https", "Host: " + self + "\r\nOrigin: https://" + self + "\r\n", 403},
  };
  httplib::Client client("127.0.0.1", server.port());
  int index = 0;
  for (const Case& c : cases) {
    const std::string path = "/scripted/" + std::to_string(index++);
    const std::string script = Json{{"path", path}, {"status", 418}}.dump();
    const std::string requests[] = {
        "POST /_dev/respond HTTP/1.1\r\n" + c.headers + "Content-Type: application/json\r\nContent-Length: " +
            std::to_string(script.size()) + "\r\nConnection: close\r\n\r\n" + script,
        "GET /_dev/requests HTTP/1.1\r\n" + c.headers + "Connection: close\r\n\r\n",
    };
    for (const std::string& request : requests) {
      RawConnection connection(server.port());
      ASSERT_TRUE(connection.Send(request));
      EXPECT_EQ(StatusOf(connection.ReadUntilClosed(30)), c.status)
          << c.what << ": answered, never dropped\n"
          << request;
    }
    const auto scripted = client.Get(path);
    ASSERT_TRUE(scripted);
    EXPECT_EQ(scripted->status, c.status == 200 ? 418 : 404) << c.what << ": a refused script is not kept";
  }
}

TEST_F(DevServerLimitsTest, RefusesDataItCannotKeepPlayersIn) {
  const std::string notDatabase = (base / "notes.db").string();
  std::ofstream(notDatabase) << "these are notes, not players\n";
  struct Case {
    std::string data;
    std::string why;  // part of the message
  };
  const Case cases[] = {
      {"", "needs a file name"},
      {":memory:", "not a file name"},
      {notDatabase, "not a database"},
      {base.string(), ""},
      {(base / "missing" / "p.db").string(), ""},
  };
  for (const Case& c : cases) {
    const Exit exit = RunDevServer({"--data", c.data});
    EXPECT_TRUE(exit.exited) << "'" << c.data << "' must stop the start, not serve";
    EXPECT_EQ(exit.code, 1) << c.data;
    EXPECT_NE(exit.stderrText.find("--data"), std::string::npos) << exit.stderrText;
    EXPECT_NE(exit.stderrText.find(c.why), std::string::npos) << exit.stderrText;
  }
  EXPECT_EQ(std::ifstream(notDatabase).peek(), 't') << "a file that is no database is left as it was";
}

}  // namespace
}  // namespace lexitro::test
