// The driver's view of the game's look: `theme` flips a setting as its switch does, and `state.theme`
// says what the scenes are drawn in.
#include "app/Driver.h"
#include "app/DriverAreas.h"
#include "app/DriverSupport.h"
#include "app/Theme.h"

namespace lexitro {
namespace {

using Json = Driver::Json;

Json ThemeJson(ThemeSettings theme) { return Json{{"dark", theme.dark}, {"highContrast", theme.highContrast}}; }

Json Theme(Driver& d, const DriverCommand& c) {
  const std::string& which = c.Arg(0);
  const std::string& value = c.Arg(1);
  if (value != "on" && value != "off") throw CommandError("theme takes on or off, not " + value);
  const bool on = value == "on";
  if (which == "dark") {
    SetDarkTheme(on);
  } else if (which == "highcontrast") {
    SetHighContrast(on);
  } else {
    throw CommandError("theme takes dark or highcontrast, not " + which);
  }
  if (d.host().started()) d.Step();  // before `start` it is only stored, as a switch pressed last run
  return Json{{"ok", true}, {"theme", ThemeJson(AppliedTheme())}};
}

}  // namespace

void RegisterThemeCommands(DriverCommandTable& table) {
  table.Add("theme", "theme dark|highcontrast on|off", 2, 2, Theme);
  table.AddState([](Driver&, Json& state) { state["theme"] = ThemeJson(AppliedTheme()); });
}

}  // namespace lexitro
