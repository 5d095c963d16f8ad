#include "engine/Application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/RecordingRenderer.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/TweenExtensions.h"
#include "engine/Tweens.h"
#include "tests/support/Frames.h"

namespace engine {
namespace {
using Log = std::vector<std::string>;

TEST(ApplicationTest, StepRunsThePhasesInOrder) {
  Log log;
  Application app;
  struct Updater : Component {
    Log* log = nullptr;
    void Update() override { log->push_back("update"); }
  };
  app.LoadScene([&log](Scene& scene) { scene.CreateObject("U")->AddComponent<Updater>()->log = &log; });
  app.SetKeyHandler([&log](int key) { log.push_back("key " + std::to_string(key)); });

  // The routines are static functions that take the log as a parameter. A coroutine copies its
  // parameters into its frame, whereas the captures of a lambda stay in the closure object, which
  // may be gone when the routine resumes.
  struct Steps {
    static Routine EveryFrame(Log* log) {
      for (;;) {
        co_await NextFrame();
        log->push_back("routine");
      }
    }
    static Routine AtEndOfFrame(Log* log) {
      for (;;) {
        co_await EndOfFrame();
        log->push_back("end of frame");
      }
    }
  };
  float value = 0;
  app.routines().Start(nullptr, Steps::EveryFrame(&log));
  app.routines().Start(nullptr, Steps::AtEndOfFrame(&log));
  // Ten seconds is far longer than the two steps taken, so the setter is still being called in the
  // frame that is compared.
  Tweens::To([&value] { return value; }, [&value, &log](float v) { value = v, log.push_back("tween"); }, 1,
             10);
  app.Step(kFrame);  // the tween and the routines settle in
  // Drops the entries of the settling step, so the exact comparison below covers a single frame.
  log.clear();

  MainThreadDispatcher::Instance().Enqueue([&log] { log.push_back("dispatch"); });
  app.InjectKey('a');
  app.Step(kFrame);
  // The key handler logs the character code, and 'a' is 97.
  EXPECT_EQ(log, (Log{"dispatch", "key 97", "update", "routine", "tween", "end of frame"}));
}

// The app's group of stored writes holds all of a frame, the scene change it starts with included,
// and each pause and return; nothing of a frame runs outside it.
TEST(ApplicationTest, EachFrameAndEachPauseIsOneActionGroup) {
  Log log;
  Application app;
  app.SetActionGroup([&log] {
    log.push_back("begin");
    return std::shared_ptr<void>(nullptr, [&log](void*) { log.push_back("end"); });
  });
  app.SetKeyHandler([&log, &app](int) {
    log.push_back("key");
    app.LoadScene([&log](Scene&) { log.push_back("scene"); });
  });
  app.routines().Start(nullptr, [](Log* l) -> Routine {
    co_await EndOfFrame();
    l->push_back("end of frame");
  }(&log));
  app.onApplicationPause.AddListener([&log](bool paused, PauseCause) { log.push_back(paused ? "pause" : "back"); });
  MainThreadDispatcher::Instance().Enqueue([&log] { log.push_back("dispatch"); });
  app.timers().After(0, [&log] { log.push_back("timer"); });
  app.InjectKey('a');
  app.Step(kFrame);
  EXPECT_EQ(log, (Log{"begin", "dispatch", "timer", "key", "end of frame", "end"}));
  log.clear();
  app.Step(kFrame);  // the scene asked for by the key
  EXPECT_EQ(log, (Log{"begin", "scene", "end"}));
  log.clear();
  app.GoToBackground();
  app.ReturnFromBackground(1);
  app.SetCoveredByOverlay(true);
  EXPECT_EQ(log, (Log{"begin", "pause", "end", "begin", "back", "end", "begin", "pause", "end"}));
}

TEST(ApplicationTest, WorkFromAnotherThreadRunsOnTheNextStep) {
  Application app;
  app.LoadScene([](Scene&) {});
  int ran = 0;
  std::thread worker([&ran] { MainThreadDispatcher::Instance().Enqueue([&ran] { ++ran; }); });
  // After the join the closure is certain to be queued. The worker never touches ran itself, so a
  // plain int is enough.
  worker.join();
  EXPECT_EQ(ran, 0);
  app.Step(kFrame);
  EXPECT_EQ(ran, 1);
  // A second step shows that the work was taken off the queue and not merely run.
  app.Step(kFrame);
  EXPECT_EQ(ran, 1);
}

TEST(ApplicationTest, DestroyedObjectsTweensAreKilled) {
  Application app;
  app.LoadScene([](Scene& scene) {
    GameObject* panel = scene.CreateObject("Panel");
    panel->AddComponent<Image>();
    panel->CreateChild("Body");
  });
  GameObject* panel = app.Find("Panel");
  GameObject* body = app.Find("Panel/Body");
  TweenPtr move = DOAnchorPosY(body->transform(), 2500, 1);
  TweenPtr fade = DOFade(*panel->GetComponent<Image>(), 0, 1);
  TweenPtr inSequence = DOScale(body->transform(), 2, 1);
  // The 0.1 s interval is longer than the two steps below, about 0.033 s, so this tween is killed
  // while it is still waiting its turn in the sequence.
  Tweens::NewSequence()->AppendInterval(0.1)->Append(inSequence);
  app.Step(kFrame);
  app.Step(kFrame);
  // Proves that the move had really begun, so the kill is tested on a tween in motion.
  EXPECT_GT(body->transform().anchoredPosition().y, 0);

  panel->Destroy();
  app.Step(kFrame);
  EXPECT_FALSE(move->IsActive());
  EXPECT_FALSE(fade->IsActive());
  EXPECT_FALSE(inSequence->IsActive());
  // Another second of frames: nothing touches the freed objects (ASan would say so).
  for (int i = 0; i < 60; ++i) app.Step(kFrame);
  EXPECT_EQ(app.Find("Panel"), nullptr);
}

// A scene asked for inside a frame becomes current at the start of the next one, and that frame runs
// its objects' Start: a panel built showing and hidden in Start is drawn by no frame.
TEST(ApplicationTest, LoadSceneFromInsideAFrameTakesEffectAtTheNextFrameWithItsStart) {
  Log log;
  Application app;
  struct HiddenAtStart : Component {
    void Start() override { gameObject().GetComponent<Text>()->SetText(""); }
  };
  struct Loader : Component {
    Log* log = nullptr;
    void Update() override {
      log->push_back("old update");
      Application::Current()->LoadScene([l = log](Scene& s) {
        l->push_back("build");
        GameObject* panel = s.CreateObject("New");
        panel->AddComponent<Text>()->SetText("PANEL");
        panel->AddComponent<HiddenAtStart>();
        s.CreateObject("Label")->AddComponent<Text>()->SetText("LABEL");
      });
      log->push_back(gameObject().scene().Find("Old") ? "old still there" : "old gone");
    }
    void OnDestroy() override { log->push_back("old destroyed"); }
  };
  app.LoadScene([&log](Scene& s) { s.CreateObject("Old")->AddComponent<Loader>()->log = &log; });
  RecordingRenderer renderer;
  auto drawn = [&] {
    app.Render(renderer);
    return renderer.Texts();
  };
  app.Step(kFrame);
  EXPECT_EQ(log, (Log{"old update", "old still there"}));
  EXPECT_NE(app.Find("Old"), nullptr);  // the frame in between still shows the old scene
  EXPECT_EQ(app.Find("New"), nullptr);
  app.Step(kFrame);
  EXPECT_EQ(log, (Log{"old update", "old still there", "old destroyed", "build"}));
  EXPECT_EQ(app.Find("Old"), nullptr);
  ASSERT_NE(app.Find("New"), nullptr);
  const std::vector<std::string> texts = drawn();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "LABEL"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "PANEL"), texts.end());
}

