#include "app/SettingsBuilder.h"

#include <string>

#include "app/UiFactory.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "app/Theme.h"
#include "ui/OptionSwitches.h"
#include "ui/RateUs.h"
#include "ui/SettingManager.h"
#include "ui/SettingsSwitches.h"

namespace lexitro {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;


// Every graphic under `face` but its own lets the press through to it.
void PressesGoTo(GameObject* face) {
  for (engine::Graphic* g : face->GetComponentsInChildren<engine::Graphic>(true)) {
    if (&g->gameObject() != face) g->SetRaycastTarget(false);
  }
}

// A popup's body at the scene root: a white card that slides, with its canvas group (hidden), its
// title and its round close button in the top right corner.
GameObject* PopupCard(engine::Scene& scene, const std::string& name, const std::string& title, float height,
                      float restY) {
  GameObject* card = scene.CreateObject(name);
  card->transform().Place(Anchor::Centre, {Measure::PopupWidth, height}, {0, restY});
  card->SetActive(false);  // wired when its manager knows its parts
  auto* body = card->AddComponent<engine::Image>();
  body->SetColor(Palette::Card);
  body->SetCornerRadius(Measure::CardRadius);
  auto* group = card->AddComponent<engine::CanvasGroup>();
  group->SetAlpha(0);
  group->SetBlocksRaycasts(false);
  MakeLabel(card, "Title", title, 68, true, Palette::Ink, Anchor::Top, {640, 110}, {0, -50})->SetRaycastTarget(false);
  engine::Button* close = MakeButton(card, "CloseButton", Palette::Paper, {1, 1}, Measure::CloseButton, {-36, -42}, 48);
  MakeLabel(&close->gameObject(), "Text", "X", 44, true, Palette::Muted, Anchor::Centre, Measure::CloseButton);
  PressesGoTo(&close->gameObject());
  return card;
}

// A switch row: the whole row is the switch's button; its track and knob are what the tweens move.
struct SwitchRow {
  engine::Button* button = nullptr;
  engine::Image* track = nullptr;
  engine::Image* knob = nullptr;
};

// The settings card's rows, top down; the card grows to fit whatever is added.
class SettingsRows {
 public:
  static constexpr float kTopY = -190;  // under the title
  static constexpr float kRowHeight = 120;
  static constexpr float kGap = 20;

  explicit SettingsRows(GameObject* card) : card_(card) {}

  SwitchRow AddSwitch(const std::string& name, const std::string& label) {
    SwitchRow row;
    row.button = MakeButton(card_, name, Palette::Paper, Anchor::Top, {Measure::PopupWidth - 80, kRowHeight}, {0, y_}, 30);
    GameObject* face = &row.button->gameObject();
    MakeLabel(face, "Label", label, 42, true, Palette::Ink, {0, 0.5f}, {520, 80}, {44, 0})
        ->SetAlignment(engine::TextAlign::Left);
    const SwitchLook off = SwitchLookFor(false);
    row.track = MakePanel(face, "Track", off.track, {1, 0.5f}, {180, 90}, {-34, 0}, 45);
    row.knob = MakePanel(&row.track->gameObject(), "Knob", Palette::Card, Anchor::Centre, {74, 74}, {off.knobX, 0}, 37);
    row.knob->SetOutline(Palette::CellLine, 2);  // seen on the pale track when off
    PressesGoTo(face);
    y_ -= kRowHeight + kGap;
    return row;
  }

  // A line of small text under the row above, empty until something sets it.
  engine::Text* AddNote(const std::string& name) {
    y_ += kGap - 6;  // it belongs to the row above
    engine::Text* note = MakeLabel(card_, name, "", 34, false, Palette::Muted, Anchor::Top, {Measure::PopupWidth - 160, 48}, {0, y_});
    note->SetRaycastTarget(false);
    y_ -= 48 + kGap;
    return note;
  }

  // Two buttons side by side, each a text link in a pill.
  std::pair<engine::Button*, engine::Button*> AddLinks(const std::string& leftName, const std::string& leftText,
                                                       const std::string& rightName, const std::string& rightText) {
    y_ -= kGap;
    const float width = (Measure::PopupWidth - 80 - kGap) / 2;
    const auto link = [&](const std::string& name, const std::string& text, float x) {
      engine::Button* b = MakeButton(card_, name, Palette::Card, Anchor::Top, {width, 100}, {x, y_}, 50);
      b->GetComponent<engine::Image>()->SetOutline(Palette::ShopBlue, 3);
      MakeLabel(&b->gameObject(), "Text", text, 38, true, Palette::ShopBlue, Anchor::Centre, {width, 100});
      PressesGoTo(&b->gameObject());
      return b;
    };
    const float offset = (width + kGap) / 2;
    auto links = std::make_pair(link(leftName, leftText, -offset), link(rightName, rightText, offset));
    y_ -= 100 + kGap;
    return links;
  }

