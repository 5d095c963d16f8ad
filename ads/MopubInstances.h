#pragma once

#include "ads/BaseAds.h"

namespace lexitro {

// A network the game knows by its code but has no implementation of: it never has an ad.
class MopubInstances : public BaseAds {
 public:
  static constexpr const char* SOURCE = "mopub";
  std::string GetSource() const override { return SOURCE; }
  bool ValidateNetwork(const std::string& sourceCode) const override { return SameNetworkCode(sourceCode, SOURCE); }
};

}  // namespace lexitro
