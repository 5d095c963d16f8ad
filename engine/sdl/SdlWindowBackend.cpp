#include "engine/sdl/SdlWindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/Log.h"
#include "engine/sdl/KeptFrameRenderer.h"
#include "engine/sdl/SdlMixerAudio.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlScreenshot.h"

namespace engine {

namespace {

std::vector<WindowPlacement> UsableDisplays() {
  std::vector<WindowPlacement> displays;
  const int count = SDL_GetNumVideoDisplays();
  for (int i = 0; i < count; ++i) {
    SDL_Rect r;
    // A display whose bounds cannot be read is left out. If the count itself fails it is negative,
    // and the list stays empty.
    if (SDL_GetDisplayUsableBounds(i, &r) == 0) displays.push_back({r.x, r.y, r.w, r.h});
  }
  return displays;
}

// Whether the renderer draws through an OpenGL that is itself a software rasterizer (Mesa's llvmpipe,
// softpipe or swrast: a machine without a GPU driver, a virtual machine, a virtual display).
bool OnSoftwareOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString != nullptr ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  if (name == nullptr) return false;
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
    if (std::strstr(name, soft) != nullptr) return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Create(const WindowSettings& settings) {
  // The constructor is private, so make_unique cannot be used. When Open fails partway, the
  // destructor releases whatever was already set up.
  std::unique_ptr<SdlWindowBackend> backend(new SdlWindowBackend());
  if (!backend->Open(settings)) return nullptr;
  return backend;
}

bool SdlWindowBackend::Open(const WindowSettings& settings) {
  // Touches are read as fingers; mouse clicks must not come back as touches too.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("window: cannot start video: ") + SDL_GetError());
    return false;
  }
  video_ = true;
  // With no display SDL falls back to its offscreen driver: a window nobody can see. Only a driver
  // asked for by name (tests ask for "dummy") may run without one.
  if (const char* driver = SDL_GetCurrentVideoDriver();
      driver != nullptr && std::strcmp(driver, "offscreen") == 0 && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
    Log::Error("window: no display to open a window on");
    return false;
  }
  startCounter_ = SDL_GetPerformanceCounter();
  counterFrequency_ = static_cast<double>(SDL_GetPerformanceFrequency());

  WindowPlacement place{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
                        settings.width, settings.height};
  if (settings.placement) {
    place = ClampWindowPlacement(*settings.placement, UsableDisplays(),
                                 {settings.minWidth, settings.minHeight, settings.width, settings.height});
  }
  window_.reset(SDL_CreateWindow(settings.title.c_str(), place.x, place.y, place.width, place.height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) {
    Log::Error(std::string("window: cannot open: ") + SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(window_.get(), settings.minWidth, settings.minHeight);
  NotePlacement();

  const Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  for (Uint32 flags : {SDL_RENDERER_ACCELERATED | vsync, Uint32{SDL_RENDERER_ACCELERATED}, Uint32{SDL_RENDERER_SOFTWARE}}) {
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, flags));
    if (renderer_) break;
  }
  // There SDL's own software renderer, writing straight into the window's shared-memory image, costs a
  // fraction of what the rasterizer spends on the same frame (its threads, its texture uploads). A
  // renderer or framebuffer chosen by name in the environment is left as it is.
  if (renderer_ && SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr && OnSoftwareOpenGl(renderer_.get())) {
    renderer_.reset();
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) {
      Log::Warning(std::string("window: no software renderer, staying on OpenGL: ") + SDL_GetError());
      renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    }
  }
  if (!renderer_) {
    Log::Error(std::string("window: no renderer: ") + SDL_GetError());
    return false;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_.get(), &info) == 0) {
    Log::Debug(std::string("window: renderer ") + info.name +
               ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? " with vsync" : " without vsync"));
  }
  SDL_StopTextInput();  // keys are read as keys; no input method window
  drawing_ = std::make_unique<SdlRenderer>(renderer_.get());
  kept_ = std::make_unique<KeptFrameRenderer>(*drawing_);
  audio_ = std::make_unique<SdlMixerAudio>();
  UpdateGeometry();
  return true;
}

SdlWindowBackend::~SdlWindowBackend() {
  // Textures before their renderer, the renderer before its window, the window before video stops.
  kept_.reset();
  drawing_.reset();
  frame_.reset();
  renderer_.reset();
  window_.reset();
  audio_.reset();
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindowBackend::UpdateGeometry() {
  int windowW = 0;
  int windowH = 0;
  SDL_GetWindowSize(window_.get(), &windowW, &windowH);
  // On a display with a scale of 2, a 540 x 960 window has 1080 x 1920 pixels. If the output size
  // cannot be read, the two are taken as equal.
  if (SDL_GetRendererOutputSize(renderer_.get(), &pixelWidth_, &pixelHeight_) != 0) {
    pixelWidth_ = windowW;
    pixelHeight_ = windowH;
  }
  translator_.SetGeometry(windowW, windowH, pixelWidth_, pixelHeight_);
}

void SdlWindowBackend::NotePlacement() {
  const Uint32 flags = SDL_GetWindowFlags(window_.get());
  // Keeps the last normal placement, so a window closed while maximised still reports the size it
  // had before.
  if ((flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN)) != 0) return;
  WindowPlacement p;
  SDL_GetWindowPosition(window_.get(), &p.x, &p.y);
  SDL_GetWindowSize(window_.get(), &p.width, &p.height);
  normalPlacement_ = p;
}

