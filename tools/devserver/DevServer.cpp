#include "DevServer.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/OutsideJson.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

// The log keeps the newest requests; at this much of each body, 10,000 of them stay within some 50 MB
// whatever the clients send.
constexpr std::size_t kLoggedRequests = 10000;
constexpr std::size_t kLoggedBodyBytes = 4 * 1024;

void SendJson(httplib::Response& response, int status, const Json& body) {
  response.status = status;
  // The replace handler swaps invalid UTF-8 for a replacement character. With the default one,
  // dump() would throw on a recorded body that holds arbitrary bytes.
  response.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
}

void SendError(httplib::Response& response, int status, const std::string& why) {
  SendJson(response, status, Json{{"error", why}});
}

std::string RawQuery(const httplib::Request& request) {
  const auto mark = request.target.find('?');
  return mark == std::string::npos ? std::string() : request.target.substr(mark + 1);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // Works as the "not a digit" mark, since real digits give 0 to 15.
  return -1;
}

// Form decoding: "+" is a space, "%XX" a byte; a "%" without two hex digits stays as it is.
std::string FormDecode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
               HexDigit(text[i + 2]) >= 0) {
      // "%41" gives 4 * 16 + 1 = 65, the letter A. The loop's own step then passes the percent
      // sign, and the line below passes the two digits.
      out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The query's entries, decoded; of a key given twice, the first value.
Json QueryObject(std::string_view query) {
  // For example "a=1&&a=2&b" gives a as "1" and b as an empty string: the empty pair is skipped,
  // the second a is ignored, and a key without "=" gets an empty value.
  Json object = Json::object();
  while (!query.empty()) {
    const auto amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    if (pair.empty()) continue;
    const auto eq = pair.find('=');
    // Decoding comes after splitting, so an encoded "&" or "=" inside a key or value does not cut
    // it apart. Without "=" the substring is the whole pair.
    const std::string key = FormDecode(pair.substr(0, eq));
    const std::string value = eq == std::string_view::npos ? std::string() : FormDecode(pair.substr(eq + 1));
    if (!object.contains(key)) object[key] = value;
  }
  return object;
}

// Entries the server library adds to the headers it received.
bool IsAddedByTheLibrary(const std::string& name) {
  return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

// The control interface acts for whoever can reach it, so it answers only requests addressed to this
// server by its own address (no other name a page could resolve here) and, from a browser, only from
// its own pages.
bool IsOwnControlRequest(const httplib::Request& request) {
  const std::string self = request.local_addr + ":" + std::to_string(request.local_port);
  if (request.get_header_value_count("Host") != 1 || request.get_header_value("Host") != self) return false;
  const std::size_t origins = request.get_header_value_count("Origin");
  return origins == 0 || (origins == 1 && request.get_header_value("Origin") == "http://" + self);
}

}  // namespace

bool IsOrigin(const std::string& origin) {
  std::string_view rest(origin);
  if (rest.rfind("http://", 0) == 0) {
    rest.remove_prefix(7);
  } else if (rest.rfind("https://", 0) == 0) {
    rest.remove_prefix(8);
  } else {
    return false;
  }
  if (rest.empty()) return false;
  const auto bad = [](char c) { return c == '/' || c == '?' || c == '#' || c == '@' || c <= ' ' || c >= 127; };
  return std::none_of(rest.begin(), rest.end(), bad) && rest.back() != ':';
}

DevServer::DevServer(DevServerConfig config, PlayerDatabase& players)
    : config_(std::move(config)), players_(players) {}

void DevServer::Install(httplib::Server& server) {
  auto handler = [this](const httplib::Request& request, httplib::Response& response) {
    Handle(request, response);
  };
  const std::string any = ".*";
  server.Get(any, handler);
  server.Post(any, handler);
  server.Put(any, handler);
  server.Patch(any, handler);
  server.Delete(any, handler);
  server.Options(any, handler);
  server.set_payload_max_length(16 * 1024 * 1024);
}

void DevServer::Handle(const httplib::Request& request, httplib::Response& response) {
  const bool control = request.path == "/_dev" || request.path.rfind("/_dev/", 0) == 0;
  if (control && !IsOwnControlRequest(request)) {
    return SendError(response, 403, "the control interface answers only its own address and origin");
  }
  if (!control && request.method == "OPTIONS") return Preflight(request, response);
  if (!control && IsAllowedOrigin(request)) {
    // The browser hands the answer to the page only with these; errors too, so it sees their status.
    response.set_header("Access-Control-Allow-Origin", request.get_header_value("Origin"));
    response.set_header("Vary", "Origin");
  }
  if (!control) {
    Record(request);
    if (const auto answer = scripted_.Take(request.method, request.path)) {
      Answer(*answer, response);
      return;
    }
  }
  Route(request, response);
}

bool DevServer::IsAllowedOrigin(const httplib::Request& request) const {
  if (request.get_header_value_count("Origin") != 1) return false;
  const std::string origin = request.get_header_value("Origin");
  return std::find(config_.allowedOrigins.begin(), config_.allowedOrigins.end(), origin) !=
         config_.allowedOrigins.end();
}

// A browser's question before a cross-origin request with the game's own header fields or a JSON body.
// It is the browser's, not the game's, so it is not recorded and no scripted answer is spent on it.
void DevServer::Preflight(const httplib::Request& request, httplib::Response& response) {
  if (!IsAllowedOrigin(request) || !request.has_header("Access-Control-Request-Method")) {
    return SendError(response, 403, "no cross-origin requests from this origin");
  }
  response.status = 204;
  response.set_header("Access-Control-Allow-Origin", request.get_header_value("Origin"));
  response.set_header("Access-Control-Allow-Methods", "GET, POST, PUT, PATCH, DELETE");
  response.set_header("Access-Control-Allow-Headers", "pn, p, content-type");
  response.set_header("Access-Control-Max-Age", "600");
  response.set_header("Vary", "Origin");
}

void DevServer::Record(const httplib::Request& request) {
  const std::string rawQuery = RawQuery(request);
  Json headers = Json::object();
  for (const auto& [name, value] : request.headers) {
    if (IsAddedByTheLibrary(name)) continue;
    // Several values of one header are joined as they would be on one line.
    headers[name] = headers.contains(name) ? headers[name].get<std::string>() + ", " + value : value;
  }
  Json entry = {{"method", request.method},       {"path", request.path},
                {"query", QueryObject(rawQuery)}, {"rawQuery", rawQuery},
                {"headers", std::move(headers)},  {"body", request.body.substr(0, kLoggedBodyBytes)},
                {"bodySize", request.body.size()}};
  std::string text = entry.dump(-1, ' ', false, Json::error_handler_t::replace);
  std::lock_guard lock(mutex_);
  requests_.push_back(std::move(text));
  if (requests_.size() > kLoggedRequests) {
    requests_.pop_front();
    ++dropped_;
  }
}

void DevServer::Answer(const ScriptedAnswer& answer, httplib::Response& response) {
  // Holds up only the thread serving this request, as no lock is held here.
  if (answer.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
  response.status = answer.status;
  // A size of 0 means the body is sent as given; another size means a body of exactly that many
  // bytes, made by repeating a piece.
  if (answer.bodySize == 0) {
    response.set_content(answer.body, "application/json");
    return;
  }
  // A big body is made as it is sent, so the server itself never holds it.
  const std::string piece = answer.body.empty() ? std::string(64 * 1024, 'x') : answer.body;
  const std::size_t total = answer.bodySize;
  // The piece and the total are captured by value because the library calls this after Answer has
  // returned.
  auto fill = [piece, total](std::size_t offset, httplib::DataSink& sink) {
    // Ends the chunked form, which has no length announced up front, so the library learns of the
    // end from done().
    if (offset >= total) {
      sink.done();
      return true;
    }
    // With a piece of 65536 bytes and a total of 100000, offset 0 sends 65536 bytes and offset
    // 65536 starts the piece again and sends the remaining 34464. Taking the remainder also lets a
    // partly written piece go on where it stopped.
    const std::size_t start = offset % piece.size();
    const std::size_t count = std::min(piece.size() - start, total - offset);
    return sink.write(piece.data() + start, count);
  };
  if (answer.chunked) {
    response.set_chunked_content_provider("application/json", fill);
  } else {
    response.set_content_provider(
        total, "application/json",
        [fill](std::size_t offset, std::size_t, httplib::DataSink& sink) { return fill(offset, sink); });
  }
}

void DevServer::Route(const httplib::Request& request, httplib::Response& response) {
  const std::string& path = request.path;
  const std::string& method = request.method;
  if (method == "POST" && path == "/v3/games/players") return Register(request, response);
  if (method == "GET" && path == "/v4/games/players/audiencewelfare") return Audience(request, response);
  if (method == "GET" && path == "/remote-config") {
    response.set_content(config_.remoteConfig, "application/json");
    return;
  }
  if (method == "GET" && path == "/_dev/requests") return Requests(response);
  if (method == "POST" && path == "/_dev/respond") return Respond(request, response);
  SendError(response, 404, "no such endpoint: " + method + " " + path);
}

void DevServer::Requests(httplib::Response& response) {
  std::string body = "[";
  std::uint64_t dropped = 0;
  {
    std::lock_guard lock(mutex_);
    for (const std::string& entry : requests_) {
      if (body.size() > 1) body += ',';
      body += entry;
    }
    dropped = dropped_;
  }
  body += ']';
  // The answer stays the array its readers know; the count rides in a header field.
  response.set_header("Lexitro-Dropped-Requests", std::to_string(dropped));
  response.set_content(body, "application/json");
}

void DevServer::Register(const httplib::Request& request, httplib::Response& response) {
  const auto body = engine::ParseOutsideJson(request.body);
  if (!body || !body->is_object()) return SendError(response, 400, "the body must be a JSON object");
  const auto name = body->find("name");
  // A missing name or one that is not a string becomes an empty string and is passed on; it is not
  // a reason to refuse the request.
  const std::string given = name != body->end() && name->is_string() ? name->get<std::string>() : "";
  // The advertising identifier is the player's to keep: it is never written to disk.
  nlohmann::json kept = *body;
  // Works on a copy of the parsed body, and erasing a key that is not there does nothing.
  kept.erase("advertisingId");
  Player player;
  try {
    // The lock ends with the try block, so the answer is written without it. A database error
    // becomes a 500 with its message instead of leaving the handler as an exception.
    std::lock_guard lock(mutex_);
    player = players_.Register(given, kept.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  } catch (const std::exception& e) {
    return SendError(response, 500, e.what());
  }
  SendJson(response, 200,
           Json{{"playerId", player.id}, {"deviceId", player.deviceId}, {"name", player.name}});
}

void DevServer::Audience(const httplib::Request& request, httplib::Response& response) {
  const Json query = QueryObject(RawQuery(request));
  // The conversion to a string cannot fail, because QueryObject stores only strings.
  const std::string id = query.contains("playerId") ? query["playerId"].get<std::string>() : "";
  std::int64_t playerId = -1;
  try {
    std::size_t used = 0;
    playerId = std::stoll(id, &used);
    // stoll stops at the first character that is no digit, so "12abc" would pass as 12; comparing
    // the used length refuses it. An empty id or a number too large makes stoll throw, which ends
    // in the same -1.
    if (used != id.size()) playerId = -1;
  } catch (const std::exception&) {
    playerId = -1;
  }
  if (playerId < 0) return SendError(response, 400, "playerId must be a player's id");
  std::optional<Player> player;
  try {
    std::lock_guard lock(mutex_);
    player = players_.Find(playerId);
  } catch (const std::exception& e) {
    return SendError(response, 500, e.what());
  }
  // An id that is well formed but unknown gets a 404, while one that is no valid id has already
  // been answered with a 400.
  if (!player) return SendError(response, 404, "no player " + id);
  // The same configured text goes to each player that exists; the id decides only whether there is
  // an answer.
  response.set_content(config_.audience, "application/json");
}

void DevServer::Respond(const httplib::Request& request, httplib::Response& response) {
  const auto body = engine::ParseOutsideJson(request.body);
  if (!body) return SendError(response, 400, "the body must be JSON");
  std::string why;
  // On failure the reason is left in why and goes back to the caller, so a badly written script is
  // reported here and not at the later request it was meant for.
  auto answer = ParseScriptedAnswer(*body, why);
  if (!answer) return SendError(response, 400, why);
  scripted_.Add(std::move(*answer));
  SendJson(response, 200, Json{{"ok", true}});
}

}  // namespace devserver
