/*
 * Maps picture names to textures, loading each PNG the first time Get asks for it. A failed or
 * refused name is stored as an entry with a null texture, so later calls return at the lookup
 * without touching the disk. Each entry also records whether the image is fully opaque, which is
 * worked out from the surface while it is still in memory.
 */
#include "engine/sdl/SdlPictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Names come from scene data; keep them inside the pictures folder.
bool IsPlainName(const std::string& name) {
  // Subfolders pass: "ui/star" is accepted, while "../star", "/star" and an empty name are
  // refused.
  return !name.empty() && name.find("..") == std::string::npos && name.front() != '/' &&
         name.find('\\') == std::string::npos;
}

// Whether every pixel has full alpha (a colour key or a palette with see-through entries counts as
// transparency too, since the conversion turns them into alpha).
bool IsOpaque(SDL_Surface* surface) {
  // Formats that cannot hold transparency skip the pixel scan.
  if (!SDL_ISPIXELFORMAT_ALPHA(surface->format->format) && !SDL_ISPIXELFORMAT_INDEXED(surface->format->format) &&
      SDL_HasColorKey(surface) == SDL_FALSE) {
    return true;
  }
  SdlPtr<SDL_Surface> argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
  // Answering false is the harmless side: the picture is then blended, which is right for opaque
  // pixels too.
  if (!argb || SDL_LockSurface(argb.get()) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < argb->h && opaque; ++y) {
    // The pitch counts bytes and may exceed 4 * w, so rows are stepped in bytes before the cast.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w && opaque; ++x) opaque = (row[x] >> 24) == 0xff;
  }
  SDL_UnlockSurface(argb.get());
  return opaque;
}

}  // namespace

SdlPictureCache::SdlPictureCache(SDL_Renderer* renderer) : renderer_(renderer) { IMG_Init(IMG_INIT_PNG); }

SdlPictureCache::~SdlPictureCache() = default;

SdlPictureCache::Picture SdlPictureCache::Get(const std::string& name) {
  if (auto it = pictures_.find(name); it != pictures_.end()) return {it->second.texture.get(), it->second.opaque};
  Entry entry;
  if (!IsPlainName(name)) {
    Log::Warning("picture: refused name \"" + name + "\"");
  } else {
    const std::string path = AssetPath("pictures/" + name + ".png");
    SdlPtr<SDL_Surface> surface(IMG_Load(path.c_str()));
    if (surface) entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (entry.texture) {
      entry.opaque = IsOpaque(surface.get());
      SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    } else {
      // A null surface means decoding failed, otherwise making the texture did; each library keeps
      // its own error text.
      Log::Warning("picture: cannot load " + path + ": " + (surface ? SDL_GetError() : IMG_GetError()));
    }
  }
  const Entry& kept = pictures_.emplace(name, std::move(entry)).first->second;
  return {kept.texture.get(), kept.opaque};
}

// Names remembered as missing go too, so they are tried, and logged, again.
void SdlPictureCache::DropTextures() { pictures_.clear(); }

}  // namespace engine
