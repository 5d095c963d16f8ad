#include "app/HomeScreenBuilder.h"

#include <string>

#include "app/UiFactory.h"
#include "engine/CanvasGroup.h"
#include "engine/Scene.h"
#include "items/CoinsText.h"
#include "ui/LevelLabel.h"
#include "ui/MoveAheadThenBack.h"
#include "ui/RotateAroundZRay.h"
#include "ui/SafeAreaCustom.h"
#include "ui/ScalingSometimes.h"

namespace lexitro {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;


// A soft burst of rays centred on the play button, turning slowly; it glides into place as the home
// screen first shows.
void BuildRays(GameObject* home) {
  GameObject* rays = MakeObject(home, "Rays", {0.5f, 0.5f}, {1400, 1400}, {0, -260});
  for (int i = 0; i < 9; ++i) {
    engine::Image* ray = MakePanel(rays, "Ray_" + std::to_string(i), Palette::GlassRay, {0.5f, 0.5f}, {120, 1400}, {}, 60);
    ray->transform().SetRotation(20.0f * static_cast<float>(i));
    ray->SetRaycastTarget(false);
  }
  rays->AddComponent<RotateAroundZRay>(6.0f);
  rays->AddComponent<MoveAheadThenBack>()->duration = 0.9f;
}

// A round button with a white icon and a caption under it.
engine::Button* RoundButton(GameObject* home, const std::string& name, Color color, const std::string& icon,
                            const std::string& caption, Vec2 position) {
  MakePanel(home, name + "Shadow", Palette::Shadow, Anchor::Top, {164, 164}, position + Vec2{0, -10}, 82)->SetRaycastTarget(false);
  engine::Button* button = MakeButton(home, name, color, Anchor::Top, {164, 164}, position, 82);
  MakePicture(&button->gameObject(), "Icon", icon, {0.5f, 0.5f}, {84, 84});
  MakeLabel(home, name + "Caption", caption, 38, true, Palette::Mist, Anchor::Top, {240, 60}, position + Vec2{0, -186})
      ->SetRaycastTarget(false);
  return button;
}

void BuildTopRow(GameObject* home, HomeScreenView& view) {
  view.settingsButton = MakeButton(home, "SettingsButton", Palette::GlassButton, {0, 1}, Measure::RoundButton, {44, -52}, 58);
  view.settingsButton->GetComponent<engine::Image>()->SetOutline(Palette::GlassLine, 2);
  MakePicture(&view.settingsButton->gameObject(), "Icon", "icon_gear", {0.5f, 0.5f}, {66, 66});

  engine::Image* chip = MakePanel(home, "CoinChip", Palette::GlassFaint, {1, 1}, Measure::CoinChip, {-44, -60}, 50);
  chip->SetOutline(Palette::GlassLine, 2);
  chip->SetRaycastTarget(false);
  MakePicture(&chip->gameObject(), "CoinIcon", "icon_coin", {0, 0.5f}, Measure::CoinIcon, {14, 0});
  engine::Text* coins = MakeLabel(home, "CoinText", "0", 50, true, Color::White(), {1, 1}, {190, 100}, {-62, -60});
  coins->SetRaycastTarget(false);
  CentrePivot(&coins->gameObject());
  coins->gameObject().AddComponent<CoinsText>();
  view.coinText = &coins->gameObject();
}

void BuildTitle(GameObject* home) {
  MakeTileWord(home, "Tiles", "LEXITRO", TitleMarks(), 118, Anchor::Top, {0, -270});
  MakeLabel(home, "Title", "Lexitro", 120, true, Color::White(), Anchor::Top, {1000, 150}, {0, -452})->SetRaycastTarget(false);
  MakeLabel(home, "Subtitle", "Fun Word Puzzle", 50, false, Palette::Mist, Anchor::Top, {1000, 70}, {0, -590})
      ->SetRaycastTarget(false);
  engine::Image* pill = MakePanel(home, "LevelPill", Palette::GlassFaint, Anchor::Top, {430, 104}, {0, -716}, 52);
  pill->SetOutline(Palette::GlassLine, 2);
  pill->SetRaycastTarget(false);
  engine::Text* level = MakeLabel(home, "LevelText", "LEVEL 1", 52, true, Color::White(), Anchor::Top, {430, 104}, {0, -716});
  level->SetRaycastTarget(false);
  level->gameObject().AddComponent<LevelLabel>();
}

void BuildPlayButton(GameObject* home, HomeScreenView& view) {
  // A halo that breathes behind the button, then the button on its darker edge.
  engine::Image* glow = MakePanel(home, "PlayGlow", Palette::PlayGlow, {0.5f, 0.5f}, {660, 200}, {0, 0}, 100);
  glow->SetRaycastTarget(false);
  auto* pulse = glow->gameObject().AddComponent<ScalingSometimes>();
  pulse->endScaleValue = 1.12f;
  pulse->scaleDuration = 0.9f;
  MakePanel(home, "PlayEdge", Palette::GreenDeep, {0.5f, 0.5f}, {640, 180}, {0, -10}, 90)->SetRaycastTarget(false);
  view.playButton = MakeButton(home, "PlayButton", Palette::Green, {0.5f, 0.5f}, {640, 180}, {0, 0}, 90);
  MakeLabel(&view.playButton->gameObject(), "Text", "PLAY", 84, true, Color::White(), {0.5f, 0.5f}, {640, 180})
      ->SetRaycastTarget(false);
}

}  // namespace

HomeScreenView BuildHomeScreen(engine::Scene& scene) {
  HomeScreenView view;
  GameObject* home = scene.CreateObject("MainScreen");
  home->transform().Stretch();
  home->AddComponent<engine::Image>()->SetColor(Palette::Night);  // covers the play screen and takes its taps
  home->AddComponent<engine::CanvasGroup>();
  home->AddComponent<SafeAreaCustom>();
  view.root = home;

  BuildRays(home);
  BuildTopRow(home, view);
  BuildTitle(home);
  BuildPlayButton(home, view);
  view.shopButton = RoundButton(home, "ShopButton", Palette::ShopBlue, "icon_bag", "Shop", {-260, -1320});
  view.profileButton = RoundButton(home, "ProfileButton", Palette::ProfileViolet, "icon_person", "Profile", {0, -1320});
  view.rateButton = RoundButton(home, "RateButton", Palette::Amber, "icon_star", "Rate", {260, -1320});
  MakeLabel(home, "Footer", "Find the hidden word in six tries", 38, false, Palette::FooterInk, Anchor::Top, {1000, 60},
            {0, -1790})
      ->SetRaycastTarget(false);
  return view;
}

}  // namespace lexitro
