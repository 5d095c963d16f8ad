#include "engine/sdl/SdlPictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Names come from scene data; keep them inside the pictures folder.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name.find("..") == std::string::npos && name.front() != '/' &&
         name.find('\\') == std::string::npos;
}

}  // namespace

SdlPictureCache::SdlPictureCache(SDL_Renderer* renderer) : renderer_(renderer) { IMG_Init(IMG_INIT_PNG); }

SdlPictureCache::~SdlPictureCache() = default;

SDL_Texture* SdlPictureCache::Get(const std::string& name) {
  if (auto it = pictures_.find(name); it != pictures_.end()) return it->second.get();
  SdlPtr<SDL_Texture> texture;
  if (!IsPlainName(name)) {
    Log::Warning("picture: refused name \"" + name + "\"");
  } else {
    const std::string path = AssetPath("pictures/" + name + ".png");
    texture.reset(IMG_LoadTexture(renderer_, path.c_str()));
    if (texture) {
      SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    } else {
      Log::Warning("picture: cannot load " + path + ": " + IMG_GetError());
    }
  }
  return pictures_.emplace(name, std::move(texture)).first->second.get();
}

void SdlPictureCache::DropTextures() { pictures_.clear(); }

}  // namespace engine
