#include "app/RoundEndBuilder.h"

#include <string>

#include "app/AnswerDefinitionBuilder.h"
#include "app/ShopBuilder.h"
#include "app/UiFactory.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "ui/RoundOver.h"
#include "ui/TheWordWasScrpt.h"

namespace lexitro {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

void Divider(GameObject* parent, const std::string& name, float y) {
  MakePanel(parent, name, {.color = Palette::ChipLine, .anchor = Anchor::Centre, .size = {840, 3},
                           .position = {0, y}, .raycastTarget = false});
}

// A row of the guess distribution: the number of guesses, the bar and the count beside it.
engine::Slider* DistributionRow(GameObject* panel, int row, float y, engine::Text*& count) {
  const std::string index = std::to_string(row);
  MakeLabel(panel, "Guesses_" + index, {.text = std::to_string(row + 1), .size = 38, .bold = true,
                                        .color = Palette::Ink, .anchor = Anchor::Centre, .box = {60, 50},
                                        .position = {-400, y}, .raycastTarget = false});
  engine::Slider* bar =
      MakeBar(panel, "Bar_" + index, {.track = Palette::Paper, .fill = Palette::Green,
                                      .anchor = Anchor::Centre, .size = {660, 40}, .position = {-20, y}});
  count = MakeLabel(panel, "Count_" + index, {.text = "0", .size = 38, .bold = true, .color = Palette::Ink,
                                              .anchor = Anchor::Centre, .box = {100, 50},
                                              .position = {380, y}, .raycastTarget = false});
  return bar;
}

// A coin amount: the coin picture, then the number, left-aligned from `x`.
engine::Text* CoinAmount(GameObject* panel, const std::string& name, float x, float y) {
  MakePicture(panel, name + "Icon", {.picture = "icon_coin", .anchor = Anchor::Centre, .size = {64, 64},
                                     .position = {x - 40, y}});
  engine::Text* amount = MakeLabel(panel, name, {.text = "0", .size = 60, .bold = true, .color = Palette::Ink,
                                                 .anchor = Anchor::Centre, .box = {170, 80},
                                                 .position = {x + 90, y}, .raycastTarget = false});
  amount->SetAlignment(engine::TextAlign::Left);
  return amount;
}

}  // namespace

void BuildRoundOver(engine::Scene& scene) {
  GameObject* panel = scene.CreateObject("RoundOver");
  panel->transform().Place(Anchor::Centre, {Measure::PopupWidth, 900}, {0, RoundOver::kRestY});
  panel->SetActive(false);
  AddCardFace(panel);
  auto* group = panel->AddComponent<engine::CanvasGroup>();

  MakeLabel(panel, "Title", {.text = "OUT OF TRIES", .size = 68, .bold = true, .color = Palette::Ink,
                             .anchor = Anchor::Centre, .box = {800, 110}, .position = {0, 360},
                             .raycastTarget = false});
  MakeTileWord(panel, "Tiles", {.letters = "?????", .marks = {Palette::Grey}, .tile = 116,
                                .anchor = Anchor::Centre, .position = {0, 205}});
  engine::Text* message = MakeLabel(panel, "Message", {.text = "Watch a short video to try this word again",
                                                       .size = 42, .color = Palette::Muted,
                                                       .anchor = Anchor::Centre, .box = {720, 120},
                                                       .position = {0, 50}, .raycastTarget = false});
  message->SetWrap(true);
  engine::Button* tryAgain =
      MakePill(panel, "TryAgainButton",
               {.text = "\u25B6  TRY AGAIN", .textSize = 56, .size = {620, 140}, .position = {0, -125}});
  engine::Button* noThanks = MakePill(panel, "NoThanksButton",
                                      {.text = "No, thanks", .textSize = 40, .bold = false,
                                       .color = Palette::Card, .ink = Palette::Muted,
                                       .size = Measure::NoThanksPill, .position = {0, -300}});
  auto* noThanksGroup = noThanks->gameObject().AddComponent<engine::CanvasGroup>();

  auto* roundOver = panel->AddComponent<RoundOver>();
  roundOver->noThankBtn = noThanks;
  roundOver->tryAgainBtn = tryAgain;
  roundOver->roundOverCanvasGroup = group;
  roundOver->containerRectTransform = panel;
  roundOver->nothanksCanvasGroup = noThanksGroup;
  panel->SetActive(true);
}

