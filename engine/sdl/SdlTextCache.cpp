#include "engine/sdl/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace engine {
namespace {

constexpr std::size_t kMaxFonts = 16;
constexpr std::size_t kMaxTextures = 512;
constexpr std::size_t kMaxTextureBytes = 64u << 20;
constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/dejavu/";

std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int WrappedAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Left:
      return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Center:
      break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer)
    : renderer_(renderer), fonts_(kMaxFonts, kMaxFonts), textures_(kMaxTextures, kMaxTextureBytes) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) Log::Error(std::string("text: TTF_Init failed: ") + TTF_GetError());
}

SdlTextCache::~SdlTextCache() {
  textures_.Clear();
  fonts_.Clear();
  if (ttfReady_) TTF_Quit();
}

const std::vector<std::uint8_t>& SdlTextCache::FontFile(bool bold) {
  const int i = bold ? 1 : 0;
  if (!fontLoaded_[i]) {
    fontLoaded_[i] = true;
    const std::string name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    for (const std::string& path : {AssetPath("fonts/" + name), std::string(kSystemFontDir) + name}) {
      fontFiles_[i] = ReadFile(path);
      if (!fontFiles_[i].empty()) break;
    }
    if (fontFiles_[i].empty()) {
      if (bold) {
        Log::Warning("text: no " + name + " found; bold text uses the regular face");
        fontFiles_[i] = FontFile(false);
      } else {
        Log::Error("text: no " + name + " found in the assets' fonts folder; text is not drawn");
      }
    }
  }
  return fontFiles_[i];
}

_TTF_Font* SdlTextCache::Font(bool bold, int pixelSize) {
  if (!ttfReady_ || pixelSize <= 0) return nullptr;
  const int key = pixelSize * 2 + (bold ? 1 : 0);
  if (SdlPtr<_TTF_Font>* font = fonts_.Find(key)) return font->get();
  const std::vector<std::uint8_t>& file = FontFile(bold);
  if (file.empty()) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  SdlPtr<_TTF_Font> font(TTF_OpenFontRW(rw, 1, pixelSize));
  if (!font) {
    Log::Error(std::string("text: cannot open font: ") + TTF_GetError());
    return nullptr;
  }
  return fonts_.Put(key, std::move(font), 1).get();
}

SdlTextCache::Texture SdlTextCache::Get(std::string_view utf8, bool bold, int pixelSize, int wrapWidth,
                                       TextAlign align) {
  if (utf8.empty() || pixelSize <= 0) return {};
  const bool wrapped = wrapWidth > 0 || utf8.find('\n') != std::string_view::npos;
  std::string key = std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(wrapWidth);
  if (wrapped) key += static_cast<char>('0' + static_cast<int>(align));
  key += '|';
  key.append(utf8);

  if (TextureEntry* hit = textures_.Find(key)) return {hit->texture.get(), hit->width, hit->height};
  _TTF_Font* font = Font(bold, pixelSize);
  if (!font) return {};
  const std::string text(utf8);
  const SDL_Color white{255, 255, 255, 255};
  SdlPtr<SDL_Surface> surface;
  if (wrapped) {
    TTF_SetFontWrappedAlign(font, WrappedAlign(align));
    surface.reset(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(std::max(wrapWidth, 0))));
  } else {
    surface.reset(TTF_RenderUTF8_Blended(font, text.c_str(), white));
  }
  if (!surface) return {};  // e.g. only spaces: nothing visible
  SdlPtr<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) {
    Log::Error(std::string("text: cannot create texture: ") + SDL_GetError());
    return {};
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);  // smooth when rotated
  const int w = surface->w;
  const int h = surface->h;
  const std::size_t cost = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  TextureEntry& entry = textures_.Put(key, TextureEntry{std::move(texture), w, h}, cost);
  return {entry.texture.get(), entry.width, entry.height};
}

Vec2 SdlTextCache::Measure(std::string_view utf8, bool bold, int pixelSize) {
  _TTF_Font* font = Font(bold, pixelSize);
  if (!font) return {};
  int w = 0;
  int h = 0;
  if (!utf8.empty() && TTF_SizeUTF8(font, std::string(utf8).c_str(), &w, &h) != 0) w = 0;
  return {static_cast<float>(w), static_cast<float>(TTF_FontHeight(font))};
}

void SdlTextCache::DropTextures() { textures_.Clear(); }

}  // namespace engine
