#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/Log.h"
#include "engine/sdl/SdlPictureCache.h"
#include "engine/sdl/SdlShapeCache.h"
#include "engine/sdl/SdlTextCache.h"

namespace engine {
namespace {

SDL_Rect ToSdlRect(const Rect& r) {
  return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

// Whole pixels covering r, so clip edges fall on pixel boundaries.
Rect SnapOutwards(const Rect& r) {
  const float x0 = std::floor(r.x);
  const float y0 = std::floor(r.y);
  return {x0, y0, std::ceil(r.x + r.w) - x0, std::ceil(r.y + r.h) - y0};
}

// Turned shapes at least this long (pixels) are drawn row by row on the software renderer.
constexpr int kSpanShapeSide = 256;

Uint8 Scaled(Uint8 alpha, float coverage) {
  return static_cast<Uint8>(std::lround(static_cast<float>(alpha) * std::clamp(coverage, 0.0f, 1.0f)));
}

// Copies a texture to dst (pixels) with colour, alpha and rotation around pivot (pixels).
void Blit(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& dst, Color color, float degrees,
          Vec2 pivot) {
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  if (degrees == 0) {
    SDL_RenderCopyF(renderer, texture, nullptr, &dst);
    return;
  }
  const SDL_FPoint centre{pivot.x - dst.x, pivot.y - dst.y};
  SDL_RenderCopyExF(renderer, texture, nullptr, &dst, degrees, &centre, SDL_FLIP_NONE);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer),
      shapes_(std::make_unique<SdlShapeCache>(renderer)),
      text_(std::make_unique<SdlTextCache>(renderer)),
      pictures_(std::make_unique<SdlPictureCache>(renderer)) {
  // A GPU pays per call, the software renderer per blended pixel: there the nine-slice's opaque fills,
  // written without blending, are cheaper than one blended copy.
  SDL_RendererInfo info;
  wholeShapes_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
  BeginFrame(static_cast<int>(kReferenceWidth), static_cast<int>(kReferenceHeight));
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::BeginFrame(int pixelWidth, int pixelHeight) {
  box_ = Letterbox(pixelWidth, pixelHeight);
  clips_.assign(1, CanvasClip());
  restricted_ = false;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  ApplyClip();
}

void SdlRenderer::RestrictTo(const Rect& pixels) {
  clips_.resize(1);
  clips_[0] = Intersect(clips_[0], pixels);
  restricted_ = true;
  ApplyClip();
}

bool SdlRenderer::SaveLayer() {
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  if (!target) return false;
  const int w = box_.PixelWidth();
  const int h = box_.PixelHeight();
  if (!layer_ || layerWidth_ != w || layerHeight_ != h) {
    layer_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    layerWidth_ = w;
    layerHeight_ = h;
    if (!layer_) return false;
    SDL_SetTextureBlendMode(layer_.get(), SDL_BLENDMODE_NONE);
  }
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(target, &mode);
  SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
  const bool saved = SDL_SetRenderTarget(renderer_, layer_.get()) == 0;
  if (saved) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, target, nullptr, nullptr);
  }
  SDL_SetRenderTarget(renderer_, target);
  SDL_SetTextureBlendMode(target, mode);
  ApplyClip();
  return saved;
}

void SdlRenderer::RestoreLayer() {
  if (!layer_ || ClippedAway()) return;
  const SDL_Rect part = ToSdlRect(clips_.back());
  SDL_RenderCopy(renderer_, layer_.get(), &part, &part);
}

Rect SdlRenderer::ClipPixels(const Rect& rect) const { return SnapOutwards(box_.ToPixels(rect)); }

Rect SdlRenderer::CanvasClip() const { return SnapOutwards(box_.CanvasPixels()); }

void SdlRenderer::SetAlwaysBlend(bool value) {
  if (value != alwaysBlend_) ++drawingVersion_;
  alwaysBlend_ = value;
  shapes_->SetAlwaysBlend(value);
}

void SdlRenderer::DropTextures() {
  ++drawingVersion_;
  layer_.reset();
  shapes_->DropTextures();
  text_->DropTextures();
  pictures_->DropTextures();
}

void SdlRenderer::ApplyClip() {
  const SDL_Rect clip = ToSdlRect(clips_.back());
  SDL_RenderSetClipRect(renderer_, &clip);
}

// SDL treats an empty clip rectangle as "no clipping", so empty clips are skipped here instead.
bool SdlRenderer::ClippedAway() const { return clips_.back().w <= 0 || clips_.back().h <= 0; }

void SdlRenderer::Clear(Color color) {
  // Always opaque: a see-through frame would show whatever the window had before.
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, 255);
  if (restricted_) {
    // A part of the frame only (SDL_RenderClear ignores the clip on some renderers).
    if (ClippedAway()) return;
    const SDL_Rect part = ToSdlRect(clips_.front());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &part);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return;
  }
  // The bars too: in the scene's background colour they read as more of the background, not a frame.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderClear(renderer_);
  ApplyClip();
}

