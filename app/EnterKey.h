#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace lexitro {

// The home screen's play button, pressed by Enter or Space while the home screen is in front.
inline constexpr const char* kHomePlayPath = "MainScreen/PlayButton";

// Enter and Space on desktop. Enter presses the front panel's confirming button where it has one
// (the how-to-play panel's Continue, the rating prompt's RATE) and nothing on the others; with no
// panel shown, Enter or Space presses Play on the home screen. Buttons are pressed only as a tap
// could press them. True when the key is used up here and must reach no board.
bool PressForEnterOrSpace(engine::Scene& scene, int code);

}  // namespace lexitro
