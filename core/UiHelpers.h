#pragma once

#include <memory>

namespace engine {
class AudioSource;
class Button;
struct AudioClip;
}  // namespace engine

namespace lexitro {

// Sets whether the button can be pressed; a missing button is ignored.
void EnableButton(engine::Button* button, bool enable);
// Plays the clip once on the source, over whatever it is playing.
void PlayOneShotASound(engine::AudioSource* source, const std::shared_ptr<const engine::AudioClip>& clip);

}  // namespace lexitro
