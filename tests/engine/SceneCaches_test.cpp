// What the scene keeps between frames (drawing order, placements, the last hit, the update list) must
// give exactly what working it out afresh gives, after every kind of change.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/DrawOrder.h"
#include "engine/GameObject.h"
#include "engine/HitTest.h"
#include "engine/Image.h"
#include "engine/RecordingRenderer.h"
#include "engine/RectMask.h"
#include "engine/Scene.h"
#include "engine/SceneRenderer.h"
#include "engine/Text.h"

namespace engine {
namespace {

// A null parent puts the object at the top level, where Find reaches it by its bare name. The
// Image is returned because callers go on from it to its transform and, through gameObject(), to
// further components.
Image* AddImage(Scene& scene, const std::string& name, GameObject* parent, Vec2 size, Color color) {
  GameObject* o = scene.CreateObject(name, parent);
  o->transform().SetSizeDelta(size);
  Image* image = o->AddComponent<Image>();
  image->SetColor(color);
  return image;
}

// Overlapping pieces of every kind the caches know about: a canvas that lifts an early object above
// the rest, a group, a button, a mask, an inactive object and a text.
void BuildScene(Scene& scene) {
  Image* back = AddImage(scene, "Back", nullptr, {1080, 1920}, {10, 10, 10, 255});
  back->transform().Stretch();
  // Measured from the centre, Overlay spans 120 to 280 on both axes. It therefore overlaps Panel,
  // which reaches 350, and a corner of Button, which reaches 150, so a wrong drawing order changes
  // what a press there hits. Its canvas layer is what puts it on top, since Panel is created
  // later.
  Image* overlay = AddImage(scene, "Overlay", nullptr, {160, 160}, {255, 255, 0, 255});
  overlay->transform().SetAnchoredPosition({200, 200});
  overlay->gameObject().AddComponent<Canvas>()->SetSortingLayer(2);
  Image* panel = AddImage(scene, "Panel", nullptr, {700, 700}, {200, 200, 200, 255});
  panel->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.8f);
  Image* button = AddImage(scene, "Button", &panel->gameObject(), {300, 300}, {0, 120, 255, 255});
  button->gameObject().AddComponent<Button>();
  // Label carries an Image and a Text on the same object, so one object has two graphics to draw.
  Image* label = AddImage(scene, "Label", &button->gameObject(), {200, 80}, Color::Clear());
  label->gameObject().AddComponent<Text>()->SetText("Go");
  Image* window = AddImage(scene, "Window", nullptr, {240, 240}, {90, 0, 0, 255});
  window->transform().SetAnchoredPosition({0, -500});
  window->gameObject().AddComponent<RectMask>();
  // At 600 by 600 the child sticks out of its 240 by 240 parent on every side, so switching the
  // mask off or resizing the parent makes a difference.
  AddImage(scene, "Inside", &window->gameObject(), {600, 600}, {0, 90, 0, 255});
  Image* hidden = AddImage(scene, "Hidden", nullptr, {500, 100}, {255, 0, 255, 255});
  hidden->gameObject().SetActive(false);
}

// Holds text instead of pointers, because the frames compared come from separate scenes whose
// objects have different addresses.
struct Frame {
  std::vector<std::string> drawn;  // one line per draw call
  std::vector<std::string> hits;   // what a grid of presses hits
  std::vector<std::string> order;  // the active objects, back to front
};

// Turns a draw call into a line that can be compared and read in a failure message. Kind,
// rectangle, colour, angle and text count; floats go through std::to_string, so differences below
// its six decimals do not show.
std::string Describe(const RecordingRenderer::Call& c) {
  const auto f = [](float v) { return std::to_string(v); };
  return std::to_string(static_cast<int>(c.kind)) + " " + f(c.rect.x) + "," + f(c.rect.y) + "," + f(c.rect.w) +
         "," + f(c.rect.h) + " c" + std::to_string(c.color.r) + "," + std::to_string(c.color.g) + "," +
         std::to_string(c.color.b) + "," + std::to_string(c.color.a) + " r" + f(c.rotation.degrees) + " " + c.text;
}

// Goes through drawing, hit testing and ordering in one call. That makes it both the way to fill
// the caches and the way to read the result, and the renderer is new each time so that no earlier
// calls mix in.
Frame Look(Scene& scene) {
  Frame frame;
  RecordingRenderer renderer;
  SceneRenderer::Render(scene, renderer);
  for (const auto& call : renderer.calls()) frame.drawn.push_back(Describe(call));
  // Presses land 40 apart starting at 10, which gives 27 columns (10 to 1050) and 48 rows (10 to
  // 1890), 1296 presses in all. A press that hits nothing is kept as "-", so equal positions in
  // two lists mean the same point.
  for (float y = 10; y < 1920; y += 40) {
    for (float x = 10; x < 1080; x += 40) {
      GameObject* hit = HitTest(scene.root(), {x, y});
      frame.hits.push_back(hit ? hit->Path() : "-");
    }
  }
  for (GameObject* o : DrawOrder(scene.root())) frame.order.push_back(o->Path());
  return frame;
}

// The change gets the scene as an argument and looks its objects up by path, so the same function
// can be applied to several scenes.
struct Change {
  const char* name;
  std::function<void(Scene&)> apply;
};

// Each entry starts from a freshly built scene, so entries do not build on one another and their
// order is free. The paths must match the names in BuildScene, as the result of Find is used
// without a check.
const std::vector<Change> kChanges = {
    {"reparent", [](Scene& s) { s.Find("Panel/Button")->SetParent(nullptr); }},
    {"reparent keeping the screen position", [](Scene& s) { s.Find("Panel/Button")->SetParent(s.Find("Window"), true); }},
    {"sibling order", [](Scene& s) { s.Find("Back")->SetAsLastSibling(); }},
    {"canvas order", [](Scene& s) { s.Find("Overlay")->GetComponent<Canvas>()->SetSortingLayer(-1); }},
    {"canvas switched off", [](Scene& s) { s.Find("Overlay")->GetComponent<Canvas>()->SetEnabled(false); }},
    {"canvas added", [](Scene& s) { s.Find("Panel")->AddComponent<Canvas>()->SetSortingLayer(5); }},
    {"deactivated", [](Scene& s) { s.Find("Panel")->SetActive(false); }},
    {"activated", [](Scene& s) { s.Find("Hidden")->SetActive(true); }},
    {"new child", [](Scene& s) { AddImage(s, "New", s.Find("Panel"), {100, 900}, {1, 2, 3, 255}); }},
    {"graphic added", [](Scene& s) { s.Find("Window")->AddComponent<Text>()->SetText("W"); }},
    {"destroyed", [](Scene& s) {
       // No frame runs between the change and the next Look, so the flush has to be asked for
       // here.
       s.Find("Panel")->Destroy();
       s.FlushDestroyed();
     }},
    {"moved", [](Scene& s) { s.Find("Panel/Button")->transform().SetAnchoredPosition({300, 100}); }},
    {"parent scaled and turned", [](Scene& s) {
       s.Find("Panel")->transform().SetLocalScale(0.5f);
       s.Find("Panel")->transform().SetRotation(30);
     }},
    {"parent resized", [](Scene& s) { s.Find("Window")->transform().SetSizeDelta({900, 100}); }},
    {"raycast target off", [](Scene& s) { s.Find("Panel/Button")->GetComponent<Image>()->SetRaycastTarget(false); }},
    {"group lets presses through", [](Scene& s) { s.Find("Panel")->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false); }},
    {"group switched off", [](Scene& s) { s.Find("Panel")->GetComponent<CanvasGroup>()->SetEnabled(false); }},
    {"mask switched off", [](Scene& s) { s.Find("Window")->GetComponent<RectMask>()->SetEnabled(false); }},
    {"graphic switched off", [](Scene& s) { s.Find("Back")->GetComponent<Image>()->SetEnabled(false); }},
};