void SdlRenderer::DrawShape(const Rect& rect, float cornerRadius, float thickness, Color color,
                            Rotation rotation) {
  const Rect px = box_.ToPixels(rect);
  const float radius = box_.ToPixels(cornerRadius);
  int t = 0;
  if (thickness > 0) {
    const float tp = box_.ToPixels(thickness);
    t = std::max(1, static_cast<int>(std::lround(tp)));
    // A hairline thinner than a pixel is drawn one pixel wide and fainter.
    if (tp < 1) color.a = Scaled(color.a, tp);
  }
  const int w = static_cast<int>(std::lround(px.w));
  const int h = static_cast<int>(std::lround(px.h));
  if (rotation.degrees != 0) {
    // The software renderer turns a copy pixel by pixel over its whole bounding box; a large filled
    // shape is cheaper as the rows it covers.
    if (!wholeShapes_ && t == 0 && std::max(w, h) >= kSpanShapeSide) {
      FillTurnedShape(px, w, h, radius, color, rotation);
      return;
    }
    bool made = false;
    if (SDL_Texture* shape = shapes_->WholeShape(w, h, radius, t, &made)) {
      if (made) ApplyClip();  // drawing the shape switched targets
      const SDL_FRect dst{px.x + (px.w - static_cast<float>(w)) / 2 - 1,
                          px.y + (px.h - static_cast<float>(h)) / 2 - 1, static_cast<float>(w + 2),
                          static_cast<float>(h + 2)};
      Blit(renderer_, shape, dst, color, rotation.degrees, box_.ToPixels(rotation.pivot));
      return;
    }
    if (!warnedNoRotation_) Log::Warning("shapes: this renderer has no render targets; turned shapes are drawn upright");
    warnedNoRotation_ = true;
  }
  // Whole pixels: straight edges stay sharp and the corner stamps land 1:1 on the target.
  const int x0 = static_cast<int>(std::lround(px.x));
  const int y0 = static_cast<int>(std::lround(px.y));
  const int x1 = static_cast<int>(std::lround(px.x + px.w));
  const int y1 = static_cast<int>(std::lround(px.y + px.h));
  // A plain rectangle is one fill already; a rounded or outlined one is one copy of its cached
  // picture instead of four corners and three or four fills.
  if ((radius > 0 || t > 0) && wholeShapes_ && !alwaysBlend_) {
    bool made = false;
    if (SDL_Texture* shape = shapes_->WholeShape(x1 - x0, y1 - y0, radius, t, &made)) {
      if (made) ApplyClip();  // a new picture is drawn with the target switched
      const SDL_Rect dst{x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2};
      SDL_SetTextureColorMod(shape, color.r, color.g, color.b);
      SDL_SetTextureAlphaMod(shape, color.a);
      SDL_RenderCopy(renderer_, shape, nullptr, &dst);
      return;
    }
  }
  shapes_->Draw(x0, y0, x1 - x0, y1 - y0, radius, t, color);
}

