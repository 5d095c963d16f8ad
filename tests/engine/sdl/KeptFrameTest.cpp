#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Application.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectMask.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/sdl/KeptFrameRenderer.h"
#include "engine/sdl/SdlOffscreenBackend.h"
#include "engine/sdl/SdlWindowBackend.h"
#include "tests/engine/sdl/PngPixels.h"

namespace engine {
namespace {

using test_support::PngPixels;

// One scene drawn frame after frame onto two offscreen targets: one drawing only what changed, one
// drawing every frame whole. Each frame's pictures must agree to the pixel.
class KeptFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("lexitro_kept_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The first differing pixel of the two targets' frames, or "" when they agree.
  std::string Compare(Backend& a, Backend& b, int frame) {
    const std::string n = std::to_string(frame) + ".png";
    const std::string pa = (dir_ / ("a" + n)).string();
    const std::string pb = (dir_ / ("b" + n)).string();
    if (!a.SaveScreenshot(pa) || !b.SaveScreenshot(pb)) return "not saved";
    const PngPixels x(pa), y(pb);
    if (!x.Loaded() || !y.Loaded() || x.Width() != y.Width() || x.Height() != y.Height()) return "not loaded";
    for (int py = 0; py < x.Height(); ++py) {
      for (int px = 0; px < x.Width(); ++px) {
        const Color c = x.At(px, py), d = y.At(px, py);
        if (c != d) return "pixel " + std::to_string(px) + "," + std::to_string(py) + " differs";
      }
    }
    return "";
  }

  std::filesystem::path dir_;
};

// What a still screen with a few small moving things is made of: a picture background, a rounded card
// with an outline, text with a shadow, a masked strip, a turning ray, a see-through hand moving over
// all of them and a badge blinking on and off.
struct Still {
  GameObject* hand = nullptr;
  GameObject* badge = nullptr;
  GameObject* ray = nullptr;
  Text* label = nullptr;
};

Still Build(Scene& scene) {
  Still s;
  scene.clearColor = Color{20, 24, 30, 255};
  auto* bg = scene.CreateObject("Bg")->AddComponent<Image>();
  bg->transform().Stretch();
  bg->SetPicture("bg_1");
  auto* card = scene.CreateObject("Card")->AddComponent<Image>();
  card->transform().SetSizeDelta({700, 500});
  card->SetColor(Color{240, 240, 250, 230});
  card->SetCornerRadius(40);
  card->SetOutline(Color{30, 40, 200, 255}, 6);
  GameObject* text = scene.CreateObject("Label", &card->gameObject());
  text->transform().SetSizeDelta({600, 120});
  s.label = text->AddComponent<Text>();
  s.label->SetText("Still words");
  s.label->SetFontSize(90);
  s.label->SetColor(Color{20, 20, 60, 255});
  s.label->SetShadow(Color{0, 0, 0, 120});
  GameObject* strip = scene.CreateObject("Strip");
  strip->transform().SetAnchoredPosition({0, -500});
  strip->transform().SetSizeDelta({600, 100});
  strip->AddComponent<RectMask>();
  auto* wide = scene.CreateObject("Wide", strip)->AddComponent<Image>();
  wide->transform().SetSizeDelta({900, 80});
  wide->SetColor(Color{200, 80, 40, 255});
  wide->SetCornerRadius(20);
  s.ray = scene.CreateObject("Ray");
  s.ray->transform().SetAnchoredPosition({-250, 600});
  s.ray->transform().SetSizeDelta({300, 40});
  s.ray->AddComponent<Image>()->SetColor(Color{255, 220, 90, 200});
  auto* hand = scene.CreateObject("Hand")->AddComponent<Image>();
  hand->transform().SetSizeDelta({130, 150});
  hand->SetPicture("icon_hand");
  hand->SetColor(Color{255, 255, 255, 200});
  s.hand = &hand->gameObject();
  auto* badge = scene.CreateObject("Badge")->AddComponent<Image>();
  badge->transform().SetAnchoredPosition({380, 800});
  badge->transform().SetSizeDelta({60, 60});
  badge->SetColor(Color{230, 30, 30, 255});
  badge->SetCornerRadius(30);
  s.badge = &badge->gameObject();
  return s;
}

TEST_F(KeptFrame, DrawingOnlyWhatChangedGivesTheFullRedrawsPixels) {
  // A window's size: reference units land between pixels.
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{607, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    auto partial = SdlOffscreenBackend::Create(w, h);
    auto whole = SdlOffscreenBackend::Create(w, h);
    ASSERT_TRUE(partial && whole);
    whole->SetDirtyRegions(false);
    Application app;
    Still s;
    app.LoadScene([&](Scene& scene) { s = Build(scene); });
    int partialFrames = 0;
    for (int frame = 0; frame < 24; ++frame) {
      SCOPED_TRACE("frame " + std::to_string(frame));
      const float t = static_cast<float>(frame);
      // The hand goes across the card, the text and the strip's edge and back.
      s.hand->transform().SetAnchoredPosition({-420 + 37.3f * t, 250 - 31.7f * t});
      s.ray->transform().SetRotation(7.5f * t);
      s.badge->SetActive(frame % 5 != 0);
      if (frame == 12) s.label->SetText("Moved words");
      app.Step(1.0 / 60);
      app.Render(partial->BeginFrame());
      partial->EndFrame();
      app.Render(whole->BeginFrame());
      whole->EndFrame();
      ASSERT_EQ(Compare(*partial, *whole, frame), "");
      if (frame == 0) continue;
      float area = 0;
      for (const Rect& r : partial->LastDrawnAreas()) area += r.w * r.h;
      if (area < 0.5f * static_cast<float>(w * h)) ++partialFrames;
    }
    EXPECT_GE(partialFrames, 20) << "most frames draw only a part";
  }
}

// A still screen of many calls (tiles with letters) under a dim, and a card on the dim.
struct Popup {
  std::vector<Image*> tiles;
  GameObject* dim = nullptr;
  GameObject* panel = nullptr;
  CanvasGroup* fade = nullptr;
};

Popup BuildPopup(Scene& scene) {
  Popup p;
  scene.clearColor = Color{240, 240, 235, 255};
  for (int i = 0; i < 60; ++i) {
    auto* tile = scene.CreateObject("Tile" + std::to_string(i))->AddComponent<Image>();
    tile->transform().SetAnchoredPosition({-450.0f + 150.0f * static_cast<float>(i % 7), -800.0f + 170.0f * static_cast<float>(i / 7)});
    tile->transform().SetSizeDelta({130, 150});
    tile->SetColor(Color{static_cast<std::uint8_t>(60 + 3 * i), 120, 200, 255});
    tile->SetCornerRadius(18);
    GameObject* letter = scene.CreateObject("Letter", &tile->gameObject());
    letter->transform().SetSizeDelta({130, 150});
    auto* text = letter->AddComponent<Text>();
    text->SetText(std::string(1, static_cast<char>('A' + i % 26)));
    text->SetFontSize(80);
    text->SetShadow(Color{0, 0, 0, 90});
    p.tiles.push_back(tile);
  }
  auto* dim = scene.CreateObject("Dim")->AddComponent<Image>();
  dim->transform().Stretch();
  dim->SetColor(Color{17, 22, 36, 170});
  dim->SetRaycastTarget(false);
  p.dim = &dim->gameObject();
  auto* card = scene.CreateObject("Panel", p.dim)->AddComponent<Image>();
  card->transform().SetSizeDelta({900, 1200});
  card->SetColor(Color{255, 255, 255, 255});
  card->SetCornerRadius(50);
  p.panel = &card->gameObject();
  p.fade = p.dim->AddComponent<CanvasGroup>();
  return p;
}

// A window (its frame a texture) and a target drawing every frame whole, one scene on both.
class KeptWindow : public KeptFrame {
 protected:
  void SetUp() override {
    KeptFrame::SetUp();
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    window_ = SdlWindowBackend::Create();
    whole_ = SdlOffscreenBackend::Create(540, 960);
    ASSERT_TRUE(window_ && whole_);
    whole_->SetDirtyRegions(false);
  }
  void TearDown() override {
    window_.reset();
    ::unsetenv("SDL_VIDEODRIVER");
    KeptFrame::TearDown();
  }
  // Steps and draws one frame on both; answers how many calls the window's kept layer holds.
  std::size_t Frame(Application& app, int frame) {
    app.Step(1.0 / 60);
    Renderer& drawn = window_->BeginFrame();
    app.Render(drawn);
    window_->EndFrame();
    app.Render(whole_->BeginFrame());
    whole_->EndFrame();
    EXPECT_EQ(Compare(*window_, *whole_, frame), "") << "frame " << frame;
    return dynamic_cast<KeptFrameRenderer&>(drawn).layerCalls();
  }

