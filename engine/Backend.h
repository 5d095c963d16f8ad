#pragma once

#include <string>

#include "engine/Math.h"

namespace engine {

class AudioDevice;
class Renderer;

// One input event, already in reference units and in the game's key codes.
struct InputEvent {
  // AppBackground: the window lost the focus or was minimised; AppForeground: it is back.
  enum class Type { PointerDown, PointerUp, PointerMove, Key, Quit, Resized, Exposed, AppBackground, AppForeground };
  Type type = Type::Quit;
  Vec2 position{};  // pointer events, reference units
  int keyCode = 0;  // key events: 'a'..'z' as 97..122, Enter 13, Backspace 8, Delete 127, Escape 27, Space 32
};

// A platform under the frame loop: a window with a real clock, or an offscreen surface for the driver.
class Backend {
 public:
  virtual ~Backend() = default;

  // Takes the next pending event; false when none is waiting.
  virtual bool PollEvent(InputEvent& event) = 0;
  // Blocks until an event arrives or the timeout passes (the idle window sleeps here).
  virtual void WaitEvent(double timeoutSeconds) = 0;
  // Seconds on the backend's real clock since it was created.
  virtual double RealSeconds() const = 0;

  // Drawing of one frame goes between BeginFrame and EndFrame; EndFrame presents it.
  virtual Renderer& BeginFrame() = 0;
  virtual void EndFrame() = 0;
  // Writes the last drawn frame as PNG; false with a logged reason on failure.
  virtual bool SaveScreenshot(const std::string& path) = 0;

  // Whether a drawn frame can be seen and matters: false while the window is hidden, minimised or
  // not in focus. The frame loop draws nothing then.
  virtual bool Presentable() const { return true; }

  virtual AudioDevice& Audio() = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
};

}  // namespace engine
