/*
 * Renders small scenes into a RecordingRenderer and compares the recorded calls, in order, with
 * the expected ones. Call 0 is the Clear, so the first drawn object is at index 1. Colours double
 * as identities: a distinct channel or red value tells which object a call came from. The expected
 * rectangles follow from a canvas centred on (540, 960), with screen y running downward.
 */
#include "engine/SceneRenderer.h"

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RecordingRenderer.h"
#include "engine/RectMask.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace engine {
namespace {

using Kind = RecordingRenderer::Call::Kind;

class SceneRendererTest : public ::testing::Test {
 protected:
  Image* MakeImage(const char* name, Color color, GameObject* parent = nullptr) {
    GameObject* o = scene.CreateObject(name, parent);
    Image* image = o->AddComponent<Image>();
    image->SetColor(color);
    return image;
  }
  // Returns a copy, so a test can keep one frame's calls while it changes the scene. The calls of
  // an earlier Draw are not carried over: a second Draw starts again at its own Clear.
  std::vector<RecordingRenderer::Call> Draw() {
    SceneRenderer::Render(scene, renderer);
    return renderer.calls();
  }

  Scene scene;
  RecordingRenderer renderer;
};

TEST_F(SceneRendererTest, DrawsParentsBeforeChildrenAndCanvasesByOrder) {
  scene.clearColor = {10, 20, 30, 255};
  Image* back = MakeImage("Back", {255, 0, 0, 255});
  MakeImage("Child", {0, 255, 0, 255}, &back->gameObject());
  Image* front = MakeImage("Front", {0, 0, 255, 255});
  // An inactive object adds no call, which is why four are expected: the Clear and three fills.
  MakeImage("Hidden", Color::White())->gameObject().SetActive(false);

  auto calls = Draw();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].kind, Kind::Clear);
  EXPECT_EQ(calls[0].color, (Color{10, 20, 30, 255}));
  EXPECT_EQ(calls[1].color.r, 255);
  EXPECT_EQ(calls[2].color.g, 255);
  EXPECT_EQ(calls[3].color.b, 255);

  // The canvas moves Back to a higher layer and takes Child along, so both now come after Front,
  // and Back still precedes its child.
  back->gameObject().AddComponent<Canvas>()->SetSortingLayer(1);
  calls = Draw();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[1].color.b, 255);  // Front now first
  EXPECT_EQ(calls[2].color.r, 255);
  EXPECT_EQ(calls[3].color.g, 255);
  (void)front;
}

TEST_F(SceneRendererTest, GroupAlphasMultiplyAndZeroSkipsDrawing) {
  GameObject* outer = scene.CreateObject("Outer");
  outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  GameObject* inner = outer->CreateChild("Inner");
  inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Text* text = inner->AddComponent<Text>();
  text->SetText("SCORE");
  text->SetColor({255, 255, 255, 200});

  auto calls = Draw();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].kind, Kind::Text);
  EXPECT_EQ(calls[1].text, "SCORE");
  // Both groups and the text's own alpha multiply: 200 * 0.5 * 0.5 = 50.
  EXPECT_EQ(calls[1].color.a, 50);

  // A zero on the outer group is enough to drop the text call altogether, although the inner group
  // is still at 0.5; only the Clear remains.
  outer->GetComponent<CanvasGroup>()->SetAlpha(0);
  EXPECT_EQ(Draw().size(), 1u);
}

TEST_F(SceneRendererTest, ButtonTintsItsImageWhilePressedOrDisabled) {
  Image* image = MakeImage("Button", {200, 100, 50, 255});
  auto* button = image->gameObject().AddComponent<Button>();
  EXPECT_EQ(Draw()[1].color, (Color{200, 100, 50, 255}));
  button->OnPointerDown({});
  // Pressing darkens red, green and blue by the same factor of about 0.78 (200 to 157, 100 to 78,
  // 50 to 39) and leaves alpha alone.
  EXPECT_EQ(Draw()[1].color, (Color{157, 78, 39, 255}));
  // The press has to end first, so that the next tint comes from the disabled state alone.
  button->OnPointerUp({}, false);
  button->SetInteractable(false);
  // Disabled uses the same darkening and also halves the alpha, 255 to 128.
  EXPECT_EQ(Draw()[1].color, (Color{157, 78, 39, 128}));
}

