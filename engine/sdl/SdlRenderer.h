#pragma once

#include <memory>
#include <vector>

#include "engine/DrawCall.h"
#include "engine/Renderer.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SdlHandles.h"

struct SDL_Rect;
struct SDL_Renderer;

namespace engine {

class SdlPictureCache;
class SdlShapeCache;
class SdlTextCache;

// engine::Renderer over an SDL_Renderer (a window's or a software one on a surface): reference units
// letterboxed onto the target's pixels, anti-aliased rounded shapes, cached text and pictures.
class SdlRenderer final : public Renderer {
 public:
  // The colour of a target before anything is drawn on it. Later the bars around the canvas, when the
  // target's shape is not 9:16, take the colour each frame is cleared with.
  static constexpr Color kBarColor{16, 16, 18, 255};

  // renderer is not owned and must outlive this object (its textures are freed here).
  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Starts a frame on a target of this many pixels: recomputes the letterbox, empties the clip stack.
  void BeginFrame(int pixelWidth, int pixelHeight);
  // Until the next BeginFrame nothing is drawn outside this rectangle (pixels), Clear included.
  void RestrictTo(const Rect& pixels);
  // A rectangle (pixels) holding every pixel the call may change, clips aside; empty for a clip.
  Rect PixelBounds(const DrawCall& call);
  // Keeps a copy of the whole target as drawn so far; false when the target is no texture (a
  // surface's renderer, a window without render targets).
  bool SaveLayer();
  // Puts the kept copy back inside the current clip.
  void RestoreLayer();
  // What PushClip(rect) clips to before meeting the clips below it, and the clip at the bottom.
  Rect ClipPixels(const Rect& rect) const;
  Rect CanvasClip() const;
  const Letterbox& Geometry() const { return box_; }
  // Forgets textures the renderer has lost (device reset); they are made again on demand.
  void DropTextures();
  // Blends every fill and picture, opaque ones too: the slower path that must give the same pixels.
  void SetAlwaysBlend(bool value);
  // Moves on whenever the same calls may start giving other pixels (a switch above, lost textures).
  int drawingVersion() const { return drawingVersion_; }

  // Fills the canvas and the bars around it (when the target is not 9:16) with color, opaque.
  void Clear(Color color) override;
  void FillRect(const Rect& rect, float cornerRadius, Color color, Rotation rotation = {}) override;
  void StrokeRect(const Rect& rect, float cornerRadius, float thickness, Color color,
                  Rotation rotation = {}) override;
  void DrawText(std::string_view utf8, const Rect& box, const TextStyle& style, Color color,
                Rotation rotation = {}) override;
  Vec2 MeasureText(std::string_view utf8, const TextStyle& style) override;
  Vec2 MeasureWrappedText(std::string_view utf8, const TextStyle& style, float width) override;
  void DrawPicture(const std::string& name, const Rect& rect, Color tint, Rotation rotation = {}) override;
  bool PictureOpaque(const std::string& name) override;
  void PushClip(const Rect& rect) override;
  void PopClip() override;

 private:
  struct PlacedText;
  // Where DrawText puts the text's picture (pixels); no texture when there is nothing to draw.
  PlacedText Place(std::string_view utf8, const Rect& box, const TextStyle& style, Rotation rotation);
  void ApplyClip();
  bool ClippedAway() const;
  // Upright opaque text and its shadow as one copy in their colours; false when not drawn so.
  bool DrawPainted(std::string_view utf8, const TextStyle& style, const PlacedText& placed, Color color);
  void DrawShadow(std::string_view utf8, const TextStyle& style, int pixelSize, int wrapWidth, float x, float y,
                  Rotation rotation);
  // Thickness 0 fills the shape, else outlines it.
  void DrawShape(const Rect& rect, float cornerRadius, float thickness, Color color, Rotation rotation);
  // A filled shape of w x h pixels (px rounded) turned, as the rows it covers: one fill per coverage level.
  void FillTurnedShape(const Rect& px, int w, int h, float radius, Color color, Rotation rotation);

  SDL_Renderer* renderer_;
  Letterbox box_;
  std::vector<Rect> clips_;  // pixels, whole numbers; the first is the canvas
  std::vector<std::vector<SDL_Rect>> spans_;  // FillTurnedShape's rows and edge pixels by alpha
  std::unique_ptr<SdlShapeCache> shapes_;
  std::unique_ptr<SdlTextCache> text_;
  std::unique_ptr<SdlPictureCache> pictures_;
  SdlPtr<SDL_Texture> layer_;  // SaveLayer's copy
  int layerWidth_ = 0;
  int layerHeight_ = 0;
  bool warnedNoRotation_ = false;
  bool alwaysBlend_ = false;
  bool restricted_ = false;  // RestrictTo since BeginFrame
  int drawingVersion_ = 0;
  bool wholeShapes_ = false;  // rounded and outlined shapes as one copy of a cached picture
};

}  // namespace engine
