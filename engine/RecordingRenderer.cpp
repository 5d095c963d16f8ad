/*
 * Turns each drawing or clip request into a DrawCall appended to one list, so list order is
 * request order. Clear starts the list over, so a frame must be read before the next Clear.
 * Measuring records nothing.
 */
#include "engine/RecordingRenderer.h"

namespace engine {

void RecordingRenderer::Clear(Color color) {
  // Emptied before the push, so the clear itself is the frame's first entry.
  calls_.clear();
  ++frames_;
  calls_.push_back(DrawCall::Clearing(color));
}

void RecordingRenderer::FillRect(const Rect& rect, float cornerRadius, Color color, Rotation rotation) {
  calls_.push_back(DrawCall::Filling(rect, cornerRadius, color, rotation));
}

void RecordingRenderer::StrokeRect(const Rect& rect, float cornerRadius, float thickness, Color color,
                                   Rotation rotation) {
  calls_.push_back(DrawCall::Stroking(rect, cornerRadius, thickness, color, rotation));
}

void RecordingRenderer::DrawText(std::string_view utf8, const Rect& box, const TextStyle& style, Color color,
                                 Rotation rotation) {
  calls_.push_back(DrawCall::Writing(utf8, box, style, color, rotation));
}

Vec2 RecordingRenderer::MeasureText(std::string_view utf8, const TextStyle& style) {
  // Bytes count, not characters: a two-byte UTF-8 letter is twice as wide. Five ASCII letters at
  // size 40, not bold: 22 * 5 = 110 wide, 40 high.
  const float advance = style.size * (style.bold ? 0.6f : 0.55f);
  return {advance * static_cast<float>(utf8.size()), style.size};
}

void RecordingRenderer::DrawPicture(const std::string& name, const Rect& rect, Color tint,
                                    Rotation rotation) {
  calls_.push_back(DrawCall::Showing(name, rect, tint, rotation));
}

void RecordingRenderer::PushClip(const Rect& rect) {
  calls_.push_back(DrawCall::Clipping(rect));
}

void RecordingRenderer::PopClip() {
  calls_.push_back(DrawCall::Unclipping());
}

std::vector<std::string> RecordingRenderer::Texts() const {
  std::vector<std::string> out;
  for (const Call& c : calls_) {
    // Copied, so the result outlives the next Clear.
    if (c.kind == Call::Kind::Text) out.push_back(c.text);
  }
  return out;
}

}  // namespace engine
