/*
 * Small wrappers that turn a missing button, source or clip into no action, sparing callers the
 * null checks.
 */
#include "core/UiHelpers.h"

#include "engine/AudioSource.h"
#include "engine/Button.h"

namespace lexitro {

void EnableButton(engine::Button* button, bool enable) {
  if (button) button->SetInteractable(enable);
}

void PlayOneShotASound(engine::AudioSource* source, const std::shared_ptr<const engine::AudioClip>& clip) {
  if (source && clip) source->PlayOneShot(clip);
}

}  // namespace lexitro
