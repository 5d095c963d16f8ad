#pragma once

namespace engine {

// Marks the changes made while one is alive as ambient: decoration that loops on by itself (a pulsing
// button, a turning ray). The window draws ambient changes at most Application::ambientFrameRate times
// a second and not at all while it is hidden or unfocused; a change to an object that is not visible
// (inactive, or under a canvas group at alpha 0) asks for no redraw at all. Tweens marked
// SetAmbient(true) play inside one.
class AmbientChange {
 public:
  AmbientChange() { ++depth_; }
  ~AmbientChange() { --depth_; }
  AmbientChange(const AmbientChange&) = delete;
  AmbientChange& operator=(const AmbientChange&) = delete;

  static bool Active() { return depth_ > 0; }

 private:
  static inline int depth_ = 0;  // main thread only, like everything in a scene
};

}  // namespace engine
