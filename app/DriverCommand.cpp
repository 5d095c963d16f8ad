/*
 * Splits a driver line into a command word and arguments, and reads arguments as numbers. Bad
 * input gives nullopt rather than an exception, so callers choose the error text.
 */
#include "app/DriverCommand.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "vocab/CommonFunctions.h"

namespace lexitro {

std::optional<DriverCommand> ParseDriverLine(std::string_view line) {
  if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  line = Trim(line, TrimEnds::Back);

  DriverCommand command;
  // Leading white space stays, so the offsets in argStarts fit this string: in "  away 5" the
  // argument starts at 7.
  command.line = std::string(line);
  std::size_t i = 0;
  bool first = true;
  while (i < line.size()) {
    while (i < line.size() && isSpace(line[i])) ++i;
    if (i >= line.size()) break;
    const std::size_t start = i;
    while (i < line.size() && !isSpace(line[i])) ++i;
    std::string word(line.substr(start, i - start));
    if (first) {
      command.name = std::move(word);
      first = false;
    } else {
      command.args.push_back(std::move(word));
      command.argStarts.push_back(start);
    }
  }
  if (first) return std::nullopt;
  return command;
}

// errno is cleared first because strtoll sets it only on failure, such as overflow. The end check
// refuses "12x".
std::optional<long long> ParseInteger(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const std::string s(text);
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno != 0 || end != s.c_str() + s.size()) return std::nullopt;
  return v;
}

// Accepts "inf" and "nan" as strtod does; NumberArg refuses them.
std::optional<double> ParseNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const std::string s(text);
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(s.c_str(), &end);
  if (errno != 0 || end != s.c_str() + s.size()) return std::nullopt;
  return v;
}

}  // namespace lexitro
