/*
 * Listeners wired through a ButtonWiring are taken off as a group, while a listener added straight
 * to the same button stays. The fixture gives each test one button in an otherwise empty scene.
 * Its Press fires the pointer-down signal and then the click, so one press counts once on each
 * attached listener.
 */
#include "ui/ButtonWiring.h"

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace lexitro {
namespace {

class ButtonWiringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.LoadScene([](engine::Scene&) {});
    button = app.scene()->CreateObject("Button")->AddComponent<engine::Button>();
  }

  void Press() {
    button->onPointerDown.Invoke();
    button->Click();
  }

  engine::Application app;
  engine::Button* button = nullptr;
  int ours = 0, theirs = 0, downs = 0;
};

TEST_F(ButtonWiringTest, RemovesExactlyWhatItAddedOnEverySignal) {
  button->onClick.AddListener([this] { ++theirs; });
  ButtonWiring wiring;
  wiring.Add(button, [this] { ++ours; });
  wiring.Add(button, &engine::Button::onPointerDown, [this] { ++downs; });
  wiring.Add(nullptr, [this] { ++ours; });  // a part the scene did not give: nothing to wire
  Press();
  EXPECT_EQ(ours, 1);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(theirs, 1);

  wiring.RemoveAll();
  Press();
  EXPECT_EQ(ours, 1) << "its click listener is gone";
  EXPECT_EQ(downs, 1) << "and its press listener";
  EXPECT_EQ(theirs, 2) << "another's listener of the same button stays";

  // Wired again after a removal, as a panel enabled again is.
  wiring.Add(button, [this] { ++ours; });
  Press();
  EXPECT_EQ(ours, 2);
  // The two are the direct listener from the top of the test and the one just wired. A leftover
  // from the first wiring would make it three.
  EXPECT_EQ(button->onClick.ListenerCount(), 2u);
}

}  // namespace
}  // namespace lexitro
