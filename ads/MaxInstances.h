#pragma once

#include "ads/BaseAds.h"

namespace lexitro {

// A network the game knows by its code but has no implementation of: it never has an ad.
class MaxInstances : public BaseAds {
 public:
  static constexpr const char* SOURCE = "maxapplovin";
  std::string GetSource() const override { return SOURCE; }
  // Logs " ValidateNetwork " with the code and the answer.
  bool ValidateNetwork(const std::string& sourceCode) const override;
};

}  // namespace lexitro
