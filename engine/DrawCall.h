#pragma once

#include <string>
#include <string_view>

#include "engine/Renderer.h"

namespace engine {

// One call a scene made on a Renderer, kept as values: to compare a frame with the one before it, or
// to look at in tests.
struct DrawCall {
  enum class Kind { Clear, FillRect, StrokeRect, Text, Picture, PushClip, PopClip };
  Kind kind = Kind::Clear;
  Rect rect;
  Color color;
  float cornerRadius = 0;
  float thickness = 0;
  Rotation rotation;
  std::string text;  // the text, or the picture's name
  TextStyle style;

  // One per Renderer call, with that call's arguments.
  static DrawCall Clearing(Color color);
  static DrawCall Filling(const Rect& rect, float cornerRadius, Color color, Rotation rotation);
  static DrawCall Stroking(const Rect& rect, float cornerRadius, float thickness, Color color,
                           Rotation rotation);
  static DrawCall Writing(std::string_view utf8, const Rect& box, const TextStyle& style, Color color,
                          Rotation rotation);
  static DrawCall Showing(const std::string& picture, const Rect& rect, Color tint, Rotation rotation);
  static DrawCall Clipping(const Rect& rect);
  static DrawCall Unclipping();
};

bool operator==(const TextStyle& a, const TextStyle& b);
bool operator==(const DrawCall& a, const DrawCall& b);

// Makes the call again on renderer.
void Replay(const DrawCall& call, Renderer& renderer);

}  // namespace engine
