/*
 * Builds the layers that lie over or under the game's screens: the background picture, the
 * tutorial's dim and hint, the how-to-play panel, the popup dim, the coin flights and the toast.
 * Each builder makes its objects in the scene and returns the part the main scene wires to a
 * manager. Objects without a canvas of their own are stacked in the order they are created, so the
 * order of calls here and in the main scene decides what covers what. Those with a canvas are
 * placed by sorting layer and order, and several share the "Tutorial" layer, so their numbers must
 * be kept in step.
 */
#include "app/OverlayBuilder.h"

#include <string>
#include <vector>

#include "app/BoardBuilder.h"
#include "app/UiFactory.h"
#include "core/Letter.h"
#include "core/SortingLayers.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Scene.h"
#include "ui/BackGroundColorManager.h"
#include "ui/BackGroundForPopups.h"
#include "ui/PointingSomethings.h"
#include "ui/SafeAreaCustom.h"

namespace lexitro {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Hides an object without deactivating it. Transparency alone would leave an unseen object in the
// way of taps, so blocking and interaction are switched off as well; whoever shows it has to turn
// all three back on.
engine::CanvasGroup* HiddenGroup(GameObject* object) {
  auto* group = object->AddComponent<engine::CanvasGroup>();
  group->SetAlpha(0);
  group->SetBlocksRaycasts(false);
  group->SetInteractable(false);
  return group;
}

// One example row of the panel: five cells of the board with one of them marked, and what it means.
struct Example {
  int index = 0;
  // Needs at least five letters, since ExampleRow reads the first five without checking.
  std::string word{};
  int marked = 0;  // the cell shown in `mark`
  LetterState mark = LetterState::Correct;
  std::string caption{};
  float top = 0;  // below the card's top edge
};

// Places five cells about the row's middle: with a step of 126 their centres are at -252, -126, 0,
// 126 and 252, and cells of 112 leave gaps of 14.
void ExampleRow(GameObject* card, const Example& example, float cellAnimDuration) {
  constexpr float kCellSide = 112, kStep = 126;
  const std::string index = std::to_string(example.index);
  GameObject* row = MakeObject(card, "Example" + index, {.anchor = Anchor::Top, .size = {5 * kStep, kCellSide},
                                                         .position = {0, -example.top}});
  for (int p = 0; p < 5; ++p) {
    Letter* cell = BoardBuilder::BuildCell(row, "Cell_" + std::to_string(p),
                                           {.side = kCellSide,
                                            .position = {(static_cast<float>(p) - 2) * kStep, 0},
                                            .flipDuration = cellAnimDuration});
    cell->EnterLetter(example.word[static_cast<std::size_t>(p)], 0);
    if (p == example.marked) {
      // Only the marked cell gets a state and its reveal. The other four stay as typed letters, so
      // the row shows a single rule.
      cell->SetState(example.mark);
      cell->StartAnim(example.mark);
    }
  }
  // The caption hangs on the card, not on the row, so its place is counted from the card's top.
  // For the first example that is 410 + 112 + 18 = 540; with a height of 56 it ends at 596, 44
  // above the next row at 640.
  MakeLabel(card, "Caption" + index,
            {.text = example.caption, .size = 36, .color = Palette::Muted, .anchor = Anchor::Top,
             .box = {820, 56}, .position = {0, -(example.top + kCellSide + 18)}, .raycastTarget = false});
}

// Builds the panel from back to front: dim, shadow, card, then the card's content. It stores the
// panel's hidden group in the setup, which is how the panel is shown later.
GameObject* BuildPanel(GameObject* root, float cellAnimDuration, HowToPlaySetup& setup) {
  GameObject* panel = root->CreateChild("Panel");
  panel->transform().Stretch();
  setup.panelCanvasGroup = HiddenGroup(panel);
  MakePanel(panel, "Dim", {.color = Palette::Dim, .anchor = Anchor::Centre,
                           .size = Measure::Screen});  // takes the taps meant for the screen below

  // Made before the card so that it lies behind it. It is 16 taller and 12 lower, so it shows 20
  // below the card's bottom edge and nothing above the top one.
  MakePanel(panel, "CardShadow", {.color = Palette::Shadow, .anchor = Anchor::Centre, .size = {944, 1316},
                                  .position = {0, -12}, .radius = 52, .raycastTarget = false});
  engine::Image* cardImage = MakePanel(panel, "Card", {.color = Palette::Card, .anchor = Anchor::Centre,
                                                       .size = {940, 1300}, .radius = Measure::CardRadius});
  GameObject* card = &cardImage->gameObject();
  MakeLabel(card, "Title", {.text = "HOW TO PLAY", .size = 66, .bold = true, .color = Palette::Ink,
                            .anchor = Anchor::Top, .box = {860, 90}, .position = {0, -70},
                            .raycastTarget = false});
  MakeLabel(card, "Goal", {.text = "Guess the hidden word in six tries.", .size = 42, .bold = true,
                           .color = Palette::Ink, .anchor = Anchor::Top, .box = {860, 60},
                           .position = {0, -178}, .raycastTarget = false});
  engine::Text* rules =
      MakeLabel(card, "Rules",
                {.text = "Type any real word and press ENTER. The tiles then change colour to show "
                         "how close your guess was.",
                 .size = 36, .color = Palette::Muted, .anchor = Anchor::Top, .box = {820, 110},
                 .position = {0, -248}, .raycastTarget = false});
  // The text is too long for one line of 820, so it has to wrap within its box.
  rules->SetWrap(true);

  ExampleRow(card,
             {.index = 1, .word = "PLANT", .marked = 0, .mark = LetterState::Correct,
              .caption = "P is in the word, in the right place.", .top = 410},
             cellAnimDuration);
  // Cells count from 0, so 2 marks the O of CHORE. The caption names the letter itself, so word,
  // marked cell and caption must be changed together.
  ExampleRow(card,
             {.index = 2, .word = "CHORE", .marked = 2, .mark = LetterState::WrongLocation,
              .caption = "O is in the word, but in another place.", .top = 640},
             cellAnimDuration);
  ExampleRow(card,
             {.index = 3, .word = "SMILE", .marked = 2, .mark = LetterState::Incorrect,
              .caption = "I is not in the word at all.", .top = 870},
             cellAnimDuration);
  return panel;
}

}  // namespace

