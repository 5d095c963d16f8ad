#pragma once

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "ui/ButtonWiring.h"
#include "ui/SettingsSwitches.h"

namespace lexitro {

// The settings popup: the sound and vibration switches (stored at once) and the maker's terms-of-use
// and privacy pages. It slides down from 2500 to 0 and fades in over the popup dim.
class SettingManager : public engine::Component {
 public:
  static constexpr float kShownY = 0;
  static constexpr float kRestY = 2500;
  static constexpr float kSlide = 0.3f;  // seconds, the slide, the fade and the switches' tweens

  // --- scene data
  engine::Handle<engine::Button> toggleButtonVibrate;
  engine::Handle<engine::Button> toggleButtonSound;
  engine::Handle<engine::Button> closeSettingPanelButton;
  engine::Handle<engine::Button> openSettingPanelButton;
  engine::Handle<engine::Button> openURLTermOfUsebtn;
  engine::Handle<engine::Button> openURLPrivacybtn;
  engine::Handle<engine::CanvasGroup> settingCanvasGroup;
  engine::Handle<engine::GameObject> containerRectTransform;  // the body, which slides
  engine::Handle<engine::Image> soundToggleBg;
  engine::Handle<engine::Image> soundToggleRound;
  engine::Handle<engine::Image> vibrationToggleBg;
  engine::Handle<engine::Image> vibrationToggleRound;
  engine::Color turnOnColor = kSwitchOnColor;
  engine::Color turnOffColor = kSwitchOffColor;

  void ShowSettingScreen();
  void HideSettingScreen();
  // Each switch as its stored setting says, with the switches' tweens.
  void UpdateUI();
  void ToggleSound();
  void ToggleVibration();
  void TurnOnToggleButton(engine::Image* bgImg, engine::Image* roundImg);
  void TurnOffToggleButton(engine::Image* bgImg, engine::Image* roundImg);
  void OpenURLTermOfUse();
  void OpenURLPrivacy();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void SetSwitch(engine::Image* bgImg, engine::Image* roundImg, bool on);
  void TweenSwitch(engine::Image* bgImg, engine::Image* roundImg, engine::Color track, float knobX);
  void Slide(float y, float alpha, bool blocks);

  ButtonWiring wiring_;
};

}  // namespace lexitro