void SdlRenderer::FillTurnedShape(const Rect& px, int w, int h, float radius, Color color, Rotation rotation) {
  // The shape's centre turned around the pivot; q = the pixel in the shape's own upright frame.
  const float rad = rotation.degrees * 3.14159265358979f / 180;
  const float c = std::cos(rad);
  const float s = std::sin(rad);
  const Vec2 pivot = box_.ToPixels(rotation.pivot);
  const Vec2 from = px.Center() - pivot;
  const Vec2 centre{pivot.x + c * from.x - s * from.y, pivot.y + s * from.x + c * from.y};
  const float hw = static_cast<float>(w) / 2;
  const float hh = static_cast<float>(h) / 2;
  // As the cached pictures: the radius in quarter pixels, at most half the shorter side.
  const float r = std::clamp(std::round(radius * 4) / 4, 0.0f, std::min(hw, hh));
  // Coverage of a pixel as the cached pictures have it: half a pixel either side of the edge.
  auto level = [&](float x, float y) {
    const float dx = x - centre.x;
    const float dy = y - centre.y;
    const float ax = std::fabs(c * dx + s * dy) - (hw - r);
    const float ay = std::fabs(-s * dx + c * dy) - (hh - r);
    // Beside a long side (not by a corner) the distance is the one across that side: no root needed.
    const float outside = ax <= 0 ? std::max(ay, 0.0f) : ay <= 0 ? ax : std::hypot(ax, ay);
    const float d = outside + std::min(std::max(ax, ay), 0.0f) - r;
    const long texel = std::lround(std::clamp(0.5f - d, 0.0f, 1.0f) * 255);
    return static_cast<int>(texel * color.a / 255);
  };
  // Rows inside the clip that the turned box (a pixel larger) reaches.
  const Rect clip = clips_.back();
  const float ex = hw + 1;
  const float ey = hh + 1;
  const float reachY = std::fabs(s) * ex + std::fabs(c) * ey;
  const float reachX = std::fabs(c) * ex + std::fabs(s) * ey;
  const int y0 = static_cast<int>(std::max(clip.y, std::floor(centre.y - reachY)));
  const int y1 = static_cast<int>(std::min(clip.y + clip.h, std::ceil(centre.y + reachY)));
  const int clipX0 = static_cast<int>(clip.x);
  const int clipX1 = static_cast<int>(clip.x + clip.w);
  for (std::vector<SDL_Rect>& rects : spans_) rects.clear();
  spans_.resize(static_cast<std::size_t>(color.a) + 1);
  for (int y = y0; y < y1; ++y) {
    const float yc = static_cast<float>(y) + 0.5f;
    // Where the row crosses the turned box: each of its two pairs of sides bounds a stretch of x.
    float lo = centre.x - reachX;
    float hi = centre.x + reachX;
    const float dy = yc - centre.y;
    for (const auto& [ux, uy, e] : {std::tuple{c, s, ex}, std::tuple{-s, c, ey}}) {
      // |ux (x - cx) + uy dy| <= e
      if (std::fabs(ux) < 1e-6f) {
        if (std::fabs(uy * dy) > e) lo = hi;
        continue;
      }
      const float a = (-e - uy * dy) / ux;
      const float b = (e - uy * dy) / ux;
      lo = std::max(lo, centre.x + std::min(a, b));
      hi = std::min(hi, centre.x + std::max(a, b));
    }
    int left = std::max(clipX0, static_cast<int>(std::floor(lo)));
    int right = std::min(clipX1, static_cast<int>(std::ceil(hi)));  // one past the last
    // Convex: along the row the coverage rises, stays full, then falls. The edges are walked in from
    // both ends pixel by pixel; what lies between them is one full span.
    while (left < right) {
      const int a = level(static_cast<float>(left) + 0.5f, yc);
      if (a == color.a) break;
      if (a > 0) spans_[static_cast<std::size_t>(a)].push_back({left, y, 1, 1});
      ++left;
    }
    while (right > left) {
      const int a = level(static_cast<float>(right) - 0.5f, yc);
      if (a == color.a) break;
      if (a > 0) spans_[static_cast<std::size_t>(a)].push_back({right - 1, y, 1, 1});
      --right;
    }
    if (right > left) {
      // A full row that lines up with the one just above it makes that one taller: fewer, larger fills.
      std::vector<SDL_Rect>& full = spans_[color.a];
      if (!full.empty() && full.back().x == left && full.back().w == right - left && full.back().y + full.back().h == y) {
        ++full.back().h;
      } else {
        full.push_back({left, y, right - left, 1});
      }
    }
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (std::size_t a = 1; a < spans_.size(); ++a) {
    if (spans_[a].empty()) continue;
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, static_cast<Uint8>(a));
    SDL_RenderFillRects(renderer_, spans_[a].data(), static_cast<int>(spans_[a].size()));
  }
}

