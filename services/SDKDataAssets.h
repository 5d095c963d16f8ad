#pragma once

#include <string>

namespace lexitro {

// The ids and keys of the outside services and the maker's pages: a build's settings. The values
// here are placeholders of the documented forms; assets/settings.json replaces them.
struct SDKDataAssets {
  std::string policyUrl = "https://lexitro.example/policy.html";
  std::string termOfUseUrl = "https://lexitro.example/term-of-use.html";
  std::string appsflyerKey = "PLACEHOLDERKEY00000000";  // 22 letters and digits
  std::string appleAppId = "0000000000";                // 10 digits
  std::string ironSourceKey = "000000000";              // the mediation app key, 9 digits
  std::string admobAppId = "placeholder0000000000000000~0000000000";
  std::string bannerPosition = "bottom";
  std::string ironSourceKeyiOS = "000000000";
  std::string admobAppIdiOS = "placeholder0000000000000000~0000000000";
  std::string bannerPositioniOS = "bottom";

  // Copies the first seven fields into GameSDKSettings.
  void ParseData() const;
};

// The settings the running game reads; at launch the same built-in values as a new SDKDataAssets.
struct GameSDKSettings {
  static inline std::string policyUrl = SDKDataAssets{}.policyUrl;
  static inline std::string termOfUseUrl = SDKDataAssets{}.termOfUseUrl;
  static inline std::string appsflyerKey = SDKDataAssets{}.appsflyerKey;
  static inline std::string appleAppId = SDKDataAssets{}.appleAppId;
  static inline std::string ironSourceKey = SDKDataAssets{}.ironSourceKey;
  static inline std::string admobAppId = SDKDataAssets{}.admobAppId;
  static inline std::string bannerPosition = SDKDataAssets{}.bannerPosition;

  // Back to the launch values (a new process).
  static void Reset();
};

}  // namespace lexitro
