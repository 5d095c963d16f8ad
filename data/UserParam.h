#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace lexitro {

// The tracking record of the level being played, saved as JSON with the members in this order.
struct UserParam {
  int currentLevel = 0;
  std::optional<std::string> keyWord;    // written as null while unset
  std::optional<std::string> difficult;  // written as null while unset
  int elo = 0;
  int guessLine = 1;      // the row last submitted, from 1
  float timePlay = 0.0f;  // seconds spent on the level
  int skipUsed = 0;
  int searchUsed = 0;
  int targetUsed = 0;
  int guessRightLine1 = -1;  // letters found in place in row 1; -1 while the row is not submitted
  int guessRightLine2 = -1;
  int guessRightLine3 = -1;
  int guessRightLine4 = -1;
  int guessRightLine5 = -1;
  int guessRightLine6 = -1;

  friend bool operator==(const UserParam&, const UserParam&) = default;
};

void to_json(nlohmann::ordered_json& json, const UserParam& param);
// Member by member by name: a missing member keeps its default, an unknown one is ignored.
void from_json(const nlohmann::ordered_json& json, UserParam& param);

}  // namespace lexitro
