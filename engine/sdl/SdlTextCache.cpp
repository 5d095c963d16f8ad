/*
 * Turns strings into SDL textures through SDL_ttf and keeps fonts and textures in two bounded
 * caches. A request builds a key from everything that affects the picture and looks it up; on a
 * miss the text is rendered to a white surface, optionally blurred or coloured on the CPU, then
 * uploaded and stored. Text whose characters the main face covers goes straight to SDL_ttf, while
 * other text is split into runs per font and assembled by hand. Font and texture pointers handed
 * out are borrowed: the caches own them, so they last only as long as their entries.
 */
#include "engine/sdl/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Each font is stored at cost 1, so for fonts the entry limit and the cost limit are the same
// number.
constexpr std::size_t kMaxFonts = 16;
constexpr std::size_t kMaxTextures = 512;
// Counted as width x height x 4: a 1024x1024 picture costs 4 MiB, so sixteen of them reach this
// limit long before 512 entries do.
constexpr std::size_t kMaxTextureBytes = 64u << 20;
constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/dejavu/";
// Symbol fonts, tried in order for a character the game's face lacks: Symbola's emoji, then Noto's
// geometric shapes (the daily grid's coloured squares, which Symbola lacks).
struct SymbolFace {
  const char* name;
  const char* systemDir;
};
constexpr SymbolFace kSymbolFaces[SdlTextCache::kSymbolFontCount] = {
    {"Symbola_hint.ttf", "/usr/share/fonts/truetype/ancient-scripts/"},
    {"NotoSansSymbols2-Regular.ttf", "/usr/share/fonts/truetype/noto/"},
};
constexpr int kSymbolFontKey = -1;  // beside the keys of the game's own faces, which are positive

// A file that cannot be opened gives an empty vector, the same as an empty file; callers take both
// as "not found" and try the next path.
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
    // Center leaves the switch and shares the return below, which also gives the function a result
    // for a value outside the enum.
    case TextAlign::Center:
      break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

// One code point from position i, which moves past it; a malformed byte reads as U+FFFD.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  // Needs i < s.size(). Every path moves i forward by at least one byte, which is what lets the
  // callers' loops end on malformed text.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  int length = 1;
  char32_t cp = lead;
  // The lead byte tells the length and holds the top bits. For the euro sign, E2 82 AC, the lead
  // leaves 0x02; adding six bits from each following byte gives 0x82, then 0x20AC.
  if (lead >= 0xF0 && lead < 0xF8) {
    length = 4;
    cp = lead & 0x07u;
  } else if (lead >= 0xE0) {
    length = 3;
    cp = lead & 0x0Fu;
  } else if (lead >= 0xC0) {
    length = 2;
    cp = lead & 0x1Fu;
  } else if (lead >= 0x80) {
    // A continuation byte with no lead before it: skip just this one and go on with the next.
    ++i;
    return 0xFFFD;
  }
  // The sequence is cut off by the end of the text, so the rest is consumed as one bad character
  // instead of reading past the view.
  if (i + static_cast<std::size_t>(length) > s.size()) {
    i = s.size();
    return 0xFFFD;
  }
  for (int k = 1; k < length; ++k) {
    const unsigned char next = byte(i + static_cast<std::size_t>(k));
    if ((next & 0xC0u) != 0x80u) {
      // Stop at the byte that broke the sequence without consuming it, since it may itself begin a
      // valid character.
      i += static_cast<std::size_t>(k);
      return 0xFFFD;
    }
    cp = (cp << 6) | (next & 0x3Fu);
  }
  i += static_cast<std::size_t>(length);
  return cp;
}

// A stretch of text drawn with one font.
struct Run {
  // The bytes are copied from the source text as they were, not encoded again from the decoded
  // code points.
  std::string utf8;
  // Borrowed from the font cache, never closed through this pointer.
  _TTF_Font* font = nullptr;
};

