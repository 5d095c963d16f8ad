#include "engine/Application.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/GameObject.h"
#include "engine/HitTest.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SceneRenderer.h"

namespace engine {

namespace {
Application* gCurrent = nullptr;
}  // namespace

// The previous instances are read in the initialiser list, before the body replaces them. The
// frame-clock timers refer to time_, which therefore has to be declared ahead of timers_.
Application::Application(TimerMode timerMode)
    : timers_(timerMode == TimerMode::Thread ? std::unique_ptr<RealTimeTimers>(std::make_unique<ThreadTimers>())
                                             : std::make_unique<FrameClockTimers>(time_)),
      routines_(&time_),
      previousApp_(gCurrent),
      previousTime_(&Time::Current()),
      previousRoutines_(&RoutineRunner::Current()),
      previousTweens_(&TweenManager::Current()) {
  gCurrent = this;
  MainThreadDispatcher::MarkMainThread();
  Time::SetCurrent(&time_);
  RoutineRunner::SetCurrent(&routines_);
  TweenManager::SetCurrent(&tweens_);
}

Application::~Application() {
  // Nothing timed by this run may reach the next one.
  timers_->CancelAll();
  // The scene goes while this run's clock, routines and tweens are still current, so teardown
  // callbacks that use Current() reach the right ones.
  scene_.reset();
  routines_.StopEverything();
  tweens_.KillEverything();
  TweenManager::SetCurrent(previousTweens_);
  RoutineRunner::SetCurrent(previousRoutines_);
  Time::SetCurrent(previousTime_);
  gCurrent = previousApp_;
}

Application* Application::Current() { return gCurrent; }

void Application::Abandon() {
  pendingScene_ = nullptr;
  timers_->CancelAll();
  // Routines and tweens go first: they may point into the objects about to be freed.
  routines_.StopEverything();
  tweens_.KillEverything();
  if (scene_) scene_->Abandon();
  scene_.reset();
}

void Application::LoadScene(SceneBuilder builder) {
  pendingScene_ = std::move(builder);
  // Inside a frame the request is only stored, so the objects whose code is running are not freed
  // under it. While a scene is being applied, the loop in ApplyPendingScene picks the request up.
  if (!inStep_ && !applyingScene_) ApplyPendingScene();
}

void Application::ApplyPendingScene() {
  // A builder (or a teardown callback) may itself ask for another scene; the last request wins.
  applyingScene_ = true;
  while (pendingScene_) {
    SceneBuilder builder = std::move(pendingScene_);
    // A moved-from std::function has no guaranteed state, so it is cleared by hand. Clearing
    // before the builder runs also lets the loop notice a new request: if A's builder asks for B
    // and then C, A is built and then C.
    pendingScene_ = nullptr;
    pointer_.Reset();
    scene_.reset();
    routines_.StopEverything();
    tweens_.KillEverything();
    scene_ = std::make_unique<Scene>();
    try {
      builder(*scene_);
    } catch (const std::exception& e) {
      // A builder that throws leaves its partly built scene in place, and the run goes on with it.
      Log::Error(std::string("building the scene failed: ") + e.what());
    }
    forceRedraw_ = true;
  }
  applyingScene_ = false;
}

GameObject* Application::Find(std::string_view path) const { return scene_ ? scene_->Find(path) : nullptr; }

void Application::Step(double dt) {
  const std::shared_ptr<void> group = OpenActionGroup();
  // A scene asked for during the last frame becomes current at the start of this one, so every
  // object in it has run Start (where panels take their hidden places) before any frame draws it.
  ApplyPendingScene();
  inStep_ = true;
  time_.Advance(dt);
  timers_->Poll();
  MainThreadDispatcher::Instance().Drain();
  ProcessInput();
  if (scene_) scene_->RunUpdate();
  routines_.Tick(time_);
  tweens_.Tick(time_);
  routines_.TickEndOfFrame();
  if (scene_) scene_->FlushDestroyed();
  inStep_ = false;
}

void Application::ProcessInput() {
  std::vector<InputEvent> events;
  // Takes the queue as it stands, so events injected by a handler wait for the next frame and do
  // not disturb this loop.
  events.swap(input_);
  for (const InputEvent& e : events) {
    switch (e.type) {
      case InputEvent::Type::PointerDown:
        if (scene_) pointer_.Down(scene_->root(), e.position);
        break;
      case InputEvent::Type::PointerMove: pointer_.Move(e.position); break;
      case InputEvent::Type::PointerUp:
        if (scene_) pointer_.Up(scene_->root(), e.position);
        break;
      case InputEvent::Type::Key:
        if (!keyHandler_) break;
        // Caught per key, so a failing handler does not lose the events behind it.
        try {
          keyHandler_(e.keyCode);
        } catch (const std::exception& ex) {
          Log::Error(std::string("key handler failed: ") + ex.what());
        }
        break;
      default: break;
    }
  }
}

void Application::InjectPointer(Vec2 position, bool down) {
  InputEvent e;
  e.type = down ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
  e.position = position;
  input_.push_back(e);
}

void Application::InjectPointerMove(Vec2 position) {
  InputEvent e;
  e.type = InputEvent::Type::PointerMove;
  e.position = position;
  input_.push_back(e);
}

void Application::InjectKey(int keyCode) {
  InputEvent e;
  e.type = InputEvent::Type::Key;
  e.keyCode = keyCode;
  input_.push_back(e);
}

GameObject* Application::HitTest(Vec2 position) const {
  return scene_ ? engine::HitTest(scene_->root(), position) : nullptr;
}

void Application::Render(Renderer& renderer) {
  if (scene_) {
    SceneRenderer::Render(*scene_, renderer);
  } else {
    renderer.Clear(Color::Black());
  }
  forceRedraw_ = false;
}

bool Application::NeedsRedraw() const { return forceRedraw_ || (scene_ && scene_->dirty()); }

void Application::GoToBackground() {
  if (inBackground_) return;
  inBackground_ = true;
  const std::shared_ptr<void> group = OpenActionGroup();
  onApplicationPause.Invoke(true, PauseCause::Background);
}

void Application::ReturnFromBackground(double awaySeconds) {
  if (!inBackground_) return;
  inBackground_ = false;
  time_.AdvanceRealOnly(awaySeconds);
  forceRedraw_ = true;
  const std::shared_ptr<void> group = OpenActionGroup();
  onApplicationPause.Invoke(false, PauseCause::Background);
}

void Application::SetCoveredByOverlay(bool covered) {
  const std::shared_ptr<void> group = OpenActionGroup();
  onApplicationPause.Invoke(covered, PauseCause::Overlay);
}

void Application::HandleBackendEvent(const InputEvent& event, double now) {
  switch (event.type) {
    case InputEvent::Type::Quit: quit_ = true; break;
    case InputEvent::Type::AppBackground: GoToBackground(); break;
    case InputEvent::Type::AppForeground:
      forceRedraw_ = true;
      if (inBackground_) {
        // The absence is counted from the last step, and moving lastStepReal_ keeps it from being
        // counted twice. With the last step at 100 s and the return at 160 s, real time gains 60
        // and a step at 160.01 gets 0.01.
        ReturnFromBackground(std::max(0.0, now - lastStepReal_));
        lastStepReal_ = now;
      }
      break;
    case InputEvent::Type::Resized:
    case InputEvent::Type::Exposed: forceRedraw_ = true; break;
    default: input_.push_back(event); break;
  }
}

// Work that needs the full frame rate. Waiting routines and timers are left out because Run asks
// them for their next due time instead.
bool Application::Busy() const {
  return !input_.empty() || tweens_.BusyCount() > 0 || pendingScene_ || !MainThreadDispatcher::Instance().Empty();
}

bool Application::AmbientRedrawPending() const { return scene_ && scene_->ambientDirty(); }

void Application::Run(Backend& backend) {
  while (!quit_) {
    const double wait = RunOnce(backend);
    if (quit_) break;
    if (wait > 0) backend.WaitEvent(wait);
  }
}

double Application::RunOnce(Backend& backend) {
  if (!running_) {
    running_ = true;
    if (!audio_) audio_ = &backend.Audio();
    lastStepReal_ = backend.RealSeconds();
  }
  InputEvent event;
  while (backend.PollEvent(event)) HandleBackendEvent(event, backend.RealSeconds());
  if (quit_) return 0;
  // In the background no frame runs, as on a phone; the time away is added at the return.
  if (inBackground_) return maxIdleSleep;

  const double now = backend.RealSeconds();
  double dt = now - lastStepReal_;
  // A deliberate idle sleep is real game time; any other long gap is a hitch and is capped.
  if (!sleptIdle_) dt = std::min(dt, maxDeltaTime);
  lastStepReal_ = now;
  Step(std::max(0.0, dt));

  // Nothing is drawn while the window cannot be seen; coming back shows whatever changed meanwhile.
  const bool presentable = backend.Presentable();
  if (presentable && !wasPresentable_) forceRedraw_ = true;
  wasPresentable_ = presentable;
  const int fps = time_.targetFrameRate > 0 ? time_.targetFrameRate : 60;
  const double period = 1.0 / fps;
  const double ambientPeriod = std::max(period, ambientFrameRate > 0 ? 1.0 / ambientFrameRate : 0.0);
  // Frames are due by the time since the last draw. A wake a hair before that (the wait's granularity,
  // a timer's jitter) counts as on time rather than costing a whole period more.
  constexpr double kEarly = 1e-3;
  const double sinceDraw = now - lastDraw_;
  const bool changed = NeedsRedraw();
  const bool ambient = AmbientRedrawPending();
  if (presentable && ((changed && sinceDraw >= period - kEarly) || (ambient && sinceDraw >= ambientPeriod - kEarly))) {
    Render(backend.BeginFrame());
    backend.EndFrame();
    lastDraw_ = now;
  }

  // Full frame rate while something moves or waits to be drawn; ambient decoration at its own rate
  // while it shows; otherwise sleep until an event or the next due routine or timer.
  const double after = backend.RealSeconds();
  sleptIdle_ = false;
  // A scene asked for is built at the next call at once: the splash's hand-over to the game waits on
  // no frame period. Its first frame is still drawn only once one is due.
  if (pendingScene_) return 0;
  if (Busy() || (presentable && NeedsRedraw())) {
    const double due = presentable && NeedsRedraw() ? lastDraw_ + period : now + period;
    return std::max(0.0, due - after);
  }
  double until = std::min({routines_.SecondsUntilNextWake(time_), timers_->SecondsUntilNext(), maxIdleSleep});
  if (presentable && (ambient || AmbientRedrawPending())) {
    // Decoration that shows: stepped when its next draw is due. Its changes follow the clock, so
    // steps in between would change nothing that is seen.
    until = std::min(until, std::max(now + period, lastDraw_ + ambientPeriod) - after);
  } else if (presentable && tweens_.AmbientCount() > 0) {
    // Decoration that nobody sees (hidden, faded out, covered): looked at again at the ambient rate.
    until = std::min(until, now + ambientPeriod - after);
  }
  if (until > period - (after - now)) sleptIdle_ = true;
  return std::max(0.0, until);
}

}  // namespace engine
