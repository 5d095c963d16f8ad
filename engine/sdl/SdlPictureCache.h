#pragma once

#include <string>
#include <unordered_map>

#include "engine/sdl/SdlHandles.h"

namespace engine {

// Textures of the PNG pictures in the assets' pictures folder, loaded on first use and kept. A name
// that cannot be loaded is remembered as missing and logged once.
class SdlPictureCache {
 public:
  struct Picture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;  // every pixel fully opaque: it can be drawn without blending
  };

  explicit SdlPictureCache(SDL_Renderer* renderer);
  ~SdlPictureCache();
  SdlPictureCache(const SdlPictureCache&) = delete;
  SdlPictureCache& operator=(const SdlPictureCache&) = delete;

  // No texture when the picture is missing or unreadable.
  Picture Get(const std::string& name);
  void DropTextures();

 private:
  SDL_Renderer* renderer_;
  struct Entry {
    SdlPtr<SDL_Texture> texture;
    bool opaque = false;
  };
  std::unordered_map<std::string, Entry> pictures_;
};

}  // namespace engine
