#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace lexitro {

// One named parameter of an analytics event: text, integer or double.
using ParameterValue = std::variant<std::string, std::int64_t, double>;

struct Parameter {
  std::string name;
  ParameterValue value;
};

// The parameters of one event, in the order in which they are sent.
using Parameters = std::vector<Parameter>;

// The text parameters of an attribution event, in order.
using TextParameters = std::vector<std::pair<std::string, std::string>>;

}  // namespace lexitro
