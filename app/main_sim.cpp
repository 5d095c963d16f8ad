// lexitro-sim: the game's scenes with no display, driven one command a line (docs/driver.md).
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

#include "app/CommandLineSettings.h"
#include "app/Driver.h"
#include "app/DriverCommand.h"
#include "engine/prefs/DataFolder.h"

namespace {

constexpr const char* kUsage =
    "usage: lexitro-sim [--data-dir DIR] [--seed N] [--script FILE] [--dev-panel] [--settings FILE]\n"
    "                   [--server URL]\n"
    "  --data-dir DIR   the folder of the player's data (default: $XDG_DATA_HOME/lexitro,\n"
    "                   else ~/.local/share/lexitro)\n"
    "  --seed N         seeds the random source (default 1)\n"
    "  --script FILE    reads the commands from FILE instead of standard input\n"
    "  --dev-panel      adds the developer panel to the main scene\n";
// The settings options' own text is printed between kUsage and this part, so --help stays last in
// the list of options.
constexpr const char* kUsageEnd =
    "  --help           prints this and exits\n"
    "Commands, one a line, are described in docs/driver.md.\n";

// Returns the exit status as well as printing, so main can leave with `return Usage(...)`. Status
// 2 means the command line was refused; 1 is kept for a run whose commands failed or whose input
// was cut short.
int Usage(const std::string& problem) {
  std::fprintf(stderr, "lexitro-sim: %s\n%s%s%s", problem.c_str(), kUsage, lexitro::kSettingsUsage, kUsageEnd);
  return 2;
}

// No command comes near this length (1 MiB); a longer line is a runaway writer or a file that is
// not a script, and reading it whole could fill the memory.
constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;

enum class LineRead { Line, TooLong, End };

// One line without its end, stopping one byte past the limit.
LineRead ReadLine(std::istream& in, std::string& line) {
  line.clear();
  // Bytes come straight from the buffer, so the stream's own eof and fail flags are not updated
  // here; callers must go by the returned LineRead.
  std::streambuf* buffer = in.rdbuf();
  for (;;) {
    const int c = buffer->sbumpc();
    // A last line with no newline still counts as a line, and the next call reports End. An empty
    // line in the middle returns Line with empty text, so it does not end the input.
    if (c == std::char_traits<char>::eof()) return line.empty() ? LineRead::End : LineRead::Line;
    if (c == '\n') return LineRead::Line;
    // Tested before the byte is added: a line of exactly 1,048,576 bytes passes if a newline or
    // the end follows, and one more byte gives TooLong.
    if (line.size() == kMaxLineBytes) return LineRead::TooLong;
    line.push_back(static_cast<char>(c));
  }
}

}  // namespace

int main(int argc, char** argv) {
  lexitro::DriverOptions options;
  std::string script;
  lexitro::CommandLineSettings settings;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::printf("%s%s%s", kUsage, lexitro::kSettingsUsage, kUsageEnd);
      return 0;
    }
    if (arg == "--dev-panel") {
      options.devPanel = true;
      continue;
    }
    std::string problem;
    // A true result with a problem set means the option was recognised but could not be used, so
    // it is not reported as unknown.
    if (settings.Take(arg, argc, argv, i, problem)) {
      if (!problem.empty()) return Usage(problem);
      continue;
    }
    // Checked before the value is looked for, so an unknown option in last place is not reported
    // as lacking a value. It also leaves --script as the only case for the final else below.
    if (arg != "--data-dir" && arg != "--seed" && arg != "--script") return Usage("unknown option: " + arg);
    if (i + 1 >= argc) return Usage(arg + " needs a value");
    const std::string value = argv[++i];
    if (arg == "--data-dir") {
      if (value.empty()) return Usage("--data-dir needs a folder");
      options.dataDir = value;
    } else if (arg == "--seed") {
      const auto seed = lexitro::ParseInteger(value);
      if (!seed || *seed < 0) return Usage("--seed needs a whole number >= 0: " + value);
      options.seed = static_cast<std::uint64_t>(*seed);
    } else {
      script = value;
    }
  }
  if (options.dataDir.empty()) options.dataDir = engine::DefaultDataFolder();
  if (const auto problem = settings.Install()) {
    std::fprintf(stderr, "lexitro-sim: %s\n", problem->c_str());
    return 2;
  }

  std::ifstream file;
  if (!script.empty()) {
    std::error_code error;
    // On Linux a folder can be opened for reading and only the reads fail, which would pass for an
    // empty script. A missing path gives false here and is caught by the open below.
    if (std::filesystem::is_directory(script, error)) return Usage("--script " + script + " is a folder");
    file.open(script);
    if (!file) {
      std::fprintf(stderr, "lexitro-sim: cannot read %s\n", script.c_str());
      return 2;
    }
  }
  std::istream& in = script.empty() ? std::cin : file;

  lexitro::Driver driver(options);
  std::string line;
  bool cutShort = false;
  while (!driver.quitRequested()) {
    const LineRead read = ReadLine(in, line);
    if (read == LineRead::End) break;
    if (read == LineRead::TooLong) {
      // What follows cannot be trusted to be commands, and skipping to the line's end could take for
      // ever (a device): the input ends here.
      const lexitro::Driver::Json answer{{"error", "a line is longer than 1 MiB (" + std::to_string(kMaxLineBytes) +
                                                       " bytes); the rest of the input is not read"}};
      std::cout << answer.dump() << std::endl;
      cutShort = true;
      break;
    }
    if (auto answer = driver.ExecuteLine(line)) {
      // Invalid UTF-8 in an answer is replaced instead of making dump throw, and the flush lets a
      // program at the other end of a pipe read each answer before it sends the next command.
      std::cout << answer->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << std::endl;
    }
  }
  return driver.anyFailed() || cutShort ? 1 : 0;
}