// The line in runs of one font each: the game's own where it has the glyph, else the symbol font.
// A glyph neither has is left out rather than drawn as a box; carriage returns are dropped.
std::vector<Run> Runs(_TTF_Font* font, const std::vector<_TTF_Font*>& symbols, std::string_view line) {
  std::vector<Run> runs;
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t start = i;
    const char32_t cp = NextCodePoint(line, i);
    // NextCodePoint has already moved i, so skipping a character here cannot loop forever.
    if (cp == U'\r') continue;
    _TTF_Font* pick = font;
    if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp))) {
      pick = nullptr;
      for (_TTF_Font* symbol : symbols) {
        // Entries are null for symbol fonts that could not be loaded; the first font in the list
        // that has the glyph wins.
        if (symbol && TTF_GlyphIsProvided32(symbol, static_cast<Uint32>(cp))) {
          pick = symbol;
          break;
        }
      }
    }
    if (!pick) continue;
    // A new run starts only when the font changes. A character left out does not end the run, so
    // its neighbours in the same font are still drawn together.
    if (runs.empty() || runs.back().font != pick) runs.push_back({{}, pick});
    runs.back().utf8.append(line.substr(start, i - start));
  }
  return runs;
}

// Adds up the runs as measured one by one, matching RenderMixed, which draws them one by one and
// moves on by each piece's width. A run that cannot be measured counts as 0.
int RunsWidth(const std::vector<Run>& runs) {
  int total = 0;
  for (const Run& run : runs) {
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(run.font, run.utf8.c_str(), &w, &h) == 0) total += w;
  }
  return total;
}

// Greedy word wrap at spaces; a word wider than the width keeps a line of its own.
std::vector<std::string> Wrap(std::string_view paragraph, int wrapWidth,
                              const std::function<int(std::string_view)>& width) {
  // Without a wrap width the paragraph stays whole, its spaces untouched.
  if (wrapWidth <= 0) return {std::string(paragraph)};
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  // The <= lets an empty paragraph pass once and come out as one empty line, so blank lines keep
  // their height.
  while (start <= paragraph.size()) {
    std::size_t end = paragraph.find(' ', start);
    if (end == std::string_view::npos) end = paragraph.size();
    const std::string_view word = paragraph.substr(start, end - start);
    std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
    // An empty line takes the word whatever its width. If each character were 10 wide and
    // wrapWidth 50, "aa bb cc" would grow to "aa bb" (50, fits), then "aa bb cc" (80) would send
    // "aa bb" out and start a line with "cc".
    if (line.empty() || width(candidate) <= wrapWidth) {
      line = std::move(candidate);
    } else {
      lines.push_back(std::move(line));
      line = std::string(word);
    }
    start = end + 1;
  }
  lines.push_back(std::move(line));
  return lines;
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer)
    : renderer_(renderer), fonts_(kMaxFonts, kMaxFonts), textures_(kMaxTextures, kMaxTextureBytes) {
  // If this fails the object still works as an empty cache: Font and SymbolFont return null, so
  // nothing is drawn and Measure gives zero.
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) Log::Error(std::string("text: TTF_Init failed: ") + TTF_GetError());
}

SdlTextCache::~SdlTextCache() {
  // Cleared by hand because members are destroyed only after this body: fonts must be closed
  // before TTF_Quit. It is called only if TTF_Init succeeded, as SDL_ttf counts the two in pairs.
  textures_.Clear();
  fonts_.Clear();
  if (ttfReady_) TTF_Quit();
}

