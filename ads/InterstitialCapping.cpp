#include "ads/InterstitialCapping.h"

#include <algorithm>

#include "data/SDKLogsPrefs.h"
#include "data/SDKPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "services/StringConstants.h"

namespace lexitro {
namespace {

// Only a Local time is converted; a time of another kind is taken to be UTC already.
engine::DateTime AsUtc(const engine::DateTime& t) {
  return t.kind == engine::DateTimeKind::Local ? t.ToUniversalTime() : t;
}

// Negative when `to` is the earlier time, which the callers use to notice a clock that went back.
double SecondsBetween(const engine::DateTime& from, const engine::DateTime& to) {
  return static_cast<double>(AsUtc(to).ticks - AsUtc(from).ticks) / engine::DateTime::kTicksPerSecond;
}

bool Contains(const std::vector<InterstitialPositionType>& list, InterstitialPositionType position) {
  return std::find(list.begin(), list.end(), position) != list.end();
}

}  // namespace

double UnixMilliseconds(const engine::DateTime& time) { return AsUtc(time).ToUnixSeconds() * 1000.0; }

bool CanShowInterstitial(const CappingInput& input, const AdsNetworksConfig& config, CappingMarks& marks,
                         AudienceAdsManager& audience) {
  // Never offline.
  if (!input.online) {
    engine::Log::Error("Check internet connection!");
    return false;
  }
  // The interval check (which may use up the marks) runs only once the first-run delay is over.
  if (input.mode == GettingConfigMethod::REMOTE_CONFIG) {
    // The requested position plays no part in this mode; only the presence of PauseAds in the
    // allowed list does.
    return CanShowInterFromFirstOpen(config, input.now) &&
           ShouldShowInterstitial(config, marks, CheckCanShowPauseAds(audience), input.now);
  }
  // Otherwise the audience's rules.
  return CheckShowInterstitial(audience, input.position, UnixMilliseconds(input.now));
}

// The comparison is strict: with a delay of 60, exactly 60 s is refused and 60.5 s passes. Once it
// has passed, the stored flag answers and the clock is no longer consulted.
bool CanShowInterFromFirstOpen(const AdsNetworksConfig& config, const engine::DateTime& now) {
  // Once passed, the first-run delay stays passed.
  if (SDKPlayerPrefs::GetBoolean(StringConstants::INTERSTITIAL_CAN_SHOW_FROM_INSTALL, false)) return true;
  // With no first run on record the game counts as installed now; a default of a day ago would
  // let an interstitial through on the very first check.
  if (!SDKPlayerPrefs::HasKey("first_open_time")) SDKLogsPrefs::SetFirstOpenTime(now);
  double seconds = SecondsBetween(SDKLogsPrefs::FirstOpenTime(), now);
  // A first run that lies in the future counts as long enough ago, for example 61 against a delay
  // of 60.
  if (seconds < 0) seconds = config.delayToFirstInter + 1;
  // Strictly past the delay; the answer is remembered.
  const bool passed = seconds > config.delayToFirstInter;
  SDKPlayerPrefs::SetBoolean(StringConstants::INTERSTITIAL_CAN_SHOW_FROM_INSTALL, passed);
  return passed;
}

bool ShouldShowInterstitial(const AdsNetworksConfig& config, CappingMarks& marks, bool pauseRule,
                            const engine::DateTime& now) {
  const char* key = StringConstants::INTERSTITIAL_LAST_SHOWN;
  int threshold = config.interInterval;
  if (marks.lastAdsShowingWasRewarded) {  // after a rewarded video, its own delay
    marks.lastAdsShowingWasRewarded = false;
    key = StringConstants::REWARDED_LAST_SHOWN;
    threshold = config.interDelayAfterRewarded;
  } else if (pauseRule && marks.returnFromPauseGame) {  // back from a pause: shown at once
    marks.returnFromPauseGame = false;
    return true;
  }
  // A time in the future means the clock went back: it is replaced and counts as long past.
  const engine::DateTime dayAgo = now.AddDays(-1);
  double elapsed = SecondsBetween(SDKPlayerPrefs::GetDateTime(key, dayAgo), now);
  if (elapsed < 0) {
    SDKPlayerPrefs::SetDateTime(key, dayAgo);
    elapsed = threshold + 1;
  }
  // Strictly past the threshold.
  return elapsed > threshold;
}

bool CheckCanShowPauseAds(const AudienceAdsManager& audience) {
  return Contains(audience.AllowedPositions(), InterstitialPositionType::PauseAds);
}

bool CheckShowInterstitial(AudienceAdsManager& audience, InterstitialPositionType position, double nowMs) {
  // No place, no interstitial.
  if (position == InterstitialPositionType::None) return false;
  // Without an interstitial yet, the interval counts from the first check of the run.
  if (audience.lastTimeWatchInterstitial < 0) audience.lastTimeWatchInterstitial = nowMs;
  // A clock started by this very check reads 0 s elapsed, so with the default first delay of 60
  // the first check is refused.
  if (audience.timeInit < 0) audience.timeInit = nowMs;
  // The place must be allowed.
  const bool positionAllowed = Contains(audience.AllowedPositions(), position);
  // The interval since the last interstitial; in game, its own interval.
  const bool inGame = position == InterstitialPositionType::InGame;
  const double sinceInterstitial = (nowMs - audience.lastTimeWatchInterstitial) / 1000.0;
  // Reaching the interval exactly is enough here (25.0 against 25), while the first delay below
  // has to be exceeded.
  const bool intervalPassed = sinceInterstitial >= (inGame ? audience.timeIntervalInGame : audience.timeInterval);
  // A recent rewarded video blocks it; an old one is forgotten.
  bool blocked = false;
  if (audience.lastTimeWatchReward >= 0) {
    const double sinceReward = (nowMs - audience.lastTimeWatchReward) / 1000.0;
    if (sinceReward < (inGame ? audience.timeIntervalInGame : audience.timeReward)) {
      blocked = true;
    } else {
      // Once the wait after a rewarded video is over, the time is unset and no longer tested, even
      // if another rule refuses this request.
      audience.lastTimeWatchReward = -1;
    }
  }
  // All of them, and the run's first delay over.
  const bool allowed = positionAllowed && intervalPassed && (nowMs - audience.timeInit) / 1000.0 > audience.firstDelay &&
                       !blocked;
  engine::Log::Debug(allowed ? "Check Audience: true" : "Check Audience: false");
  return allowed;
}

// Draws by running totals. Weights 10, 0 and 30 give totals 10, 10 and 40; a draw of 9 picks the
// first code, a draw of 10 the third, and a weight of 0 is never picked. If no weight is positive
// the default network stays.
std::vector<std::string> InitMediation(const AudienceAdsManager& audience, engine::Random& random) {
  // The audience's default.
  std::string chosen = audience.defaultMediation;
  // Or a draw weighted by the audience's mediation shares.
  if (audience.loadInterstialDataDone && audience.mediations.is_object()) {
    static const char* const kCandidates[] = {"ironsource", "mopub", "maxapplovin"};
    long long totals[3] = {};
    long long total = 0;
    for (int i = 0; i < 3; ++i) {
      const auto it = audience.mediations.find(kCandidates[i]);
      long long weight = 0;
      if (it != audience.mediations.end() && it->is_number()) weight = std::max(0LL, it->get<long long>());
      // Each weight is capped at 2^30, but three capped weights still add up to more than an int
      // holds, hence the second limit on the bound of the draw.
      total += std::min(weight, 1LL << 30);
      totals[i] = total;
    }
    if (total > 0) {
      const long long r = random.Range(0, static_cast<int>(std::min(total, static_cast<long long>(INT32_MAX))));
      for (int i = 0; i < 3; ++i) {
        if (totals[i] > r) {
          chosen = kCandidates[i];
          break;
        }
      }
    }
  }
  // The one chosen, for the log.
  engine::Log::Debug("InitMediation netw " + chosen);
  return {chosen};
}

}  // namespace lexitro
