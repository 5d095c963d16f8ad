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

constexpr int kRows = 6;
constexpr float kRowTop = -790;
constexpr float kRowStep = 92;

engine::Image* Card(GameObject* parent, const std::string& name, Vec2 size, float top) {
  engine::Image* card = MakePanel(parent, name, Palette::Card, Anchor::Top, size, {0, top}, 40);
  card->SetOutline(Palette::ChipLine, 3);
  card->SetRaycastTarget(false);
  return card;
}

engine::Text* Label(GameObject* parent, const std::string& name, const std::string& text, float size, bool bold,
                    Color color, Vec2 box, Vec2 position) {
  engine::Text* label = MakeLabel(parent, name, text, size, bold, color, Anchor::Top, box, position);
  label->SetRaycastTarget(false);
  return label;
}

// The header: close button, title and a coin counter where the home screen has its own, so that the
// first share's coins land on a counter the player sees.
engine::Button* Header(GameObject* root) {
  MakePanel(root, "Header", Palette::ProfileViolet, Anchor::Top, Measure::Header, {0, 0})->SetRaycastTarget(false);
  Label(root, "Title", "PROFILE", 72, true, Color::White(), {560, 120}, {0, -50});
  engine::Button* close = MakeButton(root, "CloseButton", Palette::Glass, {0, 1}, Measure::RoundButton, {40, -52}, 58);
  MakeLabel(&close->gameObject(), "Text", "<", 70, true, Color::White(), {0.5f, 0.5f}, Measure::RoundButton)
      ->SetRaycastTarget(false);
  engine::Image* chip = MakePanel(root, "CoinChip", Palette::Glass, {1, 1}, Measure::CoinChip, {-44, -60}, 50);
  chip->SetRaycastTarget(false);
  MakePicture(&chip->gameObject(), "CoinIcon", "icon_coin", {0, 0.5f}, Measure::CoinIcon, {14, 0});
  engine::Text* coins = MakeLabel(root, "CoinText", "0", 50, true, Color::White(), {1, 1}, {190, 100}, {-62, -60});
  coins->SetRaycastTarget(false);
  CentrePivot(&coins->gameObject());
  coins->gameObject().AddComponent<CoinsText>();
  return close;
}

// One figure with its caption under it, centred at x.
engine::Text* Figure(GameObject* root, const std::string& name, const std::string& caption, float x) {
  engine::Text* value = Label(root, name, "0", 96, true, Palette::Ink, {440, 120}, {x, -320});
  Label(root, name + "Caption", caption, 38, false, Palette::Muted, {440, 60}, {x, -450});
  return value;
}

// Row i of the guess distribution: the number of guesses, the bar and the count.
void DistributionRow(GameObject* root, UserProfile& profile, int i) {
  const float y = kRowTop - kRowStep * static_cast<float>(i);
  const std::string n = std::to_string(i);
  Label(root, "Row_" + n, std::to_string(i + 1), 46, true, Palette::Ink, {60, 70}, {-400, y});
  engine::Slider* bar =
      MakeBar(root, "Bar_" + n, Palette::Paper, Palette::Green, Anchor::Top, {640, 46}, {-10, y - 12});
  engine::Text* count = Label(root, "Count_" + n, "0", 44, true, Palette::Ink, {120, 70}, {395, y});
  count->SetAlignment(engine::TextAlign::Right);
  profile.wordGuess.emplace_back(count);
  profile.sliderList.emplace_back(bar);
}

GameObject* RewardNote(GameObject* root) {
  engine::Image* note = MakePanel(root, "RewardNote", Palette::NoteFill, Anchor::Top, {960, 170}, {0, -1390}, 40);
  note->SetOutline(Palette::NoteLine, 3);
  note->SetRaycastTarget(false);
  GameObject* face = &note->gameObject();
  MakePicture(face, "Icon", "icon_coin", {0, 0.5f}, {110, 110}, {36, 0});
  MakeLabel(face, "Text", "Share your stats for the first time", 38, true, Palette::Ink, {0, 0.5f}, {760, 60},
            {170, 28})
      ->SetAlignment(engine::TextAlign::Left);
  MakeLabel(face, "Reward", "and get 200 coins", 38, false, Palette::Muted, {0, 0.5f}, {760, 56}, {170, -34})
      ->SetAlignment(engine::TextAlign::Left);
  for (engine::Graphic* g : face->GetComponentsInChildren<engine::Graphic>(true)) g->SetRaycastTarget(false);
  return face;
}

