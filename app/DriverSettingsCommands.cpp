// The driver's view of the settings and the rating prompt: `urls`, the addresses the game asked the
// device to open (nothing is opened), and the `settings` and `rating` parts of `state`.
#include <memory>
#include <string>

#include "app/Driver.h"
#include "app/DriverAreas.h"
#include "app/DriverSupport.h"
#include "core/GameManager.h"
#include "data/UserData.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/UrlOpener.h"
#include "ui/RateUs.h"

namespace lexitro {
namespace {

using Json = Driver::Json;

// Kept as the driver's area state so that the set-up step and `urls` reach the same recorder. It
// is created along with the struct, so `device` is not null when set-up installs it, and the
// shared pointer lets the engine hold it too.
struct Opener {
  std::shared_ptr<engine::RecordingUrlOpener> device = std::make_shared<engine::RecordingUrlOpener>();
};

// Needs no running game: it reads the recorder, not the scene.
Json Urls(Driver& d, const DriverCommand&) {
  Json urls = Json::array();
  for (const std::string& url : d.AreaState<Opener>().device->TakeAddresses()) urls.push_back(url);
  return Json{{"ok", true}, {"urls", urls}};
}

// The sound source sits on the game controller's object, so `volume` is null until that exists;
// the stored settings are reported either way. `selected` is -1 when there is no rating prompt.
void SettingsState(Driver&, Json& state) {
  const GameManager* game = GameManager::instance();
  const engine::AudioSource* source = game ? game->gameObject().GetComponent<engine::AudioSource>() : nullptr;
  state["settings"] = Json{{"sound", UserData::SoundSetting()},
                           {"vibration", UserData::VibrationSetting()},
                           {"volume", source ? Json(source->volume()) : Json(nullptr)},
                           {"reduceMotion", UserData::ReduceMotionSetting()},
                           {"largerText", UserData::LargerTextSetting()}};
  const RateUs* prompt = RateUs::instance();
  state["rating"] = Json{{"rated", UserData::HasRate()}, {"selected", prompt ? prompt->currentRateIndex() : -1}};
}

}  // namespace

// Set-up and tear-down are a pair: the recorder replaces the engine's opener for the driver's
// lifetime, and passing null at the end withdraws it.
void RegisterSettingsCommands(DriverCommandTable& table) {
  table.Add("urls", "urls", 0, 0, Urls);
  table.AddState(SettingsState);
  table.AddSetUp([](Driver& d) { engine::SetUrlOpener(d.AreaState<Opener>().device); });
  table.AddTearDown([](Driver&) { engine::SetUrlOpener(nullptr); });
}

}  // namespace lexitro
