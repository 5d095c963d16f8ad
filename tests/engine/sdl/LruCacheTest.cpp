#include "engine/sdl/LruCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine {
namespace {

TEST(LruCache, EvictsTheLeastRecentlyUsedByCountAndByCost) {
  LruCache<std::string, int> cache(3, 100);
  cache.Put("a", 1, 10);
  cache.Put("b", 2, 10);
  cache.Put("c", 3, 10);
  ASSERT_NE(cache.Find("a"), nullptr);  // a is now the most recent
  cache.Put("d", 4, 10);                // too many: b goes
  EXPECT_EQ(cache.Find("b"), nullptr);
  EXPECT_EQ(*cache.Find("a"), 1);
  EXPECT_EQ(cache.Size(), 3u);

  cache.Put("big", 5, 85);  // over the cost budget: the oldest go until it fits
  EXPECT_EQ(cache.Find("c"), nullptr);
  EXPECT_EQ(cache.Find("d"), nullptr);
  EXPECT_EQ(*cache.Find("a"), 1);
  EXPECT_EQ(cache.TotalCost(), 95u);

  cache.Put("huge", 6, 500);  // larger than the budget on its own: kept, the rest dropped
  EXPECT_EQ(cache.Size(), 1u);
  EXPECT_EQ(*cache.Find("huge"), 6);
}

TEST(LruCache, ReplacingAKeyReleasesTheOldValue) {
  LruCache<int, std::shared_ptr<int>> cache(4, 1000);
  auto first = std::make_shared<int>(1);
  std::weak_ptr<int> watch = first;
  cache.Put(1, std::move(first), 10);
  cache.Put(1, std::make_shared<int>(2), 20);
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(cache.Size(), 1u);
  EXPECT_EQ(cache.TotalCost(), 20u);
  cache.Clear();
  EXPECT_EQ(cache.Size(), 0u);
  EXPECT_EQ(cache.TotalCost(), 0u);
}

}  // namespace
}  // namespace engine
