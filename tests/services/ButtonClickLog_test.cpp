#include <gtest/gtest.h>

#include "ServicesFixture.h"
// Button.h needs Graphic complete.
#include "engine/Graphic.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "services/ButtonClickLog.h"

namespace lexitro::test {
namespace {

using ButtonClicks = ServicesFixture;

TEST_F(ButtonClicks, APressIsReportedWhileActiveAndNotWhileInactive) {
  GameAnalytics::SetFirebaseInitialized(true);
  engine::Scene scene;
  engine::GameObject* object = scene.CreateObject("FreeCoinBtn");
  auto* clickLog = object->AddComponent<ButtonClickLog>();  // before the button, as a scene may order them
  clickLog->nameScreen = "ShopPanel";
  clickLog->nameButton = "FreeCoin";
  auto* button = object->AddComponent<engine::Button>();
  scene.RunUpdate();  // Start wires the button added later

  button->Click();
  object->SetActive(false);
  button->Click();
  object->SetActive(true);
  button->Click();

  const auto events = Events();
  ASSERT_EQ(events.size(), 2u);
  for (const LoggedEvent& event : events) {
    EXPECT_EQ(event.name, "reward_view");
    EXPECT_EQ(event.params.dump(), R"({"button_pos":"ShopPanel_FreeCoin"})");
  }
}

}  // namespace
}  // namespace lexitro::test
