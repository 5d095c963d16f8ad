#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Renderer.h"
#include "engine/sdl/LruCache.h"
#include "engine/sdl/SdlHandles.h"

namespace engine {

// Fonts opened at the pixel sizes asked for, and textures of rendered white text, both bounded.
// Textures belong to the SDL_Renderer given at construction, which must outlive the cache.
class SdlTextCache {
 public:
  struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0;   // pixels
    int height = 0;  // pixels
  };

  explicit SdlTextCache(SDL_Renderer* renderer);
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // White text at pixelSize (the em size in pixels); wrapWidth > 0 wraps at that many pixels, 0 breaks
  // only at newlines. The texture is null when there is nothing to draw or no font.
  Texture Get(std::string_view utf8, bool bold, int pixelSize, int wrapWidth, TextAlign align);
  // The same text's soft shadow: its coverage blurred over `blur` pixels, white, with `blur` pixels of
  // margin on every side. Cached like the text.
  Texture GetShadow(std::string_view utf8, bool bold, int pixelSize, int wrapWidth, TextAlign align, int blur);
  // The text in its colour over its shadow, as one picture (a software renderer's one blend instead of
  // two modulated ones). The shadow is GetShadow's in `shadow`'s colour, its top-left `shadowAt` pixels
  // from the text's; without a shadow (alpha 0) it is the text alone. `at` is where the text's top-left
  // lies in the picture.
  struct Point {
    int x = 0;
    int y = 0;
  };
  struct Painted {
    Texture picture;
    Point at;
  };
  Painted GetPainted(std::string_view utf8, bool bold, int pixelSize, int wrapWidth, TextAlign align, Color ink,
                     Color shadow, int blur, Point shadowAt);
  // Width and line height of one line of text, in pixels; zero without a font.
  Vec2 Measure(std::string_view utf8, bool bold, int pixelSize);
  // Forgets every texture (the renderer lost them, e.g. after a device reset).
  void DropTextures();

  std::size_t TextureCount() const { return textures_.Size(); }

 // How many symbol fonts are tried, in order, for a character the game's own face lacks.
  static constexpr std::size_t kSymbolFontCount = 2;

 private:
  struct TextureEntry {
    SdlPtr<SDL_Texture> texture;
    int width = 0;
    int height = 0;
  };

  _TTF_Font* Font(bool bold, int pixelSize);
  // The fonts for symbols the game's own font lacks (emoji and the daily grid in a shared text), in the
  // order they are tried; an entry is null when its font is not found.
  _TTF_Font* SymbolFont(std::size_t index, int pixelSize);
  std::vector<_TTF_Font*> SymbolFonts(int pixelSize);
  // The glyphs as a white surface with their coverage in alpha; null when nothing is drawn.
  SdlPtr<SDL_Surface> Render(std::string_view utf8, bool bold, int pixelSize, int wrapWidth, TextAlign align);
  Texture Store(std::string key, SDL_Surface* surface);
  const std::vector<std::uint8_t>& FontFile(bool bold);
  // Whether `utf8` needs the symbol font or has carriage returns the plain path would draw as boxes.
  bool NeedsMixedFonts(_TTF_Font* font, std::string_view utf8);
  SdlPtr<SDL_Surface> RenderMixed(_TTF_Font* font, int pixelSize, std::string_view utf8, int wrapWidth,
                                  TextAlign align);
  int MixedWidth(_TTF_Font* font, int pixelSize, std::string_view utf8);

  SDL_Renderer* renderer_;
  bool ttfReady_ = false;
  std::vector<std::uint8_t> fontFiles_[2];
  bool fontLoaded_[2] = {false, false};
  std::vector<std::uint8_t> symbolFiles_[kSymbolFontCount];
  bool symbolLoaded_[kSymbolFontCount] = {false, false};
  LruCache<int, SdlPtr<_TTF_Font>> fonts_;
  LruCache<std::string, TextureEntry> textures_;
};

}  // namespace engine
