/*
 * Checks which object a screen point hits and which button a press and release then click. The
 * fixture loads an empty scene, stacks buttons and panels around the middle of the screen, injects
 * pointer events into an Application and steps it. Clicks land in a shared log of names, so a test
 * reads off which button won, while HitTest on the application shows the object hit, button or
 * not. Offsets given to transforms count upwards but screen points count downwards, so the signs
 * differ between the two.
 */
#include "engine/HitTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectMask.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace engine {
namespace {

constexpr Vec2 kCentre{540, 960};

class HitTestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.LoadScene([](Scene&) {});
  }

  // A 400x400 button in the middle of the screen that logs its clicks under its name.
  Button* MakeButton(const std::string& name, GameObject* parent = nullptr) {
    // With a null parent the object goes straight into the scene. Siblings made later lie on top,
    // so the order of the MakeButton calls is the stacking order.
    GameObject* o = app.scene()->CreateObject(name, parent);
    o->transform().SetSizeDelta({400, 400});
    o->AddComponent<Image>();
    auto* b = o->AddComponent<Button>();
    // The name is captured by value because the listener outlives this call and its reference
    // parameter.
    b->onClick.AddListener([this, name] { clicks.push_back(name); });
    return b;
  }
  // A full-screen panel; with `graphic` it has a (clear) full-screen image.
  GameObject* MakePanel(const std::string& name, bool graphic) {
    GameObject* o = app.scene()->CreateObject(name);
    o->transform().Stretch();
    o->AddComponent<CanvasGroup>();
    if (graphic) o->AddComponent<Image>()->SetColor(Color::Clear());
    return o;
  }
  void Click(Vec2 p) {
    // Press and release go in before a single step, so nothing can change between them. Tests that
    // need something to happen in between inject the two by hand.
    app.InjectPointer(p, true);
    app.InjectPointer(p, false);
    app.Step(1.0 / 60);
  }

  Application app;
  std::vector<std::string> clicks;
};

TEST_F(HitTestTest, BlockingGroupStopsPressesOnlyWhereItHasAGraphic) {
  MakeButton("Back");
  GameObject* panel = MakePanel("Panel", true);

  // The panel's image is invisible but still catches the press, so Back underneath hears nothing.
  Click(kCentre);
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(app.HitTest(kCentre), panel);

  panel->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  Click(kCentre);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Back"}));

  // A group without a full-screen graphic blocks only under its own graphics.
  GameObject* partial = MakePanel("Partial", false);
  GameObject* strip = partial->CreateChild("Strip");
  // Centred 150 above the middle and 100 high, the strip covers 100 to 200 upwards, which is -200
  // to -100 in screen points. The press at -150 therefore meets the strip and the one at +150
  // reaches Back.
  strip->transform().Place({0.5f, 0.5f}, {1080, 100}, {0, 150});  // across the button's upper part
  strip->AddComponent<Image>();
  clicks.clear();
  Click(kCentre + Vec2{0, -150});
  Click(kCentre + Vec2{0, 150});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Back"}));
  EXPECT_EQ(app.HitTest(kCentre + Vec2{0, -150}), strip);
}

TEST_F(HitTestTest, LaterSiblingWinsUnlessACanvasSortsItFurtherBack) {
  Button* first = MakeButton("First");
  MakeButton("Second");
  Click(kCentre);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Second"}));

  first->gameObject().SetAsLastSibling();
  Click(kCentre);
  EXPECT_EQ(clicks.back(), "First");

  // A canvas with a higher order lifts the earlier sibling above the later one.
  Button* lifted = MakeButton("Lifted");
  MakeButton("Top");
  lifted->gameObject().AddComponent<Canvas>()->SetSortingOrder(5);
  Click(kCentre);
  EXPECT_EQ(clicks.back(), "Lifted");
  // Order -1 sinks the button below Top, which has no canvas of its own. The log is not cleared in
  // this test, so back() reads the newest click.
  lifted->gameObject().GetComponent<Canvas>()->SetSortingOrder(-1);
  Click(kCentre);
  EXPECT_EQ(clicks.back(), "Top");
}