TEST(ApplicationTest, ABuilderThatLoadsAnotherSceneFinishesFirst) {
  Application app;
  app.LoadScene([&app](Scene& s) {
    GameObject* splash = s.CreateObject("Splash");
    // The nested load has to wait for this builder to return, or splash would dangle on the next
    // line. No Step follows, so both loads are complete when the outer call returns.
    app.LoadScene([](Scene& next) { next.CreateObject("Main"); });
    splash->CreateChild("Bar");  // the scene being built is still there
  });
  EXPECT_EQ(app.Find("Splash"), nullptr);
  EXPECT_NE(app.Find("Main"), nullptr);
}

TEST(ApplicationTest, RedrawIsDueOnlyAfterAVisibleChange) {
  Application app;
  app.LoadScene([](Scene& s) {
    GameObject* label = s.CreateObject("Label");
    label->AddComponent<Text>()->SetText("READY");
  });
  RecordingRenderer renderer;
  // A newly loaded scene is due for drawing before any step has run; Render clears that.
  EXPECT_TRUE(app.NeedsRedraw());
  app.Render(renderer);
  EXPECT_EQ(renderer.Texts(), (std::vector<std::string>{"READY"}));
  app.Step(kFrame);
  EXPECT_FALSE(app.NeedsRedraw());

  Text* text = app.Find("Label")->GetComponent<Text>();
  text->SetText("READY");  // unchanged: nothing to draw
  EXPECT_FALSE(app.NeedsRedraw());
  text->SetText("GO");
  EXPECT_TRUE(app.NeedsRedraw());
  app.Render(renderer);
  EXPECT_FALSE(app.NeedsRedraw());

  // A running tween keeps the frames coming until it ends.
  DOFade(*text, 0, 0.1f);
  int redraws = 0;
  // Twenty steps are about 0.33 s, well past the end of the 0.1 s fade, so the count also shows
  // that redraws stop.
  for (int i = 0; i < 20; ++i) {
    app.Step(kFrame);
    if (app.NeedsRedraw()) ++redraws, app.Render(renderer);
  }
  // 0.1 s at 60 steps a second is 6 frames; up to 8 leaves room for the starting and the final
  // value.
  EXPECT_GE(redraws, 6);
  EXPECT_LE(redraws, 8);
  EXPECT_EQ(text->color().a, 0);

  app.Find("Label")->SetActive(false);
  EXPECT_TRUE(app.NeedsRedraw());
  app.Render(renderer);
  EXPECT_TRUE(renderer.Texts().empty());
}

