/*
 * Writes pixels to PNG files through SDL_image. A render target is first copied into a temporary
 * surface, then takes the same path as a surface.
 */
#include "engine/sdl/SdlScreenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"
#include "engine/sdl/SdlHandles.h"

namespace engine {

bool SaveSurfacePng(SDL_Surface* surface, const std::string& path) {
  if (!surface) {
    Log::Error("screenshot: nothing has been drawn");
    return false;
  }
  if (IMG_SavePNG(surface, path.c_str()) != 0) {
    Log::Error("screenshot: cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

bool SaveRenderTargetPng(SDL_Renderer* renderer, int width, int height, const std::string& path) {
  SdlPtr<SDL_Surface> copy(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!copy) {
    Log::Error(std::string("screenshot: cannot make a surface: ") + SDL_GetError());
    return false;
  }
  // The null rectangle reads the whole target, so width and height must match it for the copy to
  // have room. The format equals the surface's own.
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, copy->pixels, copy->pitch) != 0) {
    Log::Error(std::string("screenshot: cannot read the frame: ") + SDL_GetError());
    return false;
  }
  return SaveSurfacePng(copy.get(), path);
}

}  // namespace engine
