#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace devserver {

// An answer a test has asked for, given to the next `times` requests of its path.
struct ScriptedAnswer {
  std::string method;  // empty: any method
  std::string path;
  int status = 200;
  std::string body;
  int delayMs = 0;
  int times = 1;
  std::size_t bodySize = 0;  // when set, `body` repeated to this many bytes, streamed
  bool chunked = false;      // stream without a length
};

// Reads the object of POST /_dev/respond: {"method", "path", "status", "body", "delayMs", "times",
// "bodySize", "chunked"}; only "path" is required. A "body" that is no text is sent as its JSON.
// On a bad field, nullopt and `why`.
std::optional<ScriptedAnswer> ParseScriptedAnswer(const nlohmann::json& request, std::string& why);

class ScriptedAnswers {
 public:
  void Add(ScriptedAnswer answer);
  // The first answer waiting for this request, counted as used.
  std::optional<ScriptedAnswer> Take(const std::string& method, const std::string& path);

 private:
  std::mutex mutex_;
  std::vector<ScriptedAnswer> waiting_;
};

}  // namespace devserver