// Two equal scenes get the same change, but one has been drawn and hit-tested before it and the
// other has not. Anything the first still remembers from before the change shows up as a
// difference between the two.
TEST(SceneCaches, AfterEveryChangeTheSceneLooksAndHitsAsIfWorkedOutAfresh) {
  for (const Change& change : kChanges) {
    SCOPED_TRACE(change.name);
    Scene warm, cold;
    BuildScene(warm);
    BuildScene(cold);
    Look(warm);  // fills every cache of the warm scene
    change.apply(warm);
    change.apply(cold);
    // The second Look at the warm scene may use what the first one left behind; for the cold scene
    // this is the first Look.
    const Frame a = Look(warm), b = Look(cold);
    EXPECT_EQ(a.drawn, b.drawn);
    EXPECT_EQ(a.hits, b.hits);
    EXPECT_EQ(a.order, b.order);
    // And the changed scene did change: a case that changes nothing would test nothing.
    Scene before;
    BuildScene(before);
    const Frame c = Look(before);
    EXPECT_TRUE(a.drawn != c.drawn || a.hits != c.hits || a.order != c.order);
  }
}

using UpdateLog = std::vector<std::string>;

// Logs its name with ":Start" once it starts and the bare name on each update, so the log shows
// both the order of objects and the order of the two phases. The log belongs to the test.
class Ticker : public Component {
 public:
  Ticker(UpdateLog* log, std::string name) : log_(log), name_(std::move(name)) {}

