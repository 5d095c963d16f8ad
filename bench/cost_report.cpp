// The cost of the game's frames, taps and start-up, from one run, in one table.
//
//   cost_report [--out FILE.json] [--baseline FILE.json] [--runs N] [--no-window]
//
// Instructions come from valgrind's callgrind: the program runs its in-process scenes again under
// callgrind (a child run of itself) and reads one dump per figure, so the counts do not depend on the
// machine's load. Start-up is also timed as whole processes of lexitro-sim (median of --runs),
// beyond a process that only quits. Windowed peak memory is the maximum resident size of the game in
// a real window under X (Xvfb is started when there is no display), with SDL's software renderer and
// with OpenGL. --baseline prints the figures of an earlier run (--out of another build) beside these.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Driver.h"
#include "core/GameManager.h"
#include "core/Key.h"
#include "data/UserData.h"
#include "engine/Application.h"
#include "engine/DrawOrder.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/sdl/SdlOffscreenBackend.h"
#include "ui/CollectingEffectManager.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;
constexpr double kStep = 1.0 / 60.0;

// ---------------------------------------------------------------- child: the scenes under callgrind

// Counts what `work` runs as one dump named `name`; `per` is how many of the thing it did.
template <class F>
void Measure(const std::string& name, int per, F&& work) {
  CALLGRIND_ZERO_STATS;
  CALLGRIND_TOGGLE_COLLECT;
  work();
  CALLGRIND_TOGGLE_COLLECT;
  const std::string label = name + "/" + std::to_string(per);
  CALLGRIND_DUMP_STATS_AT(label.c_str());
}

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "cost_report: %s\n", why.c_str());
  std::exit(1);
}

engine::Vec2 CentreOf(engine::Application& app, const std::string& path) {
  engine::GameObject* object = app.Find(path);
  if (!object) Fail("missing " + path);
  return object->transform().ScreenRect().Center();
}

void Tap(engine::Application& app, const std::string& path) {
  const engine::Vec2 p = CentreOf(app, path);
  app.InjectPointer(p, true);
  app.InjectPointer(p, false);
  app.Step(kStep);
}

void TypeWord(engine::Application& app, const std::string& word) {
  for (char c : word) Tap(app, std::string("PlayScreen/Keyboard/Key_") + c);
}

void Steps(engine::Application& app, int count) {
  for (int i = 0; i < count; ++i) app.Step(kStep);
}

bool Active(engine::Application& app, const std::string& path) {
  engine::GameObject* object = app.Find(path);
  return object && object->activeInHierarchy();
}

// A flat field of `count` small images under ten groups, a button on every tenth: the shape of a
// screen full of cells and keys.
void BuildField(engine::Scene& scene, int count) {
  engine::GameObject* root = scene.CreateObject("Field");
  root->transform().Stretch();
  std::vector<engine::GameObject*> groups;
  for (int g = 0; g < 10; ++g) {
    groups.push_back(root->CreateChild("Group" + std::to_string(g)));
    groups.back()->transform().Stretch();
  }
  for (int i = 0; i < count; ++i) {
    engine::GameObject* o = groups[static_cast<std::size_t>(i % 10)]->CreateChild("Item" + std::to_string(i));
    o->transform().SetAnchors({0, 1}, {0, 1});
    o->transform().SetSizeDelta({8, 8});
    o->transform().SetAnchoredPosition({static_cast<float>(i % 100) * 10 + 5, -static_cast<float>(i / 100 % 190) * 10 - 5});
    o->AddComponent<engine::Image>();
  }
}