void SdlRenderer::FillRect(const Rect& rect, float cornerRadius, Color color, Rotation rotation) {
  if (color.a == 0 || ClippedAway()) return;
  DrawShape(rect, cornerRadius, 0, color, rotation);
}

void SdlRenderer::StrokeRect(const Rect& rect, float cornerRadius, float thickness, Color color,
                             Rotation rotation) {
  if (color.a == 0 || thickness <= 0 || ClippedAway()) return;
  DrawShape(rect, cornerRadius, thickness, color, rotation);
}

struct SdlRenderer::PlacedText {
  SdlTextCache::Texture text;
  int pixelSize = 0;
  int wrapWidth = 0;
  float x = 0;
  float y = 0;
};

SdlRenderer::PlacedText SdlRenderer::Place(std::string_view utf8, const Rect& box, const TextStyle& style,
                                           Rotation rotation) {
  PlacedText placed;
  // The font is opened at the size the target needs, so text stays crisp at any window size.
  placed.pixelSize = std::max(1, static_cast<int>(std::lround(box_.ToPixels(style.size))));
  const Rect area = box_.ToPixels(box);
  placed.wrapWidth = style.wrap ? std::max(1, static_cast<int>(std::floor(area.w))) : 0;
  placed.text = text_->Get(utf8, style.bold, placed.pixelSize, placed.wrapWidth, style.align);
  if (!placed.text.texture) return placed;
  const float w = static_cast<float>(placed.text.width);
  const float h = static_cast<float>(placed.text.height);
  float x = area.x;
  if (style.align == TextAlign::Center) x += (area.w - w) / 2;
  if (style.align == TextAlign::Right) x += area.w - w;
  float y = area.y;
  if (style.valign == TextVAlign::Middle) y += (area.h - h) / 2;
  if (style.valign == TextVAlign::Bottom) y += area.h - h;
  // Unrotated text lands on whole pixels: the glyphs were rasterised for exactly that grid.
  if (rotation.degrees == 0) {
    x = std::round(x);
    y = std::round(y);
  }
  placed.x = x;
  placed.y = y;
  return placed;
}

void SdlRenderer::DrawText(std::string_view utf8, const Rect& box, const TextStyle& style, Color color,
                           Rotation rotation) {
  if (utf8.empty() || color.a == 0 || ClippedAway()) return;
  const PlacedText placed = Place(utf8, box, style, rotation);
  if (!placed.text.texture) return;
  const float x = placed.x;
  const float y = placed.y;
  // The software renderer blends a copy with colour modulation several times slower than a plain one:
  // there upright opaque text is one copy of a picture in its colour, over its shadow.
  if (!wholeShapes_ && rotation.degrees == 0 && color.a == 255 && DrawPainted(utf8, style, placed, color)) return;
  if (style.shadowColor.a > 0) DrawShadow(utf8, style, placed.pixelSize, placed.wrapWidth, x, y, rotation);
  const SDL_FRect dst{x, y, static_cast<float>(placed.text.width), static_cast<float>(placed.text.height)};
  Blit(renderer_, placed.text.texture, dst, color, rotation.degrees, box_.ToPixels(rotation.pivot));
}

