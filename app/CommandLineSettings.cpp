/*
 * Collects the two options while arguments are parsed; Install then turns them into the run's
 * build settings, with the server overriding the file's.
 */
#include "app/CommandLineSettings.h"

#include "services/BuildSettings.h"

namespace lexitro {

bool CommandLineSettings::Take(const std::string& arg, int argc, char** argv, int& i, std::string& problem) {
  if (arg != "--settings" && arg != "--server") return false;
  // An empty value counts as missing. The result is still true, so the caller must look at
  // `problem` as well.
  if (i + 1 >= argc || argv[i + 1][0] == '\0') {
    problem = arg + (arg == "--settings" ? " needs a file" : " needs an address");
    return true;
  }
  (arg == "--settings" ? settingsFile : server) = argv[++i];
  return true;
}

std::optional<std::string> CommandLineSettings::Install() const {
  BuildSettings settings = BuildSettings::Current();
  if (!settingsFile.empty()) {
    std::string problems;
    settings = BuildSettings::Load(settingsFile, problems);
    if (!problems.empty()) return "--settings " + settingsFile + ": " + problems;
  }
  if (!server.empty()) {
    std::string problem;
    if (!settings.SetServer(server, problem)) return "--server " + problem;
  }
  // Both failures return before this point, so nothing is installed from unusable input.
  BuildSettings::Install(std::move(settings));
  return std::nullopt;
}

}  // namespace lexitro
