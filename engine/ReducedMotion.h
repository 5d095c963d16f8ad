#pragma once

namespace engine {

// The player's wish for less movement on screen: animations that move, turn or scale things become
// short fades. Only the looks change; what an animation leads to, and when, stays.
bool ReducedMotion();
void SetReducedMotion(bool on);

}  // namespace engine
