#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = 48;  // reference units, the height of a line
  bool bold = false;
  TextAlign align = TextAlign::Center;
  TextVAlign valign = TextVAlign::Middle;
  bool wrap = false;  // wrap at the box's width
  bool fit = false;   // letters shrink so that the text stays inside its box
  // A soft shadow under the glyphs, drawn in exactly this colour; alpha 0 draws none. Offset and blur
  // in reference units.
  Color shadowColor = Color::Clear();
  Vec2 shadowOffset{0, 4};
  float shadowBlur = 5;
};

// Rotation of one draw call: degrees clockwise around a point on screen (reference units).
struct Rotation {
  float degrees = 0;
  Vec2 pivot{};
};

// What the scene needs to draw itself. Every coordinate is in reference units of the 1080x1920
// canvas; the backend scales to its pixels. Backends: engine/sdl (window and offscreen).
class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual void Clear(Color color) = 0;
  virtual void FillRect(const Rect& rect, float cornerRadius, Color color, Rotation rotation = {}) = 0;
  virtual void StrokeRect(const Rect& rect, float cornerRadius, float thickness, Color color,
                          Rotation rotation = {}) = 0;
  virtual void DrawText(std::string_view utf8, const Rect& box, const TextStyle& style, Color color,
                        Rotation rotation = {}) = 0;
  // Size of a single line of text, in reference units.
  virtual Vec2 MeasureText(std::string_view utf8, const TextStyle& style) = 0;
  // Size of the text wrapped at `width`, in reference units. This default guesses the lines from
  // one line's width; a backend that wraps knows better.
  virtual Vec2 MeasureWrappedText(std::string_view utf8, const TextStyle& style, float width) {
    const Vec2 line = MeasureText(utf8, style);
    if (width <= 0 || line.x <= width) return line;
    const float lines = static_cast<float>(static_cast<int>(line.x / width) + 1);
    return {width, line.y * lines};
  }
  // A picture by name from the assets' pictures folder (PNG), tinted by color. Unknown names draw nothing.
  virtual void DrawPicture(const std::string& name, const Rect& rect, Color tint, Rotation rotation = {}) = 0;
  // Whether the picture has no transparent pixel (drawn opaque, it hides what is under it).
  virtual bool PictureOpaque(const std::string& /*name*/) { return false; }
  // Draw only inside rect (intersected with the current clip) until the matching PopClip.
  virtual void PushClip(const Rect& rect) = 0;
  virtual void PopClip() = 0;
};

}  // namespace engine
