/*
 * Checks which stars a choice lights, what submitting it leads to and how the store address is
 * built from a package name. A choice holds one star index counted from 0, and Submit turns it
 * into an outcome and records in the prefs whether a rating was given.
 */
#include "ui/RatingChoice.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/UserData.h"
#include "engine/prefs/MemoryPrefStore.h"

namespace lexitro {
namespace {

std::vector<bool> Lit(const RatingChoice& choice) {
  std::vector<bool> lit;
  for (int i = 0; i < 5; ++i) lit.push_back(choice.StarLit(i));
  return lit;
}

TEST(RatingChoice, TheLastChosenStarLightsItAndThoseBefore) {
  RatingChoice choice;
  EXPECT_EQ(Lit(choice), std::vector<bool>(5, false));
  choice.SetStar(2);
  // Index 2 is the third star, so indexes 0 to 2 are lit.
  EXPECT_EQ(Lit(choice), (std::vector<bool>{true, true, true, false, false}));
  choice.SetStar(0);  // three stars, then one
  EXPECT_EQ(Lit(choice), (std::vector<bool>{true, false, false, false, false}));
  choice.SetStar(5);
  choice.SetStar(-1);
  EXPECT_EQ(choice.selected(), 0) << "indexes outside the stars change nothing";
}

class RatingSubmit : public ::testing::Test {
 protected:
  void SetUp() override { engine::SetPrefs(std::make_shared<engine::MemoryPrefStore>()); }
  void TearDown() override { engine::SetPrefs(nullptr); }
};

TEST_F(RatingSubmit, EachChoiceHasItsOutcomeAndOnlyARatingIsRemembered) {
  const struct {
    int star;  // -1: none chosen
    RateOutcome outcome;
    bool rated;
  } cases[] = {
      {-1, RateOutcome::ClosedUnrated, false}, {0, RateOutcome::RatedClosed, true},
      {3, RateOutcome::RatedClosed, true},     {4, RateOutcome::RatedFiveStars, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.star);
    // The store lasts for the whole test, so the rating left by the case before has to be cleared.
    UserData::SetHasRate(false);
    RatingChoice choice;
    // For -1 this changes nothing, and the new choice stays without a star.
    choice.SetStar(c.star);
    EXPECT_EQ(choice.Submit(), c.outcome);
    EXPECT_EQ(UserData::HasRate(), c.rated);
    EXPECT_EQ(RatingThanksShown(), c.rated);
  }
}

TEST(StorePageAddress, IsTheMarketAddressOfThePackage) {
  EXPECT_EQ(StorePageAddress("com.lexitro.wordpuzzle"), "market://details?id=com.lexitro.wordpuzzle");
}

}  // namespace
}  // namespace lexitro
