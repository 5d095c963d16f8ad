#include "app/SettingsBuilder.h"

#include <string>

#include "app/Comforts.h"
#include "app/Scenes.h"
#include "app/Theme.h"
#include "app/UiFactory.h"
#include "core/ProgressReset.h"
#include "engine/Application.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "ui/OptionSwitches.h"
#include "ui/RateUs.h"
#include "ui/ResetProgressPrompt.h"
#include "ui/SettingManager.h"
#include "ui/SettingsSwitches.h"

namespace lexitro {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Every graphic under `face` but its own lets the press through to it.
void PressesGoTo(GameObject* face) {
  // Works on the children present at the time, so call it after the last one is added; a graphic
  // added later would keep its own setting and could catch the press.
  for (engine::Graphic* g : face->GetComponentsInChildren<engine::Graphic>(true)) {
    if (&g->gameObject() != face) g->SetRaycastTarget(false);
  }
}

// A popup's body at the scene root: a white card that slides, with its canvas group (hidden), its
// title and its round close button in the top right corner.
struct PopupCardSettings {
  std::string title{};
  float height = 0;
  float restY = 0;  // where it waits, out of view
};

GameObject* PopupCard(engine::Scene& scene, const std::string& name, const PopupCardSettings& popup) {
  GameObject* card = scene.CreateObject(name);
  card->transform().Place(Anchor::Centre, {Measure::PopupWidth, popup.height}, {0, popup.restY});
  card->SetActive(false);  // wired when its manager knows its parts
  AddCardFace(card);
  auto* group = card->AddComponent<engine::CanvasGroup>();
  group->SetAlpha(0);
  group->SetBlocksRaycasts(false);
  MakeLabel(card, "Title", {.text = popup.title, .size = 68, .bold = true, .color = Palette::Ink,
                            .anchor = Anchor::Top, .box = {640, 110}, .position = {0, -50},
                            .raycastTarget = false});
  MakePill(card, "CloseButton",
           {.text = "X", .textSize = 44, .color = Palette::Paper, .ink = Palette::Muted,
            .anchor = Anchor::TopRight, .size = Measure::CloseButton, .position = {-36, -42}});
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
    row.button = MakeButton(card_, name, {.color = Palette::Paper, .anchor = Anchor::Top,
                                          .size = {Measure::PopupWidth - 80, kRowHeight}, .position = {0, y_},
                                          .radius = 30});
    GameObject* face = &row.button->gameObject();
    MakeLabel(face, "Label", {.text = label, .size = 42, .bold = true, .color = Palette::Ink,
                              .anchor = Anchor::Left, .box = {520, 80}, .position = {44, 0}})
        ->SetAlignment(engine::TextAlign::Left);
    const SwitchLook off = SwitchLookFor(false);
    row.track = MakePanel(face, "Track", {.color = off.track, .anchor = Anchor::Right, .size = {180, 90},
                                          .position = {-34, 0}, .radius = 45});
    row.knob = MakePanel(&row.track->gameObject(), "Knob", {.color = Palette::Card, .anchor = Anchor::Centre,
                                                            .size = {74, 74}, .position = {off.knobX, 0},
                                                            .radius = 37});
    row.knob->SetOutline(Palette::CellLine, 2);  // seen on the pale track when off
    PressesGoTo(face);
    y_ -= kRowHeight + kGap;
    return row;
  }

