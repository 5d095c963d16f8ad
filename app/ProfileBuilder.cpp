/*
 * Builds two full-screen views in code, the player's statistics page and the sheet for sharing
 * text, and returns the component that runs each. Both follow the same order: an inactive, fully
 * transparent root, then the widgets, then the component with its pointers filled in, and
 * activation last. Helpers place the widgets at fixed offsets from the root's top, and the share
 * sheet measures from the bottom edge instead. What the widgets show later is up to the returned
 * components; here they get only starting texts.
 */
#include "app/ProfileBuilder.h"

#include <string>

#include "app/UiFactory.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "items/CoinsText.h"
#include "ui/ShareSheet.h"
#include "ui/UserProfile.h"

namespace lexitro {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Rows sit 92 apart with 70-high labels, so the sixth starts at -790 - 5 * 92 = -1250 and ends at
// -1320, just inside the distribution card, whose bottom is at -610 - 720 = -1330. Another row or
// a larger step needs a taller card, and the reward note and share button below it moved down.
constexpr int kRows = 6;
constexpr float kRowTop = -790;
constexpr float kRowStep = 92;

// Only a backdrop: the figures and rows are added to the root as siblings, not to the card, so
// their offsets count from the root's top. Build the card before them, so that they are drawn over
// it.
engine::Image* Card(GameObject* parent, const std::string& name, Vec2 size, float top) {
  engine::Image* card = MakePanel(parent, name, {.color = Palette::Card, .anchor = Anchor::Top, .size = size,
                                                 .position = {0, top}, .radius = 40});
  card->SetOutline(Palette::ChipLine, 3);
  card->SetRaycastTarget(false);
  return card;
}

// The header: close button, title and a coin counter where the home screen has its own, so that the
// first share's coins land on a counter the player sees.
engine::Button* Header(GameObject* root) {
  MakePanel(root, "Header", {.color = Palette::ProfileViolet, .anchor = Anchor::Top, .size = Measure::Header,
                             .raycastTarget = false});
  MakeLabel(root, "Title", {.text = "PROFILE", .size = 72, .bold = true, .color = Color::White(),
                            .anchor = Anchor::Top, .box = {560, 120}, .position = {0, -50},
                            .raycastTarget = false});
  engine::Button* close = MakePill(root, "CloseButton",
                                   {.text = "<", .textSize = 70, .color = Palette::Glass,
                                    .anchor = Anchor::TopLeft, .size = Measure::RoundButton,
                                    .position = {40, -52}});
  engine::Image* chip = MakePanel(root, "CoinChip",
                                  {.color = Palette::Glass, .anchor = Anchor::TopRight,
                                   .size = Measure::CoinChip, .position = {-44, -60},
                                   .radius = Measure::CoinChip.y / 2, .raycastTarget = false});
  MakePicture(&chip->gameObject(), "CoinIcon", {.picture = "icon_coin", .anchor = Anchor::Left,
                                                .size = Measure::CoinIcon, .position = {14, 0}});
  engine::Text* coins = MakeLabel(root, "CoinText", {.text = "0", .size = 50, .bold = true,
                                                     .color = Color::White(), .anchor = Anchor::TopRight,
                                                     .box = {190, 100}, .position = {-62, -60},
                                                     .raycastTarget = false});
  // The label is anchored by its top right corner, and this moves its pivot to the middle. It
  // comes before CoinsText is added, as on the play screen's counter.
  CentrePivot(&coins->gameObject());
  coins->gameObject().AddComponent<CoinsText>();
  return close;
}

// One figure with its caption under it, centred at x.
engine::Text* Figure(GameObject* root, const std::string& name, const std::string& caption, float x) {
  engine::Text* value = MakeLabel(root, name, {.text = "0", .size = 96, .bold = true, .color = Palette::Ink,
                                               .anchor = Anchor::Top, .box = {440, 120},
                                               .position = {x, -320}, .raycastTarget = false});
  // The caption's name is derived from the figure's, so "WinRate" gets "WinRateCaption" beside it.
  // The figure's box ends at -320 - 120 = -440, which leaves 10 units above the caption.
  MakeLabel(root, name + "Caption", {.text = caption, .size = 38, .color = Palette::Muted,
                                     .anchor = Anchor::Top, .box = {440, 60}, .position = {x, -450},
                                     .raycastTarget = false});
  return value;
}

// Row i of the guess distribution: the number of guesses, the bar and the count.
void DistributionRow(GameObject* root, UserProfile& profile, int i) {
  // Names count from 0 but the label shows the number of guesses from 1: for i = 2, "Row_2" reads
  // "3" and sits at -790 - 184 = -974.
  const float y = kRowTop - kRowStep * static_cast<float>(i);
  const std::string n = std::to_string(i);
  MakeLabel(root, "Row_" + n, {.text = std::to_string(i + 1), .size = 46, .bold = true, .color = Palette::Ink,
                               .anchor = Anchor::Top, .box = {60, 70}, .position = {-400, y},
                               .raycastTarget = false});
  // The bar is 46 high against the labels' 70, so starting it 12 lower puts both middles at y -
  // 35.
  engine::Slider* bar =
      MakeBar(root, "Bar_" + n, {.track = Palette::Paper, .fill = Palette::Green, .anchor = Anchor::Top,
                                 .size = {640, 46}, .position = {-10, y - 12}});
  engine::Text* count = MakeLabel(root, "Count_" + n, {.text = "0", .size = 44, .bold = true,
                                                       .color = Palette::Ink, .anchor = Anchor::Top,
                                                       .box = {120, 70}, .position = {395, y},
                                                       .raycastTarget = false});
  count->SetAlignment(engine::TextAlign::Right);
  // Both lists are filled by appending, so index i means i + 1 guesses only while rows are built
  // once each, in ascending order.
  profile.wordGuess.emplace_back(count);
  profile.sliderList.emplace_back(bar);
}

GameObject* RewardNote(GameObject* root) {
  engine::Image* note = MakePanel(root, "RewardNote", {.color = Palette::NoteFill, .anchor = Anchor::Top,
                                                       .size = {960, 170}, .position = {0, -1390},
                                                       .radius = 40});
  note->SetOutline(Palette::NoteLine, 3);
  note->SetRaycastTarget(false);
  GameObject* face = &note->gameObject();
  MakePicture(face, "Icon", {.picture = "icon_coin", .anchor = Anchor::Left, .size = {110, 110},
                             .position = {36, 0}});
  MakeLabel(face, "Text", {.text = "Share your stats for the first time", .size = 38, .bold = true,
                           .color = Palette::Ink, .anchor = Anchor::Left, .box = {760, 60},
                           .position = {170, 28}})
      ->SetAlignment(engine::TextAlign::Left);
  // The amount is part of the fixed wording; this builder passes no reward figure to the profile.
  MakeLabel(face, "Reward", {.text = "and get 200 coins", .size = 38, .color = Palette::Ink,
                             .anchor = Anchor::Left, .box = {760, 56}, .position = {170, -34}})
      ->SetAlignment(engine::TextAlign::Left);
  // Covers the icon and both labels in one pass, so it has to run after they are added.
  for (engine::Graphic* g : face->GetComponentsInChildren<engine::Graphic>(true)) g->SetRaycastTarget(false);
  return face;
}

}  // namespace