engine::Button* Pill(GameObject* parent, const std::string& name, const std::string& text, Color color, Color ink,
                     Vec2 anchor, Vec2 size, Vec2 position) {
  engine::Button* button = MakeButton(parent, name, color, anchor, size, position, size.y / 2);
  MakeLabel(&button->gameObject(), "Text", text, size.y * 0.4f, true, ink, {0.5f, 0.5f}, size)
      ->SetRaycastTarget(false);
  return button;
}

}  // namespace

UserProfile* BuildProfile(engine::Scene& scene, engine::Button* openButton) {
  GameObject* root = scene.CreateObject("Profile");
  root->transform().Stretch();
  root->SetActive(false);                                         // wired when the manager knows its parts
  root->AddComponent<engine::Image>()->SetColor(Palette::Paper);  // takes every tap while it is in view
  root->AddComponent<engine::CanvasGroup>()->SetAlpha(0);

  engine::Button* close = Header(root);
  Card(root, "StatsCard", {960, 300}, -270);
  MakePanel(root, "StatsDivider", Palette::ChipLine, Anchor::Top, {3, 200}, {0, -320})->SetRaycastTarget(false);
  engine::Text* words = Figure(root, "WordsGuessed", "Words guessed", -240);
  engine::Text* rate = Figure(root, "WinRate", "Win rate", 240);

  Card(root, "DistributionCard", {960, 720}, -610);
  Label(root, "DistributionTitle", "GUESS DISTRIBUTION", 42, true, Palette::Ink, {900, 70}, {0, -660});
  auto* profile = root->AddComponent<UserProfile>();
  for (int i = 0; i < kRows; ++i) DistributionRow(root, *profile, i);

  GameObject* note = RewardNote(root);
  engine::Button* share =
      Pill(root, "ShareButton", "SHARE", Palette::Green, Color::White(), Anchor::Top, {640, 150}, {0, -1610});

  profile->openUserProfileBtn = openButton;
  profile->closeUserProfileBtn = close;
  profile->shareButton = share;
  profile->rewardShareContainer = note;
  profile->WordGuess = words;
  profile->WinRate = rate;
  root->SetActive(true);
  return profile;
}

ShareSheet* BuildShareSheet(engine::Scene& scene) {
  GameObject* root = scene.CreateObject("ShareSheet");
  root->transform().Stretch();
  root->SetActive(false);
  root->AddComponent<engine::Image>()->SetColor(Palette::Dim);  // the dim takes every tap behind the sheet
  root->AddComponent<engine::CanvasGroup>()->SetAlpha(0);

  constexpr Vec2 kBottom{0.5f, 0};
  engine::Image* card = MakePanel(root, "Card", Palette::Card, kBottom, {1080, 980}, {0, -40}, 56);
  card->SetRaycastTarget(false);
  GameObject* face = &card->gameObject();
  MakePanel(face, "Grip", Palette::Mist, Anchor::Top, {140, 12}, {0, -28}, 6)->SetRaycastTarget(false);

  // Direct children of the root keep the paths short; placed over the card by its bottom edge.
  engine::Text* title = MakeLabel(root, "Title", kShareTitle, 54, true, Palette::Ink, kBottom, {960, 80}, {0, 760});
  title->SetRaycastTarget(false);
  MakePanel(root, "TextBox", Palette::Paper, kBottom, {960, 440}, {0, 280}, 32)->SetRaycastTarget(false);
  engine::Text* text = MakeLabel(root, "Text", "", 42, false, Palette::Ink, kBottom, {880, 400}, {0, 300});
  text->SetAlignment(engine::TextAlign::Left);
  text->SetWrap(true);
  text->SetRaycastTarget(false);
  engine::Button* copy =
      Pill(root, "CopyButton", "COPY", Palette::ShopBlue, Color::White(), kBottom, {460, 130}, {-245, 100});
  engine::Button* close =
      Pill(root, "CloseButton", "CLOSE", Palette::Paper, Palette::Muted, kBottom, {460, 130}, {245, 100});

  auto* sheet = root->AddComponent<ShareSheet>();
  sheet->titleText = title;
  sheet->bodyText = text;
  sheet->copyButton = copy;
  sheet->closeButton = close;
  root->SetActive(true);
  return sheet;
}

}  // namespace lexitro
