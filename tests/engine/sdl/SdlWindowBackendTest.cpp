/*
 * Runs the window backend from end to end: events pushed into SDL's queue come out of PollEvent as
 * game events, and a drawn frame comes out as a PNG file. The driver variables must be set before
 * Create, since SDL reads them when it starts. The tests share no window, as SetUp makes a new one
 * for each.
 */
#include "engine/sdl/SdlWindowBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "tests/engine/sdl/PngPixels.h"

namespace engine {
namespace {

// A real window on SDL's dummy video driver: no display needed, and no renderer but the software
// one, so this also runs the fallback from a hardware renderer.
class DummyWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    backend = SdlWindowBackend::Create();
    ASSERT_NE(backend, nullptr);
    // Making a window can queue events of its own. They are drained here so that a test sees just
    // what it pushed.
    InputEvent e;
    while (backend->PollEvent(e)) {
    }
  }
  void TearDown() override {
    backend.reset();
    ::unsetenv("SDL_VIDEODRIVER");
    ::unsetenv("SDL_AUDIODRIVER");
    Log::SetSink({});
  }

  // SDL copies the event, so a local is enough. It returns 1 when the event was queued and 0 when
  // a filter dropped it. A failed ASSERT leaves only this function, not the calling test.
  static void Push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }

  std::unique_ptr<SdlWindowBackend> backend;
};

TEST_F(DummyWindow, WaitEventKeepsTheEventForPollEvent) {
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 270;  // the middle of the default 540x960 window
  down.button.y = 480;
  Push(down);
  backend->WaitEvent(1.0);
  InputEvent e;
  ASSERT_TRUE(backend->PollEvent(e));
  EXPECT_EQ(e.type, InputEvent::Type::PointerDown);
  // The window has the canvas's own 9:16 shape, so there are no bars and the scale is 1920 / 960 =
  // 2: 270 becomes 540.
  EXPECT_NEAR(e.position.x, 540, 1e-3);
  EXPECT_NEAR(e.position.y, 960, 1e-3);

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_z;
  // SDL's key symbol ignores Shift, and the code expected below is still the small letter.
  key.key.keysym.mod = KMOD_LSHIFT;
  Push(key);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  ASSERT_TRUE(backend->PollEvent(e));
  EXPECT_EQ(e.type, InputEvent::Type::Key);
  EXPECT_EQ(e.keyCode, 'z');
  ASSERT_TRUE(backend->PollEvent(e));
  EXPECT_EQ(e.type, InputEvent::Type::Quit);
  EXPECT_FALSE(backend->PollEvent(e));
}

TEST_F(DummyWindow, WaitEventReturnsAfterTheTimeoutWithNothing) {
  const double before = backend->RealSeconds();
  backend->WaitEvent(0.05);
  const double waited = backend->RealSeconds() - before;
  // The lower bound sits a little under 0.05 to allow for coarse timers; the upper one is wide for
  // a busy machine.
  EXPECT_GE(waited, 0.04);
  EXPECT_LT(waited, 2.0);
  InputEvent e;
  EXPECT_FALSE(backend->PollEvent(e));
}

TEST_F(DummyWindow, DrawsFramesThatCanBeSavedAsPng) {
  // The process id keeps test runs that go on at the same time from writing to one file.
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("lexitro_window_" + std::to_string(::getpid()) + ".png"))
                               .string();
  InputEvent e;
  EXPECT_FALSE(backend->SaveScreenshot(path)) << "nothing drawn yet";
  Renderer& r = backend->BeginFrame();
  r.Clear(Color{10, 20, 30, 255});
  // In reference units this spans x 440 to 640 and y 860 to 1060. At half scale that is pixels 220
  // to 320 and 430 to 530, so (270, 480) is its centre and (100, 100) is background.
  r.FillRect({440, 860, 200, 200}, 30, Color{250, 100, 0, 255});
  backend->EndFrame();
  ASSERT_TRUE(backend->SaveScreenshot(path));
  {
    const test_support::PngPixels png(path);
    ASSERT_TRUE(png.Loaded());
    EXPECT_EQ(png.Width(), 540);
    EXPECT_EQ(png.Height(), 960);
    EXPECT_EQ(png.At(270, 480), (Color{250, 100, 0, 255}));
    EXPECT_EQ(png.At(100, 100), (Color{10, 20, 30, 255}));
  }
  std::filesystem::remove(path);
}

TEST_F(DummyWindow, ClipboardTakesText) {
  backend->SetClipboardText("LEXITRO 3/6");
  // SDL hands out an allocated copy, which the caller must release with SDL_free.
  char* text = SDL_GetClipboardText();
  EXPECT_STREQ(text, "LEXITRO 3/6");
  SDL_free(text);
}

}  // namespace
}  // namespace engine