const std::vector<std::uint8_t>& SdlTextCache::FontFile(bool bold) {
  const int i = bold ? 1 : 0;
  if (!fontLoaded_[i]) {
    // Set before reading, so a missing file is searched for and logged once rather than on every
    // call.
    fontLoaded_[i] = true;
    const std::string name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    // The game's own assets come first, then the system's font folder; the first file with any
    // content is used.
    for (const std::string& path : {AssetPath("fonts/" + name), std::string(kSystemFontDir) + name}) {
      fontFiles_[i] = ReadFile(path);
      if (!fontFiles_[i].empty()) break;
    }
    if (fontFiles_[i].empty()) {
      if (bold) {
        Log::Warning("text: no " + name + " found; bold text uses the regular face");
        // A copy of the regular face's bytes. The nested call passes false, so it goes no deeper,
        // and if that face is missing too the result stays empty.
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
  // Size and weight in one positive number: size 20 gives 40 for regular and 41 for bold, size 21
  // gives 42 and 43.
  const int key = pixelSize * 2 + (bold ? 1 : 0);
  if (SdlPtr<_TTF_Font>* font = fonts_.Find(key)) return font->get();
  const std::vector<std::uint8_t>& file = FontFile(bold);
  if (file.empty()) return nullptr;
  // SDL reads from this memory without copying it, so the bytes in fontFiles_ must stay in place
  // and unchanged for as long as a font made from them is open.
  SDL_RWops* rw = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  // The 1 hands rw to SDL_ttf, which closes it, also when opening fails; it must not be freed
  // here.
  SdlPtr<_TTF_Font> font(TTF_OpenFontRW(rw, 1, pixelSize));
  if (!font) {
    Log::Error(std::string("text: cannot open font: ") + TTF_GetError());
    // A failure is not cached, so the next request tries to open the font again.
    return nullptr;
  }
  return fonts_.Put(key, std::move(font), 1).get();
}

_TTF_Font* SdlTextCache::SymbolFont(std::size_t index, int pixelSize) {
  if (!ttfReady_ || pixelSize <= 0 || index >= kSymbolFontCount) return nullptr;
  const SymbolFace& face = kSymbolFaces[index];
  std::vector<std::uint8_t>& file = symbolFiles_[index];
  if (!symbolLoaded_[index]) {
    // As in FontFile, the search is made once even when it finds nothing.
    symbolLoaded_[index] = true;
    for (const std::string& path :
         {AssetPath(std::string("fonts/") + face.name), std::string(face.systemDir) + face.name}) {
      file = ReadFile(path);
      if (!file.empty()) break;
    }
    if (file.empty()) Log::Warning(std::string("text: no ") + face.name + "; its symbols are left out");
  }
  if (file.empty()) return nullptr;
  // Negative keys keep these apart from the main faces in the same cache. Size 20 gives -41 and
  // -42 for the two faces, size 21 gives -43 and -44. The factor is the number of faces, so adding
  // one keeps the keys distinct.
  const int key = kSymbolFontKey - pixelSize * static_cast<int>(kSymbolFontCount) - static_cast<int>(index);
  if (SdlPtr<_TTF_Font>* font = fonts_.Find(key)) return font->get();
  SDL_RWops* rw = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  // The symbol faces draw small beside DejaVu at the same size: a little larger reads as one line.
  SdlPtr<_TTF_Font> font(TTF_OpenFontRW(rw, 1, pixelSize * 6 / 5));
  if (!font) return nullptr;
  return fonts_.Put(key, std::move(font), 1).get();
}

std::vector<_TTF_Font*> SdlTextCache::SymbolFonts(int pixelSize) {
  std::vector<_TTF_Font*> fonts;
  // Null entries are kept, so a position in the list is still the face's index; Runs passes over
  // them.
  for (std::size_t i = 0; i < kSymbolFontCount; ++i) fonts.push_back(SymbolFont(i, pixelSize));
  return fonts;
}

bool SdlTextCache::NeedsMixedFonts(_TTF_Font* font, std::string_view utf8) {
  // Stops at the first character that needs the other path. A newline does not count, since both
  // paths break lines at it and never look up its glyph.
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = NextCodePoint(utf8, i);
    if (cp == U'\r') return true;
    if (cp != U'\n' && !TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp))) return true;
  }
  return false;
}

int SdlTextCache::MixedWidth(_TTF_Font* font, int pixelSize, std::string_view utf8) {
  return RunsWidth(Runs(font, SymbolFonts(pixelSize), utf8));
}