int ChildMain(const fs::path& dir) {
  engine::Log::SetEnabled(false);
  auto offscreen = engine::SdlOffscreenBackend::Create();
  if (!offscreen) Fail("no offscreen renderer");
  // Every render drawn whole: the figures are what drawing a frame costs, as before frames kept their pixels.
  offscreen->SetDirtyRegions(false);
  auto render = [&](engine::Application& app) {
    app.Render(offscreen->BeginFrame());
    offscreen->EndFrame();
  };

  Json facts;
  {
    lexitro::Driver driver({dir / "game", 1});
    driver.ExecuteLine("pref set user_current_level int 5");
    driver.ExecuteLine("start");
    engine::Application& app = *driver.host().app();

    // Start-up: frames of the splash until the main scene is built, then its first frame.
    int frames = 0;
    while (!lexitro::GameManager::instance() && frames < 600) {
      CALLGRIND_ZERO_STATS;
      CALLGRIND_TOGGLE_COLLECT;
      app.Step(kStep);
      ++frames;
      const bool built = lexitro::GameManager::instance() != nullptr;
      if (built) {
        app.Step(kStep);
        ++frames;
      }
      CALLGRIND_TOGGLE_COLLECT;
      if (built) CALLGRIND_DUMP_STATS_AT("first_play_frame/1");
    }
    if (!lexitro::GameManager::instance()) Fail("the play screen never came");
    facts["framesToPlayScreen"] = frames;

    Steps(app, 30);
    // The home screen over the play screen, settled: drawn again as it is, then after a step that
    // turns its rays.
    Steps(app, 60);
    render(app);
    Measure("home_render", 1, [&] { render(app); });
    app.Step(kStep);
    Measure("home_step_render", 1, [&] { render(app); });
    Tap(app, "MainScreen/PlayButton");  // from level 3 the game opens on the home screen
    driver.ExecuteLine("answer CRANE");
    Steps(app, 240);  // everything settled
    Measure("idle_frame", 20, [&] { Steps(app, 20); });
    render(app);
    Measure("idle_render", 1, [&] { render(app); });

    // Taps on letter keys: the frame that takes the press and the release. The first one warms up.
    Tap(app, "PlayScreen/Keyboard/Key_H");
    Steps(app, 60);
    Measure("tap", 1, [&] { Tap(app, "PlayScreen/Keyboard/Key_E"); });
    Steps(app, 60);
    // The same frame where the press finds no button: the engine's share of a tap alone.
    Measure("tap_background", 1, [&] {
      app.InjectPointer({20, 1000}, true);
      app.InjectPointer({20, 1000}, false);
      app.Step(kStep);
    });
    Steps(app, 60);
    TypeWord(app, "ART");
    Steps(app, 60);

    // A wrong guess: a frame in the middle of the reveal.
    Tap(app, "PlayScreen/Keyboard/Key_Enter");
    Steps(app, 27);
    render(app);
    app.Step(kStep);
    Measure("reveal_render", 1, [&] { render(app); });
    Steps(app, 240);

    // The right guess: the frame that shows the congratulations, then one with confetti flying.
    TypeWord(app, "CRANE");
    Tap(app, "PlayScreen/Keyboard/Key_Enter");
    int waited = 0;
    bool shown = false;
    while (!shown && waited++ < 1200) {
      CALLGRIND_ZERO_STATS;
      CALLGRIND_TOGGLE_COLLECT;
      app.Step(kStep);
      CALLGRIND_TOGGLE_COLLECT;
      shown = Active(app, "PlayScreen/CongratsPanel");
    }
    if (!shown) Fail("the congratulations never came");
    CALLGRIND_DUMP_STATS_AT("congrats_first_frame/1");
    for (int i = 0; i < 600 && !Active(app, "PlayScreen/Confetti1"); ++i) app.Step(kStep);
    Steps(app, 18);
    render(app);
    app.Step(kStep);
    Measure("confetti_render", 1, [&] { render(app); });

    // The busiest frames of play: a row's reveal, two coin flights and both confetti bursts, all
    // started in one frame; each frame after it is a dump of its own, and the largest is the figure.
    for (int i = 0; i < 600 && Active(app, "PlayScreen/CongratsPanel"); ++i) app.Step(kStep);
    Steps(app, 60);
    driver.ExecuteLine("answer CRANE");
    TypeWord(app, "SLATE");
    Steps(app, 60);
    auto& coins = *lexitro::CollectingEffectManager::Instance();
    for (int frame = 0; frame < 100; ++frame) {  // the reveal (1.5 s) and the flights (1.5 s at most)
      Measure("busy_frame_" + std::to_string(frame), 1, [&] {
        if (frame == 0) {
          lexitro::GameManager::instance()->OnKeyPressed(lexitro::kKeyEnter);
          lexitro::UserData::SetCoinNumber(lexitro::UserData::CoinNumber() + 65);
          coins.EmitCoinPlayScene(25);
          coins.EmitCoinMenu(40);
          app.Find("PlayScreen/Confetti1")->SetActive(true);
          app.Find("PlayScreen/Confetti2")->SetActive(true);
        }
        app.Step(kStep);
      });
      if (frame == 1 && coins.coinEffect->FlyingCopies() != 50) Fail("the two coin flights did not start");
    }
    if (lexitro::GameManager::instance()->guessNeeded != 1) Fail("the busy frame's guess was not taken");
  }

  // Scaling of a frame's update and of one hit test (a miss, so every object is looked at).
  for (int count : {100, 1000, 10000}) {
    engine::Application app;
    app.LoadScene([count](engine::Scene& scene) { BuildField(scene, count); });
    Steps(app, 3);
    (void)app.HitTest({0, 0});  // the drawing order is made once, before the counts
    const std::string n = std::to_string(count);
    Measure("update_" + n, 10, [&] { Steps(app, 10); });
    Measure("hit_test_" + n, 10, [&] {
      // A different point each time, so no call can reuse the one before it.
      for (int i = 0; i < 10; ++i) (void)app.HitTest({1070, 1910 - static_cast<float>(i)});
    });
    // What a change to the tree costs once: the drawing order made anew.
    Measure("draw_order_" + n, 1, [&] { (void)engine::DrawOrder(app.scene()->root()); });
  }

  std::ofstream(dir / "facts.json") << facts.dump();
  return 0;
}

