/*
 * Runs the headless driver: it turns each input line into one JSON answer while the game runs
 * offscreen on a clock that it moves by hand. A line is parsed, looked up in the command table and
 * handed to its handler, which works back through the driver's own methods to step frames, tap or
 * start a run. Handlers report trouble by throwing, and the one catch in Execute turns that into
 * an error answer. A run must be started before frames, taps or state can be asked for.
 */
#include "app/Driver.h"

#include <cmath>

#include "app/DriverAreas.h"
#include "app/DriverSupport.h"
#include "core/GameManager.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/sdl/SdlOffscreenBackend.h"

namespace lexitro {

// The finite check is needed because ParseNumber rests on strtod, which reads "inf" and "nan" as
// numbers. So "1.5" gives 1.5, while "inf" is refused with `what` named in the error.
double NumberArg(const std::string& text, const char* what) {
  const auto value = ParseNumber(text);
  if (!value || !std::isfinite(*value)) throw CommandError(std::string("not a number for ") + what + ": " + text);
  return *value;
}

Driver::Json RectJson(const engine::Rect& r) { return Driver::Json::array({r.x, r.y, r.w, r.h}); }

Driver::Json ColorJson(engine::Color c) { return Driver::Json::array({c.r, c.g, c.b, c.a}); }

GameManager& RunningGame() {
  GameManager* game = GameManager::instance();
  if (!game) throw CommandError("the play screen is not loaded yet (advance past the splash)");
  return *game;
}

// Adding a name a second time replaces the earlier command without notice, so names must be unique
// across the areas.
void DriverCommandTable::Add(const std::string& name, std::string usage, std::size_t minArgs, std::size_t maxArgs,
                             Handler run) {
  commands_[name] = Command{std::move(usage), minArgs, maxArgs, std::move(run)};
}

const DriverCommandTable::Command* DriverCommandTable::Lookup(const std::string& name) const {
  const auto found = commands_.find(name);
  return found == commands_.end() ? nullptr : &found->second;
}

// The manual clock starts at the system's present time and from then on moves only when advanced.
Driver::Driver(const DriverOptions& options)
    : clock_(std::make_shared<engine::ManualClock>(engine::SystemClock().UtcNow())),
      random_(std::make_shared<engine::SeededRandom>(options.seed)),
      backend_(engine::SdlOffscreenBackend::Create()),
      host_(options.dataDir) {
  host_.SetDevPanel(options.devPanel);
  // The engine shares these objects with the driver, so advancing clock_ also moves the time read
  // through engine::GetClock().
  engine::SetClock(clock_);
  engine::SetRandom(random_);
  RegisterRunCommands(commands_);
  RegisterInputCommands(commands_);
  RegisterDataCommands(commands_);
  RegisterGameCommands(commands_);
  RegisterScreenCommands(commands_);
  RegisterAdsCommands(commands_);
  RegisterItemsCommands(commands_);
  RegisterServicesCommands(commands_);
  RegisterShareCommands(commands_);
  RegisterPanelsCommands(commands_);
  RegisterSettingsCommands(commands_);
  RegisterRoundEndCommands(commands_);
  RegisterGiftCommands(commands_);
  RegisterThemeCommands(commands_);
  RegisterDailyCommands(commands_);
  commands_.Add("state", "state", 0, 0, [](Driver& d, const DriverCommand&) { return d.State(); });
  // Set-up hooks wait until the whole table is filled, and run in the order their areas
  // registered.
  for (const auto& hook : commands_.setUps()) hook(*this);
}

// The run ends first, so nothing in it still works while the hooks take away what they installed.
// Members are destroyed only after this body, so area state that a hook's callbacks point to is
// still alive here.
Driver::~Driver() {
  host_.Abandon();
  for (const auto& hook : commands_.tearDowns()) hook(*this);
  engine::SetClock(nullptr);
  engine::SetRandom(nullptr);
}

std::optional<Driver::Json> Driver::ExecuteLine(const std::string& line) {
  const auto command = ParseDriverLine(line);
  if (!command) return std::nullopt;
  return Execute(*command);
}

// Any std::exception becomes an error answer, so one bad command does not end the session. failed_
// is never cleared, so anyFailed() still tells of an early failure after later successes.
Driver::Json Driver::Execute(const DriverCommand& c) {
  try {
    const DriverCommandTable::Command* command = commands_.Lookup(c.name);
    if (!command) throw CommandError("unknown command: " + c.name);
    if (c.args.size() < command->minArgs ||
        (command->maxArgs != DriverCommandTable::kAnyCount && c.args.size() > command->maxArgs)) {
      throw CommandError("usage: " + command->usage);
    }
    return command->run(*this, c);
  } catch (const std::exception& e) {
    failed_ = true;
    return Json{{"error", e.what()}};
  }
}

engine::Application& Driver::RunningApp() {
  if (!host_.started()) throw CommandError("the game is not started (use start)");
  return *host_.app();
}

// The clock moves before the frame, so code in the frame reads the new time. Callers must have
// checked through RunningApp or StartRun that an application exists.
void Driver::Step() {
  clock_->Advance(kStep);
  host_.app()->Step(kStep);
}

Driver::Json Driver::RunFrames(long frames) {
  engine::Application& app = RunningApp();
  for (long i = 0; i < frames; ++i) Step();
  return Json{{"ok", true}, {"frames", frames}, {"time", app.time().time}};
}

Driver::Json Driver::Tap(engine::Vec2 position) {
  engine::Application& app = RunningApp();
  engine::GameObject* hit = app.HitTest(position);
  // The path is taken before the press, because the frame that handles the tap may destroy the
  // object. Null means the point hit nothing.
  const Json hitPath = hit ? Json(hit->Path()) : Json(nullptr);
  app.InjectPointer(position, true);
  app.InjectPointer(position, false);
  Step();
  return Json{{"ok", true}, {"hit", hitPath}};
}

// The tap goes to the centre of the object's screen rectangle and through the normal hit test, so
// something lying on top receives it. Callers that need this very object must compare `hit` with
// the path.
Driver::Json Driver::Click(const std::string& path) {
  engine::Application& app = RunningApp();
  engine::GameObject* object = app.Find(path);
  if (!object) throw CommandError("no object at " + path);
  const engine::Vec2 centre = object->transform().ScreenRect().Center();
  Json answer = Tap(centre);
  answer["x"] = centre.x;
  answer["y"] = centre.y;
  return answer;
}

void Driver::StartRun() {
  host_.Start();
  // The application exists only after Start, so the recording audio device is attached here,
  // before the run-start hooks.
  host_.app()->SetAudioDevice(&backend_->Recording());
  for (const auto& hook : commands_.runStarts()) hook(*this);
}

Driver::Json Driver::State() {
  // Both calls are made for their errors: the answer is refused as a whole before any section
  // writes to it.
  RunningApp();
  RunningGame();
  Json state = Json::object();
  for (const auto& section : commands_.stateSections()) section(*this, state);
  return state;
}

}  // namespace lexitro
