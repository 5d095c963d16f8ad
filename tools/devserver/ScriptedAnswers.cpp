/*
 * Turns a JSON request into a checked scripted answer and keeps such answers in a list until
 * requests use them up. Parsing stops with nullopt and a reason on a bad field, so a returned
 * answer has its numbers in range. Add and Take lock the same mutex, so they may be called from
 * different threads.
 */
#include "ScriptedAnswers.h"

#include <limits>

namespace devserver {
namespace {

// The integer member `key`, within [low, high]; `fallback` when absent.
std::optional<long long> IntMember(const nlohmann::json& object, const char* key, long long fallback,
                                   long long low, long long high, std::string& why) {
  const auto found = object.find(key);
  if (found == object.end()) return fallback;
  // The type is tested first because get would convert a fraction: 200.5 is refused, not cut to
  // 200.
  if (!found->is_number_integer() || found->get<long long>() < low || found->get<long long>() > high) {
    why = std::string(key) + " must be a whole number from " + std::to_string(low) + " to " +
          std::to_string(high);
    return std::nullopt;
  }
  return found->get<long long>();
}

}  // namespace

std::optional<ScriptedAnswer> ParseScriptedAnswer(const nlohmann::json& request, std::string& why) {
  if (!request.is_object()) {
    why = "the body must be a JSON object";
    return std::nullopt;
  }
  ScriptedAnswer answer;
  const auto path = request.find("path");
  // The order matters: get needs a text, and the first character is looked at only once the text
  // is known not to be empty.
  if (path == request.end() || !path->is_string() || path->get<std::string>().empty() ||
      path->get<std::string>()[0] != '/') {
    why = "path must be a text starting with /";
    return std::nullopt;
  }
  answer.path = path->get<std::string>();
  if (const auto method = request.find("method"); method != request.end()) {
    if (!method->is_string()) {
      why = "method must be a text";
      return std::nullopt;
    }
    answer.method = method->get<std::string>();
  }
  if (const auto body = request.find("body"); body != request.end()) {
    // A text goes out without its JSON quotes, while an object such as {"a": 1} goes out as
    // {"a":1}.
    answer.body = body->is_string() ? body->get<std::string>() : body->dump();
  }
  // All four numbers are read before the check, so with several bad ones `why` names the last:
  // status 99 with times 0 reports times.
  const auto status = IntMember(request, "status", 200, 100, 599, why);
  const auto delay = IntMember(request, "delayMs", 0, 0, 600'000, why);
  const auto times = IntMember(request, "times", 1, 1, 1'000'000, why);
  // The limit is 17179869184 bytes, beyond a 32-bit int, which is why IntMember works in long
  // long.
  const auto size = IntMember(request, "bodySize", 0, 0, 1LL << 34, why);
  if (!status || !delay || !times || !size) return std::nullopt;
  answer.status = static_cast<int>(*status);
  answer.delayMs = static_cast<int>(*delay);
  answer.times = static_cast<int>(*times);
  answer.bodySize = static_cast<std::size_t>(*size);
  if (const auto chunked = request.find("chunked"); chunked != request.end()) {
    if (!chunked->is_boolean()) {
      why = "chunked must be true or false";
      return std::nullopt;
    }
    answer.chunked = chunked->get<bool>();
  }
  return answer;
}

void ScriptedAnswers::Add(ScriptedAnswer answer) {
  std::lock_guard lock(mutex_);
  waiting_.push_back(std::move(answer));
}

std::optional<ScriptedAnswer> ScriptedAnswers::Take(const std::string& method, const std::string& path) {
  std::lock_guard lock(mutex_);
  for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
    // The oldest match wins, so a later answer for the same path waits until the earlier one is
    // used up.
    if (it->path != path || (!it->method.empty() && it->method != method)) continue;
    // Copied before the count drops, since erase destroys the element. With times 2, the first
    // Take leaves 1 and the second removes the entry.
    ScriptedAnswer answer = *it;
    if (--it->times <= 0) waiting_.erase(it);
    return answer;
  }
  return std::nullopt;
}

}  // namespace devserver
