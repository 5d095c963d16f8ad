#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "adsvocab/InterstitialPositionType.h"
#include "adsvocab/RewardedPositionType.h"
#include "services/AnalyticsParameter.h"
#include "services/AnalyticsTypes.h"

namespace lexitro {

class UserAnalyticParam;

// The static facade through which the game reports events to the analytics service, the
// attribution SDK and the social SDK. Analytics reports made before that service is ready are held
// back and sent in order once it is; attribution reports go at once; social reports are dropped
// until that SDK is ready.
class GameAnalytics {
 public:
  // --- readiness
  static bool isFirebaseInitialized();
  // Becoming ready sends every held-back report in order and empties the queue.
  static void SetFirebaseInitialized(bool initialized);
  static bool isFBInitialized();
  static void SetFBInitialized(bool initialized);
  static std::size_t PendingReportCount();

  // --- what the ad reports read from the rest of the game (wired by app/)
  // Whether the device has a network connection; until wired, it has.
  static void SetInternetReachability(std::function<bool()> reachable);
  // The places of the latest interstitial and rewarded requests; until wired, None.
  static void SetLatestAdPlaces(std::function<InterstitialPositionType()> interstitial,
                                std::function<RewardedPositionType()> rewarded);
  // The place text of an ad report: the latest place for interstitials and rewarded videos,
  // "others" for banners and native ads.
  static std::string AdPlaceText(AdType adType);

  // --- transports
  static void LogEventFirebase(const std::string& eventName, const Parameters& parameters);
  static void LogFirebaseUserProperty(const std::string& userProperty, const std::string& value);
  static void LogFirebaseDirectly(const std::string& name);
  // Sets both ids to the maker's player id; `uid` is not used.
  static void SetUserID(const std::string& uid);
  static void LogEventAppsFlyer(const std::string& eventName, const TextParameters& parameters);
  static void LogEventFacebook(const std::string& eventName, const Parameters& parameters);

  // --- game reports
  static void LogAdEvent(AdType adType, AdRequestType adRequestType, const std::string& source);
  static void LogAdRevenue(const std::string& adId, const std::string& sourcrMediation,
                           const std::string& adNetwork, AdType adType, const std::string& impression,
                           double adRevenue, const std::string& placement, const std::string& country,
                           const std::string& currency);
  // Adds the revenue to the carried total and reports the total once it passes "kpi_threshold".
  static void LogRoasAd(double ad_revenue, const std::string& currency);
  // `param` may be missing; `timeProgress` is the caller's progress text (the game passes none).
  static void LogGamePlayData(int level, GAMEPLAY_STATE gameState, const UserAnalyticParam* param,
                              const std::string& timeProgress = "");
  static void LogEarnVirtualCurrency(int value, const std::string& source, const std::string& sourceItem,
                                     int level, const std::string& eventxMas = "");
  static void LogSpendVirtualCurrency(const std::string& itemGame, int coins, int level,
                                      const std::string& categorize, const std::string& eventmas = "");
  static void LogEventButton(const std::string& nameScreen, const std::string& nameButton);
  static void LogRateUs5Stars();
  static void LogRateUsShow();
  static void LogTutorialBegin();
  static void LogTutorialComplete();
  static void LogFail(int level, int loseCount);
  static void LogRewarded(RewardedPositionType type);
  static void LogBackGamePlay(int currentLevel);
  static void LogLevelUp(int Level);
  static void LogEventUseHint(int currentLevel);
  static void LogEventUseRotate(int currentLevel);

  // Back to the launch state: nothing ready, empty queue, hooks unwired.
  static void Reset();
};

}  // namespace lexitro
