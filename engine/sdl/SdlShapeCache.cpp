#include "engine/sdl/SdlShapeCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr std::size_t kMaxStamps = 256;
constexpr std::size_t kMaxStampBytes = 16u << 20;
// Every rounded or outlined size on screen has one: the play screen alone has a few dozen.
constexpr std::size_t kMaxShapes = 192;
constexpr std::size_t kMaxShapeBytes = 48u << 20;
// Larger shapes are drawn in pieces rather than kept whole.
constexpr long long kMaxShapePixels = 4ll << 20;

// Nearly equal radii share one stamp.
float QuantiseRadius(float radius) { return std::max(0.0f, std::round(radius * 4) / 4); }

long long Key(int w, int h, float radius, int thickness) {
  // Radius goes in as quarter pixels, so 2.25 becomes 9. The fields stay apart while h and that
  // number are below 65536 and thickness is below 4096.
  return (static_cast<long long>(w) << 44) ^ (static_cast<long long>(h) << 28) ^
         (static_cast<long long>(std::lround(radius * 4)) << 12) ^ static_cast<long long>(thickness);
}

// Signed distance from (x, y) to a rounded box whose top-left corner is at (inset, inset) with corner
// radius r, looking only at that corner (the box extends far right and down): negative inside.
float CornerDistance(float x, float y, float inset, float r) {
  const float qx = inset + r - x;
  const float qy = inset + r - y;
  // Beside a straight edge one of qx and qy is negative and drops out. With inset 0 and r 4, the
  // point (1.5, 10) gives qx 2.5 and qy -6, so the result is 2.5 - 4 = -1.5: one and a half pixels
  // inside the left edge.
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

}  // namespace

SdlShapeCache::SdlShapeCache(SDL_Renderer* renderer)
    : renderer_(renderer), stamps_(kMaxStamps, kMaxStampBytes), shapes_(kMaxShapes, kMaxShapeBytes) {}

SdlShapeCache::~SdlShapeCache() = default;

void SdlShapeCache::DropTextures() {
  stamps_.Clear();
  shapes_.Clear();
}

float SdlShapeCache::Coverage(float x, float y, float radius, int thickness) {
  // Half a pixel of distance either side of the edge fades from full to none.
  const float outer = std::clamp(0.5f - CornerDistance(x, y, 0, radius), 0.0f, 1.0f);
  if (thickness <= 0) return outer;
  const float t = static_cast<float>(thickness);
  // The hole is the same box moved in by t with its radius reduced by t, which keeps the ring
  // evenly wide round the bend. The sign is flipped because here coverage grows away from the
  // hole.
  const float inner = std::clamp(0.5f + CornerDistance(x, y, t, std::max(radius - t, 0.0f)), 0.0f, 1.0f);
  return std::min(outer, inner);
}

SdlShapeCache::Stamp SdlShapeCache::GetStamp(float radius, int thickness, Color color) {
  const int cell = static_cast<int>(std::ceil(std::max(radius, static_cast<float>(thickness))));
  if (cell <= 0) return {};
  const Uint32 rgb = (static_cast<Uint32>(color.r) << 16) | (static_cast<Uint32>(color.g) << 8) | color.b;
  const StampKey key{Key(0, cell, radius, thickness), (static_cast<Uint32>(color.a) << 24) | rgb};
  if (SdlPtr<SDL_Texture>* hit = stamps_.Find(key)) return {hit->get(), cell};

  const int side = 2 * cell;
  std::vector<Uint32> pixels(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
  for (int y = 0; y < cell; ++y) {
    for (int x = 0; x < cell; ++x) {
      const float coverage = Coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, radius, thickness);
      // Alpha as a copy modulated by the colour's would have it.
      const auto texel = static_cast<Uint32>(std::lround(coverage * 255));
      const Uint32 pixel = ((texel * color.a / 255) << 24) | rgb;
      // The other three corners are mirror images of the top-left one.
      const int mx = side - 1 - x;
      const int my = side - 1 - y;
      for (auto [px, py] : {std::pair{x, y}, {mx, y}, {x, my}, {mx, my}}) {
        pixels[static_cast<std::size_t>(py) * static_cast<std::size_t>(side) + static_cast<std::size_t>(px)] = pixel;
      }
    }
  }
  SdlPtr<SDL_Texture> texture(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side));
  if (!texture || SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), side * 4) != 0) {
    Log::Error(std::string("shapes: cannot make a corner texture: ") + SDL_GetError());
    return {};
  }
  return {stamps_.Put(key, std::move(texture), pixels.size() * 4).get(), cell};
}

