#include "core/Vibration.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace lexitro {
namespace {

// A game nobody drives never reads its vibrations: the record keeps the newest and stays bounded.
TEST(Vibration, TheRecordKeepsTheNewestAndTakingEmptiesIt) {
  Vibration::Clear();
  const int total = static_cast<int>(Vibration::kKept) + 25;
  for (int i = 0; i < total; ++i) Vibration::Pulse(i);
  Vibration::Pop();
  const std::vector<Vibration::Record> taken = Vibration::TakeRecords();
  ASSERT_EQ(taken.size(), Vibration::kKept);
  EXPECT_EQ(taken.front(), (Vibration::Record{"pulse", 26})) << "the oldest dropped first";
  EXPECT_EQ(taken.back(), (Vibration::Record{"pop", 0}));
  EXPECT_TRUE(Vibration::TakeRecords().empty());
}

}  // namespace
}  // namespace lexitro
