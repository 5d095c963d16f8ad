#include "app/DriverCommand.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace lexitro {

std::optional<DriverCommand> ParseDriverLine(std::string_view line) {
  if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  DriverCommand command;
  std::size_t i = 0;
  const auto isSpace = [&](std::size_t at) { return std::isspace(static_cast<unsigned char>(line[at])) != 0; };
  std::vector<std::pair<std::size_t, std::string>> words;
  while (i < line.size()) {
    while (i < line.size() && isSpace(i)) ++i;
    if (i >= line.size()) break;
    const std::size_t start = i;
    while (i < line.size() && !isSpace(i)) ++i;
    words.emplace_back(start, std::string(line.substr(start, i - start)));
  }
  if (words.empty()) return std::nullopt;
  std::size_t end = line.size();
  while (end > 0 && std::isspace(static_cast<unsigned char>(line[end - 1]))) --end;
  command.name = words.front().second;
  for (std::size_t w = 1; w < words.size(); ++w) {
    command.args.push_back(words[w].second);
    command.rests.emplace_back(line.substr(words[w].first, end - words[w].first));
  }
  return command;
}

std::optional<long long> ParseInteger(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const std::string s(text);
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno != 0 || end != s.c_str() + s.size()) return std::nullopt;
  return v;
}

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
