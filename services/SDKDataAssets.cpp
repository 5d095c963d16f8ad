/*
 * Publishes a build's settings by copying them into static fields, each call overwriting the last.
 */
#include "services/SDKDataAssets.h"

namespace lexitro {

void SDKDataAssets::ParseData() const {
  GameSDKSettings::policyUrl = policyUrl;
  GameSDKSettings::termOfUseUrl = termOfUseUrl;
  GameSDKSettings::appsflyerKey = appsflyerKey;
  GameSDKSettings::appleAppId = appleAppId;
  GameSDKSettings::ironSourceKey = ironSourceKey;
  GameSDKSettings::admobAppId = admobAppId;
  GameSDKSettings::bannerPosition = bannerPosition;
}

// A default-constructed object carries the built-in values.
void GameSDKSettings::Reset() { SDKDataAssets{}.ParseData(); }

}  // namespace lexitro