bool SdlRenderer::DrawPainted(std::string_view utf8, const TextStyle& style, const PlacedText& placed, Color color) {
  int blur = 0;
  SdlTextCache::Point shadowAt;
  if (style.shadowColor.a > 0) {
    blur = std::max(1, static_cast<int>(std::lround(box_.ToPixels(style.shadowBlur))));
    const Vec2 offset = style.shadowOffset * box_.Scale();
    // Where DrawShadow's copy would land, in whole pixels as the software renderer places it.
    shadowAt = {static_cast<int>(placed.x + offset.x - static_cast<float>(blur)) - static_cast<int>(placed.x),
                static_cast<int>(placed.y + offset.y - static_cast<float>(blur)) - static_cast<int>(placed.y)};
  }
  const SdlTextCache::Painted painted = text_->GetPainted(utf8, style.bold, placed.pixelSize, placed.wrapWidth,
                                                         style.align, color, style.shadowColor, blur, shadowAt);
  if (!painted.picture.texture) return false;
  const SDL_Rect dst{static_cast<int>(placed.x) - painted.at.x, static_cast<int>(placed.y) - painted.at.y,
                     painted.picture.width, painted.picture.height};
  SDL_SetTextureColorMod(painted.picture.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(painted.picture.texture, 255);
  SDL_RenderCopy(renderer_, painted.picture.texture, nullptr, &dst);
  return true;
}

void SdlRenderer::DrawShadow(std::string_view utf8, const TextStyle& style, int pixelSize, int wrapWidth, float x,
                             float y, Rotation rotation) {
  const int blur = std::max(1, static_cast<int>(std::lround(box_.ToPixels(style.shadowBlur))));
  const SdlTextCache::Texture shadow = text_->GetShadow(utf8, style.bold, pixelSize, wrapWidth, style.align, blur);
  if (!shadow.texture) return;
  const Vec2 offset = style.shadowOffset * box_.Scale();
  // The shadow's picture has `blur` pixels of margin on every side.
  const SDL_FRect dst{x + offset.x - static_cast<float>(blur), y + offset.y - static_cast<float>(blur),
                      static_cast<float>(shadow.width), static_cast<float>(shadow.height)};
  Blit(renderer_, shadow.texture, dst, style.shadowColor, rotation.degrees, box_.ToPixels(rotation.pivot));
}

Rect SdlRenderer::PixelBounds(const DrawCall& call) {
  Rect px;
  float margin = 2;  // shapes' pictures reach a pixel past their rect; rounding and filtering another
  switch (call.kind) {
    case DrawCall::Kind::PushClip:
    case DrawCall::Kind::PopClip: return {};
    case DrawCall::Kind::Clear: return {0, 0, static_cast<float>(box_.PixelWidth()), static_cast<float>(box_.PixelHeight())};
    case DrawCall::Kind::FillRect:
    case DrawCall::Kind::StrokeRect:
    case DrawCall::Kind::Picture: px = box_.ToPixels(call.rect); break;
    case DrawCall::Kind::Text: {
      if (call.text.empty()) return {};
      const PlacedText placed = Place(call.text, call.rect, call.style, call.rotation);
      if (!placed.text.texture) return {};
      px = {placed.x, placed.y, static_cast<float>(placed.text.width), static_cast<float>(placed.text.height)};
      if (call.style.shadowColor.a > 0) {
        // The shadow's picture: the text's, `blur` pixels wider on each side, moved by the offset.
        const float blur = std::max(1.0f, std::round(box_.ToPixels(call.style.shadowBlur)));
        const Vec2 offset = call.style.shadowOffset * box_.Scale();
        const float x0 = std::min(px.x, px.x + offset.x - blur);
        const float y0 = std::min(px.y, px.y + offset.y - blur);
        const float x1 = std::max(px.x + px.w, px.x + offset.x + px.w + blur);
        const float y1 = std::max(px.y + px.h, px.y + offset.y + px.h + blur);
        px = {x0, y0, x1 - x0, y1 - y0};
      }
      break;
    }
  }
  if (call.rotation.degrees != 0) {
    // The box around the rect turned about the pivot.
    const float rad = call.rotation.degrees * 3.14159265358979f / 180;
    const float c = std::cos(rad);
    const float s = std::sin(rad);
    const Vec2 pivot = box_.ToPixels(call.rotation.pivot);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vec2 corner : {Vec2{px.x, px.y}, Vec2{px.x + px.w, px.y}, Vec2{px.x, px.y + px.h},
                              Vec2{px.x + px.w, px.y + px.h}}) {
      const Vec2 d = corner - pivot;
      const Vec2 turned{pivot.x + c * d.x - s * d.y, pivot.y + s * d.x + c * d.y};
      x0 = std::min(x0, turned.x);
      y0 = std::min(y0, turned.y);
      x1 = std::max(x1, turned.x);
      y1 = std::max(y1, turned.y);
    }
    px = {x0, y0, x1 - x0, y1 - y0};
    margin = 3;
  }
  return SnapOutwards({px.x - margin, px.y - margin, px.w + 2 * margin, px.h + 2 * margin});
}

