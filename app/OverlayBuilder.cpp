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


engine::CanvasGroup* HiddenGroup(GameObject* object) {
  auto* group = object->AddComponent<engine::CanvasGroup>();
  group->SetAlpha(0);
  group->SetBlocksRaycasts(false);
  group->SetInteractable(false);
  return group;
}

// One example row of the panel: five cells of the board with one of them marked, and what it means.
void ExampleRow(GameObject* card, int index, const std::string& word, int marked, LetterState mark,
                const std::string& caption, float top, float cellAnimDuration) {
  constexpr float kSide = 112, kStep = 126;
  GameObject* row = MakeObject(card, "Example" + std::to_string(index), Anchor::Top, {5 * kStep, kSide}, {0, -top});
  for (int p = 0; p < 5; ++p) {
    Letter* cell = BoardBuilder::BuildCell(row, "Cell_" + std::to_string(p), kSide,
                                           {(static_cast<float>(p) - 2) * kStep, 0}, cellAnimDuration);
    cell->EnterLetter(word[static_cast<std::size_t>(p)], 0);
    if (p == marked) {
      cell->SetState(mark);
      cell->StartAnim(mark);
    }
  }
  engine::Text* text = MakeLabel(card, "Caption" + std::to_string(index), caption, 36, false, Palette::Muted, Anchor::Top,
                                 {820, 56}, {0, -(top + kSide + 18)});
  text->SetRaycastTarget(false);
}

GameObject* BuildPanel(GameObject* root, float cellAnimDuration, HowToPlaySetup& setup) {
  GameObject* panel = root->CreateChild("Panel");
  panel->transform().Stretch();
  setup.panelCanvasGroup = HiddenGroup(panel);
  MakePanel(panel, "Dim", Palette::Dim, {0.5f, 0.5f}, Measure::Screen);  // takes the taps meant for the screen below

  MakePanel(panel, "CardShadow", Palette::Shadow, {0.5f, 0.5f}, {944, 1316}, {0, -12}, 52)->SetRaycastTarget(false);
  engine::Image* cardImage = MakePanel(panel, "Card", Color::White(), {0.5f, 0.5f}, {940, 1300}, {}, Measure::CardRadius);
  GameObject* card = &cardImage->gameObject();
  MakeLabel(card, "Title", "HOW TO PLAY", 66, true, Palette::Ink, Anchor::Top, {860, 90}, {0, -70})->SetRaycastTarget(false);
  MakeLabel(card, "Goal", "Guess the hidden word in six tries.", 42, true, Palette::Ink, Anchor::Top, {860, 60},
            {0, -178})
      ->SetRaycastTarget(false);
  engine::Text* rules = MakeLabel(card, "Rules",
                                  "Type any real word and press ENTER. The tiles then change colour to show how "
                                  "close your guess was.",
                                  36, false, Palette::Muted, Anchor::Top, {820, 110}, {0, -248});
  rules->SetWrap(true);
  rules->SetRaycastTarget(false);

  ExampleRow(card, 1, "PLANT", 0, LetterState::Correct, "P is in the word, in the right place.", 410, cellAnimDuration);
  ExampleRow(card, 2, "CHORE", 2, LetterState::WrongLocation, "O is in the word, but in another place.", 640,
             cellAnimDuration);
  ExampleRow(card, 3, "SMILE", 2, LetterState::Incorrect, "I is not in the word at all.", 870, cellAnimDuration);
  return panel;
}

}  // namespace

const std::vector<std::string>& BackgroundPictureNames() {
  static const std::vector<std::string> names{"bg_1", "bg_2", "bg_3", "bg_4"};
  return names;
}

GameObject* BuildBackground(engine::Scene& scene) {
  GameObject* background = scene.CreateObject("Background");
  background->transform().Stretch();
  auto* image = background->AddComponent<engine::Image>();
  image->SetPicture(BackgroundPictureNames().front());
  image->SetRaycastTarget(false);
  background->AddComponent<BackGroundColorManager>(BackgroundPictureNames());
  return background;
}

GameObject* BuildTutorialBackground(GameObject* playScreen) {
  engine::Image* dim = MakePanel(playScreen, "TutorialBg", Palette::Dim, {0.5f, 0.5f}, Measure::Screen);
  // Over everything else at rest too (the how-to-play button on the top bar included), under what the
  // tutorial lifts.
  dim->gameObject().AddComponent<engine::Canvas>()->SetSortingOrder(1);
  dim->gameObject().SetActive(false);
  return &dim->gameObject();
}

