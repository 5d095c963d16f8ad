/*
 * Builds paths in the words folder and reads its files whole.
 */
#include "words/TextResource.h"

#include <fstream>
#include <sstream>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace lexitro {

std::string TextResourcePath(const std::string& name) { return engine::AssetPath("words/" + name + ".txt"); }

std::optional<std::string> LoadWordsFile(const std::string& fileName) {
  const std::string path = engine::AssetPath("words/" + fileName);
  // Binary mode leaves line ends untranslated, so a carriage return reaches the caller.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log::Error("cannot read " + path);
    return std::nullopt;
  }
  std::ostringstream text;
  // An empty file sets failbit on text, yet str() still gives "", not nullopt.
  text << in.rdbuf();
  return text.str();
}

std::optional<std::string> LoadTextResource(const std::string& name) { return LoadWordsFile(name + ".txt"); }

}  // namespace lexitro