void SdlWindowBackend::Take(const SDL_Event& event) {
  if (event.type == SDL_WINDOWEVENT) windowCurrent_ = false;
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateGeometry();
  if (event.type == SDL_WINDOWEVENT &&
      (event.window.event == SDL_WINDOWEVENT_MOVED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
    NotePlacement();
  }
  if (event.type == SDL_RENDER_DEVICE_RESET) drawing_->DropTextures();
  if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) {
    frame_.reset();
    frameDrawn_ = false;
  }
  InputEvent translated;
  if (translator_.Translate(event, translated)) pending_.push_back(translated);
}

// SDL_PollEvent stops at the end of each pump cycle even when events pushed later are queued; those
// count as waiting too.
bool SdlWindowBackend::NextSdlEvent(SDL_Event& raw) {
  return SDL_PollEvent(&raw) == 1 || (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) && SDL_PollEvent(&raw) == 1);
}

// Hands out one event per call in order of arrival. SDL events with no translation are consumed
// along the way, and false means nothing is waiting.
bool SdlWindowBackend::PollEvent(InputEvent& event) {
  SDL_Event raw;
  while (pending_.empty() && NextSdlEvent(raw)) Take(raw);
  if (pending_.empty()) return false;
  event = pending_.front();
  pending_.pop_front();
  return true;
}

void SdlWindowBackend::WaitEvent(double timeoutSeconds) {
  if (!pending_.empty()) return;
  // Rounded up: waking before the deadline would find the frame not yet due and cost a wait more.
  const int ms = static_cast<int>(std::clamp(std::ceil(timeoutSeconds * 1000.0), 0.0, static_cast<double>(INT_MAX)));
  SDL_Event raw;
  if (SDL_WaitEventTimeout(&raw, ms) == 1) Take(raw);  // kept for the next PollEvent
}

double SdlWindowBackend::RealSeconds() const {
  // The counters are subtracted as integers first, so no precision is lost when the counter itself
  // is large.
  return static_cast<double>(SDL_GetPerformanceCounter() - startCounter_) / counterFrequency_;
}

bool SdlWindowBackend::PrepareFrameTexture() {
  if (!SDL_RenderTargetSupported(renderer_.get())) return false;
  if (!frame_ || frameWidth_ != pixelWidth_ || frameHeight_ != pixelHeight_) {
    frame_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pixelWidth_,
                                   pixelHeight_));
    frameWidth_ = pixelWidth_;
    frameHeight_ = pixelHeight_;
    frameDrawn_ = false;
    // The frame is opaque: copied as it is, not blended over the window's undefined buffer.
    if (frame_) SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
  }
  return frame_ && SDL_SetRenderTarget(renderer_.get(), frame_.get()) == 0;
}

Renderer& SdlWindowBackend::BeginFrame() {
  UpdateGeometry();
  if (!PrepareFrameTexture()) SDL_SetRenderTarget(renderer_.get(), nullptr);
  kept_->BeginFrame(pixelWidth_, pixelHeight_);
  return *kept_;
}

void SdlWindowBackend::EndFrame() {
  const bool kept = frame_ && SDL_GetRenderTarget(renderer_.get()) == frame_.get();
  // Only the kept texture holds the last frame; the window's own buffer is undefined after a present.
  const bool drew = kept_->Finish(kept && frameDrawn_);
  if (!kept) {
    SDL_RenderPresent(renderer_.get());
    return;
  }
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  // A frame the same as the one on show is neither copied nor presented.
  if (!drew && windowCurrent_) return;
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_RenderCopy(renderer_.get(), frame_.get(), nullptr, nullptr);
  frameDrawn_ = true;
  windowCurrent_ = true;
  SDL_RenderPresent(renderer_.get());
}

bool SdlWindowBackend::SaveScreenshot(const std::string& path) {
  if (!frame_ || !frameDrawn_) {
    Log::Error("screenshot: no frame to save (nothing drawn yet, or this renderer cannot keep frames)");
    return false;
  }
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_.get());
  SDL_SetRenderTarget(renderer_.get(), frame_.get());
  // Uses the texture's own size, since the window may have been resized after the frame was drawn.
  const bool saved = SaveRenderTargetPng(renderer_.get(), frameWidth_, frameHeight_, path);
  SDL_SetRenderTarget(renderer_.get(), previous);
  return saved;
}

bool SdlWindowBackend::Presentable() const {
  const Uint32 flags = SDL_GetWindowFlags(window_.get());
  // A window that is visible but lacks input focus does not count as presentable either.
  return (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0 && (flags & SDL_WINDOW_INPUT_FOCUS) != 0;
}

AudioDevice& SdlWindowBackend::Audio() { return *audio_; }

void SdlWindowBackend::SetClipboardText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning(std::string("clipboard: ") + SDL_GetError());
}

void SdlWindowBackend::ShowMessage(const std::string& title, const std::string& text) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window_.get()) != 0) {
    Log::Warning(std::string("The message could not be shown: ") + SDL_GetError());
  }
}

}  // namespace engine
