/*
 * Runs a table of addresses through IsWebAddress: http and https pass in either letter case, while
 * other schemes, a scheme with no host and text holding a space or newline do not.
 */
#include "engine/sdl/UrlPolicy.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(UrlPolicy, OpensOnlyWebAddresses) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://example.org/privacy", true},
      {"http://example.org", true},
      {"HTTPS://EXAMPLE.ORG/", true},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.org", false},
      {"/usr/bin/xterm", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--help", false},
      {"", false},
  };
  // EXPECT lets the remaining rows run after one fails.
  for (const Case& c : cases) EXPECT_EQ(IsWebAddress(c.url), c.allowed) << c.url;
}

}  // namespace
}  // namespace engine
