/*
 * Passes the end of a level on to the ads and the analytics. Without an ads controller the
 * interstitial request does nothing; the coins are still reported.
 */
#include "app/LevelEndServiceLinks.h"

#include "ads/AdsController.h"
#include "services/GameAnalytics.h"

namespace lexitro {

void LevelEndServiceLinks::RequestLevelEndInterstitial() {
  if (AdsController* ads = AdsController::instance()) ads->ShowInterstitial([] {}, InterstitialPositionType::LevelEnd);
}

void LevelEndServiceLinks::ReportLevelEndCoins(int amount, int level) {
  GameAnalytics::LogEarnVirtualCurrency(amount, "earn_end_level", "coin", level);
}

}  // namespace lexitro