Vec2 SdlRenderer::MeasureText(std::string_view utf8, const TextStyle& style) {
  // Measured at the reference size itself, so layouts come out the same at any window size.
  const int pixelSize = std::max(1, static_cast<int>(std::lround(style.size)));
  const Vec2 size = text_->Measure(utf8, style.bold, pixelSize);
  const float correction = style.size / static_cast<float>(pixelSize);
  return size * correction;
}

Vec2 SdlRenderer::MeasureWrappedText(std::string_view utf8, const TextStyle& style, float width) {
  if (utf8.empty()) return MeasureText(utf8, style);
  // Wrapped as DrawText wraps it, at the reference size.
  const int pixelSize = std::max(1, static_cast<int>(std::lround(style.size)));
  const int wrapWidth = std::max(1, static_cast<int>(std::floor(width)));
  const SdlTextCache::Texture text = text_->Get(utf8, style.bold, pixelSize, wrapWidth, style.align);
  const float correction = style.size / static_cast<float>(pixelSize);
  return Vec2{static_cast<float>(text.width), static_cast<float>(text.height)} * correction;
}

void SdlRenderer::DrawPicture(const std::string& name, const Rect& rect, Color tint, Rotation rotation) {
  if (tint.a == 0 || ClippedAway()) return;
  const Rect dst = box_.ToPixels(rect);
  // The software renderer stretches on every copy: there an opaque upright picture (a background) is
  // stretched once, to the whole pixels the copy lands on, and copied as it is. (Blended, a stretched
  // copy rounds differently from a stretch that blends as it goes; those pictures are small.)
  bool made = false;
  SdlPictureCache::Picture picture = pictures_->Get(name);
  if (picture.opaque && !wholeShapes_ && rotation.degrees == 0)
    picture = pictures_->Scaled(name, static_cast<int>(dst.w), static_cast<int>(dst.h), &made);
  if (made) ApplyClip();
  if (!picture.texture) return;
  // A picture with no transparency, drawn opaque and upright, covers its rect: no blending needed.
  // (Turned, its corners outside the picture would be written too.)
  const bool cover = picture.opaque && tint.a == 255 && rotation.degrees == 0 && !alwaysBlend_;
  SDL_SetTextureBlendMode(picture.texture, cover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  Blit(renderer_, picture.texture, SDL_FRect{dst.x, dst.y, dst.w, dst.h}, tint, rotation.degrees,
       box_.ToPixels(rotation.pivot));
}

bool SdlRenderer::PictureOpaque(const std::string& name) {
  const SdlPictureCache::Picture picture = pictures_->Get(name);
  return picture.texture && picture.opaque;
}

void SdlRenderer::PushClip(const Rect& rect) {
  clips_.push_back(Intersect(clips_.back(), SnapOutwards(box_.ToPixels(rect))));
  ApplyClip();
}

void SdlRenderer::PopClip() {
  // The canvas clip at the bottom is never popped, so an unbalanced PopClip cannot draw into the bars.
  if (clips_.size() > 1) clips_.pop_back();
  ApplyClip();
}

}  // namespace engine