  std::unique_ptr<SdlWindowBackend> window_;
  std::unique_ptr<SdlOffscreenBackend> whole_;
};

// A panel sliding in over a still screen, with the dim over everything fading in: the still screen's
// pixels are kept aside once and put back on the frames after, instead of drawn.
TEST_F(KeptWindow, AKeptStillScreenUnderAMovingPanelGivesTheFullRedrawsPixels) {
  Application app;
  Popup p;
  app.LoadScene([&](Scene& scene) { p = BuildPopup(scene); });
  bool layered = false;
  for (int frame = 0; frame < 12; ++frame) {
    p.panel->transform().SetAnchoredPosition({0, -1400.0f + 110.0f * static_cast<float>(frame)});
    p.fade->SetAlpha(0.3f + 0.05f * static_cast<float>(frame));
    layered = Frame(app, frame) >= KeptFrameRenderer::kLayerMinCalls || layered;
  }
  EXPECT_TRUE(layered) << "the still tiles were kept aside";
}

// The frame a popup first shows changes what lies under it too (its card no longer hides tiles) and
// keeps what lies under its dim from then; a tile changing under the dim later is drawn, not taken from
// the kept pixels.
TEST_F(KeptWindow, APopupsFirstFrameKeepsWhatLiesUnderItsDim) {
  Application app;
  Popup p;
  app.LoadScene([&](Scene& scene) { p = BuildPopup(scene); });
  p.dim->SetActive(false);
  for (int frame = 0; frame < 3; ++frame) Frame(app, frame);
  p.tiles[10]->SetColor(Color{250, 200, 20, 255});
  p.dim->SetActive(true);
  p.fade->SetAlpha(0.1f);
  p.panel->transform().SetAnchoredPosition({0, -1400});
  EXPECT_GE(Frame(app, 3), KeptFrameRenderer::kLayerMinCalls) << "kept from the popup's first frame";
  for (int frame = 4; frame < 10; ++frame) {
    p.fade->SetAlpha(0.1f * static_cast<float>(frame - 2));
    p.panel->transform().SetAnchoredPosition({0, -1400.0f + 150.0f * static_cast<float>(frame - 3)});
    if (frame == 7) p.tiles[30]->SetColor(Color{20, 200, 90, 255});
    Frame(app, frame);
  }
}

}  // namespace
}  // namespace engine
