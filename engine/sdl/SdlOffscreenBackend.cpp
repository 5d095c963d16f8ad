/*
 * Draws frames with SDL's software renderer into a memory surface that can be written out as a
 * PNG. BeginFrame hands out a recording renderer, and EndFrame has it draw what differs from the
 * last frame through the SdlRenderer underneath. Input is whatever the owner queued, taken oldest
 * first.
 */
#include "engine/sdl/SdlOffscreenBackend.h"

#include <SDL.h>

#include "engine/Log.h"
#include "engine/sdl/KeptFrameRenderer.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlScreenshot.h"

namespace engine {

SdlOffscreenBackend::SdlOffscreenBackend(int width, int height) : width_(width), height_(height) {}

SdlOffscreenBackend::~SdlOffscreenBackend() {
  // The recorder refers to the drawing renderer, whose textures belong to the SDL renderer, so
  // they go in this order.
  kept_.reset();
  drawing_.reset();
}

std::unique_ptr<SdlOffscreenBackend> SdlOffscreenBackend::Create(int pixelWidth, int pixelHeight) {
  if (pixelWidth <= 0 || pixelHeight <= 0) {
    Log::Error("offscreen: invalid size " + std::to_string(pixelWidth) + "x" + std::to_string(pixelHeight));
    return nullptr;
  }
  // Neither SDL_Init nor a video driver is needed for a software renderer on a plain surface.
  std::unique_ptr<SdlOffscreenBackend> backend(new SdlOffscreenBackend(pixelWidth, pixelHeight));
  backend->surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  // The renderer draws into the surface without owning it, so the surface must outlive it.
  if (backend->surface_) backend->renderer_.reset(SDL_CreateSoftwareRenderer(backend->surface_.get()));
  if (!backend->renderer_) {
    Log::Error(std::string("offscreen: cannot make the surface renderer: ") + SDL_GetError());
    return nullptr;
  }
  backend->drawing_ = std::make_unique<SdlRenderer>(backend->renderer_.get());
  backend->kept_ = std::make_unique<KeptFrameRenderer>(*backend->drawing_);
  backend->drawing_->BeginFrame(pixelWidth, pixelHeight);
  backend->drawing_->Clear(SdlRenderer::kBarColor);
  SDL_RenderFlush(backend->renderer_.get());
  return backend;
}

bool SdlOffscreenBackend::PollEvent(InputEvent& event) {
  if (pending_.empty()) return false;
  event = pending_.front();
  pending_.pop_front();
  return true;
}

void SdlOffscreenBackend::WaitEvent(double) {}

Renderer& SdlOffscreenBackend::BeginFrame() {
  kept_->BeginFrame(width_, height_);
  recording_ = true;
  return *kept_;
}

void SdlOffscreenBackend::EndFrame() {
  if (recording_) {
    // False for the first frame: the surface then holds only the bar colour from Create, so that
    // frame is drawn whole.
    kept_->Finish(drawnOnce_);
    recording_ = false;
    drawnOnce_ = true;
  }
  // SDL may batch draw commands; the flush puts them into the surface before anything reads it.
  SDL_RenderFlush(renderer_.get());
}

void SdlOffscreenBackend::SetDirtyRegions(bool on) { kept_->SetEnabled(on); }

const std::vector<Rect>& SdlOffscreenBackend::LastDrawnAreas() const { return kept_->lastDrawn(); }

bool SdlOffscreenBackend::SaveScreenshot(const std::string& path) {
  EndFrame();  // a frame begun and not ended yet is what the picture shows
  return SaveSurfacePng(surface_.get(), path);
}

}  // namespace engine