GameObject* BuildTheWordWas(engine::Scene& scene) {
  // The panel dims and takes every press of the screen; its card holds the rest.
  GameObject* panel = scene.CreateObject("TheWordWas");
  panel->transform().Stretch();
  panel->SetActive(false);
  panel->AddComponent<engine::Image>()->SetColor(Palette::Dim);
  auto* group = panel->AddComponent<engine::CanvasGroup>();
  MakePanel(panel, "Card", {.color = Palette::Card, .anchor = Anchor::Centre, .size = {960, 1650},
                            .position = {0, -25}, .radius = Measure::CardRadius, .raycastTarget = false});
  GameObject* counter = nullptr;
  CoinChip(panel,
           {.anchor = Anchor::Centre, .position = {300, 745}, .color = Palette::Paper, .ink = Palette::Ink},
           counter);

  // The answer, with room under it for a line or two about the word.
  MakeLabel(panel, "Title", {.text = "THE WORD WAS", .size = 44, .bold = true, .color = Palette::Muted,
                             .anchor = Anchor::Centre, .box = {560, 80}, .position = {-160, 745},
                             .raycastTarget = false})
      ->SetAlignment(engine::TextAlign::Left);
  MakePanel(panel, "AnswerBand", {.color = Palette::Green, .anchor = Anchor::Centre, .size = {840, 160},
                                  .position = {0, 580}, .radius = 32, .raycastTarget = false});
  engine::Text* answer = MakeLabel(panel, "Answer", {.text = "", .size = 110, .bold = true,
                                                     .color = Color::White(), .anchor = Anchor::Centre,
                                                     .box = {840, 160}, .position = {0, 580},
                                                     .raycastTarget = false});
  AnswerDefinitionView* definition = BuildAnswerDefinition(panel, 472);

  // The round's statistics.
  Divider(panel, "StatsLine", 300);
  MakeLabel(panel, "StatsTitle", {.text = "ROUND STATISTICS", .size = 34, .bold = true,
                                  .color = Palette::Muted, .anchor = Anchor::Centre, .box = {800, 60},
                                  .position = {0, 255}, .raycastTarget = false});
  engine::Text* wordsGuessed =
      MakeLabel(panel, "WordsGuessed", {.text = "0", .size = 84, .bold = true, .color = Palette::Ink,
                                        .anchor = Anchor::Centre, .box = {400, 100}, .position = {-220, 175},
                                        .raycastTarget = false});
  MakeLabel(panel, "WordsGuessedCaption", {.text = "Words guessed", .size = 34, .color = Palette::Muted,
                                           .anchor = Anchor::Centre, .box = {400, 50},
                                           .position = {-220, 108}, .raycastTarget = false});
  engine::Text* winRate = MakeLabel(panel, "WinRate", {.text = "-", .size = 84, .bold = true,
                                                       .color = Palette::Ink, .anchor = Anchor::Centre,
                                                       .box = {400, 100}, .position = {220, 175},
                                                       .raycastTarget = false});
  MakeLabel(panel, "WinRateCaption", {.text = "Win rate", .size = 34, .color = Palette::Muted,
                                      .anchor = Anchor::Centre, .box = {400, 50}, .position = {220, 108},
                                      .raycastTarget = false});
  MakeLabel(panel, "DistributionTitle", {.text = "GUESS DISTRIBUTION", .size = 34, .bold = true,
                                         .color = Palette::Muted, .anchor = Anchor::Centre, .box = {800, 60},
                                         .position = {0, 40}, .raycastTarget = false});
  std::vector<engine::Handle<engine::Text>> counts;
  std::vector<engine::Handle<engine::Slider>> bars;
  for (int row = 0; row < 6; ++row) {
    engine::Text* count = nullptr;
    bars.emplace_back(DistributionRow(panel, row, -25 - 54.0f * static_cast<float>(row), count));
    counts.emplace_back(count);
  }

  // The round's coins: once, or doubled for a video.
  Divider(panel, "CoinsLine", -345);
  MakeLabel(panel, "CoinsTitle", {.text = "ROUND COINS", .size = 34, .bold = true, .color = Palette::Muted,
                                  .anchor = Anchor::Centre, .box = {800, 60}, .position = {0, -390},
                                  .raycastTarget = false});
  engine::Text* single = CoinAmount(panel, "RoundCoins", -265, -470);
  engine::Text* offered = CoinAmount(panel, "DoubleRoundCoins", 165, -470);
  engine::Image* badge = MakeBadge(
      panel, "X2Badge",
      {.text = "x2", .textSize = 38, .color = Palette::Amber, .size = {96, 60}, .position = {375, -470}});
  auto* badgeGroup = badge->gameObject().AddComponent<engine::CanvasGroup>();
  engine::Button* playAgain =
      MakePill(panel, "PlayAgainButton", {.text = "PLAY AGAIN", .textSize = 46, .color = Palette::ShopBlue,
                                          .size = {410, 130}, .position = {-220, -600}});
  engine::Button* doubleCoins =
      MakePill(panel, "DoubleCoinButton",
               {.text = "\u25B6  DOUBLE", .textSize = 46, .size = {410, 130}, .position = {220, -600}});
  engine::Button* share = MakePill(
      panel, "ShareButton",
      {.text = "SHARE", .textSize = 46, .color = Palette::Amber, .size = {560, 110}, .position = {0, -755}});

  auto* answerPanel = panel->AddComponent<TheWordWasScrpt>();
  answerPanel->playAgainButton = playAgain;
  answerPanel->DoubleCoinBtn = doubleCoins;
  answerPanel->shareButton = share;
  answerPanel->TheWordWasCanvasGroup = group;
  answerPanel->x2CanvasGroup = badgeGroup;
  answerPanel->Ans = answer;
  answerPanel->definition = definition;
  answerPanel->RoundCoins = single;
  answerPanel->DoubleRoundCoinsText = offered;
  answerPanel->RoundWordGuess = wordsGuessed;
  answerPanel->RoundWinRate = winRate;
  answerPanel->wordGuess = std::move(counts);
  answerPanel->sliderList = std::move(bars);
  panel->SetActive(true);
  return counter;
}

}  // namespace lexitro