TEST_F(HitTestTest, NonInteractableButtonTakesNoClickButStillBlocks) {
  MakeButton("Back");
  Button* front = MakeButton("Front");
  // An empty log proves two things here: Front ignored the click, and Back beneath it did not get
  // it instead.
  front->SetInteractable(false);
  Click(kCentre);
  EXPECT_TRUE(clicks.empty());

  front->SetInteractable(true);
  GameObject* group = app.scene()->CreateObject("Group");
  group->transform().Stretch();
  // The group was created after Front, so Inner covers Front. Switching the group off disables
  // Inner although its own flag is untouched, and Front below must stay silent too.
  group->AddComponent<CanvasGroup>()->SetInteractable(false);
  Button* inner = MakeButton("Inner", group);
  Click(kCentre);
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(inner->IsInteractable());

  group->GetComponent<CanvasGroup>()->SetInteractable(true);
  Click(kCentre);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Inner"}));
}

TEST_F(HitTestTest, PressGoesToTheButtonAboveTheHitTextAndClicksOnlyIfReleasedOverIt) {
  Button* button = MakeButton("Key");
  GameObject* label = button->gameObject().CreateChild("Label");
  label->transform().Stretch();
  label->AddComponent<Text>()->SetText("A");
  EXPECT_EQ(app.HitTest(kCentre), label);
  Click(kCentre);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Key"}));

  app.InjectPointer(kCentre, true);
  // The button spans x 340 to 740 and y 760 to 1160, so the release at (10, 10) falls outside and
  // ends the press without a second click.
  app.InjectPointer({10, 10}, false);
  app.Step(1.0 / 60);
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_FALSE(button->pressed());

  // Inactive objects and disabled graphics catch nothing.
  label->GetComponent<Text>()->SetEnabled(false);
  button->gameObject().GetComponent<Image>()->SetRaycastTarget(false);
  EXPECT_EQ(app.HitTest(kCentre), nullptr);
}

TEST_F(HitTestTest, MaskedPartsOfChildrenAreNotHit) {
  GameObject* viewport = app.scene()->CreateObject("Viewport");
  viewport->transform().SetSizeDelta({200, 200});
  viewport->AddComponent<RectMask>();
  Button* wide = MakeButton("Wide", viewport);
  // The viewport shows x 440 to 640 while the button reaches from 40 to 1040. The second click, at
  // x 840, is on the button but outside the mask, so it must not count.
  wide->transform().SetSizeDelta({1000, 200});
  Click(kCentre);
  Click(kCentre + Vec2{300, 0});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Wide"}));
}

// A release at the press's point is answered from the press's hit only while nothing it depends on
// has changed in between.
TEST_F(HitTestTest, AReleaseAfterAChangeIsTestedAgain) {
  struct Case {
    const char* name;
    std::function<void(Button&)> change;
    bool clicks;
  };
  // The press is at y 960. Moving the target by +600 puts it at y 160 to 560, and moving its
  // parent by -600 puts it at 1360 to 1760, so both leave the point. A colour change leaves the
  // hit as it was, and the click still comes.
  const std::vector<Case> cases = {
      {"nothing", [](Button&) {}, true},
      {"only its look", [](Button& b) { b.GetComponent<Image>()->SetColor({1, 2, 3, 255}); }, true},
      {"moved away", [](Button& b) { b.transform().SetAnchoredPosition({0, 600}); }, false},
      {"parent moved away", [](Button& b) {
         b.gameObject().parent()->transform().SetAnchoredPosition({0, -600});
       },
       false},
      {"no longer a target", [](Button& b) { b.GetComponent<Image>()->SetRaycastTarget(false); }, false},
      {"covered", [this](Button&) { MakePanel("Cover", true); }, false},
      {"its group lets presses through", [](Button& b) {
         b.gameObject().parent()->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
       },
       false},
      {"its graphic switched off", [](Button& b) { b.GetComponent<Image>()->SetEnabled(false); }, false},
      {"moved behind a sibling", [this](Button& b) {
         MakeButton("Front", b.gameObject().parent());
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Loading a scene again gives the case a fresh one, but the log belongs to the fixture and has
    // to be cleared separately.
    SetUp();
    clicks.clear();
    GameObject* holder = MakePanel("Holder", false);
    Button* button = MakeButton("Target", holder);
    EXPECT_EQ(app.HitTest(kCentre), &button->gameObject());
    app.InjectPointer(kCentre, true);
    // Stepping here lets the press be handled before the change, so the release meets a hit that
    // may be out of date.
    app.Step(1.0 / 60);
    c.change(*button);
    app.InjectPointer(kCentre, false);
    app.Step(1.0 / 60);
    EXPECT_EQ(clicks, c.clicks ? std::vector<std::string>{"Target"} : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace engine
