#pragma once

#include <string>
#include <unordered_map>

#include "engine/sdl/LruCache.h"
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
  // The picture stretched to w x h pixels once and kept (the last few sizes), for a renderer that
  // would stretch it again on every copy.
  // *made tells whether a copy was made now (the renderer's target was switched meanwhile).
  Picture Scaled(const std::string& name, int w, int h, bool* made);
  void DropTextures();

 private:
  SDL_Renderer* renderer_;
  struct Entry {
    SdlPtr<SDL_Texture> texture;
    bool opaque = false;
  };
  std::unordered_map<std::string, Entry> pictures_;
  LruCache<std::string, SdlPtr<SDL_Texture>> scaled_;
};

}  // namespace engine
