#pragma once

#include <string>
#include <vector>

#include "ads/AudienceAdsManager.h"
#include "adsvocab/AdsNetworksConfig.h"
#include "adsvocab/InterstitialPositionType.h"
#include "engine/DateTime.h"

namespace engine {
class Random;
}

namespace lexitro {

// Where the ad configuration comes from (one per build).
enum class GettingConfigMethod { SERVER_TAMBER = 0, REMOTE_CONFIG = 1 };

// The two marks of the orchestrator that the remote-config interval check reads and clears.
struct CappingMarks {
  bool lastAdsShowingWasRewarded = false;  // a rewarded video closed since the last check
  bool returnFromPauseGame = false;        // the app went to the background since the last check
};

// What one permission check sees: the clocks' "now" and the device's network, injected.
struct CappingInput {
  GettingConfigMethod mode = GettingConfigMethod::REMOTE_CONFIG;
  InterstitialPositionType position = InterstitialPositionType::None;
  bool online = true;
  engine::DateTime now;  // the unbiased clock
};

// Whether an interstitial may be shown at all. May store the first-run flag, repair times stored in
// the future and clear the marks, as the rules below say.
bool CanShowInterstitial(const CappingInput& input, const AdsNetworksConfig& config, CappingMarks& marks,
                         AudienceAdsManager& audience);

// --- REMOTE_CONFIG rules, over the times in the preference store.
// No interstitial until delayToFirstInter seconds after the first run. A device without a recorded
// first run counts as installed now, and records it.
bool CanShowInterFromFirstOpen(const AdsNetworksConfig& config, const engine::DateTime& now);
// The interval since the last interstitial, or since the last rewarded video right after one, or at
// once after a return from the background when the pause rule is on.
bool ShouldShowInterstitial(const AdsNetworksConfig& config, CappingMarks& marks, bool pauseRule,
                            const engine::DateTime& now);
// The pause rule: PauseAds is among the allowed positions.
bool CheckCanShowPauseAds(const AudienceAdsManager& audience);

// --- SERVER_TAMBER rules, over the in-memory times (ms on the unbiased clock).
bool CheckShowInterstitial(AudienceAdsManager& audience, InterstitialPositionType position, double nowMs);
// The one network code to start: a weighted draw among the server's weights, else the default.
std::vector<std::string> InitMediation(const AudienceAdsManager& audience, engine::Random& random);

// The unbiased clock's reading in ms since 1970.
double UnixMilliseconds(const engine::DateTime& time);

}  // namespace lexitro