// A window that exists only in memory: its clock moves when the loop sleeps in it.
class FakeBackend final : public Backend {
 public:
  struct Timed {
    double at;
    InputEvent event;
  };
  // Must be in ascending order of time, because polling and waiting look only at the front entry.
  std::deque<Timed> script;
  // Moved forward by WaitEvent alone, so polling and drawing take no time.
  double now = 0;
  int frames = 0;
  bool presentable = true;
  // Holds the timeouts asked for, not the time slept, which is shorter when an event cuts a wait
  // off.
  std::vector<double> waits;
  RecordingRenderer renderer;
  RecordingAudioDevice audio;

  bool PollEvent(InputEvent& event) override {
    // Entries with the same time come out in successive calls without the clock moving, which is
    // how a press and its release arrive together.
    if (script.empty() || script.front().at > now) return false;
    event = script.front().event;
    script.pop_front();
    return true;
  }
  void WaitEvent(double timeout) override {
    waits.push_back(timeout);
    double until = now + timeout;
    // Wakes early for the next event: at 0.5 with a timeout of 2 and an event at 1.0, the clock
    // goes to 1.0. The max keeps it from running backwards when the front event is already
    // overdue.
    if (!script.empty() && script.front().at < until) until = std::max(now, script.front().at);
    now = until;
  }
  double RealSeconds() const override { return now; }
  Renderer& BeginFrame() override {
    ++frames;
    return renderer;
  }
  void EndFrame() override {}
  bool SaveScreenshot(const std::string&) override { return false; }
  bool Presentable() const override { return presentable; }
  AudioDevice& Audio() override { return audio; }
  void SetClipboardText(const std::string&) override {}
};