// ---------------------------------------------------------------- parent: processes and the table

struct Outcome {
  int status = -1;
  double seconds = 0;
  long maxRssKb = 0;
};

// Runs argv with stdout and stderr to `log` (or /dev/null); stops it with SIGTERM after `stopAfter`
// seconds when that is given.
Outcome RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {},
                   std::optional<double> stopAfter = {}, const std::string& log = "/dev/null") {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  for (const std::string& e : extraEnv) {
    const std::string key = e.substr(0, e.find('=') + 1);
    std::erase_if(env, [&](const std::string& x) { return x.rfind(key, 0) == 0; });
    env.push_back(e);
  }
  std::vector<char*> args, envp;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  args.push_back(nullptr);
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  Outcome out;
  pid_t pid = 0;
  const auto start = Clock::now();
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return out;
  }
  posix_spawn_file_actions_destroy(&actions);
  if (stopAfter) {
    std::this_thread::sleep_for(std::chrono::duration<double>(*stopAfter));
    kill(pid, SIGTERM);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  out.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  out.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  out.maxRssKb = usage.ru_maxrss;
  return out;
}

// Every dump of a callgrind run: its trigger name and its instruction total.
std::map<std::string, long long> ReadDumps(const fs::path& dir, const std::string& stem) {
  std::map<std::string, long long> dumps;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().rfind(stem, 0) != 0) continue;
    std::ifstream in(entry.path());
    std::string line, name = "total";
    long long total = -1;
    while (std::getline(in, line)) {
      const std::string trigger = "desc: Trigger: Client Request: ";
      if (line.rfind(trigger, 0) == 0) name = line.substr(trigger.size());
      if (line.rfind("totals: ", 0) == 0 || (total < 0 && line.rfind("summary: ", 0) == 0))
        total = std::atoll(line.c_str() + line.find(' ') + 1);
    }
    if (total >= 0) dumps[name] = total;
  }
  return dumps;
}

std::string Callgrind(const fs::path& dir, const std::string& stem, std::vector<std::string> command,
                      bool collectAtStart) {
  std::vector<std::string> argv{"/usr/bin/valgrind", "--tool=callgrind", "--dump-instr=no",
                                "--callgrind-out-file=" + (dir / (stem + ".%p")).string()};
  if (!collectAtStart) argv.push_back("--collect-atstart=no");
  argv.insert(argv.end(), command.begin(), command.end());
  const Outcome run = RunProcess(argv, {}, {}, (dir / (stem + ".log")).string());
  if (run.status != 0) Fail("callgrind run failed, see " + (dir / (stem + ".log")).string());
  return stem;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

std::string FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string all = path ? path : "";
  for (std::size_t at = 0; at <= all.size();) {
    const std::size_t end = std::min(all.find(':', at), all.size());
    const fs::path candidate = fs::path(all.substr(at, end - at)) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    at = end + 1;
  }
  return {};
}