// The open button belongs to another screen and is only wired in here; all the other parts are
// made below the new root.
UserProfile* BuildProfile(engine::Scene& scene, engine::Button* openButton) {
  GameObject* root = scene.CreateObject("Profile");
  root->transform().Stretch();
  root->SetActive(false);                                         // wired when the manager knows its parts
  root->AddComponent<engine::Image>()->SetColor(Palette::Paper);  // takes every tap while it is in view
  // Starts fully transparent, so activating the root at the end does not by itself put the page in
  // view.
  root->AddComponent<engine::CanvasGroup>()->SetAlpha(0);

  engine::Button* close = Header(root);
  Card(root, "StatsCard", {960, 300}, -270);
  MakePanel(root, "StatsDivider", {.color = Palette::ChipLine, .anchor = Anchor::Top, .size = {3, 200},
                                   .position = {0, -320}, .raycastTarget = false});
  engine::Text* words = Figure(root, "WordsGuessed", "Words guessed", -240);
  engine::Text* rate = Figure(root, "WinRate", "Win rate", 240);

  Card(root, "DistributionCard", {960, 720}, -610);
  MakeLabel(root, "DistributionTitle", {.text = "GUESS DISTRIBUTION", .size = 42, .bold = true,
                                        .color = Palette::Ink, .anchor = Anchor::Top, .box = {900, 70},
                                        .position = {0, -660}, .raycastTarget = false});
  // Added before the rows because each row appends its count and bar to this component's lists.
  // The root is still inactive at this point, so the remaining pointers can be set afterwards.
  auto* profile = root->AddComponent<UserProfile>();
  for (int i = 0; i < kRows; ++i) DistributionRow(root, *profile, i);

  GameObject* note = RewardNote(root);
  engine::Button* share = MakePill(
      root, "ShareButton",
      {.text = "SHARE", .textSize = 60, .anchor = Anchor::Top, .size = {640, 150}, .position = {0, -1610}});

  profile->openUserProfileBtn = openButton;
  profile->closeUserProfileBtn = close;
  profile->shareButton = share;
  profile->rewardShareContainer = note;
  // Not the same member as wordGuess, which differs only in its first letter: this one is the
  // single "Words guessed" figure, while that one is the list of counts per row.
  profile->WordGuess = words;
  profile->WinRate = rate;
  // Has to stay last: the component should come alive only with its buttons, figures and rows all
  // in place.
  root->SetActive(true);
  return profile;
}

