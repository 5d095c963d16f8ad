#include "core/SavedBoard.h"

#include "core/Const.h"

namespace lexitro {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return parts;
}

}  // namespace

std::string JoinSavedEntries(const std::vector<std::string>& entries) {
  std::string text;
  for (const std::string& e : entries) {
    text += e;
    text += Const::KEY_SPLIT_DATA;
  }
  return text;
}

std::vector<SavedCell> ParseSavedCells(std::string_view text, std::size_t count) {
  std::vector<SavedCell> cells(count);
  const auto entries = Split(text, Const::KEY_SPLIT_DATA);
  for (std::size_t i = 0; i < count && i < entries.size(); ++i) {
    const auto fields = Split(entries[i], ';');
    if (fields.size() < 2 || fields[0].size() != 1) continue;
    const auto mark = ParseLetterState(fields[1]);
    if (!mark) continue;
    const char c = fields[0][0];
    cells[i].letter = (c >= 'A' && c <= 'Z') ? c : '-';
    cells[i].mark = cells[i].letter == '-' ? LetterState::Unknown : *mark;
  }
  return cells;
}

std::vector<SavedKey> ParseSavedKeys(std::string_view text, std::size_t count) {
  std::vector<SavedKey> keys(count);
  const auto entries = Split(text, Const::KEY_SPLIT_DATA);
  for (std::size_t k = 0; k < count && k < entries.size(); ++k) {
    const auto fields = Split(entries[k], ';');
    if (fields.size() < 3) continue;
    const auto mark = ParseLetterState(fields[1]);
    if (!mark) continue;
    keys[k].mark = *mark;
    keys[k].shown = fields[2] == "True";
  }
  return keys;
}

}  // namespace lexitro
