#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexitro {

// One line of the driver's input: the command word and its arguments. `rest(i)` is the text from
// argument i to the end of the line, for values that may hold spaces (`pref set K string V`).
struct DriverCommand {
  std::string name;
  std::vector<std::string> args;
  std::vector<std::string> rests;

  const std::string& Arg(std::size_t i) const { return args.at(i); }
  const std::string& Rest(std::size_t i) const { return rests.at(i); }
};

// Splits a line at white space; '#' starts a comment. nullopt for a blank or comment-only line.
std::optional<DriverCommand> ParseDriverLine(std::string_view line);

// Strict number parsing for arguments: the whole text must be a number.
std::optional<long long> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

}  // namespace lexitro
