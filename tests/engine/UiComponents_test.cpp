/*
 * Exercises the animator, the slider and the audio source inside a running Application, and the
 * recording audio device by itself. The shared fixture loads an empty scene and installs that
 * device; tests add their objects to the scene and step frames for tweens and pointer input to
 * take effect. Results are read from lists that callbacks or the device fill, so order and count
 * are checked along with values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "engine/TweenExtensions.h"
#include "tests/support/Frames.h"

namespace engine {
namespace {

class UiComponentsTest : public ::testing::Test {
 protected:
  // The scene has to be loaded before Make is used, since Make creates its objects in the
  // application's current scene.
  void SetUp() override {
    app.LoadScene([](Scene&) {});
    app.SetAudioDevice(&audio);
  }
  GameObject* Make(const char* name) { return app.scene()->CreateObject(name); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) app.Step(kFrame);
  }

  // Declared before app so that it is destroyed after it: the application is given only a pointer
  // to this device.
  RecordingAudioDevice audio;
  Application app;
};

TEST_F(UiComponentsTest, AnimatorParametersSelectClipsAndANewClipStopsTheOldOne) {
  GameObject* cell = Make("Cell");
  auto* animator = cell->AddComponent<Animator>();
  std::vector<std::string> played;
  animator->AddState("Idle", [&played](Animator&) { played.push_back("Idle"); });
  animator->AddState("Grow", [&played](Animator& a) {
    played.push_back("Grow");
    // Track ties the tween to the clip, so that starting another clip can stop it. A tween that
    // was not tracked would go on scaling under the next clip.
    a.Track(DOScale(a.transform(), 3, 1));
  });
  animator->AddState("Pop", [&played](Animator&) { played.push_back("Pop"); });
  animator->AddIntegerTransition("state", 0, "Idle");
  animator->AddIntegerTransition("state", 1, "Grow");
  animator->AddTriggerTransition("pop", "Pop");

  animator->SetInteger("state", 1);
  Steps(10);
  const float grown = cell->transform().localScale().x;
  EXPECT_GT(grown, 1.0f);
  animator->SetInteger("state", 1);  // same state: not restarted
  EXPECT_EQ(played, (std::vector<std::string>{"Grow"}));

  animator->SetTrigger("pop");
  Steps(10);
  // Ten frames are about 0.17 s of a 1 s tween, so a tween left running would have changed the
  // scale during these steps; exact equality shows that it stopped.
  EXPECT_EQ(cell->transform().localScale().x, grown);  // Grow's tween was killed
  EXPECT_EQ(animator->currentState(), "Pop");
  animator->SetTrigger("pop");  // triggers replay
  animator->SetInteger("state", 0);
  // The last two clips were added without a frame in between: setting a parameter starts its clip
  // at once. Going from 1 to 0 counts as a change although Pop was the clip playing.
  EXPECT_EQ(played, (std::vector<std::string>{"Grow", "Pop", "Pop", "Idle"}));
  EXPECT_EQ(animator->GetInteger("state"), 0);

  // Inactive: values are kept, nothing plays.
  cell->SetActive(false);
  animator->SetInteger("state", 1);
  EXPECT_EQ(played.size(), 4u);
  EXPECT_EQ(animator->GetInteger("state"), 1);
}

TEST_F(UiComponentsTest, SliderTakesItsValueFromThePointerAndMovesItsFill) {
  GameObject* track = Make("Volume");
  track->transform().SetSizeDelta({800, 60});  // screen x 140..940
  track->AddComponent<Image>();
  auto* slider = track->AddComponent<Slider>();
  GameObject* fill = track->CreateChild("Fill");
  fill->transform().Stretch();
  slider->SetFillRect(fill);
  std::vector<float> changes;
  slider->onValueChanged.AddListener([&changes](float v) { changes.push_back(v); });

  app.InjectPointer({340, 960}, true);
  app.InjectPointerMove({740, 960});
  app.InjectPointerMove({2000, 960});  // past the end: clamped
  app.InjectPointer({2000, 960}, false);
  app.Step(kFrame);
  // Four events give three changes, as the release at the clamped end adds none. The values are
  // the distance along the track: (340 - 140) / 800 = 0.25 and (740 - 140) / 800 = 0.75.
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_NEAR(changes[0], 0.25f, 1e-5);
  EXPECT_NEAR(changes[1], 0.75f, 1e-5);
  EXPECT_EQ(changes[2], 1.0f);
  EXPECT_EQ(fill->transform().anchorMax().x, 1.0f);

  slider->SetValueWithoutNotify(0.5f);
  EXPECT_EQ(changes.size(), 3u);
  // The fill follows the value even when listeners are not told. Its right anchor is the value
  // itself, so 0.5 of the 800 wide track gives 400.
  EXPECT_EQ(fill->transform().anchorMax().x, 0.5f);
  EXPECT_NEAR(fill->transform().ScreenRect().w, 400, 1e-3);

  slider->SetInteractable(false);
  // The left end of the track would give 0, so an unchanged 0.5 shows that the press was ignored.
  app.InjectPointer({140, 960}, true);
  app.InjectPointer({140, 960}, false);
  app.Step(kFrame);
  EXPECT_EQ(slider->value(), 0.5f);
}

TEST_F(UiComponentsTest, AudioSourcePlaysThroughTheApplicationsDeviceUnlessSilenced) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "item";
  clip->samples.assign(100, 0);
  auto* source = Make("Sound")->AddComponent<AudioSource>();

  // Only this first call may reach the device. Mute and zero volume are each undone before the
  // next obstacle is set, so every refusal has a single cause.
  source->PlayOneShot(clip);
  source->SetMute(true);
  source->PlayOneShot(clip);
  source->SetMute(false);
  source->SetVolume(0);
  source->PlayOneShot(clip);
  source->SetVolume(1);
  source->gameObject().SetActive(false);
  source->PlayOneShot(clip);
  EXPECT_EQ(audio.Played(), (std::vector<std::string>{"item"}));
}

// A game that nobody asks what it played (the driver reads the record) must not keep every name.
TEST(RecordingAudioDeviceTest, KeepsTheNewestNamesAndCountsTheDroppedOnes) {
  RecordingAudioDevice device;
  auto clip = std::make_shared<AudioClip>();
  const std::size_t total = 3 * RecordingAudioDevice::kKept + 7;
  for (std::size_t i = 0; i < total; ++i) {
    // The same clip is renamed for each play, so the record must hold the name as it was at that
    // moment.
    clip->name = std::to_string(i);
    device.PlayOneShot(clip, 1);
  }
  EXPECT_EQ(device.Total(), total);
  EXPECT_EQ(device.played.size(), RecordingAudioDevice::kKept);
  EXPECT_EQ(device.played.back(), std::to_string(total - 1));
  // Names are play indices, so the oldest one kept equals the number dropped. If kKept were 10,
  // total would be 37, names 27 to 36 would remain and 27 would be dropped.
  EXPECT_EQ(device.played.front(), std::to_string(device.dropped));
}

}  // namespace
}  // namespace engine