// Peak resident memory of the windowed game with each renderer, in kB (0: could not run).
Json WindowedMemory(const fs::path& dir) {
  Json out = Json::object();
  std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
  pid_t xvfb = 0;
  if (display.empty()) {
    const std::string server = FindOnPath("Xvfb");
    if (server.empty()) return out;
    display = ":" + std::to_string(90 + getpid() % 9);
    std::vector<std::string> argv{server, display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    if (posix_spawn(&xvfb, args[0], nullptr, nullptr, args.data(), environ) != 0) return out;
    std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  for (const auto& [name, driver] : {std::pair{"software", "software"}, {"opengl", "opengl"}}) {
    const fs::path data = dir / (std::string("window-") + name);
    const Outcome run = RunProcess({LEXITRO_WINDOW_PATH, "--data-dir", data.string()},
                                   {"DISPLAY=" + display, std::string("SDL_RENDER_DRIVER=") + driver}, 6.0,
                                   (dir / (std::string("window-") + name + ".log")).string());
    out[name] = run.maxRssKb;
  }
  if (xvfb > 0) {
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
  }
  return out;
}

struct Row {
  std::string key, label, unit;
};

const std::vector<Row> kRows = {
    {"idle_frame", "idle frame (update)", "instr"},
    {"idle_render", "idle render", "instr"},
    {"home_render", "home screen render", "instr"},
    {"home_step_render", "home screen render, rays turned", "instr"},
    {"reveal_render", "render during the reveal", "instr"},
    {"confetti_render", "render during confetti", "instr"},
    {"tap", "tap on a key (its frame)", "instr"},
    {"tap_per_idle_frame", "tap / idle frame", "x"},
    {"tap_background", "tap where no button is (its frame)", "instr"},
    {"congrats_first_frame", "congratulations' first frame", "instr"},
    {"busiest_frame", "reveal + 2 coin flights + confetti", "instr"},
    {"first_play_frame", "main scene built + first frame", "instr"},
    {"start_instr", "start to play screen, beyond quit", "instr"},
    {"start_ms", "start to play screen, beyond quit", "ms"},
    {"quit_ms", "process that only quits", "ms"},
    {"update_100", "update, 100 objects", "instr"},
    {"update_1000", "update, 1,000 objects", "instr"},
    {"update_10000", "update, 10,000 objects", "instr"},
    {"hit_test_100", "hit test, 100 objects", "instr"},
    {"hit_test_1000", "hit test, 1,000 objects", "instr"},
    {"hit_test_10000", "hit test, 10,000 objects", "instr"},
    {"draw_order_100", "drawing order made anew, 100 objects", "instr"},
    {"draw_order_1000", "drawing order made anew, 1,000 objects", "instr"},
    {"draw_order_10000", "drawing order made anew, 10,000 obj.", "instr"},
    {"window_software_kb", "windowed peak RSS, software", "kB"},
    {"window_opengl_kb", "windowed peak RSS, OpenGL", "kB"},
};

std::string Format(const Json& v) {
  if (!v.is_number()) return "-";
  char text[32];
  const double d = v.get<double>();
  if (d == static_cast<double>(static_cast<long long>(d)) && d >= 100) {
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(d));
  } else {
    std::snprintf(text, sizeof text, "%.2f", d);
  }
  return text;
}

void PrintTable(const Json& now, const Json& before) {
  const bool compare = !before.is_null();
  std::printf("%-36s %-5s %14s", "figure", "unit", compare ? "before" : "value");
  if (compare) std::printf(" %14s %8s", "after", "after/before");
  std::printf("\n");
  for (const Row& row : kRows) {
    const Json& a = now.contains(row.key) ? now[row.key] : Json();
    std::printf("%-36s %-5s ", row.label.c_str(), row.unit.c_str());
    if (!compare) {
      std::printf("%14s\n", Format(a).c_str());
      continue;
    }
    const Json& b = before.contains(row.key) ? before[row.key] : Json();
    std::string ratio = "-";
    if (a.is_number() && b.is_number() && b.get<double>() != 0) ratio = Format(a.get<double>() / b.get<double>());
    std::printf("%14s %14s %8s\n", Format(b).c_str(), Format(a).c_str(), ratio.c_str());
  }
}

int ParentMain(int argc, char** argv) {
  std::string outFile, baselineFile;
  int runs = 15;
  bool window = true;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      outFile = argv[++i];
    } else if (arg == "--baseline" && i + 1 < argc) {
      baselineFile = argv[++i];
    } else if (arg == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--no-window") {
      window = false;
    } else {
      std::fprintf(stderr, "usage: cost_report [--out FILE] [--baseline FILE] [--runs N] [--no-window]\n");
      return 2;
    }
  }
  const fs::path dir = fs::temp_directory_path() / ("lexitro-cost-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string self = fs::canonical("/proc/self/exe").string();

  // The scenes, in process, under callgrind.
  Callgrind(dir, "scenes", {self, "--child", dir.string()}, false);
  Json result;
  for (const auto& [label, total] : ReadDumps(dir, "scenes.")) {
    const std::size_t slash = label.rfind('/');
    if (slash == std::string::npos) continue;
    result[label.substr(0, slash)] = static_cast<double>(total) / std::atof(label.c_str() + slash + 1);
  }
  Json scenes;
  double busiest = -1;
  for (const auto& [key, value] : result.items()) {
    if (key.rfind("busy_frame_", 0) == 0) {
      busiest = std::max(busiest, value.get<double>());
    } else {
      scenes[key] = value;
    }
  }
  if (busiest >= 0) scenes["busiest_frame"] = busiest;
  result = scenes;
  Json facts = Json::parse(std::ifstream(dir / "facts.json"), nullptr, false);
  const int frames = facts.is_object() ? facts.value("framesToPlayScreen", 0) : 0;
  if (result.contains("tap") && result.contains("idle_frame"))
    result["tap_per_idle_frame"] = result["tap"].get<double>() / result["idle_frame"].get<double>();

  // Start-up as whole processes of the driver, each on a data folder of its own.
  const fs::path quitScript = dir / "quit.txt", startScript = dir / "start.txt";
  std::ofstream(quitScript) << "quit\n";
  std::ofstream(startScript) << "pref set user_current_level int 5\nstart\nframes " << frames << "\nquit\n";
  auto sim = [&](const fs::path& script, const std::string& tag, int i) {
    const fs::path data = dir / ("sim-" + tag + std::to_string(i));
    return std::vector<std::string>{LEXITRO_SIM_PATH, "--data-dir", data.string(), "--script", script.string()};
  };
  std::vector<double> quitTimes, startTimes;
  for (int i = 0; i < runs; ++i) {
    quitTimes.push_back(RunProcess(sim(quitScript, "q", i)).seconds);
    startTimes.push_back(RunProcess(sim(startScript, "s", i)).seconds);
  }
  result["quit_ms"] = Median(quitTimes) * 1000;
  result["start_ms"] = (Median(startTimes) - Median(quitTimes)) * 1000;
  Callgrind(dir, "quit", sim(quitScript, "cq", 0), true);
  Callgrind(dir, "start", sim(startScript, "cs", 0), true);
  const auto quitDumps = ReadDumps(dir, "quit.");
  const auto startDumps = ReadDumps(dir, "start.");
  if (!quitDumps.empty() && !startDumps.empty())
    result["start_instr"] = static_cast<double>(startDumps.begin()->second - quitDumps.begin()->second);

  // Peak memory of the game in a window.
  if (window) {
    const Json memory = WindowedMemory(dir);
    if (memory.contains("software")) result["window_software_kb"] = memory["software"];
    if (memory.contains("opengl")) result["window_opengl_kb"] = memory["opengl"];
  }

  Json before;
  if (!baselineFile.empty()) {
    before = Json::parse(std::ifstream(baselineFile), nullptr, false);
    if (before.is_discarded()) Fail("cannot read " + baselineFile);
  }
  std::printf("frames from start to the play screen: %d; start-up runs: %d each\n", frames, runs);
  PrintTable(result, before);
  if (!outFile.empty()) std::ofstream(outFile) << result.dump(2) << "\n";
  fs::remove_all(dir);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--child") return ChildMain(argv[2]);
  return ParentMain(argc, argv);
}
