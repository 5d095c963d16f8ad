// Lifting an object above a tutorial's dim, and putting back exactly what was there before.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/HighlightsWhenTUT.h"
#include "core/SortingLayers.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/DrawOrder.h"
#include "engine/GameObject.h"
#include "engine/HitTest.h"
#include "engine/Image.h"
#include "engine/Scene.h"

namespace lexitro {
namespace {

// A key under a full-screen dim that comes after it, as the play screen and its tutorial dim are.
class HighlightsTest : public ::testing::Test {
 protected:
  // The dim is created after the key, so without a lift it is drawn later and covers the key.
  void SetUp() override {
    app.LoadScene([](engine::Scene&) {});
    key = app.scene()->CreateObject("Key");
    key->transform().Place({0.5f, 0.5f}, {100, 100});
    key->AddComponent<engine::Image>();
    key->AddComponent<engine::Button>();
    dim = app.scene()->CreateObject("Dim");
    dim->transform().Stretch();
    dim->AddComponent<engine::Image>();
  }
  // Being later in the draw order means being painted on top, so comparing the two positions tells
  // which object covers the other.
  bool KeyDrawnAboveDim() {
    const std::vector<engine::GameObject*> order = engine::DrawOrder(app.scene()->root());
    return std::find(order.begin(), order.end(), key) > std::find(order.begin(), order.end(), dim);
  }
  // This point lies on the centred key and on the stretched dim alike, so the object returned is
  // whichever of the two is on top.
  engine::GameObject* TapHits() { return engine::HitTest(app.scene()->root(), {540, 960}); }

  engine::Application app;
  engine::GameObject* key = nullptr;
  engine::GameObject* dim = nullptr;
};

TEST_F(HighlightsTest, ALiftedObjectDrawsAboveTheDimAndStillTakesTaps) {
  auto* highlight = key->AddComponent<HighlightsWhenTUT>();
  // Shows that the dim really blocks the key first; otherwise the hit on the key after the lift
  // would prove nothing.
  ASSERT_EQ(TapHits(), dim);
  highlight->StartHighlights();
  const auto* canvas = key->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->sortingLayer(), SortingLayerID("Tutorial"));
  EXPECT_EQ(canvas->sortingOrder(), 1);
  EXPECT_TRUE(KeyDrawnAboveDim());
  EXPECT_EQ(TapHits(), key);

  highlight->EndHighlights();
  EXPECT_FALSE(KeyDrawnAboveDim());
  EXPECT_EQ(TapHits(), dim);
}

TEST_F(HighlightsTest, StartingOrEndingTwiceChangesNothingMore) {
  auto* highlight = key->AddComponent<HighlightsWhenTUT>();
  highlight->StartHighlights();
  highlight->StartHighlights();
  // The second start must not record the lifted state as the one to restore, or this end would
  // leave the key above the dim.
  highlight->EndHighlights();
  EXPECT_FALSE(KeyDrawnAboveDim()) << "one end undoes any number of starts";
  highlight->EndHighlights();
  EXPECT_FALSE(KeyDrawnAboveDim());
  highlight->StartHighlights();  // and it can be lifted again afterwards
  EXPECT_TRUE(KeyDrawnAboveDim());
  std::size_t canvases = 0;
  // Walks all components because GetComponent returns a single canvas and would hide a second one.
  // Each cast that succeeds adds 1.
  for (std::size_t i = 0; i < key->ComponentCount(); ++i) canvases += dynamic_cast<engine::Canvas*>(key->ComponentAt(i)) != nullptr;
  EXPECT_EQ(canvases, 1u) << "a canvas of its own is made once and reused";
}

TEST_F(HighlightsTest, ACanvasTheObjectHadBeforeKeepsItsLayerAndOrder) {
  struct Case {
    int layer, order;
    bool enabled;
  };
  // The disabled case checks that a lift switches the canvas on and the end switches it off again.
  // Layer 40 and layer 0 check that the old layer is put back whatever its value.
  for (const Case c : {Case{5, 3, true}, Case{0, 0, false}, Case{40, 2, true}}) {
    engine::GameObject* panel = app.scene()->CreateObject("Panel");
    auto* own = panel->AddComponent<engine::Canvas>();
    own->SetSortingLayer(c.layer);
    own->SetSortingOrder(c.order);
    own->SetEnabled(c.enabled);
    auto* highlight = panel->AddComponent<HighlightsWhenTUT>();
    // The canvas is configured before the lift, since these are the values that EndHighlights has
    // to bring back.
    highlight->StartHighlights();
    EXPECT_EQ(own->sortingLayer(), SortingLayerID("Tutorial"));
    EXPECT_TRUE(own->enabled());
    highlight->EndHighlights();
    EXPECT_EQ(own->sortingLayer(), c.layer);
    EXPECT_EQ(own->sortingOrder(), c.order);
    EXPECT_EQ(own->enabled(), c.enabled);
    // The lift borrows the canvas that was already there, so the object must still return the same
    // one.
    EXPECT_EQ(panel->GetComponent<engine::Canvas>(), own);
  }
}

}  // namespace
}  // namespace lexitro
