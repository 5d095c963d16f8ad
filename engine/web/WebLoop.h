#pragma once

#include <functional>

namespace engine {

class Application;
class Backend;

// The page's frame loop, on the browser's animation frames (emscripten's main-loop callback) in place
// of Application::Run's blocking loop: events, a step with the real delta (capped at the
// application's maxDeltaTime), and a frame drawn only when something changed. The page hidden and
// shown are the app's pause and return; no frame runs while it is hidden.
struct WebLoopHooks {
  // The application to run now (it may change between frames); nullptr: nothing runs.
  std::function<Application*()> app;
  // Steps the application by `dt` seconds of real time; the default is app->Step(dt).
  std::function<void(Application& app, double dt)> step;
};

// Starts the loop and does not return (the stack of the caller stays alive under the page's loop).
[[noreturn]] void RunWebLoop(Backend& backend, WebLoopHooks hooks);

// The next frame is drawn even if nothing changed (the driver drew elsewhere meanwhile).
void RequestWebRedraw();

}  // namespace engine
