#pragma once

#include <string>

namespace engine {

// Folder of the data shipped with the game. Found from the LEXITRO_ASSETS variable, else beside the
// executable (bin/../assets), else the build's own assets folder.
const std::string& AssetDir();
// Full path of a shipped file, e.g. AssetPath("fonts/DejaVuSans.ttf").
std::string AssetPath(const std::string& relative);
// Overrides the folder (tests, the driver).
void SetAssetDir(const std::string& dir);

}  // namespace engine
