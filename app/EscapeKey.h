#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace lexitro {

// The play screen's back button, pressed by Escape when no panel stands in front of it.
inline constexpr const char* kPlayScreenBackPath = "PlayScreen/TopBar/BackButton";
// The daily board's, pressed the same way while the daily is in front.
inline constexpr const char* kDailyBackPath = "Daily/BackButton";

// Clicks the button at `object` only as a player's tap could: it is active and interactable, no group
// above forbids it, and a press at its centre lands on it rather than on something drawn over it.
bool PressLikeAPlayer(engine::Scene& scene, engine::GameObject* object);

// Escape on desktop: the front panel's plain close or back button, or the play screen's (or the daily's) back button
// when that screen is in front with nothing over it. Nothing on panels without a plain one, while
// a full-screen ad shows, or on the home screen. True when a button was pressed.
bool PressBackForEscape(engine::Scene& scene);

}  // namespace lexitro
