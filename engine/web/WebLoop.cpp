#include "engine/web/WebLoop.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "engine/Application.h"
#include "engine/Backend.h"

namespace engine {

namespace {

struct Loop {
  Backend* backend = nullptr;
  WebLoopHooks hooks;
  double lastStep = 0;
  double lastDraw = -1e9;
  bool forceRedraw = true;
  bool hidden = false;
  double hiddenAt = 0;
};

Loop g_loop;

void Deliver(Application& app, const InputEvent& event) {
  switch (event.type) {
    case InputEvent::Type::PointerDown: app.InjectPointer(event.position, true); break;
    case InputEvent::Type::PointerUp: app.InjectPointer(event.position, false); break;
    case InputEvent::Type::PointerMove: app.InjectPointerMove(event.position); break;
    case InputEvent::Type::Key: app.InjectKey(event.keyCode); break;
    case InputEvent::Type::Resized:
    case InputEvent::Type::Exposed: g_loop.forceRedraw = true; break;
    // A page has no quit, and losing the focus is not leaving: only the page's visibility pauses.
    default: break;
  }
}

// The page's record of its frames, for measuring it (Module.lexitroFrames, docs/driver.md): when each
// frame began and how long the game's own work in it took, in performance.now() milliseconds, and
// whether it drew; the newest 8192 frames, and the end of the first frame drawn.
EM_JS(void, lexitro_frame_record, (double start, double end, int drew), {
  var log = Module.lexitroFrames;
  if (!log) {
    var size = 8192;
    log = Module.lexitroFrames = {size: size, count: 0, firstDrawn: 0, start: new Float64Array(size),
                                  work: new Float32Array(size), drew: new Uint8Array(size)};
  }
  var at = log.count % log.size;
  log.start[at] = start;
  log.work[at] = end - start;
  log.drew[at] = drew;
  ++log.count;
  if (drew && !log.firstDrawn) log.firstDrawn = end;
});

// Returns whether it drew.
bool RunFrame() {
  Loop& loop = g_loop;
  Application* app = loop.hooks.app ? loop.hooks.app() : nullptr;
  InputEvent event;
  while (loop.backend->PollEvent(event)) {
    if (app) Deliver(*app, event);
  }
  if (!app || loop.hidden) return false;
  const double now = loop.backend->RealSeconds();
  const double dt = std::clamp(now - loop.lastStep, 0.0, app->maxDeltaTime);
  loop.lastStep = now;
  if (loop.hooks.step) {
    loop.hooks.step(*app, dt);
  } else {
    app->Step(dt);
  }
  app = loop.hooks.app();  // a step may have ended the run
  if (!app) return false;
  const double ambientPeriod = app->ambientFrameRate > 0 ? 1.0 / app->ambientFrameRate : 0.0;
  const bool ambientDue = app->AmbientRedrawPending() && now - loop.lastDraw >= ambientPeriod - 1e-4;
  if (loop.forceRedraw || app->NeedsRedraw() || ambientDue) {
    app->Render(loop.backend->BeginFrame());
    loop.backend->EndFrame();
    loop.lastDraw = now;
    loop.forceRedraw = false;
    return true;
  }
  return false;
}

void Frame() {
  const double start = emscripten_get_now();
  const bool drew = RunFrame();
  lexitro_frame_record(start, emscripten_get_now(), drew ? 1 : 0);
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  Loop& loop = g_loop;
  Application* app = loop.hooks.app ? loop.hooks.app() : nullptr;
  const double now = loop.backend->RealSeconds();
  if (event->hidden && !loop.hidden) {
    loop.hidden = true;
    loop.hiddenAt = now;
    if (app) app->GoToBackground();
  } else if (!event->hidden && loop.hidden) {
    loop.hidden = false;
    loop.lastStep = now;
    loop.forceRedraw = true;
    if (app) app->ReturnFromBackground(std::max(0.0, now - loop.hiddenAt));
  }
  return EM_FALSE;
}

}  // namespace

void RequestWebRedraw() { g_loop.forceRedraw = true; }

void RunWebLoop(Backend& backend, WebLoopHooks hooks) {
  g_loop.backend = &backend;
  g_loop.hooks = std::move(hooks);
  g_loop.lastStep = backend.RealSeconds();
  if (Application* app = g_loop.hooks.app ? g_loop.hooks.app() : nullptr) {
    if (!app->audio()) app->SetAudioDevice(&backend.Audio());
  }
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
  emscripten_set_main_loop(Frame, 0, EM_TRUE);
  __builtin_unreachable();
}

}  // namespace engine
