/*
 * Checks how addresses are sorted into web, store and refused, and what becomes of them when
 * opened. Classification is tested on its own from a table. The opener tests use a fixture that
 * gathers log warnings, because a failed or refused open must leave a warning as well as a result.
 * The installed opener and the log sink are global, so the fixture resets both after each test.
 */
#include "engine/UrlOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

TEST(UrlOpener, OnlyWebAndStoreAddressesAreKnown) {
  struct Case {
    const char* url;
    AddressKind kind;
  };
  const Case cases[] = {
      {"https://lexitro.example/policy.html", AddressKind::Web},
      {"http://lexitro.example", AddressKind::Web},
      {"HTTPS://LEXITRO.EXAMPLE/", AddressKind::Web},
      {"market://details?id=com.lexitro.wordpuzzle", AddressKind::Store},
      {"Market://details?id=x", AddressKind::Store},
      {"https://", AddressKind::Refused},
      {"market://", AddressKind::Refused},
      {"market:details?id=x", AddressKind::Refused},
      {"file:///etc/passwd", AddressKind::Refused},
      {"javascript:alert(1)", AddressKind::Refused},
      {"mailto:someone@lexitro.example", AddressKind::Refused},
      {"/usr/bin/xterm", AddressKind::Refused},
      {"--help", AddressKind::Refused},
      {"https://lexitro.example/a b", AddressKind::Refused},
      {"https://lexitro.example/\n--help", AddressKind::Refused},
      {"market://details?id=x\x7f", AddressKind::Refused},
      {"", AddressKind::Refused},
  };
  for (const Case& c : cases) EXPECT_EQ(ClassifyAddress(c.url), c.kind) << c.url;
}

class UrlOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEnabled(true);
    // The sink captures this fixture, so TearDown must remove it before the fixture is destroyed.
    // The message arrives as a view and is copied into a string to outlast the call.
    Log::SetSink([this](LogLevel level, std::string_view m) {
      if (level == LogLevel::Warning) warnings.emplace_back(m);
    });
  }
  void TearDown() override {
    Log::SetSink({});
    SetUrlOpener(nullptr);
  }
  std::vector<std::string> warnings;
};

TEST_F(UrlOpenerTest, TheRecordingOpenerKeepsWhatItIsHandedAndAnswersAsADesktop) {
  RecordingUrlOpener opener;
  EXPECT_EQ(opener.Open("https://lexitro.example/policy.html"), OpenResult::Opened);
  EXPECT_TRUE(warnings.empty());
  // A store address is of a known kind, so it is handed on and recorded, but it fails here as on a
  // desktop with no store. That differs from the refusal below, which is decided before anything
  // is recorded.
  EXPECT_EQ(opener.Open("market://details?id=com.lexitro.wordpuzzle"), OpenResult::Failed);
  // Asserted rather than expected, because the next check indexes the first warning.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("cannot open market://details?id=com.lexitro.wordpuzzle"), std::string::npos)
      << warnings[0];
  EXPECT_EQ(opener.Open("file:///etc/passwd"), OpenResult::Refused);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[1].find("refused"), std::string::npos) << warnings[1];

  // A refused address never reaches the device.
  EXPECT_EQ(opener.TakeAddresses(),
            (std::vector<std::string>{"https://lexitro.example/policy.html", "market://details?id=com.lexitro.wordpuzzle"}));
  EXPECT_TRUE(opener.TakeAddresses().empty()) << "taken once";
}

TEST_F(UrlOpenerTest, WithoutAnInstalledOpenerNothingOpens) {
  EXPECT_EQ(GetUrlOpener().Open("https://lexitro.example/policy.html"), OpenResult::Failed);
  EXPECT_EQ(warnings.size(), 1u);
  auto recording = std::make_shared<RecordingUrlOpener>();
  SetUrlOpener(recording);
  EXPECT_EQ(GetUrlOpener().Open("https://lexitro.example/policy.html"), OpenResult::Opened);
  SetUrlOpener(nullptr);
  EXPECT_EQ(GetUrlOpener().Open("https://lexitro.example/policy.html"), OpenResult::Failed);
  // Just the middle call reached this opener, not the one before it was installed nor the one
  // after it was removed. The test's own shared pointer keeps it readable after the reset.
  EXPECT_EQ(recording->TakeAddresses().size(), 1u);
}

}  // namespace
}  // namespace engine
