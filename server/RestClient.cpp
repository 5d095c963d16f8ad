#include "server/RestClient.h"

#include "engine/HttpClient.h"
#include "engine/Log.h"

namespace lexitro {
namespace {

RestClientSettings& CurrentSettings() {
  static RestClientSettings settings;
  return settings;
}

void AppendFormEscaped(std::string& out, const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '*' || c == '-' || c == '.' || c == '_';
    if (plain) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
}

}  // namespace

std::string FormUrlEncode(const QueryParams& params) {
  std::string out;
  for (const auto& [key, value] : params) {
    // Even a pair of empty texts writes "=", so this is false only for the first pair. {"a","1"}
    // and {"b","x y"} give "a=1&b=x+y".
    if (!out.empty()) out += '&';
    AppendFormEscaped(out, key);
    out += '=';
    AppendFormEscaped(out, value);
  }
  return out;
}

void RestClient::Configure(RestClientSettings settings) { CurrentSettings() = std::move(settings); }

const RestClientSettings& RestClient::Settings() { return CurrentSettings(); }

void RestClient::SendRequest(const std::string& method, const std::string& path,
                             const std::optional<QueryParams>& queryParams,
                             const std::optional<std::string>& sJson, OnRequestFinished onRequestFinished) {
  const RestClientSettings& settings = CurrentSettings();
  engine::HttpRequest request;
  request.method = method;

  // The address.
  request.url = settings.baseUrl + path;
  // An empty list adds no bare "?". The path must not bring a query of its own, since "?" is
  // appended without looking for one.
  if (queryParams && !queryParams->empty()) {
    request.url += '?';
    request.url += FormUrlEncode(*queryParams);
  }

  // A JSON body for the methods that carry one.
  if ((method == "POST" || method == "PUT") && sJson && !sJson->empty()) {
    // A JSON text given with another method, such as GET, is left out without a message.
    request.headers.emplace_back("Content-Type", "application/json");
    request.body = *sJson;
  }

  // The two headers of every request.
  request.headers.emplace_back("pn", settings.packageName);
  request.headers.emplace_back("p", "1");
  engine::Log::Debug("Request Header " + settings.packageName);
  engine::Log::Debug("Request Header 1");

  // The answer, on the main thread.
  engine::HttpSend(std::move(request),
                   [done = std::move(onRequestFinished)](const engine::HttpResponse& response) {
                     // Calling an empty std::function would throw, so a caller may pass none when
                     // it does not need the outcome.
                     if (done) done(response.status, response.error, response.body);
                   });
}

void RestClient::SendPostRequest(const std::string& path, const std::string& sJson,
                                 OnRequestFinished onRequestFinished) {
  SendRequest("POST", path, std::nullopt, sJson, std::move(onRequestFinished));
}

void RestClient::SendGetRequest(const std::string& path, const QueryParams& queryParams,
                                OnRequestFinished onRequestFinished) {
  SendRequest("GET", path, queryParams, std::nullopt, std::move(onRequestFinished));
}

}  // namespace lexitro