void SdlShapeCache::Draw(int x, int y, int w, int h, float radius, int thickness, Color color, bool blend) {
  if (w <= 0 || h <= 0) return;
  const int half = std::min(w, h) / 2;
  const bool stroke = thickness > 0;
  const int t = stroke ? std::clamp(thickness, 1, std::max(half, 1)) : 0;
  radius = std::clamp(QuantiseRadius(radius), 0.0f, static_cast<float>(half));
  const int x1 = x + w;
  const int y1 = y + h;
  const SDL_BlendMode mode = blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  // An opaque colour covers what is below: the solid parts are written, not blended (the same
  // pixels, several times cheaper). The corners keep blending, their coverage is in alpha.
  const bool solid = color.a == 255 && !alwaysBlend_;

  SDL_SetRenderDrawBlendMode(renderer_, solid ? SDL_BLENDMODE_NONE : mode);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  auto fill = [&](int fx, int fy, int fw, int fh) {
    if (fw <= 0 || fh <= 0) return;
    const SDL_Rect r{fx, fy, fw, fh};
    SDL_RenderFillRect(renderer_, &r);
  };

  int c = 0;
  if (radius > 0 || stroke) {
    // An opaque colour's corners are baked in it: their inside and outside pass unchanged, only the
    // one-pixel edge rounds differently. A see-through colour keeps the modulated white corners,
    // which blend exactly as the fills between them.
    const bool baked = color.a == 255;
    const Stamp stamp = GetStamp(radius, t, baked ? color : Color::White());
    if (stamp.texture) {
      c = std::min(stamp.cell, half);
      SDL_SetTextureBlendMode(stamp.texture, mode);
      // Opaque white's baked stamp is also the white one that see-through colours tint: a tint left
      // on it by the last see-through shape must not colour this one's corners.
      const Color tint = baked ? Color::White() : color;
      SDL_SetTextureColorMod(stamp.texture, tint.r, tint.g, tint.b);
      SDL_SetTextureAlphaMod(stamp.texture, tint.a);
      const int s = stamp.cell;  // quadrant origin inside the stamp
      const int corners[4][4] = {{0, 0, x, y}, {2 * s - c, 0, x1 - c, y}, {0, 2 * s - c, x, y1 - c},
                                 {2 * s - c, 2 * s - c, x1 - c, y1 - c}};
      for (const auto& k : corners) {
        const SDL_Rect src{k[0], k[1], c, c};
        const SDL_Rect dst{k[2], k[3], c, c};
        SDL_RenderCopy(renderer_, stamp.texture, &src, &dst);
      }
    }
  }
  if (!stroke || t >= half) {
    // Filled, or an outline so thick that it closes up: solid between the corners.
    fill(x + c, y, w - 2 * c, h);
    fill(x, y + c, c, h - 2 * c);
    fill(x1 - c, y + c, c, h - 2 * c);
  } else {
    fill(x + c, y, w - 2 * c, t);
    fill(x + c, y1 - t, w - 2 * c, t);
    fill(x, y + c, t, h - 2 * c);
    fill(x1 - t, y + c, t, h - 2 * c);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SDL_Texture* SdlShapeCache::WholeShape(int w, int h, float radius, int thickness, bool* made) {
  if (made) *made = false;
  if (w <= 0 || h <= 0 || static_cast<long long>(w) * h > kMaxShapePixels) return nullptr;
  const long long key = Key(w, h, QuantiseRadius(radius), thickness);
  if (SdlPtr<SDL_Texture>* hit = shapes_.Find(key)) return hit->get();
  if (!SDL_RenderTargetSupported(renderer_)) return nullptr;
  if (made) *made = true;
  SdlPtr<SDL_Texture> texture(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w + 2, h + 2));
  if (!texture) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, texture.get()) != 0) return nullptr;
  SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 0);
  SDL_RenderClear(renderer_);
  Draw(1, 1, w, h, radius, thickness, Color::White(), false);
  SDL_SetRenderTarget(renderer_, previous);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  const std::size_t cost = static_cast<std::size_t>(w + 2) * static_cast<std::size_t>(h + 2) * 4;
  return shapes_.Put(key, std::move(texture), cost).get();
}

}  // namespace engine
