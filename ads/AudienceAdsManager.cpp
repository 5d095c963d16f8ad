/*
 * Holds the shared ad settings and merges the server's answer into them. LoadInterstitialData
 * rebuilds the position list that AllowedPositions prefers over the default one, and overwrites
 * the intervals and weights the capping rules read.
 */
#include "ads/AudienceAdsManager.h"

#include <algorithm>

#include "ads/InterstitialCapping.h"
#include "engine/Clock.h"
#include "engine/Log.h"

namespace lexitro {

const std::vector<InterstitialPositionType>& AudienceAdsManager::AllowedPositions() const {
  return cacheInterstitialPositons.empty() ? defaultInterstitialPositons : cacheInterstitialPositons;
}

void AudienceAdsManager::LoadInterstitialData(const AudienceAnswer& answer) {
  // Cleared before the empty check, so an empty answer puts the default positions back in force.
  cacheInterstitialPositons.clear();
  const double nowMs = UnixMilliseconds(engine::GetClock().UnbiasedNow());
  lastTimeWatchInterstitial = nowMs;
  if (answer.interstitials.empty()) {
    engine::Log::Debug("Audience interstitials are empty");
    return;
  }
  for (const AudienceEntry& entry : answer.interstitials) {
    // valuesRead tells how far into the entry the values go: with 2, only timeInterval and
    // firstDelay change. Later entries overwrite earlier ones.
    const int read = entry.valuesRead;
    if (read > 0) timeInterval = entry.timeInterval;
    if (read > 1) firstDelay = entry.firstDelay;
    if (read > 2) timeReward = entry.timeReward;
    if (read > 3) {
      if (entry.mediations) {
        mediations = nlohmann::json{{"ironsource", entry.mediations->ironsource},
                                    {"mopub", entry.mediations->mopub},
                                    {"maxapplovin", entry.mediations->maxapplovin}};
      } else {
        mediations = nullptr;
      }
    }
    if (read > 4) timeIntervalInGame = entry.timeIntervalInGame;
    if (!entry.Complete()) continue;
    // Set only while unset, so a second answer does not restart the first delay.
    if (timeInit < 0) timeInit = nowMs;
    if (!entry.knownPosition) continue;  // the parser has logged it
    const auto place = static_cast<InterstitialPositionType>(entry.positionId);
    if (std::find(cacheInterstitialPositons.begin(), cacheInterstitialPositons.end(), place) ==
        cacheInterstitialPositons.end()) {
      engine::Log::Debug(std::string("add position ") + InterstitialPositionName(place));
      cacheInterstitialPositons.push_back(place);
    }
  }
  // Reached for a non-empty answer even if no entry was complete; InitMediation needs it before it
  // uses the weights.
  loadInterstialDataDone = true;
}

AudienceAdsManager& AudienceAdsManager::Shared() {
  static AudienceAdsManager shared;
  return shared;
}

// Assigns into the existing object, so references obtained from Shared() stay valid.
void AudienceAdsManager::ResetShared() { Shared() = AudienceAdsManager{}; }

}  // namespace lexitro
