#include "vocab/CommonFunctions.h"

#include <cctype>

namespace lexitro {

std::string TrimLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  const auto first = std::find_if_not(lower.begin(), lower.end(), isSpace);
  const auto last = std::find_if_not(lower.rbegin(), lower.rend(), isSpace).base();
  return first < last ? std::string(first, last) : std::string();
}

std::vector<int> CountSubString(std::string_view subString, std::string_view dataString) {
  std::vector<int> positions;
  if (subString.empty()) return positions;  // callers never pass one; an empty needle would never advance
  std::size_t from = 0;
  while (true) {
    const std::size_t at = dataString.find(subString, from);
    if (at == std::string_view::npos) break;
    positions.push_back(static_cast<int>(at));
    from = at + subString.size();
  }
  return positions;
}

}  // namespace lexitro
