#pragma once

#include <optional>
#include <string>

namespace lexitro {

// The shipped text resource of a name: the file words/<name>.txt of the assets folder.
std::string TextResourcePath(const std::string& name);
// Its text, or nullopt (with an error logged) when it cannot be read.
std::optional<std::string> LoadTextResource(const std::string& name);
// Any shipped file of the words folder, read whole.
std::optional<std::string> LoadWordsFile(const std::string& fileName);

}  // namespace lexitro
