#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace lexitro {

// A settings file larger than this is refused before it is parsed (1 MiB).
inline constexpr std::size_t kMaxSettingsFileBytes = std::size_t{1} << 20;

// `--settings FILE` and `--server URL` of both programs.
struct CommandLineSettings {
  std::string settingsFile;  // empty: assets/settings.json
  std::string server;        // empty: the file's

  // Consumes `arg` (and its value at argv[i + 1]) when it is one of the two options. Returns false
  // when `arg` is neither; sets `problem` when it is one but its value is missing.
  bool Take(const std::string& arg, int argc, char** argv, int& i, std::string& problem);
  // Reads the file, applies the server and installs the result for the run. Returns what is wrong,
  // in words for the player, when the file or the address cannot be used: a file that is not a
  // regular one, is over kMaxSettingsFileBytes, nests deeper than 64 levels or is not JSON.
  std::optional<std::string> Install() const;
};

inline constexpr const char* kSettingsUsage =
    "  --settings FILE  the build settings (default: assets/settings.json)\n"
    "  --server URL     the maker's server, e.g. http://127.0.0.1:8787 (remote configuration at\n"
    "                   URL/remote-config); https, or http to this machine only\n";

}  // namespace lexitro
