#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Backend.h"
#include "engine/Math.h"
#include "engine/PointerInput.h"
#include "engine/RealTimeTimers.h"
#include "engine/RoutineRunner.h"
#include "engine/Signal.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"

namespace engine {

class AudioDevice;
class GameObject;
class Renderer;
class Scene;

// Why the app stopped being in front: it went to the background (the window lost the focus or was
// minimised; the driver's `away`), or something of the app itself covers the whole screen the way a
// phone's full-screen activity would (an ad). Only Background stops the frames.
enum class PauseCause { Background, Overlay };

// Which real-time timers a run uses (RealTimeTimers.h).
enum class TimerMode { FrameClock, Thread };

// One player action, one stored group. Everything a frame does is one group of the preference
// store's writes (SetActionGroup): the inputs it handles, the dispatched work and timers' outcomes it
// runs (an ad's reward), its routines' and tweens' steps and the scene it changes to; the app's pause
// and its return are one group each. A kill then leaves the stored state of before the frame or of after it, never
// half of an action whose writes are spread over several setters or objects. Per frame rather than
// per input: an action's writes also come from a routine's first step or a timer in the same frame,
// and a frame is the smallest span that holds them all; grouping a frame's few actions together loses
// nothing. An action must not spread its stored effects over several frames: it stores them at once
// and animates after.
//
// The frame loop of one run. Owns the Time, RoutineRunner and TweenManager (installed as their
// Current() while it lives), the current scene, the input queue and the audio device in use.
//
//   Application app;
//   app.LoadScene(BuildMainScene);     // outside a frame: at once
//   app.InjectPointer(p, true); app.InjectPointer(p, false);
//   app.Step(1.0 / 60);               // the driver's and the tests' fixed step
//   app.Run(window);                  // or the real-time loop of a window
class Application {
 public:
  using SceneBuilder = std::function<void(Scene&)>;
  using KeyHandler = std::function<void(int keyCode)>;
  // Opens a group of stored writes; dropping what it returns ends the group (committed, or rolled
  // back when dropped by an exception). The store is above the engine, so the app supplies it.
  using ActionGroup = std::function<std::shared_ptr<void>()>;

  explicit Application(TimerMode timerMode = TimerMode::FrameClock);
  // Tears the scene down (OnDisable, OnDestroy) and restores the previous Current() instances.
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The living application, or nullptr.
  static Application* Current();

  // --- scenes
  // Replaces the current scene with one made by `builder`. Inside a frame (from a component, routine
  // or tween) it takes effect at the start of the next frame, which then runs the new objects' Start
  // before anything can draw them; outside a frame, at once. Every routine and tween is stopped with
  // the old scene.
  void LoadScene(SceneBuilder builder);
  Scene* scene() const { return scene_.get(); }
  // Find by path in the current scene.
  GameObject* Find(std::string_view path) const;

  // --- frames
  // One frame of `dt` seconds of real time: time advance; main-thread dispatcher; input (pointer
  // presses hit-tested, keys to the key handler); Start and Update; routines; tweens; end-of-frame
  // routines; deferred destruction; a pending scene change.
  void Step(double dt);
  // The real-time loop of a window, until Quit or the backend's quit event: steps with the real
  // delta (capped at maxDeltaTime), draws only when something changed and the backend is presentable,
  // and while nothing moves sleeps in WaitEvent until an event, a due routine or maxIdleSleep (so
  // Update still runs a few times a second on an idle screen). Ambient tweens alone step and draw at
  // ambientFrameRate, and only when what they change can be seen.
  void Run(Backend& backend);
  // One wake of that loop: the backend's events, a step with the real delta, and a draw when a frame
  // is due (by the time since the last draw: ambientFrameRate for ambient changes alone, the target
  // frame rate for the rest). Answers how many seconds to wait for events before the next call. Run
  // calls it until Quit; a platform whose own loop calls back once a frame (a browser's) calls it there.
  double RunOnce(Backend& backend);
  // Draws the current scene (or a black frame without one); clears the redraw flag.
  void Render(Renderer& renderer);
  // Something visible changed since the last Render (ambient changes aside).
  bool NeedsRedraw() const;
  // Only ambient changes (AmbientChange.h) wait to be drawn.
  bool AmbientRedrawPending() const;
  void Quit() { quit_ = true; }
  // Drops the scene as a killed process would: no OnDisable, OnDestroy or completion callback runs.
  // The application is only fit to be destroyed afterwards.
  void Abandon();
  bool quitRequested() const { return quit_; }