TEST(ApplicationTest, RunSleepsWhileIdleAndDrawsOnlyWhenSomethingChanged) {
  Application app;
  struct Routines {
    static Routine ShowAfter(Text* text) {
      // Three seconds falls between the click at 1.0 and the quit at 5.0, so LATE replaces TAPPED
      // before the loop ends.
      co_await Wait(3.0f);
      text->SetText("LATE");
    }
  };
  app.LoadScene([](Scene& s) {
    GameObject* o = s.CreateObject("Button");
    o->transform().SetSizeDelta({400, 400});
    o->AddComponent<Image>();
    Text* text = o->AddComponent<Text>();
    text->SetText("TAP");
    o->AddComponent<Button>()->onClick.AddListener([text] { text->SetText("TAPPED"); });
    text->StartRoutine(Routines::ShowAfter(text));
  });
  FakeBackend backend;
  auto at = [&backend](double t, InputEvent::Type type, Vec2 p = {}) {
    InputEvent e;
    e.type = type;
    e.position = p;
    backend.script.push_back({t, e});
  };
  // The point has to lie on the 400 by 400 button; a miss would leave the text alone and the frame
  // count one short.
  at(1.0, InputEvent::Type::PointerDown, {540, 960});
  at(1.0, InputEvent::Type::PointerUp, {540, 960});
  at(5.0, InputEvent::Type::Quit);

  app.Run(backend);

  EXPECT_TRUE(app.quitRequested());
  EXPECT_EQ(app.Find("Button")->GetComponent<Text>()->text(), "LATE");
  // First frame, the click, the routine's change: three frames in five seconds.
  EXPECT_EQ(backend.frames, 3);
  // Idle sleeps were long ones, not a 60 Hz spin: a few dozen waits, not hundreds.
  EXPECT_LT(backend.waits.size(), 80u);
  EXPECT_NEAR(app.time().time, 5.0, 0.2);
}


// As the splash hands over to the game: a routine at 30 fps asks for the next scene in a frame that
// draws nothing.
TEST(ApplicationTest, ASceneAskedForInAFrameIsBuiltWithoutWaitingAPeriodAndDrawnWhenDue) {
  struct Routines {
    static Routine SwitchAfter(Application* app, FakeBackend* backend, double* builtAt) {
      co_await Wait(0.05f);
      app->LoadScene([backend, builtAt](Scene& next) {
        *builtAt = backend->now;
        next.CreateObject("Next")->AddComponent<Text>()->SetText("NEXT");
      });
    }
  };
  Application app;
  app.time().targetFrameRate = 30;
  FakeBackend backend;
  double builtAt = -1;
  app.LoadScene([&](Scene& s) {
    Text* text = s.CreateObject("First")->AddComponent<Text>();
    text->SetText("FIRST");
    text->StartRoutine(Routines::SwitchAfter(&app, &backend, &builtAt));
  });
  InputEvent quit;
  quit.type = InputEvent::Type::Quit;
  backend.script.push_back({1.0, quit});
  app.Run(backend);

  ASSERT_NE(app.Find("Next"), nullptr);
  // Built in the call right after the routine's frame, not a period (1/30 s) later.
  EXPECT_NEAR(builtAt, 0.05, 1e-6);
  // The first scene's frame, then the next scene's: drawn at once, as a period has passed since.
  EXPECT_EQ(backend.frames, 2);
  EXPECT_EQ(backend.renderer.Texts(), std::vector<std::string>{"NEXT"});
}