TEST_F(SceneRendererTest, MasksClipAndFillCutsTheImage) {
  GameObject* viewport = scene.CreateObject("Viewport");
  viewport->transform().SetSizeDelta({200, 100});
  viewport->AddComponent<RectMask>();
  Image* bar = MakeImage("Bar", Color::White(), viewport);
  bar->transform().SetSizeDelta({400, 100});
  bar->SetFillAmount(0.25f);

  auto calls = Draw();
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_EQ(calls[1].kind, Kind::PushClip);
  // The 200 x 100 viewport is centred on (540, 960), so its corner is at 540 - 100 = 440 and 960 -
  // 50 = 910.
  EXPECT_EQ(calls[1].rect, (Rect{440, 910, 200, 100}));
  EXPECT_EQ(calls[2].kind, Kind::PushClip);
  // A partial fill is made by clipping: the bar spans x 340 to 740, and a quarter of its 400 is
  // 100 from the left edge. The clip is recorded as the bar's own rectangle, not cut down to the
  // viewport's.
  EXPECT_EQ(calls[2].rect, (Rect{340, 910, 100, 100}));
  EXPECT_EQ(calls[3].kind, Kind::FillRect);
  // The bar itself is still drawn at full width; only the clip around it shortens what shows. Both
  // clips are popped afterwards, so nothing drawn later would be cut by them.
  EXPECT_EQ(calls[3].rect, (Rect{340, 910, 400, 100}));
  EXPECT_EQ(calls[4].kind, Kind::PopClip);
  EXPECT_EQ(calls[5].kind, Kind::PopClip);
}

TEST_F(SceneRendererTest, RotationAndScaleReachTheRenderer) {
  Image* star = MakeImage("Star", Color::White());
  star->SetPicture("star");
  star->transform().SetRotation(30);
  star->transform().SetLocalScale(2);
  auto calls = Draw();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].kind, Kind::Picture);
  EXPECT_EQ(calls[1].text, "star");
  // Scale is already in the rectangle: a 100 x 100 object at scale 2 becomes 200 x 200 about its
  // centre, so the corner is at 540 - 100 and 960 - 100. Rotation is not; it travels separately
  // with its pivot.
  EXPECT_EQ(calls[1].rect, (Rect{440, 860, 200, 200}));
  // The sign flips because layout y runs upward and screen y downward.
  EXPECT_NEAR(calls[1].rotation.degrees, -30, 1e-3);
  EXPECT_EQ(calls[1].rotation.pivot, (Vec2{540, 960}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The filter sees each colour with its use, and the picture's name; its result is what is drawn,
// before the button's tint and the canvas group's alpha. Taking it away draws the own colours again.
TEST_F(SceneRendererTest, AColourFilterMapsEveryDrawnColourByItsRole) {
  scene.clearColor = {1, 1, 1, 255};
  Image* card = MakeImage("Card", {10, 0, 0, 255});
  card->SetOutline({20, 0, 0, 255}, 2);
  Image* picture = MakeImage("Picture", Color::White());
  picture->SetPicture("bg_1");
  Text* label = scene.CreateObject("Label")->AddComponent<Text>();
  label->SetText("A");
  label->SetColor({30, 0, 0, 255});
  label->SetShadow({40, 0, 0, 200});
  scene.CreateObject("Group")->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  // Moving the label under the group puts its text and shadow under the 0.5 alpha, while Card and
  // Picture stay outside it.
  label->gameObject().SetParent(scene.Find("Group"));

  std::vector<std::string> seen;
  scene.colorFilter = [&seen](ColorRole role, Color c, std::string_view name, Vec2) {
    seen.push_back(std::to_string(static_cast<int>(role)) + ":" + std::to_string(c.r) + ":" + std::string(name));
    // The cast keeps the low eight bits, so the white picture's 255 + 100 = 355 becomes 99. Alpha
    // passes through unchanged, which leaves the later fading to the group alone.
    return Color{static_cast<std::uint8_t>(c.r + 100), 0, 0, c.a};
  };
  auto calls = Draw();
  const std::vector<std::string> expected = {
      std::to_string(static_cast<int>(ColorRole::Background)) + ":1:",
      std::to_string(static_cast<int>(ColorRole::Fill)) + ":10:",
      std::to_string(static_cast<int>(ColorRole::Outline)) + ":20:",
      std::to_string(static_cast<int>(ColorRole::Picture)) + ":255:bg_1",
      std::to_string(static_cast<int>(ColorRole::Text)) + ":30:",
      std::to_string(static_cast<int>(ColorRole::TextShadow)) + ":40:",
  };
  EXPECT_EQ(seen, expected);
  // Six colours are filtered but only five calls are made, because the shadow's colour is carried
  // in the style of the text call.
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].color, (Color{101, 0, 0, 255}));
  EXPECT_EQ(calls[1].color, (Color{110, 0, 0, 255}));
  EXPECT_EQ(calls[2].color, (Color{120, 0, 0, 255}));
  EXPECT_EQ(calls[3].color.r, 99) << "255 + 100 wraps: the filter's result is used as it is";
  EXPECT_EQ(calls[4].color, (Color{130, 0, 0, 128})) << "the group's alpha after the filter";
  EXPECT_EQ(calls[4].style.shadowColor, (Color{140, 0, 0, 100})) << "the shadow fades with its text";

  scene.colorFilter = nullptr;
  calls = Draw();
  EXPECT_EQ(calls[1].color, (Color{10, 0, 0, 255}));
  EXPECT_EQ(calls[4].color, (Color{30, 0, 0, 128}));
}