  double maxDeltaTime = 0.1;  // seconds; Run never steps further at once after a hitch
  double maxIdleSleep = 0.1;  // seconds; also bounds how late dispatcher work can start when idle
  int ambientFrameRate = 15;  // most frames a second that ambient decoration alone may cost; 0: unlimited

  // --- input, handled at the next Step
  void InjectPointer(Vec2 position, bool down);
  void InjectPointerMove(Vec2 position);
  void InjectKey(int keyCode);
  // Receives every physical key (game key codes, Backend.h).
  void SetKeyHandler(KeyHandler handler) { keyHandler_ = std::move(handler); }
  // Wraps each frame and each pause or return (see the note above the class); none by default.
  void SetActionGroup(ActionGroup group) { actionGroup_ = std::move(group); }
  // What a press at `position` would hit now (nullptr: nothing).
  GameObject* HitTest(Vec2 position) const;

  // --- app pause and return
  // Heard with (paused, cause): true when the app stops being in front, false when it is back.
  Signal<bool, PauseCause> onApplicationPause;
  // The app goes to the background: frames stop (Run steps none) until it returns.
  void GoToBackground();
  // The app is in front again, `awaySeconds` of real time later: real time moves on by that much
  // (game time does not), then the listeners hear of the return.
  void ReturnFromBackground(double awaySeconds);
  bool inBackground() const { return inBackground_; }
  // Something of the app's own covers the whole screen (true) or no longer does (false); the frames
  // go on. Listeners hear it with PauseCause::Overlay.
  void SetCoveredByOverlay(bool covered);

  // --- services
  Time& time() { return time_; }
  // One-shot timers on real time; they end with the run.
  RealTimeTimers& timers() { return *timers_; }
  RoutineRunner& routines() { return routines_; }
  TweenManager& tweens() { return tweens_; }
  AudioDevice* audio() const { return audio_; }
  // Not owned; Run uses the backend's device when none is set.
  void SetAudioDevice(AudioDevice* device) { audio_ = device; }

 private:
  void ApplyPendingScene();
  void ProcessInput();
  void HandleBackendEvent(const InputEvent& event, double now);
  bool Busy() const;
  std::shared_ptr<void> OpenActionGroup() const { return actionGroup_ ? actionGroup_() : nullptr; }

  Time time_;
  std::unique_ptr<RealTimeTimers> timers_;
  RoutineRunner routines_;
  TweenManager tweens_;
  std::unique_ptr<Scene> scene_;
  SceneBuilder pendingScene_;
  std::vector<InputEvent> input_;
  PointerInput pointer_;
  KeyHandler keyHandler_;
  ActionGroup actionGroup_;
  AudioDevice* audio_ = nullptr;
  bool inStep_ = false;
  bool applyingScene_ = false;
  bool quit_ = false;
  bool forceRedraw_ = true;
  bool inBackground_ = false;
  // RunOnce: the backend's real clock at the last step and the last draw; whether the wait before this
  // wake was an idle sleep (real game time, not a hitch).
  double lastStepReal_ = 0;
  double lastDraw_ = -1e9;
  bool sleptIdle_ = false;
  bool wasPresentable_ = true;
  bool running_ = false;

  Application* previousApp_;
  Time* previousTime_;
  RoutineRunner* previousRoutines_;
  TweenManager* previousTweens_;
};

}  // namespace engine
