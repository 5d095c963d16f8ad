#pragma once

#include <string>
#include <vector>

#include "engine/DrawCall.h"
#include "engine/Renderer.h"

namespace engine {

// A renderer that draws nothing and keeps a list of what it was asked to draw: for tests and for
// headless runs without a display. Text is measured with a fixed advance (0.55 of the size per byte,
// 0.6 when bold).
class RecordingRenderer final : public Renderer {
 public:
  using Call = DrawCall;

  void Clear(Color color) override;
  void FillRect(const Rect& rect, float cornerRadius, Color color, Rotation rotation = {}) override;
  void StrokeRect(const Rect& rect, float cornerRadius, float thickness, Color color,
                  Rotation rotation = {}) override;
  void DrawText(std::string_view utf8, const Rect& box, const TextStyle& style, Color color,
                Rotation rotation = {}) override;
  Vec2 MeasureText(std::string_view utf8, const TextStyle& style) override;
  void DrawPicture(const std::string& name, const Rect& rect, Color tint, Rotation rotation = {}) override;
  void PushClip(const Rect& rect) override;
  void PopClip() override;

  // Calls since the last Clear (a frame).
  const std::vector<Call>& calls() const { return calls_; }
  // The texts drawn, in order.
  std::vector<std::string> Texts() const;
  int frames() const { return frames_; }

 private:
  std::vector<Call> calls_;
  int frames_ = 0;
};

}  // namespace engine
