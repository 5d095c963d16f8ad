#include "data/FirstShareReward.h"

#include "data/UserData.h"
#include "DataFixture.h"

namespace lexitro {
namespace {

using FirstShareReward = data_test::FreshInstall;

TEST_F(FirstShareReward, PaysTwoHundredOnceAndMarksItPaid) {
  UserData::SetCoinNumber(50);
  UserData::SetTotalCoin(900);
  EXPECT_TRUE(PayFirstShareReward());
  EXPECT_EQ(UserData::CoinNumber(), 250);
  EXPECT_EQ(UserData::TotalCoin(), 1100);
  EXPECT_TRUE(UserData::HasFirstShare());
  // A second callback, from the other screen or a later share, pays nothing.
  EXPECT_FALSE(PayFirstShareReward());
  EXPECT_EQ(UserData::CoinNumber(), 250);
  EXPECT_EQ(UserData::TotalCoin(), 1100);
}

}  // namespace
}  // namespace lexitro
