/*
 * Takes accepted connections away from the library's one-thread-per-connection loop and hands them
 * to the pool when a full request head is in memory. A connection goes in a circle: the accept
 * thread passes it to Wait, which queues it and writes a byte to a pipe; the waiter thread polls
 * until its head is complete; a worker runs Serve, which answers one request and gives the
 * connection back to Wait. Bytes read past one request travel along in the connection's buffer.
 * The mutex covers just the queue between these threads, and shutdown must end the waiter before
 * the pool it feeds.
 */
#include "HeadFirstServer.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace devserver {
namespace {

using Clock = std::chrono::steady_clock;

// True also on a hangup or error, so that the recv or send that follows reports it. The two parts
// of the timeout add up to milliseconds: 5 s and 250000 us give 5250. An interrupted poll starts
// again with the full time.
bool WaitFor(int fd, short events, time_t sec, time_t usec) {
  pollfd p{fd, events, 0};
  const int ms = static_cast<int>(sec * 1000 + usec / 1000);
  int rc;
  do {
    rc = poll(&p, 1, ms);
  } while (rc < 0 && errno == EINTR);
  return rc > 0 && (p.revents & (events | POLLHUP | POLLERR)) != 0;
}

// The numeric flags keep this from asking a name server. On failure ip and port stay as the caller
// set them.
void NumericName(const sockaddr_storage& address, socklen_t length, std::string& ip, int& port) {
  char host[NI_MAXHOST];
  char service[NI_MAXSERV];
  if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host, sizeof host, service,
                  sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
    ip = host;
    port = std::atoi(service);
  }
}

// The socket as the library reads it: first the bytes the head waiter already took, then the socket,
// which is read no further than asked so that what is left belongs to the next request.
class BufferedStream final : public httplib::Stream {
 public:
  BufferedStream(int fd, std::string buffered, time_t readSec, time_t readUsec, time_t writeSec,
                 time_t writeUsec)
      : fd_(fd),
        buffered_(std::move(buffered)),
        readSec_(readSec),
        readUsec_(readUsec),
        writeSec_(writeSec),
        writeUsec_(writeUsec) {}

  // Buffered bytes count as readable without a look at the socket: for a request that arrived
  // whole, the socket may stay silent and the poll would run into its timeout.
  bool is_readable() const override {
    return offset_ < buffered_.size() || WaitFor(fd_, POLLIN, readSec_, readUsec_);
  }
  bool is_writable() const override { return WaitFor(fd_, POLLOUT, writeSec_, writeUsec_); }

  ssize_t read(char* ptr, size_t size) override {
    if (offset_ < buffered_.size()) {
      // Gives what the buffer has, even if less was asked for than is there or more: with 20 bytes
      // left, a read of 100 returns 20 and the next one goes to the socket.
      const std::size_t count = std::min(size, buffered_.size() - offset_);
      std::memcpy(ptr, buffered_.data() + offset_, count);
      offset_ += count;
      return static_cast<ssize_t>(count);
    }
    // A timeout reads as -1, like an error; 0 is left to mean that the peer has closed its side.
    if (!WaitFor(fd_, POLLIN, readSec_, readUsec_)) return -1;
    ssize_t n;
    do {
      n = recv(fd_, ptr, size, 0);
    } while (n < 0 && errno == EINTR);
    return n;
  }

  ssize_t write(const char* ptr, size_t size) override {
    if (!is_writable()) return -1;
    ssize_t n;
    do {
      // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise SIGPIPE and
      // by default end the process. The count returned may be smaller than size.
      n = send(fd_, ptr, size, MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    return n;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
      NumericName(address, length, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
      NumericName(address, length, ip, port);
  }
  socket_t socket() const override { return fd_; }

  // What the library has not consumed, such as the start of the next request. Serve must carry it
  // over, since these bytes can't be read from the socket again.
  std::string Rest() { return buffered_.substr(offset_); }

 private:
  int fd_;
  std::string buffered_;
  std::size_t offset_ = 0;
  time_t readSec_, readUsec_, writeSec_, writeUsec_;
};

// The accept loop's queue: hands each connection on at once, on the accept thread.
class AtOnce final : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> fn) override { fn(); }
  void shutdown() override {}
};

// Looks through the whole buffer, so an end of head split over two reads is still found. Body
// bytes may follow it.
bool HasHead(const std::string& bytes) { return bytes.find("\r\n\r\n") != std::string::npos; }

// Best effort: the peer may be gone already.
void SendAndForget(int fd, const char* text) {
  // MSG_DONTWAIT because the waiter thread calls this: blocking on one full socket would hold up
  // the other waiting connections.
  send(fd, text, std::strlen(text), MSG_NOSIGNAL | MSG_DONTWAIT);
}

}  // namespace

HeadFirstServer::HeadFirstServer() {
  if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot make a pipe");
  new_task_queue = [] { return new AtOnce; };
  // Workers no longer wait for heads, only for bodies and the answers' own delays.
  workers_ = std::make_unique<httplib::ThreadPool>(std::max(16u, std::thread::hardware_concurrency()));
  // Started last, as the thread uses the pipe and the pool at once.
  waiter_ = std::thread([this] { WaitForHeads(); });
}

HeadFirstServer::~HeadFirstServer() {
  stop();
  // The order matters. The flag is set before the byte wakes the waiter, so that it sees the flag;
  // the waiter is joined before the pool stops, because it enqueues there. A worker may still give
  // a connection back until the pool has shut down, so incoming_ is emptied after that, and the
  // pipe that Wait writes to is closed last.
  stopping_ = true;
  const char byte = 0;
  [[maybe_unused]] const auto ignored = ::write(wake_[1], &byte, 1);
  waiter_.join();
  workers_->shutdown();
  for (const Connection& c : incoming_) Close(c.fd);
  close(wake_[0]);
  close(wake_[1]);
}

