// engine/HttpClient.h in a page: fetch() on the main thread in place of curl's worker. The same
// rules (https anywhere, plain http to loopback only, no redirect followed, the size cap and the
// timeouts, the connect one bounding the wait for the answer's head) and the same delivery: each
// result through the main-thread dispatcher, exactly once, unless the client is gone.
#include <emscripten.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>

#include "engine/HttpClient.h"
#include "engine/MainThreadDispatcher.h"

namespace engine {

namespace {

// The lambda takes unsigned char because std::tolower is undefined for the negative values a plain
// char can hold.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// An empty string is refused, so neither a method nor a header name can be blank.
bool IsToken(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
    return std::isalnum(c) ||
           std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
  });
}

bool IsLoopbackHost(const std::string& host) {
  if (host == "localhost" || host == "[::1]") return true;
  // 127.0.0.0/8 written as four decimal parts.
  int parts = 0;
  std::size_t at = 0;
  int first = -1;
  while (at <= host.size()) {
    const std::size_t dot = std::min(host.find('.', at), host.size());
    const std::string part = host.substr(at, dot - at);
    // The three-digit limit also keeps std::stoi from throwing on a number too large for int.
    if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), ::isdigit)) return false;
    const int value = std::stoi(part);
    if (value > 255) return false;
    if (parts == 0) first = value;
    ++parts;
    at = dot + 1;
  }
  return parts == 4 && first == 127;
}

// Scheme and host of an absolute address; false when it has none.
bool SplitUrl(const std::string& url, std::string& scheme, std::string& host) {
  const std::size_t colon = url.find("://");
  if (colon == std::string::npos || colon == 0) return false;
  scheme = Lower(url.substr(0, colon));
  if (!std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; })) {
    return false;
  }
  std::string rest = url.substr(colon + 3);
  if (rest.find_first_of(" \t\r\n") != std::string::npos) return false;
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (const std::size_t at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
  if (!rest.empty() && rest.front() == '[') {
    const std::size_t close = rest.find(']');
    if (close == std::string::npos) return false;
    // The brackets stay in the host, so "[::1]:8080" gives "[::1]", the form IsLoopbackHost
    // compares with. Cutting at the first colon, as below, would split the address itself.
    host = Lower(rest.substr(0, close + 1));
  } else {
    host = Lower(rest.substr(0, rest.find(':')));
  }
  return !host.empty();
}

// Returns the first reason to refuse the request, or an empty string when it may be sent.
std::string RequestProblem(const HttpRequest& request) {
  std::string why;
  if (!HttpUrlAllowed(request.url, &why)) return why;
  if (!IsToken(request.method)) return "not a request method: " + request.method;
  for (const auto& [name, value] : request.headers) {
    // A line break in a value would also shift the name and value pairs that HeaderLines builds.
    if (!IsToken(name) || value.find_first_of("\r\n") != std::string::npos) return "malformed request header " + name;
  }
  return {};
}

// Headers travel to the page as name, value, name, value ... separated by newlines (neither holds one).
std::string HeaderLines(const HttpRequest& request) {
  // Two headers give four newlines, which the page splits into five pieces; its loop stops before
  // the empty fifth. An empty value still takes its own line, so the pairs stay aligned.
  std::string lines;
  for (const auto& [name, value] : request.headers) lines += name + "\n" + value + "\n";
  return lines;
}

// What a request needs when its answer comes. inFlight points into the client's Impl, so it may be
// followed only while *live is true.
struct Pending {
  HttpClient::Callback done;
  std::shared_ptr<bool> live;
  std::size_t* inFlight;
};

// One table serves all clients: the page holds just the id and hands it back with the answer.
std::map<int, Pending>& PendingRequests() {
  static std::map<int, Pending> pending;
  return pending;
}

int g_nextId = 1;

}  // namespace

// The exchange itself is tools/web/fetch.js, with the page's program.
EM_JS(void, lexitro_fetch, (int id, const char* method, const char* url, const char* headers, const char* body,
                            int bodyLength, double connectMs, double totalMs, double maxBytes), {
  var init = {method: UTF8ToString(method), redirect: "error", cache: "no-store", credentials: "omit"};
  var lines = UTF8ToString(headers).split("\n");
  var list = new Headers();
  for (var i = 0; i + 1 < lines.length; i += 2) list.append(lines[i], lines[i + 1]);
  init.headers = list;
  if (bodyLength > 0) init.body = HEAPU8.slice(body, body + bodyLength);
  lexitroFetch(UTF8ToString(url), init, connectMs, totalMs, maxBytes).then(function(answer) {
    var size = answer.bytes ? answer.bytes.length : 0;
    // The extra byte keeps the allocation from being zero-sized when there is no body.
    var buffer = _malloc(size + 1);
    if (size > 0) HEAPU8.set(answer.bytes, buffer);
    var errorLength = lengthBytesUTF8(answer.error) + 1;
    var errorText = _malloc(errorLength);
    stringToUTF8(answer.error, errorText, errorLength);
    // The callee copies both buffers into its response, so they can be freed as soon as it
    // returns.
    _lexitro_fetch_done(id, answer.status, buffer, size, errorText);
    _free(buffer);
    _free(errorText);
  });
});

