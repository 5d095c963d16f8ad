#include "engine/Injectable.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

struct Service {
  virtual ~Service() = default;
  virtual const char* Name() const = 0;
};

struct DefaultService final : Service {
  const char* Name() const override { return "default"; }
};

struct TestService final : Service {
  const char* Name() const override { return "test"; }
};

// The clock, the device and the random source rely on this: a default from the start, the
// replacement until it is taken back, and then a new default rather than the replacement or nothing.
TEST(InjectableTest, HoldsADefaultUntilReplacedAndANewDefaultAfterNullptr) {
  Injectable<Service, DefaultService> slot;
  Service* first = &slot.Get();
  EXPECT_STREQ(first->Name(), "default");

  auto replacement = std::make_shared<TestService>();
  slot.Set(replacement);
  EXPECT_EQ(&slot.Get(), replacement.get());
  EXPECT_EQ(replacement.use_count(), 2) << "the slot shares the replacement";

  slot.Set(nullptr);
  EXPECT_STREQ(slot.Get().Name(), "default");
  EXPECT_NE(&slot.Get(), replacement.get());
  EXPECT_EQ(replacement.use_count(), 1) << "the replacement is let go";
}

}  // namespace
}  // namespace engine
