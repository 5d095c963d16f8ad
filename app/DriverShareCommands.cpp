// The driver's view of the profile and of sharing: the clipboard, and the profile's bars and the share
// sheet in `state`.
#include <memory>

#include "app/Driver.h"
#include "app/DriverAreas.h"
#include "app/DriverSupport.h"
#include "engine/Clipboard.h"
#include "ui/ShareSheet.h"
#include "ui/UserProfile.h"

namespace lexitro {
namespace {

using Json = Driver::Json;

Json ClipboardText(Driver&, const DriverCommand&) {
  return Json{{"ok", true}, {"text", engine::GetClipboard().Text()}};
}

void ProfileState(Driver&, Json& state) {
  const UserProfile* profile = UserProfile::instance();
  if (!profile) {
    state["profile"] = nullptr;
  } else {
    Json bars = Json::array();
    for (const auto& bar : profile->sliderList) bars.push_back(bar ? Json(bar->value()) : Json(nullptr));
    state["profile"] = Json{{"shown", profile->shown()}, {"bars", std::move(bars)}};
  }
  const ShareSheet* sheet = ShareSheet::instance();
  if (!sheet) {
    state["shareSheet"] = nullptr;
    return;
  }
  state["shareSheet"] = Json{{"shown", sheet->shown()},
                             {"text", sheet->shown() ? Json(sheet->text()) : Json(nullptr)},
                             {"dialog", sheet->dialogText() ? Json(*sheet->dialogText()) : Json(nullptr)}};
}

}  // namespace

void RegisterShareCommands(DriverCommandTable& table) {
  table.Add("clipboard", "clipboard", 0, 0, ClipboardText);
  table.AddState(ProfileState);
  // The driver's clipboard is its own, and outlives a `restart` as the desktop's does.
  table.AddSetUp([](Driver&) { engine::SetClipboard(std::make_shared<engine::MemoryClipboard>()); });
  table.AddTearDown([](Driver&) { engine::SetClipboard(nullptr); });
}

}  // namespace lexitro
