#pragma once

// Runs the real lexitro-sim binary the way another program drives it: commands from a file, with
// no display at all.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace lexitro::testing {

struct RunResult {
  int status = -1;       // the exit status, or -1 when the process did not exit by itself
  bool killed = false;   // ended by SIGKILL
  std::vector<nlohmann::json> answers;
};

// The binary run: this build's, or LEXITRO_SIM_BINARY's (another build's, to compare).
inline std::string SimBinary() {
  const char* other = std::getenv("LEXITRO_SIM_BINARY");
  return other != nullptr && *other != '\0' ? other : LEXITRO_SIM;
}

// `environment` is put before the command, as "NAME=value ..." for env(1); `options` after it.
inline RunResult RunSim(const std::string& input, const std::filesystem::path& dataDir,
                        const std::string& environment = "", const std::string& options = "") {
  const std::filesystem::path script = dataDir.string() + ".in";
  if (FILE* f = std::fopen(script.c_str(), "w")) {
    std::fputs(input.c_str(), f);
    std::fclose(f);
  }
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + environment + " " + SimBinary() + " " +
                              options + " --data-dir '" + dataDir.string() + "' < '" + script.string() + "' 2>/dev/null";
  RunResult result;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return result;
  char line[8192];
  while (std::fgets(line, sizeof line, pipe)) result.answers.push_back(nlohmann::json::parse(line, nullptr, false));
  const int raw = ::pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  // env(1) runs the program in its own place, so a signal shows as the shell's 128 + number.
  result.killed = (WIFSIGNALED(raw) && WTERMSIG(raw) == SIGKILL) || result.status == 128 + SIGKILL;
  std::filesystem::remove(script);
  return result;
}

struct CommandResult {
  int status = -1;
  std::string output;  // standard output and standard error together
};

inline CommandResult RunCommand(const std::string& command) {
  CommandResult result;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
  const int raw = ::pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

}  // namespace lexitro::testing
