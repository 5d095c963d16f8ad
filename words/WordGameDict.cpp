#include "words/WordGameDict.h"

#include <cstdio>
#include <optional>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "vocab/CommonFunctions.h"
#include "words/TextResource.h"

namespace lexitro {

WordGameDict::WordGameDict() : WordGameDict(dictTextName) {}

WordGameDict::WordGameDict(const std::string& resourceName, const WordPoolSO* pool) {
  InitializeDictionary(resourceName, pool);
}

void WordGameDict::InitializeDictionary(const std::string& filename, const WordPoolSO* /*pool*/) {
  // The unbiased clock is the real-time one; the frame clock would not move during a load.
  const engine::DateTime start = engine::GetClock().UnbiasedNow();

  // A fresh set from the resource. A missing resource leaves it empty: no guess is accepted.
  dictText = filename;
  words.clear();
  if (const std::optional<std::string> text = LoadTextResource(filename)) InitializeFromText(*text);

  // How long the load took, for the log.
  const double seconds = static_cast<double>(engine::GetClock().UnbiasedNow().ticks - start.ticks) /
                         static_cast<double>(engine::DateTime::kTicksPerSecond);
  char line[64];
  std::snprintf(line, sizeof line, "Time total %g", seconds);
  engine::Log::Debug(line);
}

void WordGameDict::InitializeFromText(std::string_view text) {
  words.clear();
  std::size_t from = 0;
  while (true) {
    const std::size_t end = text.find('\n', from);
    words.insert(TrimLower(text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from)));
    if (end == std::string_view::npos) break;
    from = end + 1;
  }
}

bool WordGameDict::CheckWord(std::string_view word, int minLength) const {
  const std::string key = TrimLower(word);
  // The empty entry of a blank line matches nothing, whatever the minimum.
  if (static_cast<int>(key.size()) >= minLength) return !key.empty() && words.count(key) != 0;
  engine::Log::Debug("below min: " + key + " " + std::to_string(key.size()) + " " + std::to_string(minLength));
  return false;
}

}  // namespace lexitro
