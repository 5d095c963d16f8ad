#include "app/PlayScreenBuilder.h"

#include <cstdint>
#include <string>

#include "app/AnswerDefinitionBuilder.h"
#include "app/UiFactory.h"
#include "core/SortingLayers.h"
#include "engine/Canvas.h"
#include "engine/Scene.h"
#include "items/CoinsText.h"
#include "items/ScoreText.h"
#include "ui/ConfettiEffect.h"
#include "ui/CongratulationPanelManager.h"
#include "ui/CongratulationsWords.h"
#include "ui/ButtonAnimation.h"
#include "ui/SafeAreaCustom.h"

namespace lexitro {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// A child whose top edge sits `top` units below the parent's top edge, centred horizontally.
GameObject* Below(GameObject* parent, const std::string& name, float top, Vec2 size) {
  return MakeObject(parent, name, {.anchor = Anchor::Top, .size = size, .position = {0, -top}});
}

// A thin rounded bar, one arm of the back chevron.
void ChevronArm(GameObject* button, const std::string& name, Vec2 centre, float degrees) {
  engine::Image* arm = MakePanel(button, name, {.color = Palette::Ink, .anchor = Anchor::Centre,
                                                .size = {40, 10}, .position = centre, .radius = 5});
  arm->transform().SetRotation(degrees);
  arm->SetRaycastTarget(false);
}

engine::Button* BuildBackButton(GameObject* bar) {
  GameObject* back = MakeObject(bar, "BackButton", {.anchor = Anchor::Left, .size = {108, 108},
                                                    .position = {36, 0}});
  auto* circle = back->AddComponent<engine::Image>();
  circle->SetColor(Palette::Paper);
  circle->SetCornerRadius(54);
  circle->SetOutline(Palette::ChipLine, 2);
  // "<": two arms meeting at a point left of centre, 45 degrees each way.
  ChevronArm(back, "ChevronUp", {-1, 11}, 45);
  ChevronArm(back, "ChevronDown", {-1, -11}, -45);
  auto* button = back->AddComponent<engine::Button>();
  back->AddComponent<ButtonAnimation>();
  return button;
}

// A rounded chip behind a counter (the counter itself is a sibling, so its path stays short).
GameObject* Chip(GameObject* bar, const std::string& name, Vec2 position) {
  engine::Image* chip = MakePanel(bar, name, {.color = Palette::Paper, .anchor = Anchor::Right,
                                              .size = {214, 66}, .position = position, .radius = 33});
  chip->SetOutline(Palette::ChipLine, 2);
  chip->SetRaycastTarget(false);
  return &chip->gameObject();
}

void CoinIcon(GameObject* chip) {
  engine::Image* rim = MakePanel(chip, "CoinIcon", {.color = Palette::GoldRim, .anchor = Anchor::Left,
                                                    .size = {50, 50}, .position = {9, 0}, .radius = 25});
  engine::Image* face = MakePanel(&rim->gameObject(), "Face", {.color = Palette::Gold,
                                                               .anchor = Anchor::Centre, .size = {38, 38},
                                                               .radius = 19});
  // An embossed inner ring and a glint read as a coin even at this size.
  engine::Image* ring = MakePanel(&face->gameObject(), "Ring", {.color = Color::Clear(),
                                                                .anchor = Anchor::Centre, .size = {26, 26},
                                                                .radius = 13});
  ring->SetOutline(Palette::GoldRim, 3);
  engine::Image* shine =
      MakePanel(&face->gameObject(), "Shine", {.color = Palette::GoldShine, .anchor = Anchor::Centre,
                                               .size = {8, 8}, .position = {-9, 9}, .radius = 4});
  for (engine::Image* part : {rim, face, ring, shine}) part->SetRaycastTarget(false);
}

void BuildTopBar(GameObject* play, PlayScreenView& view) {
  // A soft shadow under the white bar lifts it off the page.
  MakePanel(play, "TopBarShadow", {.color = Palette::BarShadow, .anchor = Anchor::Top, .size = {1080, 186},
                                   .raycastTarget = false});
  MakePanel(play, "TopBarShadowNear", {.color = Palette::BarShadow, .anchor = Anchor::Top,
                                       .size = {1080, 183}, .raycastTarget = false});
  engine::Image* barImage =
      MakePanel(play, "TopBar", {.color = Palette::Card, .anchor = Anchor::Top, .size = {1080, 180}});
  GameObject* bar = &barImage->gameObject();
  view.topBar = bar;

  view.backButton = BuildBackButton(bar);

  GameObject* level = MakeObject(bar, "LevelText", {.anchor = Anchor::Centre, .size = {440, 100}});
  view.levelText = AddText(level, {.text = "LEVEL 1", .size = 60, .bold = true, .color = Palette::Ink});

  // Right: the coin balance over the round score, each in a chip.
  constexpr float kRight = -36;
  GameObject* coinChip = Chip(bar, "CoinChip", {kRight, 38});
  CoinIcon(coinChip);
  GameObject* coins = MakeObject(bar, "CoinText", {.anchor = Anchor::Right, .size = {144, 66},
                                                   .position = {kRight - 10, 38}});
  AddText(coins, {.text = "0", .size = 40, .bold = true, .color = Palette::Ink})
      ->SetAlignment(engine::TextAlign::Center);
  CentrePivot(coins);
  view.coinsText = coins->AddComponent<CoinsText>();

  GameObject* scoreChip = Chip(bar, "ScoreChip", {kRight, -38});
  GameObject* caption = MakeObject(scoreChip, "Caption", {.anchor = Anchor::Left, .size = {100, 66},
                                                          .position = {16, 0}});
  AddText(caption, {.text = "SCORE", .size = 28, .bold = true, .color = Palette::MutedPale})
      ->SetAlignment(engine::TextAlign::Left);
  GameObject* score = MakeObject(bar, "ScoreText", {.anchor = Anchor::Right, .size = {96, 66},
                                                    .position = {kRight - 12, -38}});
  AddText(score, {.text = "0", .size = 40, .bold = true, .color = Palette::Ink})
      ->SetAlignment(engine::TextAlign::Center);
  view.scoreText = score->AddComponent<ScoreText>();
}

void BuildSubmitButton(GameObject* play, PlayScreenView& view) {
  // Between the hint items: Search and Target on its left, Skip on its right (x 290..920).
  constexpr float kTopY = 1215, kHeight = 120, kWidth = 630, kCentreX = 65;
  MakePanel(play, "SubmitShadow", {.color = Palette::ButtonShadow, .anchor = Anchor::Top,
                                   .size = {kWidth, kHeight}, .position = {kCentreX, -(kTopY + 7)},
                                   .radius = 34, .raycastTarget = false});
  GameObject* submit = MakeObject(play, "SubmitButton", {.anchor = Anchor::Top, .size = {kWidth, kHeight},
                                                         .position = {kCentreX, -kTopY}});
  view.submitImage = submit->AddComponent<engine::Image>();
  view.submitImage->SetColor(Palette::SubmitRest);
  view.submitImage->SetCornerRadius(34);
  GameObject* label = submit->CreateChild("Text");
  label->transform().Stretch();
  view.submitText = AddText(label, {.text = "SUBMIT", .size = 50, .bold = true, .color = Color::White()});
  view.submitButton = submit->AddComponent<engine::Button>();
  // Between rows it takes no press: darker but opaque, so its white word still reads.
  view.submitButton->disabledTint = {200, 200, 200, 255};
  submit->AddComponent<ButtonAnimation>();
}

void BuildCongratsPanel(GameObject* play, PlayScreenView& view) {
  // Over the board's middle; inactive before anything is added, so nothing listens until it shows.
  GameObject* panel = Below(play, "CongratsPanel", 395, {920, 720});
  panel->SetActive(false);
  view.congratsPanel = panel;

  // A soft two-step shadow under the card.
  MakePanel(panel, "Shadow", {.color = Palette::CardShadow, .anchor = Anchor::Centre, .size = {916, 716},
                              .position = {0, -14}, .radius = 56, .raycastTarget = false});
  MakePanel(panel, "ShadowNear", {.color = Palette::CardShadow, .anchor = Anchor::Centre, .size = {904, 706},
                                  .position = {0, -6}, .radius = 50, .raycastTarget = false});
  engine::Image* card = MakePanel(panel, "Card", {.color = Palette::Card, .anchor = Anchor::Centre,
                                                  .size = {900, 700}, .radius = Measure::CardRadius});
  card->SetOutline(Palette::CardEdge, 3);
  GameObject* body = &card->gameObject();

  // The pictures are drawn on white: a white plate of the same look frames them in every theme.
  MakePanel(body, "PicturePlate", {.color = Color::White(), .anchor = Anchor::Top, .size = {680, 344},
                                   .position = {0, -28}, .radius = 32, .raycastTarget = false})
      ->SetThemed(false);
  engine::Image* picture = MakePanel(body, "Picture", {.color = Color::White(), .anchor = Anchor::Top,
                                                       .size = {640, 320}, .position = {0, -40}});
  picture->SetRaycastTarget(false);
  picture->SetPicture(CongratsPictureNames().front());

  // On the panel itself rather than the card, so its path stays short; the card's top is 10 lower.
  GameObject* word = MakeObject(panel, "Word", {.anchor = Anchor::Top, .size = {860, 140},
                                                .position = {0, -380}});
  engine::Text* wordText = AddText(word, {.text = "GREAT", .size = 86, .bold = true,
                                          .color = Palette::GreenDeep});
  wordText->SetRaycastTarget(false);
  // The answer's meaning under the congratulation.
  BuildAnswerDefinition(panel, 515);

  view.congratPanelManager = panel->AddComponent<CongratulationPanelManager>();
  view.congratPanelManager->img = picture;
  view.congratPanelManager->congratPanelSpriteList = CongratsPictureNames();
  view.congratsWords = panel->AddComponent<CongratulationsWords>();
  view.congratsWords->congratsText = wordText;
}

GameObject* BuildConfetti(GameObject* play, const std::string& name, ConfettiEffect::Side side, std::uint64_t seed) {
  GameObject* object = play->CreateChild(name);
  object->SetActive(false);
  object->transform().Stretch();
  // Over the congratulations card too, which the level flow lifts to the tutorial layer's order 1.
  auto* canvas = object->AddComponent<engine::Canvas>();
  canvas->SetSortingLayer(SortingLayerID("Tutorial"));
  canvas->SetSortingOrder(2);
  auto* effect = object->AddComponent<ConfettiEffect>();
  effect->side = side;
  effect->seed = seed;
  return object;
}

}  // namespace

const std::vector<std::string>& CongratsPictureNames() {
  static const std::vector<std::string> names{"congrats_1", "congrats_2", "congrats_3", "congrats_4"};
  return names;
}

PlayScreenView BuildPlayScreen(engine::Scene& scene) {
  PlayScreenView view;
  GameObject* play = scene.CreateObject("PlayScreen");
  play->transform().Stretch();
  // Clear: the background picture behind shows through; it still takes the taps that miss everything.
  play->AddComponent<engine::Image>()->SetColor(Color::Clear());
  play->AddComponent<SafeAreaCustom>();
  view.root = play;

  BuildTopBar(play, view);
  view.board = Below(play, "Board", 200, {1000, 990});
  BuildSubmitButton(play, view);
  view.keyboard = Below(play, "Keyboard", 1380, {1048, 500});
  view.confetti1 = BuildConfetti(play, "Confetti1", ConfettiEffect::Side::Left, 11);
  view.confetti2 = BuildConfetti(play, "Confetti2", ConfettiEffect::Side::Right, 23);
  BuildCongratsPanel(play, view);
  return view;
}

}  // namespace lexitro