extern "C" EMSCRIPTEN_KEEPALIVE void lexitro_fetch_done(int id, int status, const char* body, int length,
                                                        const char* error) {
  auto& pending = PendingRequests();
  const auto found = pending.find(id);
  // The entry is removed on the first answer, so a second one for the same id does nothing.
  if (found == pending.end()) return;
  Pending request = std::move(found->second);
  pending.erase(found);
  // This must come before the counter is touched: once the client is destroyed, inFlight points to
  // freed memory.
  if (!*request.live) return;
  --*request.inFlight;
  HttpResponse response;
  response.status = status;
  // The length is given because a body may contain zero bytes; the error text is read up to its
  // terminator.
  response.body.assign(body, static_cast<std::size_t>(length));
  response.error = error;
  MainThreadDispatcher::Instance().Enqueue([live = request.live, done = std::move(request.done), response] {
    // Checked again because the client may be destroyed between queueing and running. The captured
    // shared_ptr keeps the flag itself readable.
    if (*live && done) done(response);
  });
}

struct HttpClient::Impl {
  MainThreadDispatcher& dispatcher;
  std::shared_ptr<bool> live = std::make_shared<bool>(true);
  std::size_t inFlight = 0;

  // Delivers a response that never went to the page; inFlight is not involved.
  void Post(HttpClient::Callback done, HttpResponse response) {
    dispatcher.Enqueue([flag = live, done = std::move(done), response = std::move(response)] {
      if (*flag && done) done(response);
    });
  }
};

HttpClient::HttpClient(HttpOptions options) : HttpClient(options, MainThreadDispatcher::Instance()) {}

HttpClient::HttpClient(HttpOptions options, MainThreadDispatcher& dispatcher)
    : options_(options), impl_(std::make_unique<Impl>(Impl{dispatcher})) {}

// Fetches under way are not cancelled. Their entries stay in the table until the page answers, and
// the cleared flag then drops the result.
HttpClient::~HttpClient() { *impl_->live = false; }

void HttpClient::Send(HttpRequest request, Callback done) {
  // A refused request still gets its callback, with error set, through the dispatcher.
  if (std::string problem = RequestProblem(request); !problem.empty()) {
    HttpResponse refused;
    refused.error = std::move(problem);
    impl_->Post(std::move(done), std::move(refused));
    return;
  }
  const int id = g_nextId++;
  // The answer finds its callback only through this entry.
  PendingRequests()[id] = Pending{std::move(done), impl_->live, &impl_->inFlight};
  ++impl_->inFlight;
  const std::string headers = HeaderLines(request);
  const double totalMs = std::max(1.0, options_.totalTimeoutSeconds * 1000.0);
  // The floor of 1 ms on totalMs keeps the clamp's bounds in order, as std::clamp requires. With
  // 10 s to connect and 5 s in total, connectMs becomes 5000.
  const double connectMs = std::clamp(options_.connectTimeoutSeconds * 1000.0, 1.0, totalMs);
  // The page copies the strings and the body before this call returns, so the pointers need not
  // outlive Send.
  lexitro_fetch(id, request.method.c_str(), request.url.c_str(), headers.c_str(), request.body.data(),
                static_cast<int>(request.body.size()), connectMs, totalMs,
                static_cast<double>(options_.maxResponseBytes));
}

// Counts requests the page has not answered yet; it can be zero while a callback is still queued.
std::size_t HttpClient::InFlight() const { return impl_->inFlight; }

// A page cannot block for an answer: it arrives only after control returns to the browser.
std::size_t HttpClient::WaitIdle(std::chrono::milliseconds) const { return impl_->inFlight; }

// why may be null, and is left untouched when the address is allowed.
bool HttpUrlAllowed(const std::string& url, std::string* why) {
  auto refuse = [why](std::string reason) {
    if (why) *why = std::move(reason);
    return false;
  };
  std::string scheme;
  std::string host;
  if (!SplitUrl(url, scheme, host)) return refuse("not a valid address");
  // SplitUrl has lowered the scheme, so "HTTPS" matches too.
  if (scheme == "https") return true;
  if (scheme != "http") return refuse("only http and https addresses are allowed");
  if (!IsLoopbackHost(host)) return refuse("plain http is allowed to loopback addresses only");
  return true;
}

}  // namespace engine
