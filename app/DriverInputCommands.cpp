// The driver's commands that act as a player's hands and eyes: tap, click, key, find and screenshot.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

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

Json PressKey(Driver& d, const DriverCommand& c) {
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

// Whether `file` holds a whole PNG: a regular file that starts with the signature and ends with the
// image's end chunk. The image library's writes are buffered and the error of their last flush is
// lost, so neither a device that takes no bytes nor a full disk fails the save itself.
bool IsWholePng(const std::string& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  static constexpr unsigned char kEnd[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};
  struct stat info {};
  bool whole = false;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 20) {
    unsigned char head[8] = {};
    unsigned char tail[12] = {};
    whole = ::pread(fd, head, sizeof head, 0) == 8 && ::pread(fd, tail, sizeof tail, info.st_size - 12) == 12 &&
            std::memcmp(head, kSignature, 8) == 0 && std::memcmp(tail, kEnd, 12) == 0;
  }
  ::close(fd);
  return whole;
}

Json Screenshot(Driver& d, const DriverCommand& c) {
  const std::string& file = c.Rest(0);
  engine::Application& app = d.RunningApp();
  // A picture goes into a file: never into a device or a pipe (standard output is the answers').
  struct stat target {};
  if (::stat(file.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) {
    throw CommandError("could not write " + file + ": it is not a regular file");
  }
  engine::SdlOffscreenBackend& backend = d.backend();
  engine::Renderer& renderer = backend.BeginFrame();
  app.Render(renderer);
  backend.EndFrame();
  if (!backend.SaveScreenshot(file)) throw CommandError("could not write " + file);
  if (!IsWholePng(file)) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);  // a cut-off picture is no picture
    throw CommandError("could not write " + file + " completely (is the disk full?)");
  }
  return Json{{"ok", true}, {"file", file}, {"width", backend.PixelWidth()}, {"height", backend.PixelHeight()}};
}

}  // namespace

void RegisterInputCommands(DriverCommandTable& table) {
  constexpr auto kRest = DriverCommandTable::kAnyCount;
  table.Add("tap", "tap X Y", 2, 2, Tap);
  table.Add("click", "click PATH", 1, kRest, [](Driver& d, const DriverCommand& c) { return d.Click(c.Rest(0)); });
  table.Add("key", "key CODE", 1, 1, PressKey);
  table.Add("find", "find PATH", 1, kRest, Find);
  table.Add("screenshot", "screenshot FILE", 1, kRest, Screenshot);
}

}  // namespace lexitro
