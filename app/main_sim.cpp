// lexitro-sim: the game's scenes with no display, driven one command a line (docs/driver.md).
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "app/Driver.h"
#include "app/DriverCommand.h"
#include "engine/prefs/DataFolder.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: lexitro-sim [--data-dir DIR] [--seed N] [--script FILE]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  lexitro::DriverOptions options;
  std::string script;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    const std::string value = argv[++i];
    if (arg == "--data-dir") {
      options.dataDir = value;
    } else if (arg == "--seed") {
      const auto seed = lexitro::ParseInteger(value);
      if (!seed || *seed < 0) return Usage();
      options.seed = static_cast<std::uint64_t>(*seed);
    } else if (arg == "--script") {
      script = value;
    } else {
      return Usage();
    }
  }
  if (options.dataDir.empty()) options.dataDir = engine::DefaultDataFolder();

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
  while (!driver.quitRequested() && std::getline(in, line)) {
    if (auto answer = driver.ExecuteLine(line)) {
      std::cout << answer->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << std::endl;
    }
  }
  return driver.anyFailed() ? 1 : 0;
}
