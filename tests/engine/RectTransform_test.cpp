/*
 * Checks how anchors, pivot, size, offset and scale turn into a rectangle on the 1080x1920 screen,
 * and how screen points map back. Layout offsets run upwards from the bottom, while screen
 * rectangles have their origin at the top left with y running down, so the expected numbers flip
 * the vertical axis. Most of the cases place a child in a parent, because its result depends on
 * the parent's rectangle and scale.
 */
#include "engine/RectTransform.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {
namespace {

struct RectCase {
  const char* name;
  // Gets the parent as well, so a case can change both. The parent fills the screen unless the
  // case moves it.
  std::function<void(RectTransform& parent, RectTransform& self)> layout;
  Rect expected;  // screen rect of `self`
};

// Compares with a small tolerance, since float arithmetic through anchors and scales need not be
// exact.
void ExpectRectNear(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.w, expected.w, 1e-3);
  EXPECT_NEAR(actual.h, expected.h, 1e-3);
}

TEST(RectTransformTest, ScreenRectFollowsAnchorsPivotAndScale) {
  // An untouched transform is 100x100 and centred: 540 - 50 = 490 and 960 - 50 = 910.
  const RectCase cases[] = {
      {"centred default", [](RectTransform&, RectTransform&) {}, {490, 910, 100, 100}},
      {"top-left corner, y up offset",
       [](RectTransform&, RectTransform& r) {
         // The first argument sets anchor and pivot together, here the top-left corner. The offset
         // of -20 goes down, so the rectangle starts at screen y 20.
         r.Place({0, 1}, {200, 100}, {10, -20});
       },
       {10, 20, 200, 100}},
      {"stretched with inset", [](RectTransform&, RectTransform& r) { r.Stretch(40); }, {40, 40, 1000, 1840}},
      {"popup resting at vertical 2500 is above the screen",
       [](RectTransform&, RectTransform& r) {
         r.SetSizeDelta({800, 600});
         // The centre lies at 960 + 2500 = 3460 above the bottom, which is screen y -1540. Half
         // the height of 600 above that gives -1840.
         r.SetAnchoredPosition({0, 2500});
       },
       {140, -1840, 800, 600}},
      {"shop resting at horizontal -2000",
       [](RectTransform&, RectTransform& r) {
         r.Stretch();
         r.SetAnchoredPositionX(-2000);
       },
       {-2000, 0, 1080, 1920}},
      {"scale grows away from a bottom-left pivot",
       [](RectTransform&, RectTransform& r) {
         r.Place({0, 0}, {100, 100});
         // The bottom-left corner stays put while the size doubles to 200, so the top edge moves
         // to 1920 - 200 = 1720.
         r.SetLocalScale(2);
       },
       {0, 1720, 200, 200}},
      {"top strip of a parent in the bottom-right corner",
       [](RectTransform& p, RectTransform& r) {
         // The parent's right edge is at 1080 - 20 = 1060 and its bottom at 1920 - 30 = 1890, so
         // it starts at (660, 1590). The strip hangs 10 below that top edge, at 1600, and takes
         // the full width of 400.
         p.Place({1, 0}, {400, 300}, {-20, 30});
         r.SetAnchors({0, 1}, {1, 1});
         r.SetPivot({0.5f, 1});
         r.SetSizeDelta({0, 50});
         r.SetAnchoredPosition({0, -10});
       },
       {660, 1600, 400, 50}},
      {"parent scale shrinks a stretched child around the parent's pivot",
       [](RectTransform& p, RectTransform& r) {
         p.Place({0.5f, 0.5f}, {400, 400});
         // Half of 400 is 200, kept around the parent's centre at (540, 960), which gives 440 and
         // 860.
         p.SetLocalScale(0.5f);
         r.Stretch();
       },
       {440, 860, 200, 200}},
  };
  for (const RectCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    GameObject* parent = scene.CreateObject("Parent");
    parent->transform().Stretch();
    GameObject* self = parent->CreateChild("Self");
    c.layout(parent->transform(), self->transform());
    ExpectRectNear(self->transform().ScreenRect(), c.expected);
  }
}

TEST(RectTransformTest, RootIsTheWholeCanvas) {
  Scene scene;
  ExpectRectNear(scene.root().transform().ScreenRect(), {0, 0, kReferenceWidth, kReferenceHeight});
}

TEST(RectTransformTest, ScreenPositionRoundTripsThroughScaledParents) {
  Scene scene;
  GameObject* parent = scene.CreateObject("Parent");
  parent->transform().Place({0, 0}, {300, 300}, {100, 200});
  // The scale differs per axis, so a mix-up of x and y, or a multiplication in place of a
  // division, would show in the offsets below.
  parent->transform().SetLocalScale(Vec2{2, 0.5f});
  GameObject* child = parent->CreateChild("Child");
  child->transform().Place({1, 1}, {50, 50}, {-10, -10});

  child->transform().SetPosition({540, 960});
  EXPECT_NEAR(child->transform().position().x, 540, 1e-3);
  EXPECT_NEAR(child->transform().position().y, 960, 1e-3);
  // Parent spans canvas x 100..700 and y 200..350 (y up): its top-right corner is (700, 350).
  // The child's pivot at screen (540, 960) is canvas (540, 960): offsets (-160, 610) in canvas units,
  // which the parent's scale turns into (-80, 1220) of its local units.
  EXPECT_NEAR(child->transform().anchoredPosition().x, -80, 1e-3);
  EXPECT_NEAR(child->transform().anchoredPosition().y, 1220, 1e-3);
}

TEST(RectTransformTest, RotationTurnsTheHitAreaAndIsReportedClockwise) {
  Scene scene;
  GameObject* bar = scene.CreateObject("Bar");
  bar->transform().SetSizeDelta({400, 20});
  const Vec2 centre{540, 960};
  // The bar reaches 200 to each side but only 10 up and down, so 150 sideways is inside and 150
  // vertically is outside.
  EXPECT_TRUE(bar->transform().ContainsScreenPoint(centre + Vec2{150, 0}));
  EXPECT_FALSE(bar->transform().ContainsScreenPoint(centre + Vec2{0, 150}));

  bar->transform().SetRotation(90);  // counter-clockwise: the bar now stands upright
  EXPECT_FALSE(bar->transform().ContainsScreenPoint(centre + Vec2{150, 0}));
  EXPECT_TRUE(bar->transform().ContainsScreenPoint(centre + Vec2{0, 150}));
  // The layout angle counts counter-clockwise and the screen angle clockwise, so the sign turns.
  EXPECT_NEAR(bar->transform().ScreenRotation(), -90, 1e-3);
  // The unrotated rect keeps its size; the renderer turns it.
  ExpectRectNear(bar->transform().ScreenRect(), {340, 950, 400, 20});
}

}  // namespace
}  // namespace engine
