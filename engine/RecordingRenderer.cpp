/*
 * Turns each draw call into a Call appended to calls_, in drawing order, filling only the fields
 * that kind uses and leaving the rest at their defaults. Clear starts a new list, so calls_ holds
 * one frame at a time while frames_ keeps counting.
 */
#include "engine/RecordingRenderer.h"

namespace engine {

void RecordingRenderer::Clear(Color color) {
  calls_.clear();
  ++frames_;
  // The kind keeps its default, Clear, so a frame's list opens with its background colour.
  Call c;
  c.color = color;
  calls_.push_back(c);
}

void RecordingRenderer::FillRect(const Rect& rect, float cornerRadius, Color color, Rotation rotation) {
  Call c;
  c.kind = Call::Kind::FillRect;
  c.rect = rect;
  c.cornerRadius = cornerRadius;
  c.color = color;
  c.rotation = rotation;
  calls_.push_back(c);
}

void RecordingRenderer::StrokeRect(const Rect& rect, float cornerRadius, float thickness, Color color,
                                   Rotation rotation) {
  Call c;
  c.kind = Call::Kind::StrokeRect;
  c.rect = rect;
  c.cornerRadius = cornerRadius;
  c.thickness = thickness;
  c.color = color;
  c.rotation = rotation;
  calls_.push_back(c);
}

void RecordingRenderer::DrawText(std::string_view utf8, const Rect& box, const TextStyle& style, Color color,
                                 Rotation rotation) {
  Call c;
  c.kind = Call::Kind::Text;
  c.rect = box;
  // Copied, since the view's characters may be gone by the time the list is read.
  c.text = std::string(utf8);
  c.style = style;
  c.color = color;
  c.rotation = rotation;
  calls_.push_back(c);
}

Vec2 RecordingRenderer::MeasureText(std::string_view utf8, const TextStyle& style) {
  // Four bytes at size 48, not bold, measure 4 * 26.4 = 105.6 wide and 48 high. A character of two
  // UTF-8 bytes counts twice.
  const float advance = style.size * (style.bold ? 0.6f : 0.55f);
  return {advance * static_cast<float>(utf8.size()), style.size};
}

void RecordingRenderer::DrawPicture(const std::string& name, const Rect& rect, Color tint,
                                    Rotation rotation) {
  Call c;
  c.kind = Call::Kind::Picture;
  c.rect = rect;
  c.text = name;
  c.color = tint;
  c.rotation = rotation;
  calls_.push_back(c);
}

// Clips are recorded but not applied: calls outside the rect stay in the list, and Texts returns
// them too.
void RecordingRenderer::PushClip(const Rect& rect) {
  Call c;
  c.kind = Call::Kind::PushClip;
  c.rect = rect;
  calls_.push_back(c);
}

void RecordingRenderer::PopClip() {
  Call c;
  c.kind = Call::Kind::PopClip;
  calls_.push_back(c);
}

std::vector<std::string> RecordingRenderer::Texts() const {
  std::vector<std::string> out;
  for (const Call& c : calls_) {
    if (c.kind == Call::Kind::Text) out.push_back(c.text);
  }
  return out;
}

}  // namespace engine
