// The saved board's two texts, and the check of a restored board against an answer.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/SavedBoard.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto cells = lexitro::ParseSavedCells(text, 30);
  const auto keys = lexitro::ParseSavedKeys(text, 28);
  if (cells.size() != 30 || keys.size() != 28) std::abort();
  // The first five bytes double as an answer, valid or not.
  (void)lexitro::CheckSavedBoard(cells, text.substr(0, 5));
  (void)lexitro::CheckSavedBoard(cells, "CRANE");
  return 0;
}
