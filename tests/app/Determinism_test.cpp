// A seeded, scripted session ends in the same state every time. The pinned hash changes only when
// the game's behaviour changes on purpose; re-pin it in the same commit and say so.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/ReducedMotion.h"
#include "tests/app/DriverFixture.h"

namespace lexitro {
namespace {

std::uint64_t Fnv1a(const std::string& text) {
  std::uint64_t hash = 1469598103934665603ULL;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return hash;
}

class DeterminismTest : public DriverFixture {
 protected:
  // Plays five levels from level 4, each won at the second guess, and returns the answers met and
  // the final state without its clock-dependent fields. The daily word's parts (its state, which
  // follows the date, and its counter) are left out too: the session never opens it, and the pin
  // is of the levels' play, and so are the comfort switches left out, which change only the looks.
  std::string PlaySession(bool reducedMotion = false) {
    if (reducedMotion) Send("pref set user_reduce_motion int 1");
    Send("pref set user_current_level int 4");
    Send("start");
    Send("advance 2.5");
    Send("click MainScreen/PlayButton");  // from level 3 the game opens on the home screen
    Send("advance 0.3");
    std::string trace;
    for (int level = 0; level < 5; ++level) {
      const std::string answer = Send("state")["answer"];
      trace += answer + ";";
      Send(answer == "SLATE" ? "type CRANE" : "type SLATE");
      Send("enter");
      Send("advance 1.6");
      Send("type " + answer);
      Send("enter");
      Send("advance 3.6");
    }
    Json state = Send("state");
    state.erase("time");
    state.erase("sounds");
    state.erase("daily");
    state["counters"].erase("Daily/CoinText");
    state["settings"].erase("reduceMotion");
    state["settings"].erase("largerText");
    return trace + state.dump();
  }
};

// Re-pinned only when a change of the game's behaviour or looks is meant to change the session.
constexpr std::uint64_t kPinnedSession = 10252153814929431027ULL;

TEST_F(DeterminismTest, ASeededSessionEndsInThePinnedState) {
  const std::string session = PlaySession();
  EXPECT_FALSE(driver->anyFailed());
  EXPECT_EQ(Fnv1a(session), kPinnedSession) << session;
}

// Reduced motion changes how things move, never what happens or when: the same pinned state.
TEST_F(DeterminismTest, ReducedMotionEndsTheSessionInTheSamePinnedState) {
  const std::string session = PlaySession(true);
  engine::SetReducedMotion(false);  // process-wide
  EXPECT_FALSE(driver->anyFailed());
  EXPECT_EQ(Fnv1a(session), kPinnedSession) << session;
}

}  // namespace
}  // namespace lexitro
