/*
 * Builds two parts of the daily game from scene objects: the play screen and the result panel.
 * BuildDaily lays out the bar, the board and the keyboard and returns pointers to what the game
 * has to reach. BuildDailyResult collects its texts, bars and buttons in a DailyResultSetup and
 * gives that to the panel component as the last step. Sizes and positions are fixed units for a
 * layout 1080 wide. Shadows are made before the panels they belong to, so that they lie
 * underneath.
 */
#include "app/DailyBuilder.h"

#include <string>
#include <tuple>

#include "app/BoardBuilder.h"
#include "app/UiFactory.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "items/CoinsText.h"
#include "ui/ButtonAnimation.h"
#include "ui/DailyResultPanel.h"
#include "ui/SafeAreaCustom.h"

namespace lexitro {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// The play screen's round back button with its "<" of two arms.
engine::Button* BackButton(GameObject* parent) {
  // The radius is half of the 108 side, which turns the square into a circle.
  engine::Button* button = MakeButton(parent, "BackButton",
                                      {.color = Palette::Paper,
                                       .anchor = Anchor::TopLeft,
                                       .size = {108, 108},
                                       .position = {36, -36},
                                       .radius = 54});
  button->GetComponent<engine::Image>()->SetOutline(Palette::ChipLine, 2);
  // Each arm is a 40 by 10 bar with its centre 11 above or below the middle. Turned 45 degrees in
  // opposite ways, their left ends come together near the middle line and form the point of the
  // "<".
  for (const auto& [name, y, degrees] :
       {std::tuple{"ChevronUp", 11.0f, 45.0f}, std::tuple{"ChevronDown", -11.0f, -45.0f}}) {
    engine::Image* arm = MakePanel(&button->gameObject(), name,
                                   {.color = Palette::Ink,
                                    .anchor = Anchor::Centre,
                                    .size = {40, 10},
                                    .position = {-1, y},
                                    .radius = 5});
    arm->transform().SetRotation(degrees);
    // The arms are decoration; taps belong to the button's own image.
    arm->SetRaycastTarget(false);
  }
  return button;
}

// Adds the bar's parts straight to `daily` and records in `view` the three that are needed later:
// the back button, the title and the coin text.
void TopBar(GameObject* daily, DailyView& view) {
  // 6 units taller than the bar that covers it, so only a thin strip shows along the bar's lower
  // edge.
  MakePanel(
      daily, "TopBarShadow",
      {.color = Palette::BarShadow, .anchor = Anchor::Top, .size = {1080, 186}, .raycastTarget = false});
  MakePanel(daily, "TopBar", {.color = Palette::Card, .anchor = Anchor::Top, .size = {1080, 180}});
  view.backButton = BackButton(daily);
  view.title = MakeLabel(daily, "Title",
                         {.text = "DAILY",
                          .size = 60,
                          .bold = true,
                          .color = Palette::Ink,
                          .anchor = Anchor::Top,
                          .box = {520, 180},
                          .raycastTarget = false});
  // The coin balance in a chip on the right, where the win's coins land.
  engine::Image* chip = MakePanel(daily, "CoinChip",
                                  {.color = Palette::Paper,
                                   .anchor = Anchor::TopRight,
                                   .size = {214, 66},
                                   .position = {-36, -57},
                                   .radius = 33,
                                   .raycastTarget = false});
  chip->SetOutline(Palette::ChipLine, 2);
  MakePicture(&chip->gameObject(), "CoinIcon",
              {.picture = "icon_coin", .anchor = Anchor::Left, .size = {50, 50}, .position = {9, 0}});
  // A sibling of the chip, laid over it, so its position counts from the screen's right edge. From
  // that edge the chip spans 36 to 250, the icon 191 to 241 and this box 46 to 190, so the number
  // has the room beside the icon. Changing one of these means checking the others.
  engine::Text* coins = MakeLabel(daily, "CoinText",
                                  {.text = "0",
                                   .size = 40,
                                   .bold = true,
                                   .color = Palette::Ink,
                                   .anchor = Anchor::TopRight,
                                   .box = {144, 66},
                                   .position = {-46, -57},
                                   .raycastTarget = false});
  coins->SetAlignment(engine::TextAlign::Center);
  // With the pivot in the middle, scaling the number grows it evenly to all sides.
  CentrePivot(&coins->gameObject());
  coins->gameObject().AddComponent<CoinsText>();
  view.coinText = &coins->gameObject();
}

// Makes a label that doesn't take taps, whatever `label` says about it.
engine::Text* Line(GameObject* parent, const std::string& name, const LabelSettings& label) {
  engine::Text* text = MakeLabel(parent, name, label);
  text->SetRaycastTarget(false);
  return text;
}

}  // namespace