 protected:
  void Start() override { log_->push_back(name_ + ":Start"); }
  void Update() override { log_->push_back(name_); }

 private:
  UpdateLog* log_;
  std::string name_;
};

// Has no Update of its own.
class Quiet : public Component {
 public:
  explicit Quiet(UpdateLog* log) : log_(log) {}

 protected:
  // The only entry this component makes. It proves that a component without Update still gets its
  // Start, while the later frames show nothing from it.
  void Start() override { log_->push_back("quiet:Start"); }

 private:
  UpdateLog* log_;
};

// Lets the update list settle for two frames, changes the tree, then compares the next frame with
// the order the changed tree calls for.
TEST(SceneCaches, UpdatesFollowTheTreeAsItChanges) {
  struct Case {
    const char* name;
    std::function<void(Scene&, UpdateLog&)> change;
    UpdateLog expected;  // the frame after the change
  };
  // Updates follow the tree from parent to child and by sibling order: with A moved under C the
  // frame gives b, c, a. A component added to B starts before any update of that frame and then
  // updates right after the one already there, hence b2:Start, a, b, b2, c.
  const std::vector<Case> cases = {
      {"nothing", [](Scene&, UpdateLog&) {}, {"a", "b", "c"}},
      {"sibling order", [](Scene& s, UpdateLog&) { s.Find("A")->SetAsLastSibling(); }, {"b", "c", "a"}},
      {"reparent", [](Scene& s, UpdateLog&) { s.Find("A")->SetParent(s.Find("C")); }, {"b", "c", "a"}},
      {"deactivated", [](Scene& s, UpdateLog&) { s.Find("B")->SetActive(false); }, {"a", "c"}},
      {"disabled", [](Scene& s, UpdateLog&) { s.Find("C")->GetComponent<Ticker>()->SetEnabled(false); }, {"a", "b"}},
      {"added", [](Scene& s, UpdateLog& log) { s.Find("B")->AddComponent<Ticker>(&log, "b2"); },
       {"b2:Start", "a", "b", "b2", "c"}},
      {"destroyed", [](Scene& s, UpdateLog&) {
         s.Find("A")->Destroy();
         s.FlushDestroyed();
       },
       {"b", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the scene so that it is destroyed after it: the components hold a plain
    // pointer to this log.
    UpdateLog log;
    Scene scene;
    for (const char* name : {"A", "B", "C"}) {
      GameObject* o = scene.CreateObject(name);
      o->AddComponent<Quiet>(&log);
      // Makes the lower-case letter from the object's name: 'A' plus the distance from 'A' to 'a'
      // gives "a".
      o->AddComponent<Ticker>(&log, std::string(1, static_cast<char>(name[0] + ('a' - 'A'))));
    }
    scene.RunUpdate();
    // The first frame runs the six Starts and then the updates; the second has updates alone, so
    // the list is already in use when the change comes.
    scene.RunUpdate();
    EXPECT_EQ(log, (UpdateLog{"quiet:Start", "a:Start", "quiet:Start", "b:Start", "quiet:Start", "c:Start", "a",
                              "b", "c", "a", "b", "c"}));
    c.change(scene, log);
    // Drops the two settling frames and anything logged during the change itself, leaving just the
    // frame that follows.
    log.clear();
    scene.RunUpdate();
    EXPECT_EQ(log, c.expected);
  }
}

}  // namespace
}  // namespace engine