const std::vector<std::string>& BackgroundPictureNames() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. BuildBackground takes the first name, so the list must not be empty.
  static const std::vector<std::string> names{"bg_1", "bg_2", "bg_3", "bg_4"};
  return names;
}

GameObject* BuildBackground(engine::Scene& scene) {
  GameObject* background = scene.CreateObject("Background");
  background->transform().Stretch();
  auto* image = background->AddComponent<engine::Image>();
  image->SetPicture(BackgroundPictureNames().front());
  // The picture fills the whole screen but is only decoration, so it takes no taps.
  image->SetRaycastTarget(false);
  background->AddComponent<BackGroundColorManager>(BackgroundPictureNames());
  return background;
}

GameObject* BuildTutorialBackground(GameObject* playScreen) {
  engine::Image* dim = MakePanel(playScreen, "TutorialBg", {.color = Palette::Dim, .anchor = Anchor::Centre,
                                                            .size = Measure::Screen});
  // Over everything else at rest too (the how-to-play button on the top bar included), under what the
  // tutorial lifts.
  dim->gameObject().AddComponent<engine::Canvas>()->SetSortingOrder(1);
  // Hidden until the tutorial, which gets this object from the main scene, needs it.
  dim->gameObject().SetActive(false);
  return &dim->gameObject();
}

