/*
 * Checks a bounded list of strings that, once full, gives up its oldest entry for each new one.
 * Both tests read the counters before calling Take, because taking the entries also resets the
 * counters to zero.
 */
#include "app/PackedRecent.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace lexitro {
namespace {

TEST(PackedRecent, KeepsTheNewestInOrderAndCountsTheDropped) {
  struct Case {
    std::size_t limit;
    std::vector<std::string> added;
    std::vector<std::string> kept;
    std::uint64_t dropped;
  };
  // An empty string counts as an entry, and a limit of 0 keeps nothing yet still counts both
  // additions as dropped.
  const Case cases[] = {
      {3, {}, {}, 0},
      {3, {"a", "", "ccc"}, {"a", "", "ccc"}, 0},
      {3, {"one", "two", "three", "four", "five"}, {"three", "four", "five"}, 2},
      {1, {"long entry past the small-string size", "b"}, {"b"}, 1},
      {0, {"x", "y"}, {}, 2},
  };
  for (const Case& c : cases) {
    PackedRecent record(c.limit);
    std::size_t keptBytes = 0;
    for (const std::string& e : c.added) record.Add(e);
    for (const std::string& e : c.kept) keptBytes += e.size();
    EXPECT_EQ(record.size(), c.kept.size()) << c.limit;
    // The dropped entries' bytes are given back, not only their count.
    EXPECT_EQ(record.bytes(), keptBytes) << c.limit;
    EXPECT_EQ(record.dropped(), c.dropped) << c.limit;
    EXPECT_EQ(record.Take(), c.kept) << c.limit;
    EXPECT_EQ(record.size(), 0u);
    EXPECT_EQ(record.bytes(), 0u);
    EXPECT_EQ(record.dropped(), 0u);
  }
}

TEST(PackedRecent, AFullRecordHoldsOnlyItsNewestEntriesBytes) {
  PackedRecent record(100);
  // Each + appends one char, so entry i has i % 7 + 2 bytes, from 2 to 8.
  for (int i = 0; i < 10000; ++i) record.Add(std::string(static_cast<std::size_t>(i % 7), 'x') + '\0' + 'y');
  EXPECT_EQ(record.size(), 100u);
  EXPECT_EQ(record.dropped(), 9900u);
  std::size_t expected = 0;
  for (int i = 9900; i < 10000; ++i) expected += static_cast<std::size_t>(i % 7) + 2;
  EXPECT_EQ(record.bytes(), expected);
  const std::vector<std::string> kept = record.Take();
  // Stops here on a wrong count, since back() and front() on an empty vector are undefined.
  ASSERT_EQ(kept.size(), 100u);
  // Bytes of any value, a zero byte included, come back whole.
  EXPECT_EQ(kept.back(), std::string(9999 % 7, 'x') + '\0' + 'y');
  // 9900 % 7 is 2, so the oldest survivor has 4 bytes.
  EXPECT_EQ(kept.front(), std::string(9900 % 7, 'x') + '\0' + 'y');
}

}  // namespace
}  // namespace lexitro
