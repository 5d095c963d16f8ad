#include "engine/sdl/KeptFrameRenderer.h"

#include <algorithm>
#include <utility>

#include "engine/sdl/SdlRenderer.h"

namespace engine {

void KeptFrameRenderer::BeginFrame(int pixelWidth, int pixelHeight) {
  width_ = pixelWidth;
  height_ = pixelHeight;
  // The target's geometry, for the calls' bounds while recording.
  target_.BeginFrame(pixelWidth, pixelHeight);
  frame_.clear();
  clips_.assign(1, target_.CanvasClip());
}

void KeptFrameRenderer::Record(DrawCall call) {
  BoundedCall bounded{std::move(call), {}};
  bounded.bounds = Intersect(target_.PixelBounds(bounded.call), clips_.back());
  // A clear reaches the bars as well as the canvas.
  if (bounded.call.kind == DrawCall::Kind::Clear) bounded.bounds = target_.PixelBounds(bounded.call);
  frame_.push_back(std::move(bounded));
}

// The first plain see-through fill over nearly the whole target: a popup's dim, over which the popup
// comes and goes while what lies under it stays as it is. frame.size() when there is none.
std::size_t KeptFrameRenderer::DimStart(const Rect& whole) const {
  for (std::size_t i = 0; i < frame_.size(); ++i) {
    const BoundedCall& c = frame_[i];
    if (c.call.kind == DrawCall::Kind::FillRect && c.call.color.a < 255 && c.call.cornerRadius == 0 &&
        Area(c.bounds) >= kWholeShare * Area(whole)) {
      return i;
    }
  }
  return frame_.size();
}

// Whether the frame's clear is wholly painted over: the canvas fills the target (no bars) and the call
// after the clear is an opaque upright fill over the whole canvas (a screen's own background).
bool KeptFrameRenderer::ClearPaintedOver(const Rect& whole) const {
  if (frame_.size() < 2 || frame_[0].call.kind != DrawCall::Kind::Clear || clips_.front() != whole) return false;
  const DrawCall& next = frame_[1].call;
  return next.kind == DrawCall::Kind::FillRect && next.color.a == 255 && next.cornerRadius == 0 &&
         next.rotation.degrees == 0 && next.rect.x <= 0 && next.rect.y <= 0 &&
         next.rect.x + next.rect.w >= kReferenceWidth && next.rect.y + next.rect.h >= kReferenceHeight;
}

bool KeptFrameRenderer::Finish(bool targetKept) {
  const Rect whole{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
  const bool kept = enabled_ && targetKept && drawnVersion_ == target_.drawingVersion();
  const std::size_t head = kept ? SameHead(last_, frame_) : 0;
  // The kept layer stays right while every frame starts with the calls it holds.
  if (head < layerCalls_) layerCalls_ = 0;
  drawn_.clear();
  // A frame drawn whole after a long start that is as before: the pixels of that start are kept, at a
  // point outside every clip.
  bool keepLayer = false;
  if (kept) {
    drawn_ = FrameDamage(last_, frame_);
    float area = 0;
    for (const Rect& r : drawn_) area += Area(r);
    if (area > kWholeShare * Area(whole)) {
      drawn_.assign(1, whole);
      keepLayer = layersWork_ && layerCalls_ == 0;
    }
  } else {
    drawn_.assign(1, whole);
  }
  std::size_t takeAt = 0;
  if (keepLayer) {
    // What stayed the same since the last frame, else what lies under a dim (the first frame of a
    // popup: the next ones draw the same under it).
    const std::size_t end = head >= kLayerMinCalls ? head : DimStart(whole);
    int depth = 0;
    for (std::size_t i = 0; i < end && i < frame_.size(); ++i) {
      if (depth == 0) takeAt = i;
      if (frame_[i].call.kind == DrawCall::Kind::PushClip) ++depth;
      if (frame_[i].call.kind == DrawCall::Kind::PopClip) depth = std::max(0, depth - 1);
    }
    if (depth == 0) takeAt = std::min(end, frame_.size());
    if (takeAt < kLayerMinCalls) takeAt = 0;
  }
  const std::size_t start = ClearPaintedOver(whole) ? 1 : 0;
  for (const Rect& part : drawn_) {
    target_.BeginFrame(width_, height_);
    const bool all = part == whole;
    if (!all) target_.RestrictTo(part);
    std::size_t from = start;
    if (layerCalls_ > 0) {
      target_.RestoreLayer();
      from = layerCalls_;
    }
    for (std::size_t i = from; i < frame_.size(); ++i) {
      if (i == takeAt && takeAt > 0) {
        layersWork_ = target_.SaveLayer();
        if (layersWork_) layerCalls_ = takeAt;
      }
      const BoundedCall& c = frame_[i];
      const bool clip = c.call.kind == DrawCall::Kind::PushClip || c.call.kind == DrawCall::Kind::PopClip;
      if (all || clip || Overlaps(c.bounds, part)) Replay(c.call, target_);
    }
  }
  drawnVersion_ = target_.drawingVersion();
  std::swap(last_, frame_);
  return !drawn_.empty();
}

void KeptFrameRenderer::Clear(Color color) {
  frame_.clear();
  clips_.resize(1);
  Record(DrawCall::Clearing(color));
}

void KeptFrameRenderer::FillRect(const Rect& rect, float cornerRadius, Color color, Rotation rotation) {
  Record(DrawCall::Filling(rect, cornerRadius, color, rotation));
}

void KeptFrameRenderer::StrokeRect(const Rect& rect, float cornerRadius, float thickness, Color color,
                                   Rotation rotation) {
  Record(DrawCall::Stroking(rect, cornerRadius, thickness, color, rotation));
}

void KeptFrameRenderer::DrawText(std::string_view utf8, const Rect& box, const TextStyle& style, Color color,
                                 Rotation rotation) {
  Record(DrawCall::Writing(utf8, box, style, color, rotation));
}

Vec2 KeptFrameRenderer::MeasureText(std::string_view utf8, const TextStyle& style) {
  return target_.MeasureText(utf8, style);
}

void KeptFrameRenderer::DrawPicture(const std::string& name, const Rect& rect, Color tint, Rotation rotation) {
  Record(DrawCall::Showing(name, rect, tint, rotation));
}

bool KeptFrameRenderer::PictureOpaque(const std::string& name) { return target_.PictureOpaque(name); }

void KeptFrameRenderer::PushClip(const Rect& rect) {
  Record(DrawCall::Clipping(rect));
  clips_.push_back(Intersect(clips_.back(), target_.ClipPixels(rect)));
}

void KeptFrameRenderer::PopClip() {
  Record(DrawCall::Unclipping());
  if (clips_.size() > 1) clips_.pop_back();
}

}  // namespace engine
