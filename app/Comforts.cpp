/*
 * Sends each comfort setting two ways, to the stored user data and to what is running now, and
 * reads the stored values back for a new scene.
 */
#include "app/Comforts.h"

#include "app/LargerText.h"
#include "data/UserData.h"
#include "engine/Application.h"
#include "engine/ReducedMotion.h"
#include "engine/Scene.h"

namespace lexitro {

void SetReduceMotion(bool on) {
  UserData::SetReduceMotionSetting(on);
  engine::SetReducedMotion(on);
}

// With no application or no scene the choice is only stored, for ApplyStoredComforts to use later.
void SetLargerText(bool on) {
  UserData::SetLargerTextSetting(on);
  if (engine::Application* app = engine::Application::Current(); app && app->scene()) {
    LargerText::Of(*app->scene()).Apply(on);
  }
}

void ApplyStoredComforts(engine::Scene& scene) {
  engine::SetReducedMotion(UserData::ReduceMotionSetting());
  // Texts keep their built sizes until the switch is first on.
  if (UserData::LargerTextSetting()) LargerText::Of(scene).Apply(true);
}

}  // namespace lexitro
