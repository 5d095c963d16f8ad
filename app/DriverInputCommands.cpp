// The driver's commands that act as a player's hands and eyes: tap, click, key, find and screenshot.
#include "app/Driver.h"
#include "app/DriverAreas.h"
#include "app/DriverSupport.h"
#include "app/KeyNames.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/sdl/SdlOffscreenBackend.h"

namespace lexitro {
namespace {

using Json = Driver::Json;

Json Tap(Driver& d, const DriverCommand& c) {
  return d.Tap({static_cast<float>(NumberArg(c.Arg(0), "x")), static_cast<float>(NumberArg(c.Arg(1), "y"))});
}

// The name is resolved before anything is injected, so an unknown key leaves the game untouched.
// The step after InjectKey lets the game run with the key before the answer goes back.
Json Key(Driver& d, const DriverCommand& c) {
  engine::Application& app = d.RunningApp();
  const auto keyCode = KeyCodeFromName(c.Arg(0));
  if (!keyCode) throw CommandError("unknown key: " + c.Arg(0));
  app.InjectKey(*keyCode);
  d.Step();
  return Json{{"ok", true}, {"key", *keyCode}};
}

Json Find(Driver& d, const DriverCommand& c) {
  // Rest(0) takes the whole remainder of the line, so object names may hold spaces. It returns a
  // new string, which the const reference keeps alive to the end of the function.
  const std::string& path = c.Rest(0);
  engine::GameObject* object = d.RunningApp().Find(path);
  if (!object) throw CommandError("no object at " + path);

  float alpha = engine::CanvasGroup::EffectiveAlpha(*object);
  // The group's alpha is multiplied by the graphic's own: 0.5 in a group of 0.5 reports 0.25. An
  // object without a graphic reports the group's value alone.
  if (const auto* graphic = object->GetComponent<engine::Graphic>()) alpha *= graphic->alpha();
  const auto* button = object->GetComponent<engine::Button>();
  // An object without a Button is reported as not interactable, and so is an enabled button whose
  // canvas group blocks interaction.
  const bool interactable = button && object->activeInHierarchy() && button->IsInteractable() &&
                            engine::CanvasGroup::AllowsInteraction(*object);
  const auto* text = object->GetComponent<engine::Text>();
  // Falls back to a text below the object, so finding a button can report its label.
  if (!text) text = object->GetComponentInChildren<engine::Text>(true);

  const auto* image = object->GetComponent<engine::Image>();
  return Json{{"path", object->Path()},
              {"active", object->activeInHierarchy()},
              {"alpha", alpha},
              {"interactable", interactable},
              {"text", text ? Json(text->text()) : Json(nullptr)},
              {"rect", RectJson(object->transform().ScreenRect())},
              {"color", image ? ColorJson(image->color()) : Json(nullptr)},
              {"rotation", object->transform().rotation()}};
}

// Draws a frame of its own without calling Step. The file is saved after EndFrame, when the
// drawing is complete.
Json Screenshot(Driver& d, const DriverCommand& c) {
  const std::string& file = c.Rest(0);
  engine::Application& app = d.RunningApp();
  engine::SdlOffscreenBackend& backend = d.backend();
  engine::Renderer& renderer = backend.BeginFrame();
  app.Render(renderer);
  backend.EndFrame();
  if (!backend.SaveScreenshot(file)) throw CommandError("could not write " + file);
  return Json{{"ok", true}, {"file", file}, {"width", backend.PixelWidth()}, {"height", backend.PixelHeight()}};
}

}  // namespace

void RegisterInputCommands(DriverCommandTable& table) {
  // Paths and file names may hold spaces, so these commands take any number of words and join them
  // with Rest(0), which needs at least one.
  constexpr auto kRest = DriverCommandTable::kAnyCount;
  table.Add("tap", "tap X Y", 2, 2, Tap);
  table.Add("click", "click PATH", 1, kRest, [](Driver& d, const DriverCommand& c) { return d.Click(c.Rest(0)); });
  table.Add("key", "key CODE", 1, 1, Key);
  table.Add("find", "find PATH", 1, kRest, Find);
  table.Add("screenshot", "screenshot FILE", 1, kRest, Screenshot);
}

}  // namespace lexitro