// Returns the component that holds the line of text and the two places for the pill, one for each
// part of the tutorial. The pill starts hidden.
TutorialHint* BuildTutorialHint(GameObject* playScreen) {
  // On a pill of its own, so it reads over the dim whatever lies under it.
  engine::Image* pill = MakePanel(playScreen, "TutorialHint", {.color = Palette::Toast, .anchor = Anchor::Top,
                                                               .size = {1000, 84}, .radius = 42,
                                                               .raycastTarget = false});
  GameObject* object = &pill->gameObject();
  // Over both tutorials' dims (the how-to-play panel hides it before it opens).
  auto* canvas = object->AddComponent<engine::Canvas>();
  canvas->SetSortingLayer(SortingLayerID("Tutorial"));
  // Below the coin flights (5) and the item help card (6) in the same layer.
  canvas->SetSortingOrder(3);
  engine::Text* text = MakeLabel(object, "Text", {.text = "", .size = 36, .color = Color::White(),
                                                  .box = {960, 84}, .raycastTarget = false});
  auto* hint = object->AddComponent<TutorialHint>();
  hint->text = text;
  hint->typingPosition = {0, -1233};  // over the submit row, just above the keyboard
  hint->coloursPosition = {0, -310};  // under the hint's hand
  object->SetActive(false);
  return hint;
}

// Returns a factory, not a hand: each call makes a new hand as a child of the given key, so the
// hand moves with that key and goes away with it. The factory captures nothing and can be kept as
// long as needed.
LevelDesignTutorial::HandPointerFactory KeyHandPointer() {
  return [](GameObject* key) -> GameObject* {
    // Over the key's top edge, fingertip just inside it: the rows above matter less than the key.
    constexpr Vec2 kSize{96, 120};
    constexpr Vec2 kRest{-9, 40};
    GameObject* hand =
        MakeObject(key, "HandPointer", {.anchor = Anchor::Top, .size = kSize, .position = kRest});
    // With the pivot at the centre, the half turn happens in place and kRest is where the hand's
    // centre goes. That is why the position is set again after the pivot. The centre is 40 above
    // the key's top edge and half the height is 60, so the tip reaches 20 into the key.
    hand->transform().SetPivot({0.5f, 0.5f});
    hand->transform().SetAnchoredPosition(kRest);
    hand->transform().SetRotation(180);
    auto* image = hand->AddComponent<engine::Image>();
    image->SetPicture("icon_hand");
    image->SetRaycastTarget(false);
    // The second point lies 34 above the rest position, at (-9, 74), so the movement leads away
    // from the key and back.
    hand->AddComponent<PointingSomethings>(kRest + Vec2{0, 34}, 0.45f);
    return hand;
  };
}

// Fills the setup for the panel's controller and gives the root back through the reference, since
// the main scene adds that controller to it later. The children are made from back to front: the
// hint's dim, the open button, the hand, the panel and last its two buttons. Moving one changes
// what it covers.
HowToPlaySetup BuildHowToPlay(engine::Scene& scene, float cellAnimDuration, GameObject*& root) {
  HowToPlaySetup setup;
  root = scene.CreateObject("HowToPlay");
  root->transform().Stretch();
  root->AddComponent<SafeAreaCustom>();

  // The level-2 hint: a dim over the play screen, under the open button, with a hand pointing at it.
  engine::Image* hint = MakePanel(root, "HintBg", {.color = Palette::Dim, .anchor = Anchor::Centre,
                                                   .size = Measure::Screen});
  // Hidden by its group like the panel, so both can be shown through their alpha.
  setup.bgCanvasGroup = HiddenGroup(&hint->gameObject());

  // "?" on the play screen's top bar, beside the back button.
  setup.openButton = MakePill(root, "OpenButton", {.text = "?", .textSize = 64, .color = Palette::Paper,
                                                   .ink = Palette::Ink, .anchor = Anchor::TopLeft,
                                                   .size = {108, 108}, .position = {164, -36}});
  setup.openButton->GetComponent<engine::Image>()->SetOutline(Palette::ChipLine, 2);

  // Below the "?" button, which starts at -36 and is 108 high, so it ends at -144.
  constexpr Vec2 kHandRest{178, -162};
  engine::Image* hand = MakePicture(root, "HandPointer", {.picture = "icon_hand", .anchor = Anchor::TopLeft,
                                                          .size = {104, 130}, .position = kHandRest});
  hand->gameObject().AddComponent<PointingSomethings>(kHandRest + Vec2{0, -36}, 0.45f);
  setup.handPointer = &hand->gameObject();

  // After the open button and the hand, so that the panel's dim covers them both.
  BuildPanel(root, cellAnimDuration, setup);
  // The card's two ways out, beside the panel so their paths stay short; they show with it.
  setup.closeButton = MakePill(root, "CloseButton", {.text = "X", .textSize = 44, .color = Palette::Paper,
                                                     .ink = Palette::Ink, .size = Measure::CloseButton,
                                                     .position = {402, 582}});
  setup.continueButton = MakePill(root, "ContinueButton", {.text = "GOT IT", .textSize = 56,
                                                           .size = Measure::MainPill, .position = {0, -520}});
  // These two are siblings of the panel, so its group has no effect on them. Each gets its own,
  // and they must be shown and hidden together with the panel's.
  setup.panelPartGroups = {HiddenGroup(&setup.closeButton->gameObject()), HiddenGroup(&setup.continueButton->gameObject())};
  return setup;
}

