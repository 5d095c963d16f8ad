/*
 * Turns doubles into plain decimal text and back with the locale-independent charconv calls, so a
 * stored number reads the same on every device.
 */
#include "services/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace lexitro {

std::string DecimalText(double value) {
  if (!std::isfinite(value)) return value != value ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  // Fixed notation of 1e308 needs about 310 characters.
  std::array<char, 400> buffer{};
  // With no precision given, to_chars writes the shortest digits that read back exactly, so 0.1
  // gives "0.1".
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  if (result.ec != std::errc()) return "0";
  return std::string(buffer.data(), result.ptr);
}

std::optional<double> ParseDecimal(std::string_view text) {
  auto isSpace = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // from_chars accepts a minus but no plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double value = 0.0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12px" stops at the p and "1e999" overflows; both give nullopt.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace lexitro