// Builds the play screen from the top down; `letterAnimDuration` becomes the flip time of the
// cells. Nothing here hides the root, so that is left to the code that receives the view.
DailyView BuildDaily(engine::Scene& scene, float letterAnimDuration) {
  DailyView view;
  GameObject* daily = scene.CreateObject("Daily");
  daily->transform().Stretch();
  daily->AddComponent<engine::Image>()->SetColor(Palette::Paper);  // covers the level and takes its taps
  daily->AddComponent<SafeAreaCustom>();
  view.root = daily;
  TopBar(daily, view);
  // No items and no submit button: the board takes their room.
  GameObject* board =
      MakeObject(daily, "Board", {.anchor = Anchor::Top, .size = {1000, 1110}, .position = {0, -230}});
  // The board reaches from 230 to 1340 below the top, so the keyboard starts 40 under it and ends
  // at 1880. A taller board has to push this down too.
  GameObject* keyboard =
      MakeObject(daily, "Keyboard", {.anchor = Anchor::Top, .size = {1048, 500}, .position = {0, -1380}});
  // The cells and keys are sized from their containers' rects, so both containers need their final
  // size before these calls.
  view.letters = BoardBuilder::BuildBoard(board, letterAnimDuration);
  view.keys = BoardBuilder::BuildKeyboard(keyboard);
  return view;
}

