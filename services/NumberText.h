#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lexitro {

// Decimal text of a double that reads back to the same value, without an exponent
// ("0.000004", "0", "12.5"): the form in which running totals are stored.
std::string DecimalText(double value);

// Reads a decimal number; surrounding white space is allowed, anything else left over is not.
std::optional<double> ParseDecimal(std::string_view text);

}  // namespace lexitro