  // A line of small text under the row above, empty until something sets it.
  engine::Text* AddNote(const std::string& name) {
    y_ += kGap - 6;  // it belongs to the row above
    engine::Text* note = MakeLabel(card_, name, {.text = "", .size = 34, .color = Palette::Muted,
                                                 .anchor = Anchor::Top,
                                                 .box = {Measure::PopupWidth - 160, 48},
                                                 .position = {0, y_}});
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
      engine::Button* b = MakePill(card_, name, {.text = text, .textSize = 38, .color = Palette::Card,
                                                 .ink = Palette::ShopBlue, .anchor = Anchor::Top,
                                                 .size = {width, 100}, .position = {x, y_}});
      b->GetComponent<engine::Image>()->SetOutline(Palette::ShopBlue, 3);
      return b;
    };
    const float offset = (width + kGap) / 2;
    auto links = std::make_pair(link(leftName, leftText, -offset), link(rightName, rightText, offset));
    y_ -= 100 + kGap;
    return links;
  }

  // The card's last line: the version on the left, a small button on the right.
  engine::Button* AddFooter(const std::string& versionText, const std::string& buttonName,
                            const std::string& buttonText) {
    y_ -= kGap;
    constexpr float kHeight = 90;
    const float width = Measure::PopupWidth - 80;
    MakeLabel(card_, "Version", {.text = versionText, .size = 34, .color = Palette::Muted, .anchor = Anchor::Top,
                                 .box = {width / 2 - 20, kHeight}, .position = {-width / 4 - 10, y_},
                                 .raycastTarget = false})
        ->SetAlignment(engine::TextAlign::Left);
    engine::Button* button = MakePill(card_, buttonName, {.text = buttonText, .textSize = 34, .color = Palette::Card,
                                                          .ink = Palette::DartHead, .anchor = Anchor::Top,
                                                          .size = {width / 2, kHeight},
                                                          .position = {width / 4, y_}});
    button->GetComponent<engine::Image>()->SetOutline(Palette::DartHead, 3);
    y_ -= kHeight + kGap;
    return button;
  }

  // Sizes the card to its rows, with a margin below.
  void Fit() {
    engine::RectTransform& rect = card_->transform();
    // Call after the last row. For the settings card y_ ends at -1084, so the height becomes 1124;
    // as y_ already includes a gap of 20, the visible margin is 60.
    rect.SetSizeDelta({rect.size().x, -y_ + 40});
  }

 private:
  GameObject* card_;
  float y_ = kTopY;
};

}  // namespace

SettingManager* BuildSettingsPopup(engine::Scene& scene, engine::Button* openButton) {
  GameObject* card =
      PopupCard(scene, "Settings", {.title = "SETTINGS", .height = 600, .restY = SettingManager::kRestY});
  SettingsRows rows(card);
  const SwitchRow sound = rows.AddSwitch("SoundToggle", "Sound");
  const SwitchRow vibration = rows.AddSwitch("VibrationToggle", "Vibration");
  const SwitchRow hardMode = rows.AddSwitch("HardModeToggle", "Hard mode");
  engine::Text* hardModeNote = rows.AddNote("HardModeNote");
  const SwitchRow highContrast = rows.AddSwitch("HighContrastToggle", "High contrast colours");
  const SwitchRow darkTheme = rows.AddSwitch("DarkThemeToggle", "Dark theme");
  const SwitchRow reduceMotion = rows.AddSwitch("ReduceMotionToggle", "Reduce motion");
  const SwitchRow largerText = rows.AddSwitch("LargerTextToggle", "Larger text");
  const auto [terms, privacy] = rows.AddLinks("TermsButton", "Terms of Use", "PrivacyButton", "Privacy Policy");
  rows.AddFooter(std::string("Lexitro ") + LEXITRO_VERSION, "ResetProgressButton", "Reset progress");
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
  options->reduceMotion = parts(reduceMotion);
  options->largerText = parts(largerText);
  options->hardModeNote = hardModeNote;
  options->openSettingPanelButton = openButton;
  options->setHighContrast = SetHighContrast;
  options->setDarkTheme = SetDarkTheme;
  options->setReduceMotion = SetReduceMotion;
  options->setLargerText = SetLargerText;
  card->SetActive(true);
  return settings;
}