LevelDesignTutorial::HandPointerFactory KeyHandPointer() {
  return [](GameObject* key) -> GameObject* {
    // Over the key's top edge, fingertip just inside it: the rows above matter less than the key.
    constexpr Vec2 kSize{96, 120};
    constexpr Vec2 kRest{-9, 40};
    GameObject* hand = MakeObject(key, "HandPointer", Anchor::Top, kSize, kRest);
    hand->transform().SetPivot({0.5f, 0.5f});
    hand->transform().SetAnchoredPosition(kRest);
    hand->transform().SetRotation(180);
    auto* image = hand->AddComponent<engine::Image>();
    image->SetPicture("icon_hand");
    image->SetRaycastTarget(false);
    hand->AddComponent<PointingSomethings>(kRest + Vec2{0, 34}, 0.45f);
    return hand;
  };
}

HowToPlaySetup BuildHowToPlay(engine::Scene& scene, float cellAnimDuration, GameObject*& root) {
  HowToPlaySetup setup;
  root = scene.CreateObject("HowToPlay");
  root->transform().Stretch();
  root->AddComponent<SafeAreaCustom>();

  // The level-2 hint: a dim over the play screen, under the open button, with a hand pointing at it.
  engine::Image* hint = MakePanel(root, "HintBg", Palette::Dim, {0.5f, 0.5f}, Measure::Screen);
  setup.bgCanvasGroup = HiddenGroup(&hint->gameObject());

  // "?" on the play screen's top bar, beside the back button.
  setup.openButton = MakeButton(root, "OpenButton", Palette::Paper, {0, 1}, {108, 108}, {164, -36}, 54);
  setup.openButton->GetComponent<engine::Image>()->SetOutline(Palette::ChipLine, 2);
  MakeLabel(&setup.openButton->gameObject(), "Text", "?", 64, true, Palette::Ink, {0.5f, 0.5f}, {108, 108})
      ->SetRaycastTarget(false);

  constexpr Vec2 kHandRest{178, -162};
  engine::Image* hand = MakePicture(root, "HandPointer", "icon_hand", {0, 1}, {104, 130}, kHandRest);
  hand->gameObject().AddComponent<PointingSomethings>(kHandRest + Vec2{0, -36}, 0.45f);
  setup.handPointer = &hand->gameObject();

  BuildPanel(root, cellAnimDuration, setup);
  // The card's two ways out, beside the panel so their paths stay short; they show with it.
  setup.closeButton = MakeButton(root, "CloseButton", Palette::Paper, {0.5f, 0.5f}, Measure::CloseButton, {402, 582}, 48);
  MakeLabel(&setup.closeButton->gameObject(), "Text", "X", 44, true, Palette::Ink, {0.5f, 0.5f}, Measure::CloseButton)
      ->SetRaycastTarget(false);
  setup.continueButton = MakeButton(root, "ContinueButton", Palette::Green, {0.5f, 0.5f}, Measure::MainPill, {0, -520}, 65);
  MakeLabel(&setup.continueButton->gameObject(), "Text", "GOT IT", 56, true, Color::White(), {0.5f, 0.5f}, Measure::MainPill)
      ->SetRaycastTarget(false);
  setup.panelPartGroups = {HiddenGroup(&setup.closeButton->gameObject()), HiddenGroup(&setup.continueButton->gameObject())};
  return setup;
}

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
  canvas->SetSortingOrder(5);
  GameObject* start = MakeObject(layer, "Start", {0.5f, 0.5f}, {10, 10}, {0, 80});
  auto* effect = start->AddComponent<CollectingEffect>();
  effect->parent = layer;
  effect->Spread = 90;
  effect->AnimatedCoinPrefab = [](GameObject* parent) {
    return &MakePicture(parent, "Coin", "icon_coin", {0.5f, 0.5f}, {84, 84})->gameObject();
  };
  return effect;
}

engine::Text* BuildToast(engine::Scene& scene) {
  GameObject* toast = scene.CreateObject("Toast");
  toast->transform().Place(Anchor::Top, {760, 104}, {0, -236});
  auto* pill = toast->AddComponent<engine::Image>();
  pill->SetColor(Palette::Toast);
  pill->SetCornerRadius(52);
  pill->SetRaycastTarget(false);
  toast->AddComponent<engine::Canvas>()->SetSortingLayer(SortingLayerID("Overlay"));
  engine::Text* line = MakeLabel(toast, "Text", "", 42, true, Color::White(), {0.5f, 0.5f}, {720, 104});
  line->SetRaycastTarget(false);
  toast->SetActive(false);
  return line;
}

}  // namespace lexitro
