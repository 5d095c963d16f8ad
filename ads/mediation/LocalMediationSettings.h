#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "ads/mediation/MediationSdk.h"

namespace lexitro::mediation {

// How the local SDK serves one format.
struct LocalFormatSettings {
  bool fill = true;         // loads find an ad
  double loadDelay = 1.0;   // seconds of real time a load takes
  std::string adUnit;       // the ad unit name reported with impressions
  double adSeconds = 5.0;   // full-screen formats: the countdown of the ad, real time
  int failLoads = 0;        // the next this many loads fail whatever the fill
  bool failNextShow = false;  // the next show fails (then clears)
  bool silentNextShow = false;  // the next show spends its ad and reports nothing at all (then clears)
};

// The local SDK's behaviour, from assets/settings.json ("localMediation") and changed live by the
// driver and the tests. One instance may outlive the SDK that reads it (a driver's restarts).
struct LocalMediationSettings {
  LocalFormatSettings interstitial{true, 1.0, "Lexitro_Interstitial", 5.0};
  LocalFormatSettings rewarded{true, 1.0, "Lexitro_Rewarded", 15.0};
  LocalFormatSettings banner{true, 1.0, "Lexitro_Banner", 0.0};
  std::string network = "lexitro_house";  // the ad network reported with impressions
  std::string country = "US";
  std::optional<double> revenue = 0.0012;  // per impression, USD; none: the SDK reports no revenue
  double rewardedRetrySeconds = 10.0;      // wait before the SDK tries a failed rewarded load again

  LocalFormatSettings& Of(AdFormat format);
  const LocalFormatSettings& Of(AdFormat format) const;

  // Reads the members present in `json` over the defaults. A member of the wrong type or out of
  // range is skipped and named in `problems` (empty when all was read).
  static LocalMediationSettings FromJson(const nlohmann::json& json, std::string& problems);
};

}  // namespace lexitro::mediation
