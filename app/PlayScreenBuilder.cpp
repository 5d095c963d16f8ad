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
  return MakeObject(parent, name, Anchor::Top, size, {0, -top});
}

engine::Text* Label(GameObject* object, const std::string& text, float size, bool bold, Color color) {
  auto* label = object->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetBold(bold);
  label->SetColor(color);
  return label;
}

// A thin rounded bar, one arm of the back chevron.
void ChevronArm(GameObject* button, const std::string& name, Vec2 centre, float degrees) {
  engine::Image* arm = MakePanel(button, name, Palette::Ink, {0.5f, 0.5f}, {40, 10}, centre, 5);
  arm->transform().SetRotation(degrees);
  arm->SetRaycastTarget(false);
}

engine::Button* BuildBackButton(GameObject* bar) {
  GameObject* back = MakeObject(bar, "BackButton", {0, 0.5f}, {108, 108}, {36, 0});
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
  engine::Image* chip = MakePanel(bar, name, Palette::Paper, {1, 0.5f}, {214, 66}, position, 33);
  chip->SetOutline(Palette::ChipLine, 2);
  chip->SetRaycastTarget(false);
  return &chip->gameObject();
}

void CoinIcon(GameObject* chip) {
  engine::Image* rim = MakePanel(chip, "CoinIcon", Palette::GoldRim, {0, 0.5f}, {50, 50}, {9, 0}, 25);
  engine::Image* face = MakePanel(&rim->gameObject(), "Face", Palette::Gold, {0.5f, 0.5f}, {38, 38}, {0, 0}, 19);
  // An embossed inner ring and a glint read as a coin even at this size.
  engine::Image* ring = MakePanel(&face->gameObject(), "Ring", Color::Clear(), {0.5f, 0.5f}, {26, 26}, {0, 0}, 13);
  ring->SetOutline(Palette::GoldRim, 3);
  engine::Image* shine = MakePanel(&face->gameObject(), "Shine", Palette::GoldShine, {0.5f, 0.5f}, {8, 8}, {-9, 9}, 4);
  for (engine::Image* part : {rim, face, ring, shine}) part->SetRaycastTarget(false);
}

void BuildTopBar(GameObject* play, PlayScreenView& view) {
  // A soft shadow under the white bar lifts it off the page.
  MakePanel(play, "TopBarShadow", Palette::BarShadow, Anchor::Top, {1080, 186}, {0, 0})->SetRaycastTarget(false);
  MakePanel(play, "TopBarShadowNear", Palette::BarShadow, Anchor::Top, {1080, 183}, {0, 0})->SetRaycastTarget(false);
  engine::Image* barImage = MakePanel(play, "TopBar", Palette::Card, Anchor::Top, {1080, 180}, {0, 0});
  GameObject* bar = &barImage->gameObject();
  view.topBar = bar;

  view.backButton = BuildBackButton(bar);

  GameObject* level = MakeObject(bar, "LevelText", {0.5f, 0.5f}, {440, 100});
  view.levelText = Label(level, "LEVEL 1", 60, true, Palette::Ink);

  // Right: the coin balance over the round score, each in a chip.
  constexpr float kRight = -36;
  GameObject* coinChip = Chip(bar, "CoinChip", {kRight, 38});
  CoinIcon(coinChip);
  GameObject* coins = MakeObject(bar, "CoinText", {1, 0.5f}, {144, 66}, {kRight - 10, 38});
  Label(coins, "0", 40, true, Palette::Ink)->SetAlignment(engine::TextAlign::Center);
  CentrePivot(coins);
  view.coinsText = coins->AddComponent<CoinsText>();

  GameObject* scoreChip = Chip(bar, "ScoreChip", {kRight, -38});
  GameObject* caption = MakeObject(scoreChip, "Caption", {0, 0.5f}, {100, 66}, {16, 0});
  Label(caption, "SCORE", 26, true, Palette::MutedPale)->SetAlignment(engine::TextAlign::Left);
  GameObject* score = MakeObject(bar, "ScoreText", {1, 0.5f}, {96, 66}, {kRight - 12, -38});
  Label(score, "0", 40, true, Palette::Ink)->SetAlignment(engine::TextAlign::Center);
  view.scoreText = score->AddComponent<ScoreText>();
}

void BuildSubmitButton(GameObject* play, PlayScreenView& view) {
  // Between the hint items: Search and Target on its left, Skip on its right (x 290..920).
  constexpr float kTopY = 1215, kHeight = 120, kWidth = 630, kCentreX = 65;
  MakePanel(play, "SubmitShadow", Palette::ButtonShadow, Anchor::Top, {kWidth, kHeight}, {kCentreX, -(kTopY + 7)}, 34)
      ->SetRaycastTarget(false);
  GameObject* submit = MakeObject(play, "SubmitButton", Anchor::Top, {kWidth, kHeight}, {kCentreX, -kTopY});
  view.submitImage = submit->AddComponent<engine::Image>();
  view.submitImage->SetColor(Palette::SubmitRest);
  view.submitImage->SetCornerRadius(34);
  GameObject* label = submit->CreateChild("Text");
  label->transform().Stretch();
  view.submitText = Label(label, "SUBMIT", 50, true, Color::White());
  view.submitButton = submit->AddComponent<engine::Button>();
  submit->AddComponent<ButtonAnimation>();
}

void BuildCongratsPanel(GameObject* play, PlayScreenView& view) {
  // Over the board's middle; inactive before anything is added, so nothing listens until it shows.
  GameObject* panel = Below(play, "CongratsPanel", 395, {920, 720});
  panel->SetActive(false);
  view.congratsPanel = panel;

  // A soft two-step shadow under the card.
  MakePanel(panel, "Shadow", Palette::CardShadow, {0.5f, 0.5f}, {916, 716}, {0, -14}, 56)->SetRaycastTarget(false);
  MakePanel(panel, "ShadowNear", Palette::CardShadow, {0.5f, 0.5f}, {904, 706}, {0, -6}, 50)->SetRaycastTarget(false);
  engine::Image* card = MakePanel(panel, "Card", Color::White(), {0.5f, 0.5f}, {900, 700}, {0, 0}, Measure::CardRadius);
  GameObject* body = &card->gameObject();

  engine::Image* picture = MakePanel(body, "Picture", Color::White(), Anchor::Top, {640, 320}, {0, -40});
  picture->SetRaycastTarget(false);
  picture->SetPicture(CongratsPictureNames().front());

  GameObject* word = MakeObject(body, "Word", Anchor::Top, {860, 140}, {0, -370});
  engine::Text* wordText = Label(word, "GREAT", 86, true, Palette::GreenDeep);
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