// The main scene calls this between the screens and the popups, so the dim lies over the former
// and under the latter.
GameObject* BuildPopupBackdrop(engine::Scene& scene) {
  GameObject* backdrop = scene.CreateObject("PopupBackdrop");
  backdrop->transform().Stretch();
  backdrop->AddComponent<engine::Image>()->SetColor(Palette::Dim);
  backdrop->AddComponent<BackGroundForPopups>();
  return backdrop;
}

CollectingEffect* BuildCoinFlights(engine::Scene& scene) {
  GameObject* layer = scene.CreateObject("CoinFlights");
  layer->transform().Stretch();
  // Over a shop lifted above the tutorial's dim, so that coins flying to its counter are seen.
  auto* canvas = layer->AddComponent<engine::Canvas>();
  canvas->SetSortingLayer(SortingLayerID("Tutorial"));
  // Over the tutorial hint (3) and under the item help card (6).
  canvas->SetSortingOrder(5);
  GameObject* start = MakeObject(layer, "Start", {.anchor = Anchor::Centre, .size = {10, 10},
                                                  .position = {0, 80}});
  auto* effect = start->AddComponent<CollectingEffect>();
  // The coins get the full-screen layer as their parent, not the small start object that carries
  // the effect.
  effect->parent = layer;
  effect->Spread = 90;
  // Called for a new coin; the coin belongs to the parent it is given.
  effect->AnimatedCoinPrefab = [](GameObject* parent) {
    return &MakePicture(parent, "Coin", {.picture = "icon_coin", .anchor = Anchor::Centre,
                                         .size = {84, 84}})->gameObject();
  };
  return effect;
}

// Returns the text rather than the toast. The main scene takes the text's parent as the toast's
// body, so the label must stay a direct child of the toast.
engine::Text* BuildToast(engine::Scene& scene) {
  GameObject* toast = scene.CreateObject("Toast");
  toast->transform().Place(Anchor::Top, {760, 104}, {0, -236});
  auto* pill = toast->AddComponent<engine::Image>();
  pill->SetColor(Palette::Toast);
  // Half the height of 104, which makes the ends round.
  pill->SetCornerRadius(52);
  pill->SetRaycastTarget(false);
  toast->AddComponent<engine::Canvas>()->SetSortingLayer(SortingLayerID("Overlay"));
  engine::Text* line = MakeLabel(toast, "Text", {.text = "", .size = 42, .bold = true,
                                                 .color = Color::White(), .anchor = Anchor::Centre,
                                                 .box = {720, 104}});
  // Neither the pill nor its text takes taps, so a message never blocks the buttons beneath it.
  line->SetRaycastTarget(false);
  toast->SetActive(false);
  return line;
}

}  // namespace lexitro
