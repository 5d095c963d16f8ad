#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace devserver {

// An httplib::Server whose workers only take connections whose request head has arrived in full.
//
// The library gives every accepted connection to a pool thread that then waits for the head. Its read
// timeout is per read, so a client that sends half a head, or a byte every few seconds, keeps a worker
// for as long as it likes, and a handful of them hold the whole pool. A bigger pool only moves the
// number. Here one thread waits for the heads of every connection at once, and gives a connection 5 s
// (idle or mid-head) to complete one; the pool parses, reads bodies and answers.
class HeadFirstServer : public httplib::Server {
 public:
  static constexpr std::chrono::seconds kHeadTime{5};
  static constexpr std::size_t kMaxHeadBytes = 64 * 1024;

  HeadFirstServer();
  ~HeadFirstServer() override;
  HeadFirstServer(const HeadFirstServer&) = delete;
  HeadFirstServer& operator=(const HeadFirstServer&) = delete;

  // Binds `host`:`port` (0: a free port) and returns the port, or -1.
  int Bind(const std::string& host, int port);

 private:
  struct Connection {
    int fd = -1;
    std::string buffered;  // read from the socket, not yet parsed
    std::chrono::steady_clock::time_point deadline;
    std::size_t served = 0;  // requests answered on it so far
  };

  // Called by the library's accept loop, on its thread (the task queue runs it at once).
  bool process_and_close_socket(socket_t sock) override;

  void Wait(Connection connection);
  void WaitForHeads();
  void Serve(Connection connection);
  static void Close(int fd);

  std::mutex mutex_;  // guards incoming_
  std::vector<Connection> incoming_;
  int wake_[2] = {-1, -1};
  std::atomic<bool> stopping_{false};
  std::unique_ptr<httplib::ThreadPool> workers_;
  std::thread waiter_;
};

}  // namespace devserver
