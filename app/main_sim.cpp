// lexitro-sim: the game's scenes with no display, driven one command a line (docs/driver.md).
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "app/CommandLineSettings.h"
#include "app/Driver.h"
#include "app/DriverCommand.h"
#include "engine/prefs/DataFolder.h"

namespace {

// Reads the options, installs the settings, then feeds lines from a script or standard input to
// one Driver and prints each answer it gives as a line of JSON. A bad option, failed settings or
// an unreadable script ends the run with status 2 before the Driver is made. After that the status
// is 1 if the driver reports any failure, else 0.
constexpr const char* kUsage =
    "usage: lexitro-sim [--data-dir DIR] [--seed N] [--script FILE] [--dev-panel] [--settings FILE]\n"
    "                   [--server URL]\n"
    "  --data-dir DIR   the folder of the player's data (default: $XDG_DATA_HOME/lexitro,\n"
    "                   else ~/.local/share/lexitro)\n"
    "  --seed N         seeds the random source (default 1)\n"
    "  --script FILE    reads the commands from FILE instead of standard input\n"
    "  --dev-panel      adds the developer panel to the main scene\n";
constexpr const char* kUsageEnd =
    "  --help           prints this and exits\n"
    "Commands, one a line, are described in docs/driver.md.\n";

int Usage(const std::string& problem) {
  std::fprintf(stderr, "lexitro-sim: %s\n%s%s%s", problem.c_str(), kUsage, lexitro::kSettingsUsage, kUsageEnd);
  return 2;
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
    // True means the option was taken, even with a bad value; problem then holds the reason.
    if (settings.Take(arg, argc, argv, i, problem)) {
      if (!problem.empty()) return Usage(problem);
      continue;
    }
    // Tested before the value, so an unknown last option is called unknown, not short of a value.
    if (arg != "--data-dir" && arg != "--seed" && arg != "--script") return Usage("unknown option: " + arg);
    if (i + 1 >= argc) return Usage(arg + " needs a value");
    const std::string value = argv[++i];
    if (arg == "--data-dir") {
      if (value.empty()) return Usage("--data-dir needs a folder");
      options.dataDir = value;
    } else if (arg == "--seed") {
      const auto seed = lexitro::ParseInteger(value);
      // -1 is refused here because the unsigned cast would turn it into 2^64 - 1.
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

  // Declared outside the if because the reference `in` below may be bound to it.
  std::ifstream file;
  if (!script.empty()) {
    file.open(script);
    if (!file) {
      std::fprintf(stderr, "lexitro-sim: cannot read %s\n", script.c_str());
      return 2;
    }
  }
  std::istream& in = script.empty() ? std::cin : file;

  lexitro::Driver driver(options);
  std::string line;
  // Quit is tested first, so no further line is awaited after it.
  while (!driver.quitRequested() && std::getline(in, line)) {
    if (auto answer = driver.ExecuteLine(line)) {
      // Invalid UTF-8 is replaced, where dump would otherwise throw; endl flushes each answer for
      // a reader on a pipe.
      std::cout << answer->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << std::endl;
    }
  }
  return driver.anyFailed() ? 1 : 0;
}
