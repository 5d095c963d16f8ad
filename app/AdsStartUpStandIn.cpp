/*
 * Waits 1.2 seconds in a routine, then starts the networks if a controller exists by then.
 */
#include "app/AdsStartUpStandIn.h"

#include "ads/AdsController.h"

namespace lexitro {

void AdsStartUpStandIn::Start() { StartRoutine(StartAds()); }

engine::Routine AdsStartUpStandIn::StartAds() {
  co_await engine::Wait(kDelay);
  if (AdsController* ads = AdsController::instance()) ads->InitAllAdsNetwork();
}

}  // namespace lexitro