TEST_F(SceneRendererTest, WhatAnOpaqueLayerCoversIsNotDrawn) {
  // One layer laid over the same three objects, with the red values expected to remain, in drawing
  // order.
  struct Case {
    const char* what;
    Color layerColor;
    float layerRadius;
    Vec2 layerSize;  // {0, 0}: the whole canvas
    std::vector<std::string> drawn;  // by colour's red channel, as text
  };
  // Under the layer: a small shape at (100, 100) (red 1), a text in the same box (red 2) and a shape
  // over the middle of the canvas (red 3).
  const Case cases[] = {
      {"an opaque full-screen layer hides everything", {9, 9, 9, 255}, 0, {0, 0}, {"9"}},
      {"a see-through layer hides nothing", {9, 9, 9, 254}, 0, {0, 0}, {"1", "2", "3", "9"}},
      {"an opaque card hides the shapes wholly inside it, not text", {9, 9, 9, 255}, 0, {600, 600}, {"1", "2", "9"}},
      {"a rounded card's corners hide nothing", {9, 9, 9, 255}, 300, {600, 600}, {"1", "2", "3", "9"}},
  };
  for (const Case& c : cases) {
    // A fresh scene for each case keeps one case's layer from covering another's objects.
    Scene s;
    GameObject* small = s.CreateObject("Small");
    // Anchored at the top left, where the offset (100, -100) means 100 right and 100 down. The
    // shape therefore spans 50 to 150 on both axes, outside the 600 x 600 card, which starts at x
    // 240 and y 660.
    small->transform().SetAnchors({0, 1}, {0, 1});
    small->transform().SetSizeDelta({100, 100});
    small->transform().SetAnchoredPosition({100, -100});
    small->AddComponent<Image>()->SetColor({1, 0, 0, 255});
    GameObject* label = s.CreateObject("Label");
    label->transform().SetAnchors({0, 1}, {0, 1});
    label->transform().SetSizeDelta({100, 100});
    label->transform().SetAnchoredPosition({100, -100});
    Text* text = label->AddComponent<Text>();
    text->SetText("A");
    text->SetColor({2, 0, 0, 255});
    GameObject* middle = s.CreateObject("Middle");
    // Spans x 390 to 690 and y 810 to 1110, wholly inside the card. With radius 300 it is still
    // drawn, although its corners lie only about 212 from the centre: a layer rounded that far is
    // not counted as cover.
    middle->transform().SetSizeDelta({300, 300});
    middle->AddComponent<Image>()->SetColor({3, 0, 0, 255});
    // Created last, so it is drawn over the other three; the cover test depends on this order.
    GameObject* layer = s.CreateObject("Layer");
    if (c.layerSize.x == 0) {
      layer->transform().Stretch();
    } else {
      layer->transform().SetSizeDelta(c.layerSize);
    }
    Image* image = layer->AddComponent<Image>();
    image->SetColor(c.layerColor);
    image->SetCornerRadius(c.layerRadius);

    RecordingRenderer r;
    SceneRenderer::Render(s, r);
    std::vector<std::string> drawn;
    for (const auto& call : r.calls()) {
      // The Clear is left out because it has no object; the rest are named by their red value.
      if (call.kind != Kind::Clear) drawn.push_back(std::to_string(call.color.r));
    }
    EXPECT_EQ(drawn, c.drawn) << c.what;
  }
}

}  // namespace
}  // namespace engine