// Builds the card from top to bottom with placeholder texts, "0" or empty, and files each part
// that changes later in `setup`.
DailyResultPanel* BuildDailyResult(engine::Scene& scene) {
  GameObject* root = scene.CreateObject("DailyResult");
  root->transform().Stretch();
  root->AddComponent<engine::CanvasGroup>();
  root->AddComponent<SafeAreaCustom>();
  MakePanel(root, "Dim", {.color = Palette::Dim, .anchor = Anchor::Centre, .size = {1080, 2400}});
  // 8 units larger than the card on each side and moved down by 12, so it shows 20 below the card
  // and is hidden above it.
  MakePanel(root, "Shadow",
            {.color = Palette::CardShadow,
             .anchor = Anchor::Centre,
             .size = {956, 1436},
             .position = {0, -12},
             .radius = 56,
             .raycastTarget = false});
  MakePanel(
      root, "Card",
      {.color = Palette::Card, .anchor = Anchor::Centre, .size = {940, 1420}, .radius = Measure::CardRadius});

  DailyResultSetup setup;
  setup.heading = Line(root, "Heading",
                       {.text = "DAILY",
                        .size = 44,
                        .bold = true,
                        .color = Palette::Muted,
                        .box = {700, 70},
                        .position = {0, 630}});
  setup.word = Line(root, "Word",
                    {.text = "",
                     .size = 96,
                     .bold = true,
                     .color = Palette::GreenDeep,
                     .box = {800, 130},
                     .position = {0, 535}});
  setup.definition =
      Line(root, "Definition",
           {.text = "", .size = 34, .color = Palette::Muted, .box = {820, 110}, .position = {0, 430}});
  // A definition may need more than one line of the 820 wide box.
  setup.definition->SetWrap(true);

  // The two arrays run in parallel, and their index is also the slot in `setup.figures`.
  // Reordering one alone would put a number over the wrong caption.
  const char* captions[] = {"Played", "Win %", "Current\nStreak", "Best\nStreak"};
  const char* names[] = {"Played", "WinPercent", "Streak", "BestStreak"};
  for (int i = 0; i < 4; ++i) {
    // Four columns 210 apart, centred on the card: -315, -105, 105 and 315. The boxes are 200
    // wide, which leaves 10 between neighbours.
    const float x = -315.0f + 210.0f * static_cast<float>(i);
    setup.figures[static_cast<std::size_t>(i)] = Line(root, names[i],
                                                      {.text = "0",
                                                       .size = 72,
                                                       .bold = true,
                                                       .color = Palette::Ink,
                                                       .box = {200, 90},
                                                       .position = {x, 300}});
    engine::Text* caption = Line(
        root, std::string(names[i]) + "Caption",
        {.text = captions[i], .size = 28, .color = Palette::Muted, .box = {200, 80}, .position = {x, 220}});
    caption->SetWrap(true);
  }

  Line(root, "DistributionTitle",
       {.text = "GUESS DISTRIBUTION",
        .size = 36,
        .bold = true,
        .color = Palette::Ink,
        .box = {800, 60},
        .position = {0, 120}});
  // A bar of the full 680 runs from -330 to 350, well inside the card's right edge at 470.
  constexpr float kBarLeft = -330, kBarWidth = 680;
  setup.barWidth = kBarWidth;
  for (int i = 0; i < 6; ++i) {
    // Rows go down in steps of 76, from 45 for the first to -335 for the sixth; bars 58 high leave
    // gaps of 18.
    const float y = 45.0f - 76.0f * static_cast<float>(i);
    // Object names count from 1 and the arrays from 0, so "Bar1" is `bars[0]`.
    const std::string row = std::to_string(i + 1);
    Line(root, "Row" + row,
         {.text = row,
          .size = 38,
          .bold = true,
          .color = Palette::Ink,
          .box = {60, 60},
          .position = {kBarLeft - 40, y}});
    engine::Image* bar = MakePanel(root, "Bar" + row,
                                   {.color = DailyResultPanel::kBarRest,
                                    .anchor = Anchor::Centre,
                                    .size = {64, 58},
                                    .position = {kBarLeft, y},
                                    .radius = 10,
                                    .raycastTarget = false});
    // With the pivot on the left edge, `kBarLeft` is where the bar begins and a change of width
    // moves only its right end.
    bar->transform().SetPivot({0, 0.5f});
    setup.bars[static_cast<std::size_t>(i)] = bar;
    // A child of the bar, held to its right end, so the number travels with that end as the bar's
    // width changes.
    engine::Text* count = MakeLabel(&bar->gameObject(), "Count",
                                    {.text = "0",
                                     .size = 32,
                                     .bold = true,
                                     .color = Color::White(),
                                     .anchor = Anchor::Right,
                                     .box = {60, 58},
                                     .position = {-6, 0},
                                     .raycastTarget = false});
    count->SetAlignment(engine::TextAlign::Right);
    setup.counts[static_cast<std::size_t>(i)] = count;
  }

  setup.countdown = Line(
      root, "Countdown",
      {.text = "", .size = 44, .bold = true, .color = Palette::Ink, .box = {800, 70}, .position = {0, -440}});
  setup.shareButton =
      MakePill(root, "ShareButton",
               {.text = "SHARE", .textSize = 56, .size = Measure::MainPill, .position = {0, -570}});
  // Centred 64 units in from the card's right and top edges, which lie at 470 and 710.
  setup.closeButton = MakePill(root, "CloseButton",
                               {.text = "X",
                                .textSize = 44,
                                .color = Palette::Paper,
                                .ink = Palette::Ink,
                                .size = Measure::CloseButton,
                                .position = {406, 646}});
  // Comes last because the component receives the whole setup when it is created, so the parts
  // must exist by then.
  return root->AddComponent<DailyResultPanel>(setup);
}

}  // namespace lexitro
