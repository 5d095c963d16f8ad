/*
 * Converts a variant value to the type a reader asks for. Each function visits the variant with
 * one overload per alternative, so a new alternative won't compile until all four handle it.
 * Nothing here reports failure: unreadable text becomes 0 or false.
 */
#include "services/RemoteValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "services/NumberText.h"

namespace lexitro {

namespace {

// Casting a double outside the int64 range is undefined, hence the clamping: 1e19 gives the
// maximum, -2.9 gives -2, and NaN or an infinity gives 0.
std::int64_t Truncate(double value) {
  if (!std::isfinite(value)) return 0;
  constexpr double kMax = 9.2233720368547748e18;  // first double above the int64 range
  if (value >= kMax) return std::numeric_limits<std::int64_t>::max();
  if (value <= -kMax) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

std::int64_t RemoteValueAsLong(const RemoteValue& value) {
  struct Visitor {
    std::int64_t operator()(bool v) const { return v ? 1 : 0; }
    std::int64_t operator()(std::int64_t v) const { return v; }
    std::int64_t operator()(double v) const { return Truncate(v); }
    std::int64_t operator()(const std::string& v) const {
      std::int64_t whole = 0;
      // Whole numbers are read directly because a double would round "9007199254740993". Text such
      // as "12.7" stops at the point and goes through ParseDecimal, giving 12.
      auto result = std::from_chars(v.data(), v.data() + v.size(), whole);
      if (result.ec == std::errc() && result.ptr == v.data() + v.size()) return whole;
      return Truncate(ParseDecimal(v).value_or(0.0));
    }
  };
  return std::visit(Visitor{}, value);
}

bool RemoteValueAsBool(const RemoteValue& value) {
  struct Visitor {
    bool operator()(bool v) const { return v; }
    bool operator()(std::int64_t v) const { return v != 0; }
    bool operator()(double v) const { return v != 0.0; }
    bool operator()(const std::string& v) const {
      const std::string lower = Lower(v);
      // The text must match entirely, with no trimming: "YES" is true, but "2" is false although
      // the number 2 is true.
      return lower == "1" || lower == "true" || lower == "t" || lower == "yes" || lower == "y" ||
             lower == "on";
    }
  };
  return std::visit(Visitor{}, value);
}

double RemoteValueAsDouble(const RemoteValue& value) {
  struct Visitor {
    double operator()(bool v) const { return v ? 1.0 : 0.0; }
    double operator()(std::int64_t v) const { return static_cast<double>(v); }
    double operator()(double v) const { return v; }
    double operator()(const std::string& v) const { return ParseDecimal(v).value_or(0.0); }
  };
  return std::visit(Visitor{}, value);
}

std::string RemoteValueAsString(const RemoteValue& value) {
  struct Visitor {
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(std::int64_t v) const { return std::to_string(v); }
    // Fixed notation, so 0.00001 reads as "0.00001" and not "1e-05".
    std::string operator()(double v) const { return DecimalText(v); }
    std::string operator()(const std::string& v) const { return v; }
  };
  return std::visit(Visitor{}, value);
}

}  // namespace lexitro
