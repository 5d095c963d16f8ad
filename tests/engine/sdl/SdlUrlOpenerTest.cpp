/*
 * Asks the opener for a store page and a local file, and checks that each gets its own result and
 * its own logged warning.
 */
#include "engine/sdl/SdlUrlOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

// Neither address reaches the system: a test must not start a browser.
TEST(SdlUrlOpener, AStorePageFailsOnTheDesktopAndOtherSchemesAreRefused) {
  std::vector<std::string> warnings;
  Log::SetEnabled(true);
  Log::SetSink([&](LogLevel level, std::string_view m) {
    if (level == LogLevel::Warning) warnings.emplace_back(m);
  });
  SdlUrlOpener opener;
  EXPECT_EQ(opener.Open("market://details?id=com.lexitro.wordpuzzle"), OpenResult::Failed);
  EXPECT_EQ(opener.Open("file:///etc/passwd"), OpenResult::Refused);
  // Removed before the checks, because a failed ASSERT returns at once and would leave the sink
  // referring to a dead vector.
  Log::SetSink({});
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find(kNoStoreApp), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("refused"), std::string::npos) << warnings[1];
}

}  // namespace
}  // namespace engine
