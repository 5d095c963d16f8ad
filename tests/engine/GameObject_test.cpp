/*
 * Builds small object trees in a running Application and steps it to check callbacks, activation,
 * destruction, routines, lookup and reparenting. Recorder components write their callbacks to a
 * shared log, and an endless routine counts its own resumptions, so a test can compare exactly
 * what ran and when. Switching objects on or off takes effect inside the call, while Destroy is
 * carried out at the end of a step.
 */
#include "engine/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Handle.h"
#include "engine/Scene.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Logs every lifecycle call as "tag:Method".
class Recorder : public Component {
 public:
  // Keeps only the pointer, so the log must live until the component's OnDestroy has run.
  Recorder(Log* log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  int updates = 0;
  bool destroySelfOnUpdate = false;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    ++updates;
    Note("Update");
    // Destruction is deferred, so this component is still valid when the call returns.
    if (destroySelfOnUpdate) gameObject().Destroy();
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) { log_->push_back(tag_ + ":" + what); }
  Log* log_;
  std::string tag_;
};

// Counts before it waits, so the counter is already 1 when StartRoutine returns and then grows by
// one a frame. It never finishes by itself; the counter has to outlive whatever stops it.
Routine CountFrames(int* counter) {
  for (;;) {
    ++*counter;
    co_await NextFrame();
  }
}

class GameObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An empty scene is enough to make app.scene() usable by the helper below.
    app.LoadScene([](Scene&) {});
  }
  Scene& scene() { return *app.scene(); }
  void Step() { app.Step(1.0 / 60); }

  Log log;  // outlives the application, whose teardown still logs
  Application app;
};

TEST_F(GameObjectTest, LifecycleRunsInOrderAndDestroyWaitsForTheEndOfTheFrame) {
  GameObject* a = scene().CreateObject("A");
  auto* rec = a->AddComponent<Recorder>(&log, "A");
  // Awake and OnEnable run inside AddComponent, before any step; Start is held back until the
  // first one.
  EXPECT_EQ(log, (Log{"A:Awake", "A:OnEnable"}));

  Step();
  Step();
  EXPECT_EQ(log, (Log{"A:Awake", "A:OnEnable", "A:Start", "A:Update", "A:Update"}));

  // Destroyed from inside its own Update: still there for the rest of that frame.
  rec->destroySelfOnUpdate = true;
  // Handles do not keep their target alive. They are taken now so that they can be asked after the
  // object is gone, when the raw pointers a and rec may no longer be used.
  Handle<GameObject> handle = a;
  Handle<Component> recHandle = rec;
  bool seenAfterDestroyCall = false;
  struct Watcher : Component {
    bool* seen = nullptr;
    void Update() override { *seen = gameObject().scene().Find("A") != nullptr; }
  };
  // The watcher does not log, so the exact comparison below still holds only the calls of A.
  scene().CreateObject("Watcher")->AddComponent<Watcher>()->seen = &seenAfterDestroyCall;
  log.clear();
  Step();
  EXPECT_TRUE(seenAfterDestroyCall);
  EXPECT_EQ(log, (Log{"A:Update", "A:OnDisable", "A:OnDestroy"}));
  EXPECT_FALSE(handle.Alive());
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_FALSE(recHandle);
  EXPECT_EQ(scene().Find("A"), nullptr);

  log.clear();
  Step();
  EXPECT_TRUE(log.empty());
}

TEST_F(GameObjectTest, ObjectCreatedInactiveStartsOnlyOnceActivated) {
  GameObject* b = scene().CreateObject("B");
  // Switched off before the component is added: Awake still runs at once, but OnEnable and Start
  // have to wait for activation.
  b->SetActive(false);
  b->AddComponent<Recorder>(&log, "B");
  Step();
  EXPECT_EQ(log, (Log{"B:Awake"}));

  b->SetActive(true);
  EXPECT_EQ(log, (Log{"B:Awake", "B:OnEnable"}));
  Step();
  EXPECT_EQ(log, (Log{"B:Awake", "B:OnEnable", "B:Start", "B:Update"}));

  // Off and on again: no second Awake or Start.
  b->SetActive(false);
  b->SetActive(true);
  Step();
  EXPECT_EQ(log,
            (Log{"B:Awake", "B:OnEnable", "B:Start", "B:Update", "B:OnDisable", "B:OnEnable", "B:Update"}));
}

TEST_F(GameObjectTest, DisablingAParentDisablesChildrenAndStopsTheirRoutines) {
  GameObject* parent = scene().CreateObject("Parent");
  GameObject* child = parent->CreateChild("Child");
  GameObject* grandchild = child->CreateChild("Grandchild");
  auto* rec = grandchild->AddComponent<Recorder>(&log, "G");
  int frames = 0;
  rec->StartRoutine(CountFrames(&frames));
  EXPECT_EQ(frames, 1);  // ran up to its first wait inside StartRoutine
  Step();
  EXPECT_EQ(frames, 2);

  log.clear();
  parent->SetActive(false);
  // Only the grandchild has a recorder, so this one entry shows that the switch-off reached two
  // levels down, and before any step.
  EXPECT_EQ(log, (Log{"G:OnDisable"}));
  EXPECT_FALSE(grandchild->activeInHierarchy());
  // activeSelf is the object's own switch and stays on; activeInHierarchy also depends on its
  // ancestors.
  EXPECT_TRUE(grandchild->activeSelf());
  Step();
  Step();
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(rec->updates, 1);
  // The routine is removed, not merely paused, which is why reactivating the parent does not
  // continue it.
  EXPECT_EQ(app.routines().ActiveCount(), 0u);

  // An inactive component refuses new routines; back on, it runs again but the old routine stays stopped.
  EXPECT_FALSE(rec->StartRoutine(CountFrames(&frames)));
  parent->SetActive(true);
  EXPECT_TRUE(grandchild->activeInHierarchy());
  Step();
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(rec->updates, 2);

  // A child that is itself inactive stays inactive when the parent comes back.
  child->SetActive(false);
  parent->SetActive(false);
  parent->SetActive(true);
  // The parent is on again, but the child's own switch is still off and blocks everything below
  // it.
  EXPECT_FALSE(grandchild->activeInHierarchy());
}

