#include "vocab/CommonFunctions.h"

#include <cctype>

namespace lexitro {

std::string_view Trim(std::string_view text, TrimEnds ends) {
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (ends == TrimEnds::Both && !text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string TrimLower(std::string_view text) {
  // Lowering in the C locale turns no character into white space or out of it: trimming first is the same.
  std::string lower(Trim(text));
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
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
