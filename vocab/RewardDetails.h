#pragma once

#include <cstdint>
#include <string>

#include "vocab/Vocabulary.h"

namespace lexitro {

// One reward offered by the gift box and the shop; copied on assignment.
struct RewardDetails {
  std::string itemName;
  RewardType rewardType = RewardType::Coins;
  std::int32_t amount = 0;  // coins or items
  std::string icon;         // picture name
};

// One difficulty's share in the draw of the next level's difficulty.
struct DifficultDetails {
  int ID = 1;  // 1 to 8
  std::string Name;
  int Percentage = 0;  // 0 to 100
  Difficult currentDifficult = Difficult::EASYI;
};

}  // namespace lexitro