  // Sizes the card to its rows, with a margin below.
  void Fit() {
    engine::RectTransform& rect = card_->transform();
    rect.SetSizeDelta({rect.size().x, -y_ + 40});
  }

 private:
  GameObject* card_;
  float y_ = kTopY;
};

}  // namespace

SettingManager* BuildSettingsPopup(engine::Scene& scene, engine::Button* openButton) {
  GameObject* card = PopupCard(scene, "Settings", "SETTINGS", 600, SettingManager::kRestY);
  SettingsRows rows(card);
  const SwitchRow sound = rows.AddSwitch("SoundToggle", "Sound");
  const SwitchRow vibration = rows.AddSwitch("VibrationToggle", "Vibration");
  const SwitchRow hardMode = rows.AddSwitch("HardModeToggle", "Hard mode");
  engine::Text* hardModeNote = rows.AddNote("HardModeNote");
  const SwitchRow highContrast = rows.AddSwitch("HighContrastToggle", "High contrast colours");
  const SwitchRow darkTheme = rows.AddSwitch("DarkThemeToggle", "Dark theme");
  const auto [terms, privacy] = rows.AddLinks("TermsButton", "Terms of Use", "PrivacyButton", "Privacy Policy");
  rows.Fit();

  auto* settings = card->AddComponent<SettingManager>();
  settings->toggleButtonSound = sound.button;
  settings->soundToggleBg = sound.track;
  settings->soundToggleRound = sound.knob;
  settings->toggleButtonVibrate = vibration.button;
  settings->vibrationToggleBg = vibration.track;
  settings->vibrationToggleRound = vibration.knob;
  settings->closeSettingPanelButton = card->Find("CloseButton")->GetComponent<engine::Button>();
  settings->openSettingPanelButton = openButton;
  settings->openURLTermOfUsebtn = terms;
  settings->openURLPrivacybtn = privacy;
  settings->settingCanvasGroup = card->GetComponent<engine::CanvasGroup>();
  settings->containerRectTransform = card;

  auto* options = card->AddComponent<OptionSwitches>();
  options->settings = settings;
  const auto parts = [](const SwitchRow& row) { return OptionSwitches::Switch{row.button, row.track, row.knob}; };
  options->hardMode = parts(hardMode);
  options->highContrast = parts(highContrast);
  options->darkTheme = parts(darkTheme);
  options->hardModeNote = hardModeNote;
  options->openSettingPanelButton = openButton;
  options->setHighContrast = SetHighContrast;
  options->setDarkTheme = SetDarkTheme;
  card->SetActive(true);
  return settings;
}

RateUs* BuildRateUs(engine::Scene& scene, engine::Button* openButton) {
  GameObject* card = PopupCard(scene, "RateUs", "RATE US", 860, RateUs::kRestY);
  engine::Image* badge = MakePanel(card, "Badge", Palette::Gold, Anchor::Top, {200, 200}, {0, -180}, 100);
  badge->SetOutline(Palette::GoldRim, 6);
  badge->SetRaycastTarget(false);
  MakePicture(&badge->gameObject(), "Icon", "icon_star", Anchor::Centre, {130, 130});
  engine::Text* request = MakeLabel(card, "RequestText", "How do you like Lexitro?", 46, false, Palette::Muted,
                                    Anchor::Top, {800, 70}, {0, -410});
  request->SetRaycastTarget(false);
  // Where the stars and the rate button were, in the middle of what is left under the badge.
  engine::Text* thanks = MakeLabel(card, "ThankYouText", "Thank you for rating Lexitro!", 60, true,
                                   Palette::Ink, Anchor::Top, {640, 200}, {0, -520});
  thanks->SetWrap(true);
  thanks->SetRaycastTarget(false);

  auto* prompt = card->AddComponent<RateUs>();
  constexpr float kStar = 130;
  constexpr float kStep = 150;
  for (int i = 0; i < 5; ++i) {
    engine::Button* star = MakeButton(card, "Star_" + std::to_string(i), prompt->staroff, Anchor::Top, {kStar, kStar},
                                      {(static_cast<float>(i) - 2) * kStep, -510}, 0);
    star->GetComponent<engine::Image>()->SetPicture("icon_star");
    prompt->imgStar.emplace_back(&star->gameObject());
  }
  engine::Button* rate = MakeButton(card, "RateButton", Palette::Green, {0.5f, 0}, Measure::MainPill, {0, 60}, 65);
  MakeLabel(&rate->gameObject(), "Text", "RATE", 56, true, Color::White(), Anchor::Centre, Measure::MainPill);
  PressesGoTo(&rate->gameObject());

  prompt->openRateUsScreen = openButton;
  prompt->closeRateUsScreen = card->Find("CloseButton")->GetComponent<engine::Button>();
  prompt->_canvasGroup = card->GetComponent<engine::CanvasGroup>();
  prompt->containerRectTransform = card;
  prompt->btnRate = &rate->gameObject();
  prompt->textAfterRating = thanks;
  prompt->textBeforeRating = request;
  card->SetActive(true);
  return prompt;
}

}  // namespace lexitro
