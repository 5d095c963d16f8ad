#pragma once

namespace lexitro {

// A hand pointer's motion as the tutorials drive it. The screens layer provides it
// (ui/PointingSomethings); the puzzle core, which it stands on, reaches it only through this.
class PointerMotion {
 public:
  virtual ~PointerMotion() = default;
  // Fades in and starts moving back and forth.
  virtual void StartMove() = 0;
  // Fades out.
  virtual void StopMove() = 0;
};

}  // namespace lexitro
