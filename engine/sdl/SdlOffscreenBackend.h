#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Backend.h"
#include "engine/sdl/SdlHandles.h"

namespace engine {

class KeptFrameRenderer;
class SdlRenderer;

// A backend with no display at all: frames are drawn by SDL's software renderer into a surface that
// can be saved as PNG. Time, input, sound and the system's services are all in the owner's hands.
class SdlOffscreenBackend final : public Backend {
 public:
  // Nullptr, with the reason logged, if the surface cannot be made.
  static std::unique_ptr<SdlOffscreenBackend> Create(int pixelWidth = 1080, int pixelHeight = 1920);
  ~SdlOffscreenBackend() override;
  SdlOffscreenBackend(const SdlOffscreenBackend&) = delete;
  SdlOffscreenBackend& operator=(const SdlOffscreenBackend&) = delete;

  bool PollEvent(InputEvent& event) override;
  void WaitEvent(double timeoutSeconds) override;  // never blocks: events only come from InjectEvent
  double RealSeconds() const override { return realSeconds_; }
  Renderer& BeginFrame() override;
  void EndFrame() override;
  bool SaveScreenshot(const std::string& path) override;
  AudioDevice& Audio() override { return audio_; }
  void SetClipboardText(const std::string& text) override { clipboard_ = text; }

  // Queues an event for PollEvent.
  void InjectEvent(const InputEvent& event) { pending_.push_back(event); }
  // The driver runs fixed steps and sets the real clock itself.
  void SetRealSeconds(double seconds) { realSeconds_ = seconds; }
  const std::string& ClipboardText() const { return clipboard_; }
  RecordingAudioDevice& Recording() { return audio_; }
  int PixelWidth() const { return width_; }
  int PixelHeight() const { return height_; }
  SdlRenderer& Drawing() { return *drawing_; }
  // On (the default): a frame draws again only where it differs from the one before (KeptFrameRenderer).
  void SetDirtyRegions(bool on);
  // The rectangles (pixels) the last frame drew.
  const std::vector<Rect>& LastDrawnAreas() const;

 private:
  SdlOffscreenBackend(int width, int height);

  int width_;
  int height_;
  double realSeconds_ = 0;
  std::deque<InputEvent> pending_;
  std::string clipboard_;
  RecordingAudioDevice audio_;
  SdlPtr<SDL_Surface> surface_;
  SdlPtr<SDL_Renderer> renderer_;
  std::unique_ptr<SdlRenderer> drawing_;  // after the renderer: its textures go first
  std::unique_ptr<KeptFrameRenderer> kept_;
  bool recording_ = false;  // a frame begun and not yet drawn
  bool drawnOnce_ = false;
};

}  // namespace engine