SdlPtr<SDL_Surface> SdlTextCache::RenderMixed(_TTF_Font* font, int pixelSize, std::string_view utf8, int wrapWidth,
                                              TextAlign align) {
  const std::vector<_TTF_Font*> symbols = SymbolFonts(pixelSize);
  // Wrapping measures with the same split into fonts that the drawing uses, so a line that fits
  // here is drawn at that width.
  const auto width = [&](std::string_view line) { return RunsWidth(Runs(font, symbols, line)); };
  std::vector<std::vector<Run>> lines;
  std::size_t start = 0;
  // Newlines split first, then each paragraph is wrapped on its own. Text ending in a newline
  // yields one more, empty line.
  while (start <= utf8.size()) {
    std::size_t end = utf8.find('\n', start);
    if (end == std::string_view::npos) end = utf8.size();
    for (const std::string& line : Wrap(utf8.substr(start, end - start), wrapWidth, width)) {
      lines.push_back(Runs(font, symbols, line));
    }
    start = end + 1;
  }
  int widest = 0;
  const int ascent = TTF_FontAscent(font);
  // Every run sits on the game font's baseline; a taller symbol face gets room above and below.
  int above = 0;
  int below = 0;
  for (const auto& line : lines) {
    widest = std::max(widest, RunsWidth(line));
    for (const Run& run : line) {
      if (run.font == font) continue;
      // With ascents of 19 for the main font and 24 for a symbol font, 5 pixels are added above
      // the first line.
      above = std::max(above, TTF_FontAscent(run.font) - ascent);
      // SDL_ttf gives descents as negative numbers: -5 for the main font and -8 for the symbol
      // font make 3 pixels below.
      below = std::max(below, TTF_FontDescent(font) - TTF_FontDescent(run.font));
    }
  }
  // No line has anything to show, for example when neither font has the glyphs; the caller gets
  // null, as from a failed render.
  if (widest == 0) return {};
  const int lineSkip = TTF_FontLineSkip(font);
  // The extra room is added once for the whole picture, not per line, so line spacing matches that
  // of the main font.
  const int height = above + lineSkip * static_cast<int>(lines.size()) + below;
  SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, widest, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return {};
  // Clear white: blending white glyphs onto it keeps their colour, and a tall glyph that reaches into the
  // next line is not cut off by that line's runs.
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
  const SDL_Color white{255, 255, 255, 255};
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const int lineWidth = RunsWidth(lines[l]);
    // Lines are aligned within the widest line, not within wrapWidth. If the widest is 100 and
    // this one 60, it starts at 0, 40 or 20 for left, right or centre.
    int x = align == TextAlign::Left ? 0 : align == TextAlign::Right ? widest - lineWidth : (widest - lineWidth) / 2;
    const int baseline = above + lineSkip * static_cast<int>(l) + ascent;
    for (const Run& run : lines[l]) {
      SdlPtr<SDL_Surface> piece(TTF_RenderUTF8_Blended(run.font, run.utf8.c_str(), white));
      // The run is left out and x does not move, so the following runs close the gap.
      if (!piece) continue;
      SDL_SetSurfaceBlendMode(piece.get(), SDL_BLENDMODE_BLEND);
      // Subtracting each font's own ascent puts all runs on one baseline: with a baseline at 24,
      // an ascent of 24 starts at 0 and one of 19 at 5.
      SDL_Rect at{x, baseline - TTF_FontAscent(run.font), piece->w, piece->h};
      SDL_BlitSurface(piece.get(), nullptr, surface.get(), &at);
      x += piece->w;
    }
  }
  return surface;
}

