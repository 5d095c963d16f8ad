#pragma once

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Random.h"

namespace lexitro {

// The elements in a random order: each gets a fresh random GUID from the injected source, and
// the elements are ordered by it.
template <class T>
std::vector<T> Shuffle(const std::vector<T>& source) {
  std::vector<std::pair<engine::Guid, std::size_t>> keys;
  keys.reserve(source.size());
  engine::Random& random = engine::GetRandom();
  for (std::size_t i = 0; i < source.size(); ++i) keys.emplace_back(random.NewGuid(), i);
  std::sort(keys.begin(), keys.end());
  std::vector<T> result;
  result.reserve(source.size());
  for (const auto& key : keys) result.push_back(source[key.second]);
  return result;
}

// One element, each equally likely. The source must not be empty.
template <class T>
T PickRandom(const std::vector<T>& source) {
  if (source.empty()) throw std::invalid_argument("PickRandom of an empty list");
  return Shuffle(source).front();
}

// The first count elements of a shuffle, or all of them when count is not smaller than the size.
template <class T>
std::vector<T> PickRandom(const std::vector<T>& source, std::size_t count) {
  std::vector<T> shuffled = Shuffle(source);
  if (count < shuffled.size()) shuffled.resize(count);
  return shuffled;
}

// a + b and a × b held at the ends of int instead of overflowing: the counters they serve start
// from stored values, which may hold anything.
constexpr int SaturatingAdd(int a, int b) {
  return static_cast<int>(std::clamp(static_cast<long long>(a) + b, static_cast<long long>(INT_MIN),
                                     static_cast<long long>(INT_MAX)));
}
constexpr int SaturatingMul(int a, int b) {
  return static_cast<int>(std::clamp(static_cast<long long>(a) * b, static_cast<long long>(INT_MIN),
                                     static_cast<long long>(INT_MAX)));
}

// The ends Trim strips.
enum class TrimEnds { Both, Back };

// The text without the white space at its ends: the characters std::isspace finds in the C locale
// (space, \t, \n, \v, \f, \r). The view points into `text`.
std::string_view Trim(std::string_view text, TrimEnds ends = TrimEnds::Both);

// Lower case, then white space removed at both ends, as Trim removes it.
std::string TrimLower(std::string_view text);

// Start positions of the non-overlapping occurrences of subString, searched from the left.
std::vector<int> CountSubString(std::string_view subString, std::string_view dataString);

}  // namespace lexitro
