#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/Backend.h"
#include "engine/WindowPlacement.h"
#include "engine/sdl/SdlEventTranslator.h"
#include "engine/sdl/SdlHandles.h"

namespace engine {

class KeptFrameRenderer;
class SdlMixerAudio;
class SdlRenderer;

struct WindowSettings {
  std::string title = "Lexitro";
  int width = 540;  // window coordinates
  int height = 960;
  int minWidth = 360;  // the board and the keyboard stay legible down to here
  int minHeight = 640;
  bool vsync = true;
  // Where the window was last time: clamped onto the displays attached now. None: centred.
  std::optional<WindowPlacement> placement;
};

// The desktop (and later phone) platform: a resizable portrait window with a hardware renderer when
// there is one, mouse, touch, keyboard, sound, clipboard and the system browser.
class SdlWindowBackend final : public Backend {
 public:
  // Nullptr, with the reason logged, when no window can be opened.
  static std::unique_ptr<SdlWindowBackend> Create(const WindowSettings& settings = {});
  ~SdlWindowBackend() override;
  SdlWindowBackend(const SdlWindowBackend&) = delete;
  SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

  bool PollEvent(InputEvent& event) override;
  void WaitEvent(double timeoutSeconds) override;
  double RealSeconds() const override;
  Renderer& BeginFrame() override;
  void EndFrame() override;
  bool SaveScreenshot(const std::string& path) override;
  bool Presentable() const override;
  AudioDevice& Audio() override;
  void SetClipboardText(const std::string& text) override;
  // A message over the window that waits for the player to close it (for a game that cannot run).
  void ShowMessage(const std::string& title, const std::string& text);

  SdlRenderer& Drawing() { return *drawing_; }
  // The window's place and size as last seen while it was neither maximised, minimised nor full
  // screen: what the next launch should open at.
  WindowPlacement Placement() const { return normalPlacement_; }

 private:
  SdlWindowBackend() = default;
  bool Open(const WindowSettings& settings);
  void UpdateGeometry();
  void NotePlacement();
  bool PrepareFrameTexture();
  // Translates one SDL event into the queue, handling what the backend itself must react to first.
  void Take(const SDL_Event& event);
  static bool NextSdlEvent(SDL_Event& raw);

  bool video_ = false;
  std::uint64_t startCounter_ = 0;
  double counterFrequency_ = 1;
  int pixelWidth_ = 0;
  int pixelHeight_ = 0;
  SdlEventTranslator translator_;
  std::deque<InputEvent> pending_;
  std::unique_ptr<SdlMixerAudio> audio_;
  SdlPtr<SDL_Window> window_;
  SdlPtr<SDL_Renderer> renderer_;
  // Frames are drawn here and copied to the window, so the last frame can still be read for a screenshot.
  SdlPtr<SDL_Texture> frame_;
  int frameWidth_ = 0;
  int frameHeight_ = 0;
  bool frameDrawn_ = false;
  // The window shows the frame texture as last copied: nothing came since that could spoil it.
  bool windowCurrent_ = false;
  std::unique_ptr<SdlRenderer> drawing_;
  std::unique_ptr<KeptFrameRenderer> kept_;
  WindowPlacement normalPlacement_;
};

}  // namespace engine