ShareSheet* BuildShareSheet(engine::Scene& scene) {
  GameObject* root = scene.CreateObject("ShareSheet");
  root->transform().Stretch();
  // Kept inactive while it is built, for the same reason as the profile page: the component gets
  // its pointers before it first becomes active.
  root->SetActive(false);
  root->AddComponent<engine::Image>()->SetColor(Palette::Dim);  // the dim takes every tap behind the sheet
  root->AddComponent<engine::CanvasGroup>()->SetAlpha(0);

  // Placed 40 below the bottom edge, so most of the rounding of the lower corners is out of view
  // and the card's top stands at 980 - 40 = 940.
  engine::Image* card = MakePanel(root, "Card", {.color = Palette::Card, .anchor = Anchor::Bottom,
                                                 .size = {1080, 980}, .position = {0, -40}, .radius = 56});
  card->SetRaycastTarget(false);
  GameObject* face = &card->gameObject();
  MakePanel(face, "Grip", {.color = Palette::Mist, .anchor = Anchor::Top, .size = {140, 12},
                           .position = {0, -28}, .radius = 6, .raycastTarget = false});

  // Direct children of the root keep the paths short; placed over the card by its bottom edge.
  engine::Text* title = MakeLabel(root, "Title",
                                  {.text = kShareTitle, .size = 54, .bold = true, .color = Palette::Ink,
                                   .anchor = Anchor::Bottom, .box = {960, 80}, .position = {0, 760}});
  title->SetRaycastTarget(false);
  MakePanel(root, "TextBox", {.color = Palette::Paper, .anchor = Anchor::Bottom, .size = {960, 440},
                              .position = {0, 280}, .radius = 32, .raycastTarget = false});
  // Inset in the box behind it by 20 above and below and 40 at each side: it spans 300 to 700
  // within 280 to 720. Keep the two in step when resizing.
  engine::Text* text = MakeLabel(root, "Text",
                                 {.text = "", .size = 42, .color = Palette::Ink, .anchor = Anchor::Bottom,
                                  .box = {880, 400}, .position = {0, 300}});
  text->SetAlignment(engine::TextAlign::Left);
  text->SetWrap(true);
  text->SetRaycastTarget(false);
  // The same box, for a text with grid rows laid out line by line.
  GameObject* grid =
      MakeObject(root, "Grid", {.anchor = Anchor::Bottom, .size = {880, 400}, .position = {0, 300}});
  // The grid shares the text's exact rectangle, so the two would overlap if both showed; the plain
  // text is the one left active at the start. The grid has no rows yet.
  grid->SetActive(false);
  // The two pills are 460 wide and centred 245 to either side of the middle, which leaves a gap of
  // 30 between them.
  engine::Button* copy = MakePill(root, "CopyButton",
                                  {.text = "COPY", .textSize = 52, .color = Palette::ShopBlue,
                                   .anchor = Anchor::Bottom, .size = {460, 130}, .position = {-245, 100}});
  engine::Button* close = MakePill(root, "CloseButton",
                                   {.text = "CLOSE", .textSize = 52, .color = Palette::Paper,
                                    .ink = Palette::Muted, .anchor = Anchor::Bottom, .size = {460, 130},
                                    .position = {245, 100}});

  auto* sheet = root->AddComponent<ShareSheet>();
  sheet->titleText = title;
  sheet->bodyText = text;
  sheet->copyButton = copy;
  sheet->closeButton = close;
  sheet->gridBox = grid;
  // These colours are handed over as values, so a change to how the grid's cells look starts here.
  sheet->rightColor = Palette::Green;
  sheet->elsewhereColor = Palette::Yellow;
  sheet->absentColor = Palette::Grey;
  root->SetActive(true);
  return sheet;
}

}  // namespace lexitro
