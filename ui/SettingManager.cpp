/*
 * Runs the settings popup: opening and closing it, its two switches and its two web pages. A
 * switch press goes through a toggle function that stores the inverted setting and returns it, and
 * that value then drives the switch's tweens by way of SetSwitch and TweenSwitch. UpdateUI takes
 * the same path from the stored settings, so the drawn switches and the stored values agree.
 */
#include "ui/SettingManager.h"

#include <string>

#include "core/GameManager.h"
#include "data/UserData.h"
#include "engine/RectTransform.h"
#include "engine/TweenExtensions.h"
#include "engine/TweenManager.h"
#include "engine/UrlOpener.h"
#include "services/BuildSettings.h"
#include "ui/PanelFeedback.h"
#include "ui/PopupSlide.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {

// The scene's parts are given after the component wakes: set them up here.
void SettingManager::Start() {
  if (engine::GameObject* body = containerRectTransform.Get()) body->transform().SetAnchoredPositionY(kRestY);
}

void SettingManager::OnEnable() {
  wiring_.Add(toggleButtonVibrate.Get(), [this] { ToggleVibration(); });
  wiring_.Add(toggleButtonSound.Get(), [this] { ToggleSound(); });
  wiring_.Add(closeSettingPanelButton.Get(), [this] { HideSettingScreen(); });
  wiring_.Add(openSettingPanelButton.Get(), [this] { ShowSettingScreen(); });
  wiring_.Add(openURLTermOfUsebtn.Get(), [this] { OpenURLTermOfUse(); });
  wiring_.Add(openURLPrivacybtn.Get(), [this] { OpenURLPrivacy(); });
  // The settings may have changed while this component was disabled, so the switches are drawn
  // afresh.
  UpdateUI();
}

void SettingManager::OnDisable() { wiring_.RemoveAll(); }

// Moves and fades the popup over kSlide, while `blocks` takes effect at once: a closing popup
// stops catching presses before it is out of sight.
void SettingManager::Slide(float y, float alpha, bool blocks) {
  SlidePopup(containerRectTransform.Get(), settingCanvasGroup.Get(),
             {.y = y, .alpha = alpha, .seconds = kSlide});
  if (engine::CanvasGroup* group = settingCanvasGroup.Get()) group->SetBlocksRaycasts(blocks);
}

void SettingManager::ShowSettingScreen() {
  PlayItemSound();
  Slide(kShownY, 1, true);
  SingletonObject::Instance().PostEvent(EventID::ShowPopup);
}

void SettingManager::HideSettingScreen() {
  PlayItemSound();
  Slide(kRestY, 0, false);
  SingletonObject::Instance().PostEvent(EventID::HidePopup);
}

void SettingManager::UpdateUI() {
  SetSwitch(soundToggleBg.Get(), soundToggleRound.Get(), UserData::SoundSetting());
  SetSwitch(vibrationToggleBg.Get(), vibrationToggleRound.Get(), UserData::VibrationSetting());
}

void SettingManager::ToggleSound() {
  PlayItemSound();  // before the change: turning the sound off is still heard
  // The returned value feeds both the game's sound and the switch, so neither can differ from what
  // was stored.
  const bool on = ToggleSoundSetting();
  if (GameManager* game = GameManager::instance()) game->EnableSound(on);
  SetSwitch(soundToggleBg.Get(), soundToggleRound.Get(), on);
}

void SettingManager::ToggleVibration() {
  PlayItemSound();
  SetSwitch(vibrationToggleBg.Get(), vibrationToggleRound.Get(), ToggleVibrationSetting());
}

void SettingManager::SetSwitch(engine::Image* bgImg, engine::Image* roundImg, bool on) {
  if (on) {
    TurnOnToggleButton(bgImg, roundImg);
  } else {
    TurnOffToggleButton(bgImg, roundImg);
  }
}

void SettingManager::TurnOnToggleButton(engine::Image* bgImg, engine::Image* roundImg) {
  // Only the knob's place comes from SwitchLookFor; the track colour is this component's own
  // field, so a colour set in the scene is kept.
  TweenSwitch(bgImg, roundImg, turnOnColor, SwitchLookFor(true).knobX);
}

void SettingManager::TurnOffToggleButton(engine::Image* bgImg, engine::Image* roundImg) {
  TweenSwitch(bgImg, roundImg, turnOffColor, SwitchLookFor(false).knobX);
}

void SettingManager::TweenSwitch(engine::Image* bgImg, engine::Image* roundImg, engine::Color track, float knobX) {
  // A quick second press turns the switch back from where it is.
  if (bgImg) {
    engine::TweenManager::Current().KillAll(static_cast<const engine::Component*>(bgImg));
    engine::DOColor(*bgImg, track, kSlide);
  }
  if (roundImg) {
    // The knob's tween runs on its transform, not on the image, so the kill has to name the
    // transform too.
    engine::TweenManager::Current().KillAll(&roundImg->transform());
    engine::DOAnchorPosX(roundImg->transform(), knobX, kSlide);
  }
}

void SettingManager::OpenURLTermOfUse() {
  PlayItemSound();
  // The build's own, not the ad start-up's copy: the settings can open before the ads start.
  engine::GetUrlOpener().Open(BuildSettings::Current().sdk.termOfUseUrl);
}

void SettingManager::OpenURLPrivacy() {
  PlayItemSound();
  // Read from the build settings at the press, as the terms page is.
  engine::GetUrlOpener().Open(BuildSettings::Current().sdk.policyUrl);
}

}  // namespace lexitro