namespace {

// Size, weight, wrap width and, if wrapped, alignment, then the text: "24r0|Hi" is regular "Hi" at
// 24 without wrapping. The text comes last, so nothing in it can be mistaken for the settings.
// Anything new that changes the rendering must go in here, or old pictures would be returned for
// it.
std::string TextKey(std::string_view utf8, bool bold, int pixelSize, int wrapWidth, TextAlign align) {
  const bool wrapped = wrapWidth > 0 || utf8.find('\n') != std::string_view::npos;
  std::string key = std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(wrapWidth);
  // A single unwrapped line looks the same under every alignment, so leaving it out lets them
  // share one texture.
  if (wrapped) key += static_cast<char>('0' + static_cast<int>(align));
  key += '|';
  key.append(utf8);
  return key;
}

// Box blur of one line of alpha values, `radius` to each side, edges read as 0.
void BlurLine(const float* in, float* out, int count, int stride, int radius) {
  const float scale = 1.0f / static_cast<float>(2 * radius + 1);
  float sum = 0;
  // A running sum makes the cost independent of the radius. Before the first step it holds the
  // values ahead of position 0; each step then adds the value entering on the right and drops the
  // one leaving on the left. With radius 1, the input 0, 3, 0 becomes 1, 1, 1.
  for (int i = 0; i < radius && i < count; ++i) sum += in[i * stride];
  for (int i = 0; i < count; ++i) {
    if (i + radius < count) sum += in[(i + radius) * stride];
    if (i - radius - 1 >= 0) sum -= in[(i - radius - 1) * stride];
    // in and out must be different buffers, because values already passed are read again when they
    // leave the window.
    out[i * stride] = sum * scale;
  }
}

// The coverage of `glyphs`, widened by `blur` pixels on every side and blurred: three box passes each
// way, close to a Gaussian.
SdlPtr<SDL_Surface> SoftShadow(SDL_Surface* glyphs, int blur) {
  SdlPtr<SDL_Surface> source(SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!source) return nullptr;
  const int w = source->w + 2 * blur;
  const int h = source->h + 2 * blur;
  // Floats rather than bytes, so the six blurs in a row do not pile up rounding errors.
  std::vector<float> a(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0.0f);
  std::vector<float> b(a.size(), 0.0f);
  SDL_LockSurface(source.get());
  for (int y = 0; y < source->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source->pixels) + y * source->pitch);
    for (int x = 0; x < source->w; ++x) {
      // The top byte of an ARGB8888 pixel is its alpha. The offset by blur centres the glyphs
      // within the margin.
      a[static_cast<std::size_t>((y + blur) * w + x + blur)] = static_cast<float>(row[x] >> 24);
    }
  }
  SDL_UnlockSurface(source.get());
  // Three passes spread the coverage by three radii: a blur of 6 gives radius 2 and a reach of 6,
  // just the margin. The minimum of 1 is there because radius 0 would not blur at all.
  const int radius = std::max(1, blur / 3);
  for (int pass = 0; pass < 3; ++pass) {
    // Rows go from a to b, then columns from b back to a with a stride of w, so a holds the result
    // after each pass.
    for (int y = 0; y < h; ++y) BlurLine(&a[static_cast<std::size_t>(y * w)], &b[static_cast<std::size_t>(y * w)], w, 1, radius);
    for (int x = 0; x < w; ++x) BlurLine(&b[static_cast<std::size_t>(x)], &a[static_cast<std::size_t>(x)], h, w, radius);
  }
  SdlPtr<SDL_Surface> shadow(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!shadow) return nullptr;
  SDL_LockSurface(shadow.get());
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shadow->pixels) + y * shadow->pitch);
    for (int x = 0; x < w; ++x) {
      // Adding and subtracting floats can drift slightly below 0 or above 255, which would spoil
      // the conversion to an alpha byte.
      const float v = std::clamp(a[static_cast<std::size_t>(y * w + x)], 0.0f, 255.0f);
      row[x] = (static_cast<Uint32>(std::lround(v)) << 24) | 0x00FFFFFFu;
    }
  }
  SDL_UnlockSurface(shadow.get());
  return shadow;
}

}  // namespace

SdlPtr<SDL_Surface> SdlTextCache::Render(std::string_view utf8, bool bold, int pixelSize, int wrapWidth,
                                         TextAlign align) {
  _TTF_Font* font = Font(bold, pixelSize);
  if (!font) return nullptr;
  const bool wrapped = wrapWidth > 0 || utf8.find('\n') != std::string_view::npos;
  // SDL_ttf wants a terminated string, which a string_view does not promise.
  const std::string text(utf8);
  const SDL_Color white{255, 255, 255, 255};
  SdlPtr<SDL_Surface> surface;
  if (NeedsMixedFonts(font, text)) {
    surface = RenderMixed(font, pixelSize, text, wrapWidth, align);
  } else if (wrapped) {
    // Alignment is a setting of the font object, which is shared through the cache, so it is set
    // anew before each wrapped rendering.
    TTF_SetFontWrappedAlign(font, WrappedAlign(align));
    // Width 0 makes SDL_ttf break only at newlines; the max keeps a negative width from turning
    // into a huge unsigned one.
    surface.reset(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(std::max(wrapWidth, 0))));
  } else {
    surface.reset(TTF_RenderUTF8_Blended(font, text.c_str(), white));
  }
  return surface;  // null for e.g. only spaces: nothing visible
}

