/*
 * Turns picture names into textures, at their own size and as copies stretched to a requested
 * size. Scaled goes through Get first, so a copy takes over its source's opaque flag. Originals
 * stay until DropTextures, while stretched copies are evicted by count and bytes. The cache owns
 * the textures it hands out, so callers should fetch them again for each use.
 */
#include "engine/sdl/SdlPictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Names come from scene data; keep them inside the pictures folder.
bool IsPlainName(const std::string& name) {
  // A slash further in is allowed: "ui/button" passes, "/button" and "../button" do not.
  return !name.empty() && name.find("..") == std::string::npos && name.front() != '/' &&
         name.find('\\') == std::string::npos;
}

// Whether every pixel has full alpha (a colour key or a palette with see-through entries counts as
// transparency too, since the conversion turns them into alpha).
bool IsOpaque(SDL_Surface* surface) {
  // Without alpha, palette or colour key no pixel can be see-through, which saves the conversion
  // and scan.
  if (!SDL_ISPIXELFORMAT_ALPHA(surface->format->format) && !SDL_ISPIXELFORMAT_INDEXED(surface->format->format) &&
      SDL_HasColorKey(surface) == SDL_FALSE) {
    return true;
  }
  SdlPtr<SDL_Surface> argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
  // When the pixels can't be read, false is the harmless answer: the picture is merely blended.
  if (!argb || SDL_LockSurface(argb.get()) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < argb->h && opaque; ++y) {
    // Rows are pitch bytes apart, which may be more than w * 4.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w && opaque; ++x) opaque = (row[x] >> 24) == 0xff;
  }
  SDL_UnlockSurface(argb.get());
  return opaque;
}

}  // namespace

// Stretched copies: a full-screen background is 8 MB; a few screens' worth.
constexpr std::size_t kMaxScaled = 24;
// A 1080x1920 copy costs 8294400 bytes, so six fit in these 50331648 and a seventh evicts the
// oldest.
constexpr std::size_t kMaxScaledBytes = 48u << 20;

SdlPictureCache::SdlPictureCache(SDL_Renderer* renderer) : renderer_(renderer), scaled_(kMaxScaled, kMaxScaledBytes) {
  IMG_Init(IMG_INIT_PNG);
}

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
      Log::Warning("picture: cannot load " + path + ": " + (surface ? SDL_GetError() : IMG_GetError()));
    }
  }
  // Failures are stored too, with a null texture, so the lookup above answers them without another
  // load.
  const Entry& kept = pictures_.emplace(name, std::move(entry)).first->second;
  return {kept.texture.get(), kept.opaque};
}

SdlPictureCache::Picture SdlPictureCache::Scaled(const std::string& name, int w, int h, bool* made) {
  *made = false;
  const Picture source = Get(name);
  int sw = 0, sh = 0;
  if (!source.texture || w <= 0 || h <= 0 || SDL_QueryTexture(source.texture, nullptr, nullptr, &sw, &sh) != 0 ||
      (sw == w && sh == h)) {
    return source;
  }
  const std::string key = name + "@" + std::to_string(w) + "x" + std::to_string(h);
  if (SdlPtr<SDL_Texture>* hit = scaled_.Find(key)) return {hit->get(), source.opaque};
  SdlPtr<SDL_Texture> texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  // On failure the caller gets the unstretched source, which still draws correctly, only slower.
  if (!texture || SDL_SetRenderTarget(renderer_, texture.get()) != 0) return source;
  *made = true;
  // The stretch itself, written as it is: the copy's pixels are what one stretched copy would give.
  SDL_SetTextureBlendMode(source.texture, SDL_BLENDMODE_NONE);
  // The source is shared with normal drawing, which may have left a tint or alpha on it.
  SDL_SetTextureColorMod(source.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(source.texture, 255);
  SDL_RenderCopy(renderer_, source.texture, nullptr, nullptr);
  SDL_SetTextureBlendMode(source.texture, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer_, previous);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  const std::size_t cost = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  return {scaled_.Put(key, std::move(texture), cost).get(), source.opaque};
}

void SdlPictureCache::DropTextures() {
  // Forgets failed names as well, so the next Get tries them again.
  pictures_.clear();
  scaled_.Clear();
}

}  // namespace engine
