#pragma once

#include <cstddef>
#include <vector>

#include "engine/FrameDamage.h"
#include "engine/Renderer.h"

namespace engine {

class SdlRenderer;

// Draws frames onto a target that keeps its pixels from one frame to the next (a window's frame
// texture, an offscreen surface): a frame's calls are recorded, compared with the last frame's, and only
// the rectangles where they differ are drawn again, clipped, with every call that meets them in order.
// A frame that changes much of the canvas, or a target that lost its pixels, is drawn whole. When a
// long run of calls at the start stays the same while what follows changes everywhere (a panel and its
// backdrop fading in over a still screen), the pixels that run gives are kept aside once and put back
// instead of drawn again; so are those under a popup's dim from the frame it first shows.
class KeptFrameRenderer final : public Renderer {
 public:
  // Above this share of the target, a frame is drawn whole.
  static constexpr float kWholeShare = 0.9f;
  // So many unchanged calls at least before their pixels are kept aside.
  static constexpr std::size_t kLayerMinCalls = 100;

  explicit KeptFrameRenderer(SdlRenderer& target) : target_(target) {}

  // Starts recording a frame for a target of this many pixels.
  void BeginFrame(int pixelWidth, int pixelHeight);
  // Draws the recorded frame. targetKept: the target still holds the frame drawn last. Answers
  // whether any pixel was drawn.
  bool Finish(bool targetKept);
  // Off: every frame is drawn whole (the slower path that must give the same pixels).
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // The rectangles the last Finish drew (pixels); one over the whole target for a whole frame.
  const std::vector<Rect>& lastDrawn() const { return drawn_; }
  // How many calls at the start the kept layer holds (0: none).
  std::size_t layerCalls() const { return layerCalls_; }

  void Clear(Color color) override;
  void FillRect(const Rect& rect, float cornerRadius, Color color, Rotation rotation = {}) override;
  void StrokeRect(const Rect& rect, float cornerRadius, float thickness, Color color,
                  Rotation rotation = {}) override;
  void DrawText(std::string_view utf8, const Rect& box, const TextStyle& style, Color color,
                Rotation rotation = {}) override;
  Vec2 MeasureText(std::string_view utf8, const TextStyle& style) override;
  void DrawPicture(const std::string& name, const Rect& rect, Color tint, Rotation rotation = {}) override;
  bool PictureOpaque(const std::string& name) override;
  void PushClip(const Rect& rect) override;
  void PopClip() override;

 private:
  void Record(DrawCall call);
  std::size_t DimStart(const Rect& whole) const;
  bool ClearPaintedOver(const Rect& whole) const;

  SdlRenderer& target_;
  int width_ = 0;
  int height_ = 0;
  bool enabled_ = true;
  int drawnVersion_ = -1;  // the target's drawingVersion at the last frame
  std::vector<BoundedCall> last_;
  std::vector<BoundedCall> frame_;
  std::vector<Rect> clips_;  // pixels; the first is the canvas
  std::vector<Rect> drawn_;
  std::size_t layerCalls_ = 0;  // the calls whose pixels the target's kept layer holds; 0: none
  bool layersWork_ = true;      // false once the target could not keep one (no texture to copy)
};

}  // namespace engine
