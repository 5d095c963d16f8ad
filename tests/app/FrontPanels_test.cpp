// Which panels are shown and which is in front, and when a button counts as pressable, on a small
// scene of panels built here.
#include "app/FrontPanels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/EscapeKey.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"

namespace lexitro {
namespace {

using engine::GameObject;

// Builds panels by path in an empty scene, then checks the order ShownPanels lists them in and
// whether PressLikeAPlayer reaches a button. The helpers create plain full-screen panels that a
// test then fades, hides, reorders or covers. Shown() reduces the result to names, front first, so
// one comparison covers both which panels count and how they are stacked.
class FrontPanelsTest : public ::testing::Test {
 protected:
  // scene() dereferences the application's current scene, so even an empty one has to be loaded
  // before any helper runs.
  void SetUp() override {
    app.LoadScene([](engine::Scene&) {});
  }
  engine::Scene& scene() { return *app.scene(); }

  // A full-screen panel at `path` (its parent made when missing) with a group of the given alpha.
  engine::CanvasGroup* Panel(const std::string& path, float alpha = 1) {
    GameObject* object = Object(path);
    object->transform().Stretch();
    object->AddComponent<engine::Image>();
    auto* group = object->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(alpha);
    return group;
  }
  // Recurses up the path until a parent is found or the root is reached, so "HowToPlay/Panel"
  // first makes a bare "HowToPlay". Only parents are looked up: the last part is created on every
  // call, and asking twice for one path gives two siblings.
  GameObject* Object(const std::string& path) {
    const auto slash = path.rfind('/');
    GameObject* parent = slash == std::string::npos ? nullptr : scene().Find(path.substr(0, slash));
    if (slash != std::string::npos && !parent) parent = Object(path.substr(0, slash));
    return scene().CreateObject(slash == std::string::npos ? path : path.substr(slash + 1), parent);
  }
  std::vector<std::string> Shown() {
    std::vector<std::string> names;
    for (const KnownPanel* p : ShownPanels(scene())) names.emplace_back(p->name);
    return names;
  }

  engine::Application app;
};

TEST_F(FrontPanelsTest, OnlyShownPanelsCountAndAbsentOnesAreSkipped) {
  using Names = std::vector<std::string>;
  EXPECT_EQ(Shown(), Names{});  // none of them built

  Panel("Shop");
  Panel("Settings", 0.5f);                           // not above half
  Panel("RateUs")->SetBlocksRaycasts(false);         // fading out: lets taps through
  Object("Profile")->AddComponent<engine::Image>();  // no group of its own: not a panel
  Panel("QuickSuggest/Panel");
  // The inner panel's own alpha is 1, so only the 0.4 on its parent keeps it under half.
  scene()
      .Find("QuickSuggest")
      ->AddComponent<engine::CanvasGroup>()
      ->SetAlpha(0.4f);  // the parent's fade counts
  Panel("ShareSheet")->gameObject().SetActive(false);
  // With the 0.5 of Settings above, this pins the limit as strict: 0.5 is out, 0.51 is in.
  Panel("HowToPlay/Panel", 0.51f);
  EXPECT_EQ(Shown(), (Names{"HowToPlay", "Shop"}));

  // Both join at the place their creation order gives them, between Shop and HowToPlay; RateUs,
  // Profile and ShareSheet still fail their own conditions.
  scene().Find("QuickSuggest")->GetComponent<engine::CanvasGroup>()->SetAlpha(1);
  scene().Find("Settings")->GetComponent<engine::CanvasGroup>()->SetAlpha(0.6f);
  EXPECT_EQ(Shown(), (Names{"HowToPlay", "QuickSuggest", "Settings", "Shop"}));
}

// Front is what is drawn last: later siblings, and a canvas sorted above, whatever the table's order.
TEST_F(FrontPanelsTest, FrontFirstFollowsTheDrawingOrder) {
  using Names = std::vector<std::string>;
  Panel("HowToPlay/Panel");
  Panel("ShareSheet");
  Panel("Shop");
  Panel("FreeCoins");
  EXPECT_EQ(Shown(), (Names{"FreeCoins", "Shop", "ShareSheet", "HowToPlay"}));

  // HowToPlay was built first and so lay at the back; its sorting order of 2 now outranks all
  // sibling positions.
  scene().Find("HowToPlay")->AddComponent<engine::Canvas>()->SetSortingOrder(2);
  scene().Find("ShareSheet")->AddComponent<engine::Canvas>()->SetSortingOrder(1);
  EXPECT_EQ(Shown(), (Names{"HowToPlay", "ShareSheet", "FreeCoins", "Shop"}));

  // Being last sibling moves Shop past FreeCoins only, since sibling order decides just between
  // panels of equal sorting order.
  scene().Find("Shop")->SetAsLastSibling();
  EXPECT_EQ(Shown(), (Names{"HowToPlay", "ShareSheet", "Shop", "FreeCoins"}));
}

TEST_F(FrontPanelsTest, AButtonIsPressedOnlyWhereATapWouldPressIt) {
  const struct {
    const char* name;
    // Runs once the whole scene is built and changes one condition, so a refused press has a
    // single cause.
    void (*spoil)(GameObject& button, GameObject& cover);
    bool pressed;
  } cases[] = {
      {"free to press", [](GameObject&, GameObject&) {}, true},
      {"not interactable",
       [](GameObject& b, GameObject&) { b.GetComponent<engine::Button>()->SetInteractable(false); }, false},
      {"its group forbids it",
       [](GameObject& b, GameObject&) {
         b.parent()->GetComponent<engine::CanvasGroup>()->SetInteractable(false);
       },
       false},
      {"inactive", [](GameObject& b, GameObject&) { b.SetActive(false); }, false},
      {"covered by a panel drawn over it", [](GameObject&, GameObject& cover) { cover.SetActive(true); },
       false},
      {"under a cover that lets taps through",
       [](GameObject&, GameObject& cover) {
         cover.SetActive(true);
         cover.GetComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh scene for each case keeps the previous case's changes, and its objects of the same
    // names, out of this one.
    app.LoadScene([](engine::Scene&) {});
    Panel("Shop");
    GameObject* button = Object("Shop/BackButton");
    button->transform().SetSizeDelta({100, 100});
    button->AddComponent<engine::Image>();
    int clicks = 0;
    button->AddComponent<engine::Button>()->onClick.AddListener([&clicks] { ++clicks; });
    GameObject* label = Object("Shop/BackButton/Text");  // a child hit still presses its button
    label->transform().SetSizeDelta({50, 50});
    label->AddComponent<engine::Image>();
    // Created after Shop, the cover is drawn over the button as soon as a case activates it.
    GameObject& cover = Panel("Cover")->gameObject();
    cover.SetActive(false);
    c.spoil(*button, cover);

    EXPECT_EQ(PressLikeAPlayer(scene(), button), c.pressed);
    // The returned value must agree with what the button saw: exactly one click, or none.
    EXPECT_EQ(clicks, c.pressed ? 1 : 0);
  }
  EXPECT_FALSE(PressLikeAPlayer(scene(), nullptr));
}

}  // namespace
}  // namespace lexitro
