#include "data/FirstShareReward.h"

#include "data/UserData.h"
#include "engine/prefs/PrefStore.h"
#include "vocab/CommonFunctions.h"

namespace lexitro {

bool PayFirstShareReward() {
  // Each screen hands out its own callback, so two may be alive; only the first to run pays.
  if (UserData::HasFirstShare()) return false;
  engine::PrefTransaction group;
  UserData::SetHasFirstShare(true);
  UserData::SetCoinNumber(SaturatingAdd(UserData::CoinNumber(), kFirstShareReward));
  UserData::SetTotalCoin(SaturatingAdd(UserData::TotalCoin(), kFirstShareReward));
  return true;
}

}  // namespace lexitro
