/*
 * Checks that a scene has one live manager of a type, that the next scene's manager can take its
 * place, and that two small UI helpers work. Manager counts its own callbacks, which lets the
 * tests tell a component that merely exists from one that was allowed to act.
 */
#include "vocab/SceneSingleton.h"

#include <gtest/gtest.h>

#include "core/UiHelpers.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Scene.h"

namespace lexitro {
namespace {

// OnAwake counts per object, so the first and the duplicate can be compared. The other two
// counters are static because they must outlive a destroyed duplicate.
class Manager : public SceneSingleton<Manager> {
 public:
  int awakened = 0;
  // Over every Manager, the duplicates included (which are gone by the time one could ask them).
  static inline int enabledTotal = 0;
  static inline int startedTotal = 0;

 protected:
  void OnAwake() override { ++awakened; }
  void OnEnable() override { ++enabledTotal; }
  void Start() override { ++startedTotal; }
};

TEST(SceneSingletonTest, ASecondManagerIsDestroyedAndTheFirstStaysTheInstance) {
  // The static counters last for the whole process, so they start from zero here.
  Manager::enabledTotal = Manager::startedTotal = 0;
  engine::Application app;
  app.LoadScene([](engine::Scene&) {});
  engine::Scene& scene = *app.scene();
  auto* first = scene.CreateObject("First")->AddComponent<Manager>();
  engine::GameObject* secondObject = scene.CreateObject("Second");
  auto* second = secondObject->AddComponent<Manager>();

  EXPECT_EQ(Manager::instance(), first);
  EXPECT_EQ(first->awakened, 1);
  // The duplicate is still readable at this point: its object is only marked for destruction, and
  // the frame stepped below removes it.
  EXPECT_EQ(second->awakened, 0);
  EXPECT_TRUE(secondObject->IsDestroying());
  app.Step(1.0 / 60);
  EXPECT_EQ(Manager::enabledTotal, 1) << "the duplicate must never act";
  EXPECT_EQ(Manager::startedTotal, 1) << "the duplicate must never act";
  EXPECT_EQ(scene.Find("Second"), nullptr);
  EXPECT_EQ(Manager::instance(), first);
}

TEST(SceneSingletonTest, TheNextScenesManagerRegistersOnceTheFirstIsGone) {
  engine::Application app;
  app.LoadScene([](engine::Scene& s) { s.CreateObject("M")->AddComponent<Manager>(); });
  Manager* first = Manager::instance();
  ASSERT_NE(first, nullptr);
  // Loading replaces the scene and its manager. The new one has to become the instance rather than
  // be taken for a duplicate of the old.
  app.LoadScene([](engine::Scene& s) { s.CreateObject("M")->AddComponent<Manager>(); });
  ASSERT_NE(Manager::instance(), nullptr);
  EXPECT_EQ(Manager::instance(), app.scene()->Find("M")->GetComponent<Manager>());
}

TEST(UiHelpersTest, EnableButtonAndPlayOneShot) {
  engine::Application app;
  engine::RecordingAudioDevice audio;
  app.SetAudioDevice(&audio);
  app.LoadScene([](engine::Scene&) {});
  engine::GameObject* object = app.scene()->CreateObject("B");
  auto* button = object->AddComponent<engine::Button>();
  EnableButton(button, false);
  EXPECT_FALSE(button->interactable());
  EnableButton(button, true);
  EXPECT_TRUE(button->interactable());
  EnableButton(nullptr, true);  // ignored

  auto* source = object->AddComponent<engine::AudioSource>();
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = "type";
  clip->samples.assign(100, 0);
  PlayOneShotASound(source, clip);
  // Two plays in a row must both be recorded; the second neither replaces nor suppresses the
  // first.
  PlayOneShotASound(source, clip);
  EXPECT_EQ(audio.Played(), (std::vector<std::string>{"type", "type"}));
}

}  // namespace
}  // namespace lexitro
