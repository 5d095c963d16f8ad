#pragma once

namespace lexitro {

// The named places at which an interstitial may be requested; 5 and 7 are unassigned.
enum class InterstitialPositionType {
  None = 0,
  NoThanks = 1,
  ReturnHome = 2,
  InGame = 3,
  LevelEnd = 4,
  PauseAds = 6,
  AppBack = 8,
};

// The enumerator's name, which is what analytics receives as the place.
const char* InterstitialPositionName(InterstitialPositionType type);

}  // namespace lexitro