SdlTextCache::Texture SdlTextCache::Store(std::string key, SDL_Surface* surface) {
  SdlPtr<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer_, surface));
  if (!texture) {
    Log::Error(std::string("text: cannot create texture: ") + SDL_GetError());
    return {};
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);  // smooth when rotated
  const int w = surface->w;
  const int h = surface->h;
  // Four bytes per pixel, so a 200x50 picture costs 40000.
  const std::size_t cost = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  // The size is stored beside the texture so that a later hit need not query it.
  TextureEntry& entry = textures_.Put(std::move(key), TextureEntry{std::move(texture), w, h}, cost);
  return {entry.texture.get(), entry.width, entry.height};
}

SdlTextCache::Texture SdlTextCache::Get(std::string_view utf8, bool bold, int pixelSize, int wrapWidth,
                                       TextAlign align) {
  if (utf8.empty() || pixelSize <= 0) return {};
  std::string key = TextKey(utf8, bold, pixelSize, wrapWidth, align);
  if (TextureEntry* hit = textures_.Find(key)) return {hit->texture.get(), hit->width, hit->height};
  SdlPtr<SDL_Surface> surface = Render(utf8, bold, pixelSize, wrapWidth, align);
  // Nothing is stored for text that draws nothing, so it is rendered again at each request.
  if (!surface) return {};
  return Store(std::move(key), surface.get());
}

SdlTextCache::Texture SdlTextCache::GetShadow(std::string_view utf8, bool bold, int pixelSize, int wrapWidth,
                                             TextAlign align, int blur) {
  if (utf8.empty() || pixelSize <= 0 || blur <= 0) return {};
  // Apart from the text's own entry: "s", the blur, then the text's key.
  std::string key = std::to_string(blur);
  key.push_back(':');
  key.append(TextKey(utf8, bold, pixelSize, wrapWidth, align));
  key.insert(key.begin(), 's');
  if (TextureEntry* hit = textures_.Find(key)) return {hit->texture.get(), hit->width, hit->height};
  // Rendered afresh as a surface, since the text's own cached entry is a texture and its pixels
  // are not at hand here.
  SdlPtr<SDL_Surface> glyphs = Render(utf8, bold, pixelSize, wrapWidth, align);
  if (!glyphs) return {};
  SdlPtr<SDL_Surface> shadow = SoftShadow(glyphs.get(), blur);
  if (!shadow) return {};
  return Store(std::move(key), shadow.get());
}

