/*
 * Turns the two ad place enumerations into fixed texts, with one switch for each. The results are
 * string literals, so they live as long as the program and the caller must not free them. The two
 * functions share no state.
 */
#include "adsvocab/InterstitialPositionType.h"
#include "adsvocab/RewardedPositionType.h"

namespace lexitro {

const char* InterstitialPositionName(InterstitialPositionType type) {
  // There is no default case, so a compiler that checks switches over enums can warn when an
  // enumerator has no name here.
  switch (type) {
    case InterstitialPositionType::None: return "None";
    case InterstitialPositionType::NoThanks: return "NoThanks";
    case InterstitialPositionType::ReturnHome: return "ReturnHome";
    case InterstitialPositionType::InGame: return "InGame";
    case InterstitialPositionType::LevelEnd: return "LevelEnd";
    case InterstitialPositionType::PauseAds: return "PauseAds";
    case InterstitialPositionType::AppBack: return "AppBack";
  }
  // A value outside the enumeration has no name of its own.
  return "None";
}

const char* RewardedPositionName(RewardedPositionType type) {
  switch (type) {
    case RewardedPositionType::None: return "None";
    case RewardedPositionType::FreeCoin: return "FreeCoin";
    case RewardedPositionType::QuickSuggest: return "QuickSuggest";
    case RewardedPositionType::XReward: return "XReward";
    case RewardedPositionType::DailyGift: return "DailyGift";
    case RewardedPositionType::TryAgain: return "TryAgain";
  }
  return "None";
}

}  // namespace lexitro
