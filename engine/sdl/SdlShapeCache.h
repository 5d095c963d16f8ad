#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/Math.h"
#include "engine/sdl/LruCache.h"
#include "engine/sdl/SdlHandles.h"

namespace engine {

// Anti-aliased rounded rectangles for any SDL renderer, the software one included (whose geometry is
// snapped to whole pixels and so cannot feather edges). Corners come from "stamps": 2c x 2c white
// textures whose quadrants are the four corners, with coverage in alpha; the rest is plain fills
// (nine-slice). The renderer draws each shape once that way into a texture of its own, kept by size,
// and then copies that (tinted, and rotated smoothly when turned).
class SdlShapeCache {
 public:
  explicit SdlShapeCache(SDL_Renderer* renderer);
  ~SdlShapeCache();
  SdlShapeCache(const SdlShapeCache&) = delete;
  SdlShapeCache& operator=(const SdlShapeCache&) = delete;

  // An upright shape on whole pixels. radius in pixels (clamped to half the shorter side); thickness
  // 0 fills, else an outline that many pixels wide inside the rectangle. blend false writes the
  // shape's pixels as they are (used when drawing into an empty texture).
  void Draw(int x, int y, int w, int h, float radius, int thickness, Color color, bool blend = true);
  // A white texture of the whole shape with a transparent one-pixel margin, drawn with one copy. A new
  // one is drawn with the render target switched (then *made is true), so the caller restores its clip.
  // Null if unsupported or too large to keep.
  SDL_Texture* WholeShape(int w, int h, float radius, int thickness, bool* made = nullptr);
  void DropTextures();
  // Blends opaque fills too, as every fill once was (tests compare the two paths).
  void SetAlwaysBlend(bool value) { alwaysBlend_ = value; }

  // Coverage (0..1) of the pixel whose centre is (x, y), measured from the shape's top-left corner,
  // for a corner of the given radius; thickness 0 means filled.
  static float Coverage(float x, float y, float radius, int thickness);

 private:
  struct Stamp {
    SDL_Texture* texture = nullptr;
    int cell = 0;  // c: the side of one corner quadrant, pixels
  };
  // The corners in a colour: copied without colour or alpha modulation, whose general blend is several
  // times slower than the plain one that passes see-through and opaque pixels quickly.
  Stamp GetStamp(float radius, int thickness, Color color);

  SDL_Renderer* renderer_;
  struct StampKey {
    long long shape;
    std::uint32_t color;
    bool operator==(const StampKey&) const = default;
  };
  struct StampKeyHash {
    std::size_t operator()(const StampKey& k) const {
      return std::hash<long long>()(k.shape * 1000003 ^ static_cast<long long>(k.color));
    }
  };
  LruCache<StampKey, SdlPtr<SDL_Texture>, StampKeyHash> stamps_;
  LruCache<long long, SdlPtr<SDL_Texture>> shapes_;
  bool alwaysBlend_ = false;
};

}  // namespace engine
