#pragma once

#include <string>
#include <unordered_map>

#include "engine/sdl/SdlHandles.h"

namespace engine {

// Textures of the PNG pictures in the assets' pictures folder, loaded on first use and kept. A name
// that cannot be loaded is remembered as missing and logged once.
class SdlPictureCache {
 public:
  explicit SdlPictureCache(SDL_Renderer* renderer);
  ~SdlPictureCache();
  SdlPictureCache(const SdlPictureCache&) = delete;
  SdlPictureCache& operator=(const SdlPictureCache&) = delete;

  // Nullptr when the picture is missing or unreadable.
  SDL_Texture* Get(const std::string& name);
  void DropTextures();

 private:
  SDL_Renderer* renderer_;
  std::unordered_map<std::string, SdlPtr<SDL_Texture>> pictures_;
};

}  // namespace engine
