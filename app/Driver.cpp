#include "app/Driver.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "app/KeyNames.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/prefs/PrefStore.h"
#include "engine/sdl/SdlOffscreenBackend.h"
#include "core/GameManager.h"
#include "data/UserData.h"
#include "services/EventLog.h"

namespace lexitro {
namespace {

// A command that cannot be carried out; its message becomes the answer's "error".
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void NeedArgs(const DriverCommand& command, std::size_t count, const char* usage) {
  if (command.args.size() < count) throw CommandError(std::string("usage: ") + usage);
}

double NumberArg(const std::string& text, const char* what) {
  const auto value = ParseNumber(text);
  if (!value || !std::isfinite(*value)) throw CommandError(std::string("not a number for ") + what + ": " + text);
  return *value;
}

Driver::Json RectJson(const engine::Rect& r) { return Driver::Json::array({r.x, r.y, r.w, r.h}); }

Driver::Json ValueJson(const engine::PrefValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
  if (const auto* f = std::get_if<float>(&value)) return static_cast<double>(*f);
  return std::get<std::string>(value);
}

const char* TypeName(const engine::PrefValue& value) {
  switch (value.index()) {
    case 0: return "int";
    case 1: return "float";
    default: return "string";
  }
}

}  // namespace

Driver::Driver(const DriverOptions& options)
    : clock_(std::make_shared<engine::ManualClock>(engine::SystemClock().UtcNow())),
      random_(std::make_shared<engine::SeededRandom>(options.seed)),
      backend_(engine::SdlOffscreenBackend::Create()),
      host_(options.dataDir) {
  engine::SetClock(clock_);
  engine::SetRandom(random_);
  eventsMark_ = GetEventLog().Mark();  // earlier runs' events are not this run's
}

Driver::~Driver() {
  host_.Abandon();
  engine::SetClock(nullptr);
  engine::SetRandom(nullptr);
}

std::optional<Driver::Json> Driver::ExecuteLine(const std::string& line) {
  const auto command = ParseDriverLine(line);
  if (!command) return std::nullopt;
  return Execute(*command);
}

Driver::Json Driver::Execute(const DriverCommand& c) {
  try {
    const std::string& n = c.name;
    if (n == "start") return Start();
    if (n == "restart") return Restart();
    if (n == "quit") {
      quit_ = true;
      return Json{{"ok", true}};
    }
    if (n == "advance") {
      NeedArgs(c, 1, "advance SECONDS");
      const double seconds = NumberArg(c.Arg(0), "advance");
      if (seconds < 0) throw CommandError("advance needs a positive duration");
      return RunFrames(std::lround(seconds / kStep));
    }
    if (n == "frames") {
      NeedArgs(c, 1, "frames N");
      const auto count = ParseInteger(c.Arg(0));
      if (!count || *count < 0) throw CommandError("frames needs a whole number >= 0: " + c.Arg(0));
      return RunFrames(static_cast<long>(*count));
    }
    if (n == "tap") {
      NeedArgs(c, 2, "tap X Y");
      return Tap({static_cast<float>(NumberArg(c.Arg(0), "x")), static_cast<float>(NumberArg(c.Arg(1), "y"))});
    }
    if (n == "click") {
      NeedArgs(c, 1, "click PATH");
      return Click(c.Rest(0));
    }
    if (n == "key") {
      NeedArgs(c, 1, "key CODE");
      return Key(c.Arg(0));
    }
    if (n == "find") {
      NeedArgs(c, 1, "find PATH");
      return Find(c.Rest(0));
    }
    if (n == "pref") {
      NeedArgs(c, 2, "pref get KEY | pref set KEY int|float|string VALUE");
      if (c.Arg(0) == "get") return PrefGet(c.Arg(1));
      if (c.Arg(0) == "set") return PrefSet(c);
      throw CommandError("pref takes get or set, not " + c.Arg(0));
    }
    if (n == "screenshot") {
      NeedArgs(c, 1, "screenshot FILE");
      return Screenshot(c.Rest(0));
    }
    if (n == "seed") {
      NeedArgs(c, 1, "seed N");
      return Seed(c.Arg(0));
    }
    if (n == "date") {
      NeedArgs(c, 1, "date YYYY-MM-DD");
      return SetDate(c.Arg(0));
    }
    if (n == "events") return Events();
    if (n == "state") return State();
    if (n == "type") {
      NeedArgs(c, 1, "type WORD");
      return Type(c.Arg(0));
    }
    if (n == "enter") return PressKey("Enter");
    if (n == "delete") return PressKey("Delete");
    if (n == "answer") {
      NeedArgs(c, 1, "answer WORD [DIFFICULTY]");
      return Answer(c);
    }
    if (n == "clock") {
      NeedArgs(c, 1, "clock +SECONDS");
      return MoveClock(c.Arg(0));
    }
    throw CommandError("unknown command: " + n);
  } catch (const std::exception& e) {
    failed_ = true;
    return Json{{"error", e.what()}};
  }
}

engine::Application& Driver::RunningApp() {
  if (!host_.started()) throw CommandError("the game is not started (use start)");
  return *host_.app();
}

void Driver::Step() {
  clock_->Advance(kStep);
  host_.app()->Step(kStep);
}

Driver::Json Driver::Start() {
  if (host_.started()) throw CommandError("already started");
  host_.Start();
  AttachApp();
  return Json{{"ok", true}, {"scene", "Splash"}};
}

Driver::Json Driver::Restart() {
  host_.Abandon();
  host_.OpenStore();
  host_.Start();
  AttachApp();
  return Json{{"ok", true}, {"scene", "Splash"}};
}

void Driver::AttachApp() {
  host_.app()->SetAudioDevice(&backend_->Recording());
  soundsMark_ = backend_->Recording().played.size();
}

Driver::Json Driver::SoundsSinceLastState() {
  const auto& played = backend_->Recording().played;
  Json names = Json::array();
  for (std::size_t i = soundsMark_; i < played.size(); ++i) names.push_back(played[i]);
  soundsMark_ = played.size();
  return names;
}

Driver::Json Driver::RunFrames(long frames) {
  engine::Application& app = RunningApp();
  for (long i = 0; i < frames; ++i) Step();
  return Json{{"ok", true}, {"frames", frames}, {"time", app.time().time}};
}

Driver::Json Driver::Tap(engine::Vec2 position) {
  engine::Application& app = RunningApp();
  engine::GameObject* hit = app.HitTest(position);
  const Json hitPath = hit ? Json(hit->Path()) : Json(nullptr);
  app.InjectPointer(position, true);
  app.InjectPointer(position, false);
  Step();
  return Json{{"ok", true}, {"hit", hitPath}};
}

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

Driver::Json Driver::Key(const std::string& code) {
  engine::Application& app = RunningApp();
  const auto keyCode = KeyCodeFromName(code);
  if (!keyCode) throw CommandError("unknown key: " + code);
  app.InjectKey(*keyCode);
  Step();
  return Json{{"ok", true}, {"key", *keyCode}};
}

Driver::Json Driver::Find(const std::string& path) {
  engine::Application& app = RunningApp();
  engine::GameObject* object = app.Find(path);
  if (!object) throw CommandError("no object at " + path);

  float alpha = engine::CanvasGroup::EffectiveAlpha(*object);
  if (const auto* graphic = object->GetComponent<engine::Graphic>()) alpha *= graphic->alpha();
  const auto* button = object->GetComponent<engine::Button>();
  const bool interactable = button && object->activeInHierarchy() && button->IsInteractable() &&
                            engine::CanvasGroup::AllowsInteraction(*object);
  const auto* text = object->GetComponent<engine::Text>();
  if (!text) text = object->GetComponentInChildren<engine::Text>(true);

  return Json{{"path", object->Path()},
              {"active", object->activeInHierarchy()},
              {"alpha", alpha},
              {"interactable", interactable},
              {"text", text ? Json(text->text()) : Json(nullptr)},
              {"rect", RectJson(object->transform().ScreenRect())}};
}

Driver::Json Driver::PrefGet(const std::string& key) {
  const auto value = engine::GetPrefs().Get(key);
  if (!value) return Json{{"key", key}, {"type", nullptr}, {"value", nullptr}};
  return Json{{"key", key}, {"type", TypeName(*value)}, {"value", ValueJson(*value)}};
}

Driver::Json Driver::PrefSet(const DriverCommand& c) {
  NeedArgs(c, 4, "pref set KEY int|float|string VALUE");
  const std::string& key = c.Arg(1);
  const std::string& type = c.Arg(2);
  engine::PrefValue value;
  if (type == "int") {
    const auto v = ParseInteger(c.Arg(3));
    if (!v || *v < INT32_MIN || *v > INT32_MAX) throw CommandError("not a 32-bit integer: " + c.Arg(3));
    value = static_cast<std::int32_t>(*v);
  } else if (type == "float") {
    value = static_cast<float>(NumberArg(c.Arg(3), "float"));
  } else if (type == "string") {
    value = c.Rest(3);
  } else {
    throw CommandError("pref type must be int, float or string, not " + type);
  }
  engine::GetPrefs().Set(key, value);
  return Json{{"ok", true}, {"key", key}, {"type", TypeName(value)}, {"value", ValueJson(value)}};
}

Driver::Json Driver::Screenshot(const std::string& file) {
  engine::Application& app = RunningApp();
  engine::Renderer& renderer = backend_->BeginFrame();
  app.Render(renderer);
  backend_->EndFrame();
  if (!backend_->SaveScreenshot(file)) throw CommandError("could not write " + file);
  return Json{{"ok", true}, {"file", file}, {"width", backend_->PixelWidth()}, {"height", backend_->PixelHeight()}};
}

Driver::Json Driver::Seed(const std::string& value) {
  const auto seed = ParseInteger(value);
  if (!seed || *seed < 0) throw CommandError("seed needs a whole number >= 0: " + value);
  random_->Reseed(static_cast<std::uint64_t>(*seed));
  return Json{{"ok", true}, {"seed", *seed}};
}

Driver::Json Driver::SetDate(const std::string& value) {
  int y = 0, m = 0, d = 0;
  char tail = 0;
  if (std::sscanf(value.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3 || m < 1 || m > 12 || d < 1 ||
      d > 31 || y < 1) {
    throw CommandError("date needs YYYY-MM-DD: " + value);
  }
  const engine::DateTime check = engine::DateTime::FromCivil(y, m, d, 0, 0, 0, engine::DateTimeKind::Utc);
  if (check.Month() != m || check.Day() != d) throw CommandError("no such date: " + value);
  clock_->SetLocalDate(y, m, d);
  return Json{{"ok", true}, {"local", clock_->Now().ToIsoString()}};
}

Driver::Json Driver::Events() {
  EventLog& log = GetEventLog();
  Json events = Json::array();
  for (const std::string& line : log.LinesSince(eventsMark_)) events.push_back(Json::parse(line, nullptr, false));
  eventsMark_ = log.Mark();
  return Json{{"ok", true}, {"events", events}};
}

namespace {

const char* kKeyboardPath = "PlayScreen/Keyboard/Key_";

GameManager& RunningGame() {
  GameManager* game = GameManager::instance();
  if (!game) throw CommandError("the play screen is not loaded yet (advance past the splash)");
  return *game;
}

Driver::Json ColorJson(engine::Color c) { return Driver::Json::array({c.r, c.g, c.b, c.a}); }

}  // namespace

Driver::Json Driver::Type(const std::string& word) {
  RunningGame();
  Json hits = Json::array();
  for (char c : word) {
    if (!std::isalpha(static_cast<unsigned char>(c))) throw CommandError("type takes letters only: " + word);
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    hits.push_back(Click(std::string(kKeyboardPath) + upper)["hit"]);
  }
  return Json{{"ok", true}, {"typed", word}, {"hits", hits}};
}

Driver::Json Driver::PressKey(const std::string& keyName) {
  RunningGame();
  Json answer = Click(std::string(kKeyboardPath) + keyName);
  return Json{{"ok", true}, {"hit", answer["hit"]}};
}

Driver::Json Driver::Answer(const DriverCommand& c) {
  GameManager& game = RunningGame();
  std::string word = c.Arg(0);
  for (char& ch : word) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  if (word.size() != 5 || !std::all_of(word.begin(), word.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; })) {
    throw CommandError("an answer is five letters A-Z: " + c.Arg(0));
  }
  std::string difficulty;
  if (c.args.size() > 1) {
    difficulty = c.Arg(1);
    if (!ParseDifficult(difficulty) && difficulty != "Tutorial") throw CommandError("unknown difficulty: " + difficulty);
  }
  game.UseAnswer(word, difficulty);
  Step();
  return Json{{"ok", true}, {"answer", UserData::CurrentWord()}, {"difficulty", UserData::CurrentDifficult()}};
}

Driver::Json Driver::State() {
  engine::Application& app = RunningApp();
  GameManager& game = RunningGame();
  Json board = Json::array();
  for (const Letter* cell : game.m_letters) {
    board.push_back(Json{{"letter", cell->ShownText()}, {"mark", ToString(cell->GetState())}});
  }
  Json keys = Json::object();
  for (const lexitro::Key* key : game.m_keys) {
    keys[KeyCodeName(key->KeyCode())] = Json{{"mark", ToString(key->GetState())}, {"shown", key->isShowing}};
  }
  Json submit = Json::object();
  if (engine::Button* button = game.submitButton.Get()) {
    const auto* image = button->GetComponent<engine::Image>();
    const auto* text = button->gameObject().GetComponentInChildren<engine::Text>(true);
    submit = Json{{"text", text ? Json(text->text()) : Json(nullptr)},
                  {"color", image ? ColorJson(image->color()) : Json(nullptr)}};
  }
  return Json{{"level", UserData::CurrentLevel()},
              {"answer", UserData::CurrentWord()},
              {"difficulty", UserData::CurrentDifficult()},
              {"row", game.m_currentRow},
              {"guessNeeded", game.guessNeeded},
              {"canType", game.canType},
              {"hasProgress", UserData::HasProgress()},
              {"coins", UserData::CoinNumber()},
              {"score", UserData::ScoreNumber()},
              {"items", Json{{"search", UserData::SearchItemNumber()},
                             {"target", UserData::TargetItemNumber()},
                             {"skip", UserData::SkipItemNumber()}}},
              {"screen", ToString(game.currentScreen())},
              {"congratulating", game.congratulating()},
              {"roundsOver", game.roundsOverShown()},
              {"board", board},
              {"keys", keys},
              {"submit", submit},
              {"sounds", SoundsSinceLastState()},
              {"time", app.time().time}};
}

Driver::Json Driver::MoveClock(const std::string& value) {
  if (value.empty() || value[0] != '+') throw CommandError("clock needs +SECONDS: " + value);
  const double seconds = NumberArg(value.substr(1), "clock");
  if (seconds < 0) throw CommandError("clock moves forward only");
  clock_->Advance(seconds);
  return Json{{"ok", true}, {"local", clock_->Now().ToIsoString()}, {"unbiased", clock_->UnbiasedNow().ToIsoString()}};
}

}  // namespace lexitro
