/*
 * Checks which screen areas are reported as damaged between two frames, each given as a list of
 * draw calls with the pixels they bound. Small builders make the calls, and the resulting
 * rectangles are turned into text so that a table can state them in one string.
 */
#include "engine/FrameDamage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace engine {
namespace {

BoundedCall Fill(Rect bounds, Color color = Color::White()) {
  BoundedCall c;
  c.call.kind = DrawCall::Kind::FillRect;
  c.call.rect = bounds;
  c.call.color = color;
  c.bounds = bounds;
  return c;
}

// Only the bounds are set; the call keeps its default kind and colour. A changed clear therefore
// damages the whole 1000 by 1000 area.
BoundedCall Clear() {
  BoundedCall c;
  c.bounds = {0, 0, 1000, 1000};
  return c;
}

// Has no bounds set, since a clip paints nothing itself.
BoundedCall Push() {
  BoundedCall c;
  c.call.kind = DrawCall::Kind::PushClip;
  c.call.rect = {0, 0, 10, 10};
  return c;
}

std::string Describe(const std::vector<Rect>& areas) {
  std::string out;
  for (const Rect& r : areas) {
    char text[64];
    std::snprintf(text, sizeof text, "[%g %g %g %g]", r.x, r.y, r.w, r.h);
    out += text;
  }
  return out;
}

const Rect kA{10, 10, 20, 20}, kB{500, 500, 30, 30}, kC{25, 25, 20, 20};

struct DamageCase {
  const char* name;
  std::vector<BoundedCall> before, after;
  std::string areas;
};

TEST(FrameDamage, CoversEveryChangedCallsOldAndNewPixelsAndNothingElse) {
  const Color red{255, 0, 0, 255};
  // Calls are not matched by their place in the list: when kC appears before kB, kB moves up one
  // index and is still not damaged. Merged areas are the bounding box: kA spans 10 to 30 and kC 25
  // to 45, which gives 10 to 45, so 35 wide. Swapping those two counts as a change because they
  // overlap.
  const std::vector<DamageCase> cases = {
      {"the same frame", {Clear(), Fill(kA), Fill(kB)}, {Clear(), Fill(kA), Fill(kB)}, ""},
      {"a colour changes in place", {Clear(), Fill(kA), Fill(kB)}, {Clear(), Fill(kA, red), Fill(kB)},
       "[10 10 20 20]"},
      {"a thing moves: where it was and where it is, merged as they overlap",
       {Clear(), Fill(kA), Fill(kB)}, {Clear(), Fill(kC), Fill(kB)}, "[10 10 35 35]"},
      {"two far apart changes stay apart", {Clear(), Fill(kA), Fill(kB)},
       {Clear(), Fill(kA, red), Fill(kB, red)}, "[10 10 20 20][500 500 30 30]"},
      {"a thing appears between others", {Clear(), Fill(kA), Fill(kB)}, {Clear(), Fill(kA), Fill(kC), Fill(kB)},
       "[25 25 20 20]"},
      {"a thing goes", {Clear(), Fill(kA), Fill(kC), Fill(kB)}, {Clear(), Fill(kA), Fill(kB)}, "[25 25 20 20]"},
      {"the order of two changes though neither moved", {Clear(), Fill(kA), Fill(kC)},
       {Clear(), Fill(kC), Fill(kA)}, "[10 10 35 35]"},
      {"a clip alone changes no pixel", {Clear(), Fill(kA)}, {Clear(), Push(), Fill(kA)}, ""},
      {"a new clear colour is everything", {Clear(), Fill(kA)}, {[] {
                                                                    BoundedCall c = Clear();
                                                                    c.call.color = Color::Black();
                                                                    return c;
                                                                  }(),
                                                                  Fill(kA)},
       "[0 0 1000 1000]"},
      {"the first frame", {}, {Clear(), Fill(kA)}, "[0 0 1000 1000]"},
  };
  for (const DamageCase& c : cases) {
    EXPECT_EQ(Describe(FrameDamage(c.before, c.after)), c.areas) << c.name;
  }
}

TEST(FrameDamage, ManyChangesAreMergedDownToTheLimitByTheLeastGrowth) {
  std::vector<BoundedCall> before = {Clear()}, after = {Clear()};
  // Three close pairs far from each other.
  for (const float x : {0.0f, 300.0f, 600.0f}) {
    for (const float dx : {0.0f, 30.0f}) {
      before.push_back(Fill({x + dx, 0, 10, 10}));
      after.push_back(Fill({x + dx, 0, 10, 10}, Color::Black()));
    }
  }
  // Joining a pair turns two areas of 100 into one of 40 by 10, a growth of 200. Joining
  // neighbours of different pairs, 30 to 40 with 300 to 310, would grow by 2600, so each pair
  // closes up first.
  EXPECT_EQ(Describe(FrameDamage(before, after, 3)), "[0 0 40 10][300 0 40 10][600 0 40 10]");
  EXPECT_EQ(FrameDamage(before, after, 1).size(), 1u);
  // Six changes fit a limit of six, so even the close pairs stay apart.
  EXPECT_EQ(FrameDamage(before, after, 6).size(), 6u);
}

}  // namespace
}  // namespace engine
