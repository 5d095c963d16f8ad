/*
 * Keeps the chosen star and turns a submit into an outcome; with no star chosen nothing is stored,
 * so the flag behind RatingThanksShown stays as it was.
 */
#include "ui/RatingChoice.h"

#include "data/UserData.h"

namespace lexitro {

void RatingChoice::SetStar(int index) {
  if (index >= 0 && index <= 4) selected_ = index;
}

RateOutcome RatingChoice::Submit() {
  if (selected_ == kNone) return RateOutcome::ClosedUnrated;
  UserData::SetHasRate(true);
  return selected_ == 4 ? RateOutcome::RatedFiveStars : RateOutcome::RatedClosed;
}

bool RatingThanksShown() { return UserData::HasRate(); }

std::string StorePageAddress(const std::string& packageId) { return "market://details?id=" + packageId; }

}  // namespace lexitro
