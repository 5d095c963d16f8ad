#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PlayerDatabase.h"
#include "ScriptedAnswers.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace devserver {

struct DevServerConfig {
  std::string remoteConfig = "{}";                   // served as it is at /remote-config
  std::string audience = R"({"interstitials":[]})";  // served as it is to every known player
  // Pages whose cross-origin requests are answered (scheme://host[:port]); /_dev never is.
  std::vector<std::string> allowedOrigins;
};

// Whether `origin` is one a browser sends: http or https, a host, an optional port, nothing more.
bool IsOrigin(const std::string& origin);

// The maker's server as the game sees it, for local play and tests: registration, the audience
// settings and the remote configuration, plus a control interface under /_dev/.
class DevServer {
 public:
  DevServer(DevServerConfig config, PlayerDatabase& players);
  // Routes every request of `server` here.
  void Install(httplib::Server& server);

 private:
  void Handle(const httplib::Request& request, httplib::Response& response);
  bool IsAllowedOrigin(const httplib::Request& request) const;
  void Preflight(const httplib::Request& request, httplib::Response& response);
  void Record(const httplib::Request& request);
  void Route(const httplib::Request& request, httplib::Response& response);
  void Requests(httplib::Response& response);
  void Register(const httplib::Request& request, httplib::Response& response);
  void Audience(const httplib::Request& request, httplib::Response& response);
  void Respond(const httplib::Request& request, httplib::Response& response);
  static void Answer(const ScriptedAnswer& answer, httplib::Response& response);

  DevServerConfig config_;
  std::mutex mutex_;  // guards players_, requests_ and dropped_
  PlayerDatabase& players_;
  std::deque<std::string> requests_;  // each one's JSON text, oldest first
  std::uint64_t dropped_ = 0;         // older requests no longer kept
  ScriptedAnswers scripted_;
};

}  // namespace devserver