// Decoration that loops by itself must not cost a full frame rate, nor any frame nobody can see.
TEST(ApplicationTest, AmbientTweensDrawAtMostFifteenFramesASecondAndOnlyWhatCanBeSeen) {
  struct Case {
    const char* what;
    bool ambient;
    float groupAlpha;  // of a canvas group over the animated object
    bool covered;      // an opaque full-screen layer above it
    float delay;       // before the tween starts moving, seconds
    bool presentable;
    int minFrames, maxFrames;  // drawn in 4 s
  };
  const Case cases[] = {
      {"an ambient pulse", true, 1, false, 0, true, 55, 61},
      {"the same pulse under a hidden group", true, 0, false, 0, true, 1, 1},
      {"the same pulse under an opaque full-screen layer", true, 1, true, 0, true, 1, 1},
      {"the same pulse while the window is hidden or unfocused", true, 1, false, 0, false, 0, 0},
      {"an ambient pulse that waits 2 s before it moves", true, 1, false, 2, true, 26, 33},
      {"a tween that is not ambient", false, 1, false, 0, true, 200, 241},
      {"a tween that is not ambient, under the layer", false, 1, true, 0, true, 1, 1},
  };
  for (const Case& c : cases) {
    Application app;
    app.LoadScene([&c](Scene& s) {
      GameObject* group = s.CreateObject("Group");
      group->AddComponent<CanvasGroup>()->SetAlpha(c.groupAlpha);
      GameObject* dot = s.CreateObject("Dot", group);
      dot->AddComponent<Image>();
      Tweens::To([dot] { return dot->transform().localScale().x; },
                 [dot](float v) { dot->transform().SetLocalScale(v); }, 2.0f, 0.5f)
          ->SetLoops(-1, LoopType::Yoyo)
          ->SetDelay(c.delay)
          ->SetAmbient(c.ambient);
      if (c.covered) {
        GameObject* layer = s.CreateObject("Layer");
        layer->transform().Stretch();
        layer->AddComponent<Image>()->SetColor({20, 20, 20, 255});
      }
    });
    FakeBackend backend;
    backend.presentable = c.presentable;
    InputEvent quit;
    quit.type = InputEvent::Type::Quit;
    backend.script.push_back({4.0, quit});
    app.Run(backend);
    EXPECT_GE(backend.frames, c.minFrames) << c.what;
    EXPECT_LE(backend.frames, c.maxFrames) << c.what;
  }
}