namespace {

std::uint32_t PackedRgba(Color c) {
  // Used only to make keys: 255, 128, 0 with alpha 255 packs to 0xFF8000FF.
  return (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a;
}

// The alpha of pixel (x, y) of an ARGB8888 surface; 0 outside it.
Uint32 AlphaAt(const SDL_Surface* surface, int x, int y) {
  // Reading 0 outside lets GetPainted walk the whole picture without working out where the text
  // and its shadow overlap.
  if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
  const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
  return row[x] >> 24;
}

}  // namespace

SdlTextCache::Painted SdlTextCache::GetPainted(std::string_view utf8, bool bold, int pixelSize, int wrapWidth,
                                               TextAlign align, Color ink, Color shadow, int blur, Point shadowAt) {
  if (utf8.empty() || pixelSize <= 0) return {};
  const bool shaded = shadow.a > 0 && blur > 0;
  std::string key = "p" + std::to_string(PackedRgba(ink));
  // Shadow settings enter the key only when a shadow is drawn, so requests without one share an
  // entry whatever their offset.
  if (shaded) {
    key += "," + std::to_string(PackedRgba(shadow)) + "," + std::to_string(blur) + "," + std::to_string(shadowAt.x) +
           "," + std::to_string(shadowAt.y);
  }
  key.push_back(':');
  key.append(TextKey(utf8, bold, pixelSize, wrapWidth, align));
  // The picture spans the text's and the shadow's; the text lies this far into it.
  const Point at{shaded ? std::max(0, -shadowAt.x) : 0, shaded ? std::max(0, -shadowAt.y) : 0};
  // The offset follows from the arguments alone, so a hit can return it without it being stored.
  if (TextureEntry* hit = textures_.Find(key)) return {{hit->texture.get(), hit->width, hit->height}, at};
  SdlPtr<SDL_Surface> rendered = Render(utf8, bold, pixelSize, wrapWidth, align);
  if (!rendered) return {};
  SdlPtr<SDL_Surface> glyphs(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!glyphs) return {};
  SdlPtr<SDL_Surface> soft = shaded ? SoftShadow(glyphs.get(), blur) : nullptr;
  if (shaded && !soft) return {};
  // Coordinates here count from the text's top-left corner. For text 50 wide with blur 4 and a
  // shadow at x = -2, the shadow is 58 wide, at.x is 2, and the picture runs from -2 to 56, so it
  // is 58 wide.
  const int x0 = -at.x;
  const int y0 = -at.y;
  const int x1 = shaded ? std::max(glyphs->w, shadowAt.x + soft->w) : glyphs->w;
  const int y1 = shaded ? std::max(glyphs->h, shadowAt.y + soft->h) : glyphs->h;
  SdlPtr<SDL_Surface> out(SDL_CreateRGBSurfaceWithFormat(0, x1 - x0, y1 - y0, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out) return {};
  SDL_LockSurface(glyphs.get());
  if (soft) SDL_LockSurface(soft.get());
  SDL_LockSurface(out.get());
  const float shadowAlpha = static_cast<float>(shadow.a) / 255.0f;
  for (int y = 0; y < out->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
    for (int x = 0; x < out->w; ++x) {
      // The text over its shadow ("over", with straight alpha): what the two blends in turn give.
      const float t = static_cast<float>(AlphaAt(glyphs.get(), x + x0, y + y0)) / 255.0f;
      const float s = soft ? static_cast<float>(AlphaAt(soft.get(), x + x0 - shadowAt.x, y + y0 - shadowAt.y)) / 255.0f * shadowAlpha : 0.0f;
      const float a = t + s * (1 - t);
      // Avoids dividing by zero below where neither text nor shadow covers the pixel.
      if (a <= 0) {
        row[x] = 0;
        continue;
      }
      auto channel = [&](std::uint8_t text, std::uint8_t under) {
        // Dividing by a turns the weighted sum back into straight alpha. With t and s both 0.5, a
        // is 0.75; a text channel of 255 over 0 becomes 170, and the stored alpha is 191.
        return static_cast<Uint32>(std::lround((static_cast<float>(text) * t + static_cast<float>(under) * s * (1 - t)) / a));
      };
      row[x] = (static_cast<Uint32>(std::lround(a * 255)) << 24) | (channel(ink.r, shadow.r) << 16) |
               (channel(ink.g, shadow.g) << 8) | channel(ink.b, shadow.b);
    }
  }
  SDL_UnlockSurface(out.get());
  if (soft) SDL_UnlockSurface(soft.get());
  SDL_UnlockSurface(glyphs.get());
  const Texture stored = Store(std::move(key), out.get());
  if (!stored.texture) return {};
  return {stored, at};
}

// The height is always the main font's, even when symbol fonts take part, and empty text still
// gets it with width 0.
Vec2 SdlTextCache::Measure(std::string_view utf8, bool bold, int pixelSize) {
  _TTF_Font* font = Font(bold, pixelSize);
  if (!font) return {};
  int w = 0;
  int h = 0;
  if (!utf8.empty() && NeedsMixedFonts(font, utf8)) {
    w = MixedWidth(font, pixelSize, utf8);
  } else if (!utf8.empty() && TTF_SizeUTF8(font, std::string(utf8).c_str(), &w, &h) != 0) {
    w = 0;
  }
  return {static_cast<float>(w), static_cast<float>(TTF_FontHeight(font))};
}

// Leaves the fonts open, as they do not depend on the renderer. Texture pointers handed out
// earlier are no longer valid after this.
void SdlTextCache::DropTextures() { textures_.Clear(); }

}  // namespace engine
