#pragma once
// Network peers for the tests: the real lexitro-devserver as a child process on a free port, and a
// socket that takes connections and never answers.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/MainThreadDispatcher.h"

namespace lexitro::test {

using Millis = std::chrono::milliseconds;

inline double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The devserver, started with the given arguments after --port 0 --data FILE. Stopped (SIGKILL, as a
// crash would) by Stop or the destructor.
class DevServerProcess {
 public:
  explicit DevServerProcess(std::filesystem::path dataFile, std::vector<std::string> extraArgs = {})
      : dataFile_(std::move(dataFile)) {
    // Everything the child needs is made before the fork: it may only exec.
    std::vector<std::string> args = {LEXITRO_DEVSERVER, "--port", "0", "--data", dataFile_.string()};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(out[1]);
    port_ = ReadPort(out[0]);
    close(out[0]);
    if (port_ <= 0) {
      Stop();
      throw std::runtime_error("lexitro-devserver did not print its port");
    }
  }
  ~DevServerProcess() { Stop(); }
  DevServerProcess(const DevServerProcess&) = delete;
  DevServerProcess& operator=(const DevServerProcess&) = delete;

  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

  int port() const { return port_; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  // Every request the server received, control requests aside.
  nlohmann::json Requests() const {
    httplib::Client client("127.0.0.1", port_);
    auto result = client.Get("/_dev/requests");
    if (!result || result->status != 200) throw std::runtime_error("GET /_dev/requests failed");
    return nlohmann::json::parse(result->body);
  }
  std::vector<std::string> RequestPaths() const {
    std::vector<std::string> paths;
    for (const auto& r : Requests())
      paths.push_back(r["method"].get<std::string>() + " " + r["path"].get<std::string>());
    return paths;
  }
  // Scripts the next answers to a path (see POST /_dev/respond).
  void Respond(const nlohmann::json& answer) const {
    httplib::Client client("127.0.0.1", port_);
    auto result = client.Post("/_dev/respond", answer.dump(), "application/json");
    if (!result || result->status != 200)
      throw std::runtime_error("POST /_dev/respond failed: " + answer.dump());
  }

 private:
  static int ReadPort(int fd) {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      char c = 0;
      if (read(fd, &c, 1) != 1) break;
      if (c == '\n') return std::stoi(line);
      line += c;
    }
    return -1;
  }

  std::filesystem::path dataFile_;
  pid_t pid_ = -1;
  int port_ = -1;
};

// A loopback port whose connections the kernel completes but nobody ever reads or answers.
class SilentSocket {
 public:
  SilentSocket() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(fd_, 64) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      throw std::runtime_error("cannot open a silent socket");
    }
    port_ = ntohs(address.sin_port);
  }
  ~SilentSocket() { close(fd_); }
  SilentSocket(const SilentSocket&) = delete;
  SilentSocket& operator=(const SilentSocket&) = delete;

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// A loopback port with nothing listening: connections are refused.
inline std::string RefusingUrl() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(fd, reinterpret_cast<sockaddr*>(&address), length);
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

// Plays the frame loop: drains the dispatcher every few milliseconds until `done` or the time is up.
// Returns whether `done` came true; also records the longest single drain, so a test can tell that
// no answer ever held a frame up.
inline bool PumpUntil(engine::MainThreadDispatcher& dispatcher, const std::function<bool()>& done,
                      double seconds, double* longestDrain = nullptr) {
  const auto start = std::chrono::steady_clock::now();
  while (!done()) {
    if (SecondsSince(start) > seconds) return false;
    const auto before = std::chrono::steady_clock::now();
    dispatcher.Drain();
    if (longestDrain) *longestDrain = std::max(*longestDrain, SecondsSince(before));
    std::this_thread::sleep_for(Millis(2));
  }
  return true;
}

}  // namespace lexitro::test