// A popup's dimmed backdrop over the whole screen, fully shown: the decoration under it waits (no frame
// drawn for it) and, once the backdrop goes, turns on from the angle it was shown at.
TEST(ApplicationTest, DecorationUnderAStillVeilWaitsAndGoesOnFromWhereItWas) {
  struct Case {
    const char* what;
    std::uint8_t veilAlpha;  // of the layer's colour
    float groupAlpha;        // of a canvas group on the layer
    bool waits;
  };
  const Case cases[] = {
      {"a dimmed backdrop at full strength", 170, 1, true},
      {"the same backdrop while it fades in", 170, 0.5f, false},
      {"a faint tint over everything", 40, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Application app;
    GameObject* ray = nullptr;
    GameObject* veil = nullptr;
    app.LoadScene([&](Scene& s) {
      ray = s.CreateObject("Ray");
      ray->AddComponent<Image>();
      DORotate(ray->transform(), 360, 4)->SetEase(Ease::Linear)->SetLoops(-1)->SetAmbient();
      veil = s.CreateObject("Veil");
      veil->transform().Stretch();
      veil->AddComponent<CanvasGroup>()->SetAlpha(c.groupAlpha);
      veil->AddComponent<Image>()->SetColor({0, 0, 0, c.veilAlpha});
    });
    RecordingRenderer renderer;
    // A second of frames; after the first, whether each asks to be drawn.
    auto second = [&](bool drawsWanted) {
      for (int frame = 0; frame < 60; ++frame) {
        app.Step(1.0 / 60);
        if (frame > 0) {
          EXPECT_EQ(app.NeedsRedraw() || app.AmbientRedrawPending(), drawsWanted) << "frame " << frame;
        }
        app.Render(renderer);
      }
    };
    second(!c.waits);
    const float shown = ray->transform().rotation();
    // Before the first render nothing was known to be veiled: one step's turn at most.
    if (c.waits) {
      EXPECT_LT(shown, 2.0f);
    } else {
      EXPECT_NEAR(shown, 90, 0.5f);
    }
    veil->SetActive(false);
    second(true);
    EXPECT_NEAR(ray->transform().rotation(), shown + 90, 0.5f) << "a quarter turn more, from where it was";
  }
}

// A change to what cannot be seen (inactive, or under an opaque full-screen layer) costs no frame;
// what then brings it into view does, and shows the change.
TEST(ApplicationTest, ChangesNobodyCanSeeWaitForWhatShowsThem) {
  struct Case {
    const char* what;
    bool covered;  // else inactive
  };
  for (const Case c : {Case{"under the layer, then raised above it", true}, Case{"inactive, then shown", false}}) {
    Application app;
    app.LoadScene([&c](Scene& s) {
      GameObject* dot = s.CreateObject("Dot");
      dot->AddComponent<Image>();
      if (c.covered) {
        GameObject* layer = s.CreateObject("Layer");
        layer->transform().Stretch();
        layer->AddComponent<Image>()->SetColor({20, 20, 20, 255});
      } else {
        dot->SetActive(false);
      }
    });
    struct Later {
      static Routine Run(GameObject* dot, bool covered) {
        co_await Wait(1.0f);
        dot->GetComponent<Image>()->SetColor({200, 0, 0, 255});
        co_await Wait(1.0f);
        if (covered) {
          dot->SetAsLastSibling();
        } else {
          dot->SetActive(true);
        }
      }
    };
    // Run from an object of its own: routines of an inactive object do not run.
    Text* clock = app.scene()->CreateObject("Clock")->AddComponent<Text>();
    clock->StartRoutine(Later::Run(app.Find("Dot"), c.covered));
    FakeBackend backend;
    InputEvent quit;
    quit.type = InputEvent::Type::Quit;
    backend.script.push_back({3.0, quit});
    app.Run(backend);
    // The first frame and the one that shows the dot: none for the colour alone.
    EXPECT_EQ(backend.frames, 2) << c.what;
  }
}

TEST(ApplicationTest, ComingBackIntoViewDrawsWhatChangedMeanwhile) {
  Application app;
  app.LoadScene([](Scene& s) { s.CreateObject("Label")->AddComponent<Text>()->SetText("BEFORE"); });
  struct Late {
    static Routine Change(Text* text) {
      co_await Wait(1.0f);
      text->SetText("AFTER");
    }
  };
  Text* text = app.Find("Label")->GetComponent<Text>();
  text->StartRoutine(Late::Change(text));
  FakeBackend backend;
  backend.presentable = false;
  InputEvent shown;
  shown.type = InputEvent::Type::PointerMove;  // any event: the window is back when it arrives
  backend.script.push_back({2.0, shown});
  InputEvent quit;
  quit.type = InputEvent::Type::Quit;
  backend.script.push_back({3.0, quit});
  struct Watch {
    // The flag flips at 1.5 s, after the text changed at 1.0 and before the event at 2.0, so the
    // change happens entirely while nothing can be shown.
    static Routine BackAt(FakeBackend* b) {
      co_await Wait(1.5f);
      b->presentable = true;
    }
  };
  text->StartRoutine(Watch::BackAt(&backend));
  app.Run(backend);
  EXPECT_EQ(backend.frames, 1);  // nothing while away, one frame on coming back
  ASSERT_FALSE(backend.renderer.Texts().empty());
  EXPECT_EQ(backend.renderer.Texts().back(), "AFTER");
}

TEST(ApplicationTest, ChainedWaitsCarryTheirDeadlinesAtAnyFrameRate) {
  // As the splash does: 33 steps of 0.05 s. At 30 frames a second each wait ends a part of a frame
  // late; carried on, the chain still lasts 1.65 s, not 33 times two frames.
  for (const double fps : {30.0, 60.0, 45.0}) {
    Application app;
    double doneAt = -1;
    struct Routines {
      static Routine Chain(double* doneAt) {
        for (int i = 0; i < 33; ++i) co_await Wait(0.05f);
        *doneAt = Time::Current().time;
      }
    };
    app.LoadScene([&doneAt](Scene& s) {
      s.CreateObject("Splash")->AddComponent<Image>()->StartRoutine(Routines::Chain(&doneAt));
    });
    for (int frame = 0; frame < 200 && doneAt < 0; ++frame) app.Step(1.0 / fps);
    EXPECT_GE(doneAt, 1.65 - 1e-4) << fps;
    EXPECT_LT(doneAt, 1.65 + 1.0 / fps) << fps;
  }
}

}  // namespace
}  // namespace engine
