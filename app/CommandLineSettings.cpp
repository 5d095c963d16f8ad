#include "app/CommandLineSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/OutsideJson.h"
#include "services/BuildSettings.h"

namespace lexitro {
namespace {

// The settings file's text, or nullopt with the reason in `problem`. Only a regular file of at most
// kMaxSettingsFileBytes is read: a device would be read for ever (/dev/zero) and a folder or a
// huge file is no settings file. Opened without blocking, so that a named pipe cannot hold the start.
std::optional<std::string> ReadSettingsFile(const std::string& path, std::string& problem) {
  const auto cannotRead = [&path](int error) { return path + ": cannot read it: " + std::strerror(error); };
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    problem = cannotRead(errno);
    return std::nullopt;
  }
  struct stat info {};
  std::string text;
  if (::fstat(fd, &info) != 0) {
    problem = cannotRead(errno);
  } else if (S_ISDIR(info.st_mode)) {
    problem = path + " is a folder, not a settings file";
  } else if (!S_ISREG(info.st_mode)) {
    problem = path + " is not a regular file";
  } else {
    // At most one byte over the limit is read, whatever the size said: the file may be growing.
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        problem = cannotRead(errno);
        break;
      }
      if (n == 0) break;
      text.append(buffer, static_cast<std::size_t>(n));
      if (text.size() > kMaxSettingsFileBytes) break;
    }
    if (problem.empty() && text.size() > kMaxSettingsFileBytes) {
      problem = path + " is larger than 1 MiB (" + std::to_string(kMaxSettingsFileBytes) + " bytes)";
    }
  }
  ::close(fd);
  if (!problem.empty()) return std::nullopt;
  return text;
}

}  // namespace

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
    const std::optional<std::string> text = ReadSettingsFile(settingsFile, problems);
    if (!text) return "--settings " + problems;
    if (engine::JsonNestingDepth(*text) > engine::kMaxOutsideJsonDepth) {
      return "--settings " + settingsFile + " is nested deeper than " + std::to_string(engine::kMaxOutsideJsonDepth) +
             " levels";
    }
    const std::optional<nlohmann::json> json = engine::ParseOutsideJson(*text);
    if (!json) return "--settings " + settingsFile + " is not JSON";
    settings = BuildSettings::FromJson(*json, problems);
    if (!problems.empty()) return "--settings " + settingsFile + ": " + problems;
  }
  if (!server.empty()) {
    std::string problem;
    if (!settings.SetServer(server, problem)) return "--server " + problem;
  }
  BuildSettings::Install(std::move(settings));
  return std::nullopt;
}

}  // namespace lexitro
