#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lexitro {

// The query of a request, in the order the entries were added.
using QueryParams = std::vector<std::pair<std::string, std::string>>;

struct RestClientSettings {
  std::string baseUrl;                          // the maker's server; empty: every request fails at once
  std::string packageName = "com.lexitro.app";  // the app's package identifier, sent as "pn"
};

// The one client through which every request to the maker's server goes. A status other than 200
// is no error of the client: each caller decides by the status itself.
class RestClient {
 public:
  // Called on the main thread with the HTTP status (0 when no answer came), the network error's
  // text (empty when an answer came) and the answer's body.
  using OnRequestFinished =
      std::function<void(std::int64_t statusCode, const std::string& message, const std::string& data)>;

  static void SendRequest(const std::string& method, const std::string& path,
                          const std::optional<QueryParams>& queryParams,
                          const std::optional<std::string>& sJson, OnRequestFinished onRequestFinished);
  static void SendPostRequest(const std::string& path, const std::string& sJson,
                              OnRequestFinished onRequestFinished);
  static void SendGetRequest(const std::string& path, const QueryParams& queryParams,
                             OnRequestFinished onRequestFinished);

  static void Configure(RestClientSettings settings);
  static const RestClientSettings& Settings();
};

// "key=value" pairs joined by "&", escaped as a submitted HTML form is: letters, digits and "*-._"
// stay, a space becomes "+", every other byte "%XX".
std::string FormUrlEncode(const QueryParams& params);

}  // namespace lexitro
