#pragma once

#include <filesystem>

namespace engine {

// The file name of the preference store inside the data folder.
inline constexpr const char* kPrefsFileName = "prefs.db";

// The game's data folder: $XDG_DATA_HOME/lexitro, else ~/.local/share/lexitro; created if missing.
// A folder that cannot be created is logged and returned all the same (the store then falls back).
std::filesystem::path DefaultDataFolder();

// Creates the folder and any missing parents. The folder itself is created readable by its owner
// only (0700), since it holds the player's data; an existing folder keeps its mode. False, logged,
// when it cannot be created.
bool CreatePrivateFolder(const std::filesystem::path& folder);

// Creates an empty file readable and writable by its owner only (0600) when it is missing, and
// narrows an existing one that this user owns to 0600. Files that SQLite makes beside a database
// take the database file's mode.
void MakePrivateFile(const std::filesystem::path& file);

}  // namespace engine
