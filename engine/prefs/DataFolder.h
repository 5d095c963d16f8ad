#pragma once

#include <filesystem>

namespace engine {

// The file name of the preference store inside the data folder.
inline constexpr const char* kPrefsFileName = "prefs.db";

// The game's data folder: $XDG_DATA_HOME/lexitro, else ~/.local/share/lexitro; created if missing.
// A folder that cannot be created is logged and returned all the same (the store then falls back).
std::filesystem::path DefaultDataFolder();

}  // namespace engine