TEST_F(GameObjectTest, EverySwitchOffStopsTheRoutinesStartedSinceTheLastOne) {
  GameObject* parent = scene().CreateObject("Parent");
  auto* rec = parent->CreateChild("Child")->AddComponent<Recorder>(&log, "C");
  auto* idle = parent->CreateChild("Idle")->AddComponent<Recorder>(&log, "I");  // never runs one
  int frames = 0;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    // A stop by hand in between must not make the next switch-off forget the routine after it.
    if (round == 2) rec->StopAllRoutines();
    // StartRoutine would refuse if the component were still inactive, so this also proves that the
    // previous round's reactivation worked.
    ASSERT_TRUE(rec->StartRoutine(CountFrames(&frames)));
    Step();
    // Exactly one: a routine left over from an earlier round would make it two.
    EXPECT_EQ(app.routines().ActiveCount(), 1u);
    parent->SetActive(false);
    EXPECT_EQ(app.routines().ActiveCount(), 0u);
    const int stoppedAt = frames;
    Step();
    EXPECT_EQ(frames, stoppedAt);
    parent->SetActive(true);
  }
  EXPECT_TRUE(idle->isActiveAndEnabled());
}

TEST_F(GameObjectTest, DestroyingAnObjectStopsRoutinesOfItsSubtree) {
  GameObject* parent = scene().CreateObject("Parent");
  auto* rec = parent->CreateChild("Child")->AddComponent<Recorder>(&log, "C");
  int frames = 0;
  rec->StartRoutine(CountFrames(&frames));
  parent->Destroy();
  Step();  // the routine still runs in the frame of the Destroy call
  // One count came from StartRoutine and one from the step in which the subtree was removed.
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(app.routines().ActiveCount(), 0u);
  Step();
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(log.back(), "C:OnDestroy");
}

TEST_F(GameObjectTest, FindByPathFromTheRootAndRelative) {
  GameObject* play = scene().CreateObject("PlayScreen");
  GameObject* keyboard = play->CreateChild("Keyboard");
  GameObject* key = keyboard->CreateChild("Key_A");
  keyboard->CreateChild("Key_B")->SetActive(false);
  keyboard->SetActive(false);

  EXPECT_EQ(scene().Find("PlayScreen/Keyboard/Key_A"), key);
  EXPECT_EQ(key->Path(), "PlayScreen/Keyboard/Key_A");
  // A relative path begins with a child's name, without the name of the object it is searched
  // from.
  EXPECT_EQ(play->Find("Keyboard/Key_A"), key);
  EXPECT_EQ(keyboard->Find("Key_A"), key);
  EXPECT_NE(scene().Find("PlayScreen/Keyboard/Key_B"), nullptr);  // inactive objects are found
  // Every level has to be named: Key_A exists, but it is not a direct child of PlayScreen.
  EXPECT_EQ(scene().Find("PlayScreen/Key_A"), nullptr);
  EXPECT_EQ(scene().Find("PlayScreen/Keyboard/Key_A/Nothing"), nullptr);
  EXPECT_EQ(scene().Find(""), nullptr);
}

TEST_F(GameObjectTest, GetComponentInChildrenSkipsInactiveUnlessAsked) {
  struct Marker : Component {};
  GameObject* root = scene().CreateObject("Root");
  GameObject* off = root->CreateChild("Off");
  Marker* hidden = off->AddComponent<Marker>();
  off->SetActive(false);
  Marker* shown = root->CreateChild("On")->CreateChild("Deep")->AddComponent<Marker>();

  // Root has no marker of its own, and GetComponent does not look at children.
  EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), shown);
  // With inactive objects included, the marker under Off is met first, as Off was created before
  // On.
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true), hidden);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{hidden, shown}));
}

TEST_F(GameObjectTest, ReparentingKeepsScreenPositionWhenAsked) {
  GameObject* a = scene().CreateObject("A");
  // A and B are placed differently, so a coin that merely kept its local offset would jump on the
  // screen when moved between them.
  a->transform().Place({0, 0}, {200, 200}, {100, 100});
  GameObject* b = scene().CreateObject("B");
  b->transform().Place({1, 1}, {100, 100}, {-50, -50});
  GameObject* coin = a->CreateChild("Coin");
  const Vec2 before = coin->transform().position();

  coin->SetParent(b, true);
  EXPECT_EQ(coin->parent(), b);
  EXPECT_NEAR(coin->transform().position().x, before.x, 1e-3);
  EXPECT_NEAR(coin->transform().position().y, before.y, 1e-3);
  EXPECT_EQ(scene().Find("B/Coin"), coin);

  // A cycle is refused.
  b->SetParent(coin);
  // Coin is now a child of B, so the move would have made a loop. B stays where it was, under the
  // scene's root, which is the parent of objects created without one.
  EXPECT_EQ(b->parent(), &scene().root());
}

}  // namespace
}  // namespace engine
