#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class MainThreadDispatcher;

struct HttpOptions {
  double connectTimeoutSeconds = 10.0;
  double totalTimeoutSeconds = 30.0;  // the whole exchange, connecting included
  // A longer answer is dropped as a failure; every answer the game expects is a few kilobytes.
  std::size_t maxResponseBytes = std::size_t{1} << 20;
};

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;  // sent when not empty
};

struct HttpResponse {
  std::int64_t status = 0;  // 0 when no complete answer was received
  std::string error;        // why, when status is 0; empty otherwise
  std::string body;
};

// HTTP and HTTPS on one worker thread. Certificates are always verified; plain http goes to
// loopback addresses only; redirects are not followed. Each result reaches its callback through the
// main-thread dispatcher, exactly once, unless the client is destroyed first: then nothing of it
// runs, even if the result was already queued. One client belongs to one run of the game.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  explicit HttpClient(HttpOptions options = {});
  HttpClient(HttpOptions options, MainThreadDispatcher& dispatcher);
  // Aborts what is in flight and waits for the worker to stop (it answers within milliseconds).
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Returns at once. Call on the main thread.
  void Send(HttpRequest request, Callback done);
  // Requests sent and not yet handed to the dispatcher.
  std::size_t InFlight() const;
  // Blocks until nothing is in flight or the time is up; returns what is still in flight.
  std::size_t WaitIdle(std::chrono::milliseconds timeout) const;

  const HttpOptions& options() const { return options_; }

 private:
  struct Impl;
  HttpOptions options_;
  std::unique_ptr<Impl> impl_;
};

// Whether `url` may be requested: https anywhere, http only to localhost, 127.0.0.0/8 or [::1].
// On refusal `why` says what is wrong.
bool HttpUrlAllowed(const std::string& url, std::string* why = nullptr);

// The run's client, installed by app/ or a test. Without one every request fails at once
// (status 0, through the dispatcher), as with no network.
void SetHttp(std::shared_ptr<HttpClient> client);
// Sends through the installed client.
void HttpSend(HttpRequest request, HttpClient::Callback done);
HttpClient* CurrentHttp();

}  // namespace engine
