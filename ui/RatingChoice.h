#pragma once

#include <string>

namespace lexitro {

// What submitting the rating prompt does.
enum class RateOutcome {
  ClosedUnrated,  // no star chosen: the prompt only closes
  RatedClosed,    // one to four stars: thanked and closed
  RatedFiveStars  // thanked, left open, and the store page is opened
};

// The rating prompt's star choice and submit, apart from its looks.
class RatingChoice {
 public:
  static constexpr int kNone = -1;

  // Star `index` (0 to 4) chosen; other indexes are ignored.
  void SetStar(int index);
  int selected() const { return selected_; }
  // Stars up to the chosen one are lit.
  bool StarLit(int index) const { return selected_ != kNone && index <= selected_; }
  // Stores the rating when a star is chosen; the prompt thanks in this run and every later one.
  RateOutcome Submit();

 private:
  int selected_ = kNone;
};

// Whether the prompt shows the thank-you line instead of the stars.
bool RatingThanksShown();

// The store page opened by a five-star rating.
std::string StorePageAddress(const std::string& packageId);

}  // namespace lexitro
