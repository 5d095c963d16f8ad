#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexitro {

// One line of the driver's input: the command word and its arguments. `Rest(i)` is the text from
// argument i to the end of the line, for values that may hold spaces (`pref set K string V`); it is
// cut from the line when asked for, so a long line of many words costs no more than its length.
struct DriverCommand {
  std::string name;
  std::vector<std::string> args;

  const std::string& Arg(std::size_t i) const { return args.at(i); }
  std::string Rest(std::size_t i) const { return line.substr(argStarts.at(i)); }

  std::string line;                   // without its comment and trailing white space
  std::vector<std::size_t> argStarts;  // where each argument starts in `line`
};

// Splits a line at white space; '#' starts a comment. nullopt for a blank or comment-only line.
std::optional<DriverCommand> ParseDriverLine(std::string_view line);

// Strict number parsing for arguments: the whole text must be a number.
std::optional<long long> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

}  // namespace lexitro