int HeadFirstServer::Bind(const std::string& host, int port) {
  const int bound = port == 0 ? bind_to_any_port(host) : (bind_to_port(host, port) ? port : -1);
  // The library listens with a backlog of 5: a burst of connections would see theirs dropped and
  // retried a second later. Listening again only changes the backlog.
  if (bound > 0) ::listen(svr_sock_, SOMAXCONN);
  return bound;
}

bool HeadFirstServer::process_and_close_socket(socket_t sock) {
  // An answer goes out as its head and then its body: without this, a kept-alive client waits for the
  // delayed acknowledgement (some 40 ms) on every request.
  const int on = 1;
  setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  // The deadline is set once here and no arriving byte moves it, so a client sending a byte every
  // second still has 5 s for its head.
  Wait(Connection{sock, {}, Clock::now() + kHeadTime, 0});
  return true;
}

void HeadFirstServer::Wait(Connection connection) {
  {
    std::lock_guard lock(mutex_);
    incoming_.push_back(std::move(connection));
  }
  const char byte = 0;
  // A failed write does no harm: the pipe doesn't block, and if it is full, the bytes in it
  // already wake the waiter.
  [[maybe_unused]] const auto ignored = ::write(wake_[1], &byte, 1);
}

void HeadFirstServer::WaitForHeads() {
  std::vector<Connection> waiting;
  std::vector<pollfd> polls;
  char chunk[4096];
  while (!stopping_) {
    {
      // Connections move to a list that this thread alone touches, so the lock isn't held while
      // polling.
      std::lock_guard lock(mutex_);
      for (Connection& c : incoming_) waiting.push_back(std::move(c));
      incoming_.clear();
    }
    // A head that came with the previous request needs no wait.
    auto ready = std::stable_partition(waiting.begin(), waiting.end(),
                                       [](const Connection& c) { return !HasHead(c.buffered); });
    for (auto it = ready; it != waiting.end(); ++it) {
      workers_->enqueue([this, c = std::move(*it)]() mutable { Serve(std::move(c)); });
    }
    waiting.erase(ready, waiting.end());

    polls.assign(1, pollfd{wake_[0], POLLIN, 0});
    // Sleep until the nearest deadline, at most about a second.
    auto next = Clock::now() + std::chrono::seconds(1);
    for (const Connection& c : waiting) {
      polls.push_back(pollfd{c.fd, POLLIN, 0});
      next = std::min(next, c.deadline);
    }
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now()).count();
    // The cast to milliseconds rounds down, so one is added: with 0.4 ms left the wait would be 0
    // and the loop would spin until the deadline.
    if (poll(polls.data(), polls.size(), static_cast<int>(std::max<long long>(wait, 0) + 1)) < 0 &&
        errno != EINTR) {
      continue;
    }
    if (polls[0].revents & POLLIN) {
      // Empties the pipe, or the next poll would return at once. A connection queued before this
      // is picked up at the top of the next pass; one queued later leaves a new byte.
      while (::read(wake_[0], chunk, sizeof chunk) > 0) {
      }
    }

    const auto now = Clock::now();
    std::vector<Connection> still;
    for (std::size_t i = 0; i < waiting.size(); ++i) {
      Connection& c = waiting[i];
      // Slot 0 is the pipe, so connection i has slot i + 1. This holds because waiting keeps its
      // size and order from the poll to the end of this loop.
      if (polls[i + 1].revents != 0) {
        const ssize_t n = recv(c.fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
          Close(c.fd);
          continue;
        }
        if (n > 0) c.buffered.append(chunk, static_cast<std::size_t>(n));
        if (HasHead(c.buffered)) {
          workers_->enqueue([this, c = std::move(c)]() mutable { Serve(std::move(c)); });
          continue;
        }
        // Applies to a head that is still incomplete: 65536 bytes go on waiting, 65537 get the
        // 431.
        if (c.buffered.size() > kMaxHeadBytes) {
          SendAndForget(c.fd,
                        "HTTP/1.1 431 Request Header Fields Too Large\r\nConnection: close\r\n"
                        "Content-Length: 0\r\n\r\n");
          Close(c.fd);
          continue;
        }
      }
      if (now >= c.deadline) {
        // An idle kept-alive connection just ends; one that began a head is told why.
        if (!c.buffered.empty()) {
          SendAndForget(c.fd, "HTTP/1.1 408 Request Timeout\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
        }
        Close(c.fd);
        continue;
      }
      still.push_back(std::move(c));
    }
    waiting = std::move(still);
  }
  for (const Connection& c : waiting) Close(c.fd);
}

void HeadFirstServer::Serve(Connection connection) {
  BufferedStream stream(connection.fd, std::move(connection.buffered), read_timeout_sec_, read_timeout_usec_,
                        write_timeout_sec_, write_timeout_usec_);
  // Known before answering, because the library is told to announce the close. With a maximum of
  // 5, the request that finds served at 4 is the last.
  const bool last = stopping_ || connection.served + 1 >= keep_alive_max_count_;
  bool closed = false;
  const bool ok = process_request(stream, last, closed, {});
  if (!ok || closed || last || stopping_) {
    Close(connection.fd);
    return;
  }
  // Goes back through the waiter even if the next head is already in the buffer; the partition
  // there then enqueues it without polling. The idle time starts anew.
  Wait(Connection{connection.fd, stream.Rest(), Clock::now() + kHeadTime, connection.served + 1});
}

void HeadFirstServer::Close(int fd) {
  shutdown(fd, SHUT_RDWR);
  close(fd);
}

}  // namespace devserver