ResetProgressPrompt* BuildResetProgress(engine::Scene& scene, engine::Button* openButton) {
  // Over the settings, with a dim of its own: the question is the one thing to answer.
  GameObject* root = scene.CreateObject("ResetProgress");
  root->transform().Stretch();
  root->SetActive(false);
  MakePanel(root, "Dim", {.color = Palette::Dim, .anchor = Anchor::Centre, .size = {1080, 1920}});
  auto* group = root->AddComponent<engine::CanvasGroup>();
  group->SetAlpha(0);
  group->SetBlocksRaycasts(false);
  group->SetInteractable(false);
  constexpr float kHeight = 620;
  engine::Image* card = MakePanel(root, "Card", {.anchor = Anchor::Centre, .size = {Measure::PopupWidth, kHeight},
                                                 .radius = Measure::CardRadius});
  card->SetRaycastTarget(true);  // a press beside the buttons stays on the card
  MakeLabel(&card->gameObject(), "Title",
            {.text = "Reset progress?", .size = 64, .bold = true, .color = Palette::Ink, .anchor = Anchor::Top,
             .box = {760, 100}, .position = {0, -60}, .raycastTarget = false});
  engine::Text* text = MakeLabel(&card->gameObject(), "Text",
                                 {.text = "Your level, coins, items and statistics go back to a new game. "
                                          "Your settings stay.",
                                  .size = 40, .color = Palette::Muted, .anchor = Anchor::Top, .box = {760, 170},
                                  .position = {0, -180}, .raycastTarget = false});
  text->SetWrap(true);
  const float buttonY = -kHeight / 2 + 60 + Measure::MainPill.y / 2;
  const float buttonWidth = (Measure::PopupWidth - 120) / 2;
  engine::Button* cancel = MakePill(root, "CancelButton",
                                    {.text = "CANCEL", .textSize = 48, .color = Palette::Paper, .ink = Palette::Ink,
                                     .anchor = Anchor::Centre, .size = {buttonWidth, Measure::MainPill.y},
                                     .position = {-(buttonWidth + 40) / 2, buttonY}});
  engine::Button* confirm = MakePill(root, "ConfirmButton",
                                     {.text = "RESET", .textSize = 48, .color = Palette::DartHead,
                                      .anchor = Anchor::Centre, .size = {buttonWidth, Measure::MainPill.y},
                                      .position = {(buttonWidth + 40) / 2, buttonY}});

  auto* prompt = root->AddComponent<ResetProgressPrompt>();
  prompt->openButton = openButton;
  prompt->cancelButton = cancel;
  prompt->confirmButton = confirm;
  prompt->group = group;
  prompt->resetProgress = [] {
    // The old scene goes first (nothing of it writes after the clear), then the main scene is built
    // on a store without progress, which runs the first-run set-up; all in this frame's group.
    if (engine::Application* app = engine::Application::Current()) {
      app->LoadScene([](engine::Scene& fresh) {
        ClearProgress();
        BuildMainScene(fresh);
      });
    }
  };
  root->SetActive(true);
  return prompt;
}

RateUs* BuildRateUs(engine::Scene& scene, engine::Button* openButton) {
  GameObject* card = PopupCard(scene, "RateUs", {.title = "RATE US", .height = 860, .restY = RateUs::kRestY});
  engine::Image* badge = MakePanel(card, "Badge", {.color = Palette::Gold, .anchor = Anchor::Top,
                                                   .size = {200, 200}, .position = {0, -180}, .radius = 100,
                                                   .raycastTarget = false});
  badge->SetOutline(Palette::GoldRim, 6);
  MakePicture(&badge->gameObject(), "Icon", {.picture = "icon_star", .anchor = Anchor::Centre,
                                             .size = {130, 130}});
  engine::Text* request = MakeLabel(card, "RequestText", {.text = "How do you like Lexitro?", .size = 46,
                                                          .color = Palette::Muted, .anchor = Anchor::Top,
                                                          .box = {800, 70}, .position = {0, -410},
                                                          .raycastTarget = false});
  // Where the stars and the rate button were, in the middle of what is left under the badge.
  engine::Text* thanks = MakeLabel(card, "ThankYouText", {.text = "Thank you for rating Lexitro!", .size = 60,
                                                          .bold = true, .color = Palette::Ink,
                                                          .anchor = Anchor::Top, .box = {640, 200},
                                                          .position = {0, -520}, .raycastTarget = false});
  thanks->SetWrap(true);

  auto* prompt = card->AddComponent<RateUs>();
  constexpr float kStar = 130;
  constexpr float kStep = 150;
  for (int i = 0; i < 5; ++i) {
    engine::Button* star = MakeButton(card, "Star_" + std::to_string(i),
                                      {.color = prompt->staroff, .anchor = Anchor::Top,
                                       .size = {kStar, kStar},
                                       .position = {(static_cast<float>(i) - 2) * kStep, -510}});
    star->GetComponent<engine::Image>()->SetPicture("icon_star");
    prompt->imgStar.emplace_back(&star->gameObject());
  }
  engine::Button* rate = MakePill(card, "RateButton",
                                  {.text = "RATE", .textSize = 56, .anchor = Anchor::Bottom,
                                   .size = Measure::MainPill, .position = {0, 60}});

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
