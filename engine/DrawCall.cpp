/*
 * Turns renderer calls into plain values and back. The factories store a call's arguments,
 * equality compares two stored calls, and Replay issues one on a renderer. Fields that a kind does
 * not use keep their defaults, and text serves both written text and picture names, so kind must
 * be read first. A new kind needs its own case in both the comparison and Replay.
 */
#include "engine/DrawCall.h"

namespace engine {

DrawCall DrawCall::Clearing(Color color) {
  // The default kind is already Clear, so only the colour is set.
  DrawCall c;
  c.color = color;
  return c;
}

DrawCall DrawCall::Filling(const Rect& rect, float cornerRadius, Color color, Rotation rotation) {
  DrawCall c;
  c.kind = Kind::FillRect;
  c.rect = rect;
  c.cornerRadius = cornerRadius;
  c.color = color;
  c.rotation = rotation;
  return c;
}

DrawCall DrawCall::Stroking(const Rect& rect, float cornerRadius, float thickness, Color color,
                            Rotation rotation) {
  DrawCall c = Filling(rect, cornerRadius, color, rotation);
  c.kind = Kind::StrokeRect;
  c.thickness = thickness;
  return c;
}

DrawCall DrawCall::Writing(std::string_view utf8, const Rect& box, const TextStyle& style, Color color,
                           Rotation rotation) {
  DrawCall c;
  c.kind = Kind::Text;
  c.rect = box;
  // Copied, so the record outlives the buffer behind the view.
  c.text = std::string(utf8);
  c.style = style;
  c.color = color;
  c.rotation = rotation;
  return c;
}

DrawCall DrawCall::Showing(const std::string& picture, const Rect& rect, Color tint, Rotation rotation) {
  DrawCall c;
  c.kind = Kind::Picture;
  c.rect = rect;
  c.text = picture;
  c.color = tint;
  c.rotation = rotation;
  return c;
}

DrawCall DrawCall::Clipping(const Rect& rect) {
  DrawCall c;
  c.kind = Kind::PushClip;
  c.rect = rect;
  return c;
}

// Carries no rectangle: what it undoes depends on the calls replayed before it.
DrawCall DrawCall::Unclipping() {
  DrawCall c;
  c.kind = Kind::PopClip;
  return c;
}

// The fields are listed by hand; one added to TextStyle but not here would let differing styles
// compare equal.
bool operator==(const TextStyle& a, const TextStyle& b) {
  return a.size == b.size && a.bold == b.bold && a.align == b.align && a.valign == b.valign && a.wrap == b.wrap &&
         a.shadowColor == b.shadowColor && a.shadowOffset == b.shadowOffset && a.shadowBlur == b.shadowBlur;
}

bool operator==(const DrawCall& a, const DrawCall& b) {
  if (a.kind != b.kind || a.rect != b.rect || a.color != b.color) return false;
  // The pivot counts only when there is a turn: at 0 degrees, pivots (0, 0) and (5, 5) compare
  // equal.
  if (a.rotation.degrees != b.rotation.degrees || (a.rotation.degrees != 0 && a.rotation.pivot != b.rotation.pivot))
    return false;
  switch (a.kind) {
    case DrawCall::Kind::FillRect: return a.cornerRadius == b.cornerRadius;
    case DrawCall::Kind::StrokeRect: return a.cornerRadius == b.cornerRadius && a.thickness == b.thickness;
    case DrawCall::Kind::Text: return a.text == b.text && a.style == b.style;
    case DrawCall::Kind::Picture: return a.text == b.text;
    // Clear, PushClip and PopClip have no arguments beyond those compared above.
    default: return true;
  }
}

// There is no default case, so a kind without a case of its own would draw nothing.
void Replay(const DrawCall& c, Renderer& renderer) {
  switch (c.kind) {
    case DrawCall::Kind::Clear: renderer.Clear(c.color); break;
    case DrawCall::Kind::FillRect: renderer.FillRect(c.rect, c.cornerRadius, c.color, c.rotation); break;
    case DrawCall::Kind::StrokeRect:
      renderer.StrokeRect(c.rect, c.cornerRadius, c.thickness, c.color, c.rotation);
      break;
    case DrawCall::Kind::Text: renderer.DrawText(c.text, c.rect, c.style, c.color, c.rotation); break;
    case DrawCall::Kind::Picture: renderer.DrawPicture(c.text, c.rect, c.color, c.rotation); break;
    case DrawCall::Kind::PushClip: renderer.PushClip(c.rect); break;
    case DrawCall::Kind::PopClip: renderer.PopClip(); break;
  }
}

}  // namespace engine
