#pragma once

#include "engine/Math.h"

namespace engine {

// The screen the game is shown on, in reference units: its size and the safe area inside it that no
// notch or rounded corner covers. A desktop window is safe everywhere, which is the default; a phone
// backend (or a test) sets its own.
class Screen {
 public:
  static Vec2 Size() { return size_; }
  static Rect SafeArea() { return safeArea_; }  // origin bottom left, y up, as phones report it
  static void Set(Vec2 size, Rect safeArea) {
    size_ = size;
    safeArea_ = safeArea;
  }
  static void Reset() { Set({kReferenceWidth, kReferenceHeight}, {0, 0, kReferenceWidth, kReferenceHeight}); }

 private:
  static inline Vec2 size_{kReferenceWidth, kReferenceHeight};
  static inline Rect safeArea_{0, 0, kReferenceWidth, kReferenceHeight};
};

}  // namespace engine
