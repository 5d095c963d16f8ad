/*
 * Loads an image and converts it to one fixed four-byte layout, so that At can read pixels the
 * same way whatever format the file had.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/Math.h"

namespace engine::test_support {

// A PNG file read back with SDL_image, for checking the colours of single pixels.
class PngPixels {
 public:
  explicit PngPixels(const std::string& path) {
    if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
      // On a little-endian machine this format lies in memory as R, G, B, A, the order in which At
      // reads the bytes.
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~PngPixels() { SDL_FreeSurface(surface_); }
  PngPixels(const PngPixels&) = delete;
  PngPixels& operator=(const PngPixels&) = delete;

  bool Loaded() const { return surface_ != nullptr; }
  int Width() const { return surface_ ? surface_->w : 0; }
  int Height() const { return surface_ ? surface_->h : 0; }

  // Needs Loaded() to be true and x, y inside the picture; neither is checked.
  Color At(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint8* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

}  // namespace engine::test_support
