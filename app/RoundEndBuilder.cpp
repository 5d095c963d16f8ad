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


engine::Text* Label(GameObject* parent, const std::string& name, const std::string& text, float size,
                    bool bold, Color color, Vec2 box, Vec2 position) {
  engine::Text* label = MakeLabel(parent, name, text, size, bold, color, Anchor::Centre, box, position);
  label->SetRaycastTarget(false);
  return label;
}

// A pill button with one bold white line on it.
engine::Button* PillButton(GameObject* parent, const std::string& name, Color color, const std::string& text,
                           Vec2 size, Vec2 position, float textSize) {
  engine::Button* button = MakeButton(parent, name, color, Anchor::Centre, size, position, size.y / 2);
  Label(&button->gameObject(), "Text", text, textSize, true, Color::White(), size, {});
  return button;
}

void Divider(GameObject* parent, const std::string& name, float y) {
  MakePanel(parent, name, Palette::ChipLine, Anchor::Centre, {840, 3}, {0, y})->SetRaycastTarget(false);
}

// A row of the guess distribution: the number of guesses, the bar and the count beside it.
engine::Slider* DistributionRow(GameObject* panel, int row, float y, engine::Text*& count) {
  const std::string index = std::to_string(row);
  Label(panel, "Guesses_" + index, std::to_string(row + 1), 38, true, Palette::Ink, {60, 50}, {-400, y});
  engine::Slider* bar =
      MakeBar(panel, "Bar_" + index, Palette::Paper, Palette::Green, Anchor::Centre, {660, 40}, {-20, y});
  count = Label(panel, "Count_" + index, "0", 38, true, Palette::Ink, {100, 50}, {380, y});
  return bar;
}

// A coin amount: the coin picture, then the number, left-aligned from `x`.
engine::Text* CoinAmount(GameObject* panel, const std::string& name, float x, float y) {
  MakePicture(panel, name + "Icon", "icon_coin", Anchor::Centre, {64, 64}, {x - 40, y});
  engine::Text* amount = Label(panel, name, "0", 60, true, Palette::Ink, {170, 80}, {x + 90, y});
  amount->SetAlignment(engine::TextAlign::Left);
  return amount;
}

}  // namespace

void BuildRoundOver(engine::Scene& scene) {
  GameObject* panel = scene.CreateObject("RoundOver");
  panel->transform().Place(Anchor::Centre, {Measure::PopupWidth, 900}, {0, RoundOver::kRestY});
  panel->SetActive(false);
  auto* body = panel->AddComponent<engine::Image>();
  body->SetColor(Palette::Card);
  body->SetCornerRadius(Measure::CardRadius);
  auto* group = panel->AddComponent<engine::CanvasGroup>();

  Label(panel, "Title", "OUT OF TRIES", 68, true, Palette::Ink, {800, 110}, {0, 360});
  MakeTileWord(panel, "Tiles", "?????", {Palette::Grey}, 116, Anchor::Centre, {0, 205});
  engine::Text* message = Label(panel, "Message", "Watch a short video to try this word again", 42, false,
                                Palette::Muted, {720, 120}, {0, 50});
  message->SetWrap(true);
  engine::Button* tryAgain =
      PillButton(panel, "TryAgainButton", Palette::Green, "\u25B6  TRY AGAIN", {620, 140}, {0, -125}, 56);
  engine::Button* noThanks = MakeButton(panel, "NoThanksButton", Palette::Card, Anchor::Centre, Measure::NoThanksPill, {0, -300}, 45);
  Label(&noThanks->gameObject(), "Text", "No, thanks", 40, false, Palette::Muted, Measure::NoThanksPill, {});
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
  MakePanel(panel, "Card", Palette::Card, Anchor::Centre, {960, 1650}, {0, -25}, Measure::CardRadius)->SetRaycastTarget(false);
  GameObject* counter = nullptr;
  CoinChip(panel, Anchor::Centre, {300, 745}, Palette::Paper, Palette::Ink, counter);

  // The answer, with room under it for a line or two about the word.
  Label(panel, "Title", "THE WORD WAS", 44, true, Palette::Muted, {560, 80}, {-160, 745})
      ->SetAlignment(engine::TextAlign::Left);
  MakePanel(panel, "AnswerBand", Palette::Green, Anchor::Centre, {840, 160}, {0, 580}, 32)->SetRaycastTarget(false);
  engine::Text* answer = Label(panel, "Answer", "", 110, true, Color::White(), {840, 160}, {0, 580});
  AnswerDefinitionView* definition = BuildAnswerDefinition(panel, 472);

  // The round's statistics.
  Divider(panel, "StatsLine", 300);
  Label(panel, "StatsTitle", "ROUND STATISTICS", 34, true, Palette::Muted, {800, 60}, {0, 255});
  engine::Text* wordsGuessed =
      Label(panel, "WordsGuessed", "0", 84, true, Palette::Ink, {400, 100}, {-220, 175});
  Label(panel, "WordsGuessedCaption", "Words guessed", 34, false, Palette::Muted, {400, 50}, {-220, 108});
  engine::Text* winRate = Label(panel, "WinRate", "-", 84, true, Palette::Ink, {400, 100}, {220, 175});
  Label(panel, "WinRateCaption", "Win rate", 34, false, Palette::Muted, {400, 50}, {220, 108});
  Label(panel, "DistributionTitle", "GUESS DISTRIBUTION", 34, true, Palette::Muted, {800, 60}, {0, 40});
  std::vector<engine::Handle<engine::Text>> counts;
  std::vector<engine::Handle<engine::Slider>> bars;
  for (int row = 0; row < 6; ++row) {
    engine::Text* count = nullptr;
    bars.emplace_back(DistributionRow(panel, row, -25 - 54.0f * static_cast<float>(row), count));
    counts.emplace_back(count);
  }

  // The round's coins: once, or doubled for a video.
  Divider(panel, "CoinsLine", -345);
  Label(panel, "CoinsTitle", "ROUND COINS", 34, true, Palette::Muted, {800, 60}, {0, -390});
  engine::Text* single = CoinAmount(panel, "RoundCoins", -265, -470);
  engine::Text* offered = CoinAmount(panel, "DoubleRoundCoins", 165, -470);
  engine::Image* badge = MakePanel(panel, "X2Badge", Palette::Gold, Anchor::Centre, {96, 60}, {375, -470}, 30);
  badge->SetRaycastTarget(false);
  Label(&badge->gameObject(), "Text", "x2", 38, true, Color::White(), {96, 60}, {});
  auto* badgeGroup = badge->gameObject().AddComponent<engine::CanvasGroup>();
  engine::Button* playAgain =
      PillButton(panel, "PlayAgainButton", Palette::ShopBlue, "PLAY AGAIN", {410, 130}, {-220, -600}, 46);
  engine::Button* doubleCoins =
      PillButton(panel, "DoubleCoinButton", Palette::Green, "\u25B6  DOUBLE", {410, 130}, {220, -600}, 46);
  engine::Button* share = PillButton(panel, "ShareButton", Palette::Gold, "SHARE", {560, 110}, {0, -755}, 46);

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
