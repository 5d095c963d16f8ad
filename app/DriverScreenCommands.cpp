// The driver's view of the screens around the board: the toast, the coins in flight, the tutorials
// and every coin counter, as sections of `state`; and `toast`, which posts a message as the game does.
#include "app/Driver.h"
#include "app/DriverAreas.h"
#include "app/DriverSupport.h"
#include "core/HowToPlayEditor.h"
#include "core/Key.h"
#include "core/LevelDesignTutorial.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "items/CoinsText.h"
#include "ui/CollectingEffectManager.h"
#include "ui/MainMenu.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {
namespace {

using Json = Driver::Json;

void ScreensState(Driver& d, Json& state) {
  const MainMenu* menu = MainMenu::instance();
  const std::string toast = menu ? menu->ToastShown() : std::string();
  state["toast"] = toast.empty() ? Json(nullptr) : Json(toast);

  const CollectingEffectManager* coins = CollectingEffectManager::Instance();
  const CollectingEffect* effect = coins ? coins->coinEffect.Get() : nullptr;
  state["flyingCoins"] = effect ? effect->FlyingCopies() : 0;

  const LevelDesignTutorial* tutorial = LevelDesignTutorial::instance();
  const Key* typing = tutorial ? tutorial->HighlightedKey() : nullptr;
  const HowToPlayEditor* howToPlay = HowToPlayEditor::instance();
  state["tutorial"] = Json{{"typing", typing ? Json(KeyCodeName(typing->KeyCode())) : Json(nullptr)},
                           {"hint", howToPlay && howToPlay->hintShown()}};

  Json counters = Json::object();
  engine::Scene* scene = d.RunningApp().scene();
  if (scene) {
    for (const CoinsText* counter : scene->root().GetComponentsInChildren<CoinsText>(true)) {
      counters[counter->gameObject().Path()] = counter->coin;
    }
  }
  state["counters"] = counters;
}

// The message goes on the bus like any poster's, so it shows only where the toast listens.
Json Toast(Driver& d, const DriverCommand& c) {
  RunningGame();
  const std::string& message = c.Rest(0);
  SingletonObject::Instance().PostEvent(EventID::ShowToast, message);
  d.Step();
  return Json{{"ok", true}, {"toast", message}};
}

}  // namespace

void RegisterScreenCommands(DriverCommandTable& table) {
  table.Add("toast", "toast TEXT", 1, DriverCommandTable::kAnyCount, Toast);
  table.AddState(ScreensState);
}

}  // namespace lexitro
