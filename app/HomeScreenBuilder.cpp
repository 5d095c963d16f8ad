/*
 * Builds the home screen as one tree under "MainScreen" and returns a view with the objects that
 * other code has to reach. Parts are created from back to front, since later siblings are drawn
 * over earlier ones. No click is wired here: the buttons come back in the view for the caller to
 * connect. The coin and level texts start with placeholders and carry components of their own,
 * CoinsText and LevelLabel.
 */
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
  GameObject* rays = MakeObject(home, "Rays", {.anchor = Anchor::Centre, .size = {1400, 1400},
                                               .position = {0, -260}});
  // Nine bars in steps of 20 degrees stand at 0 to 160. A bar looks the same after half a turn, so
  // these fill the whole circle, and a tenth at 180 would only cover the first.
  for (int i = 0; i < 9; ++i) {
    engine::Image* ray =
        MakePanel(rays, "Ray_" + std::to_string(i), {.color = Palette::GlassRay, .anchor = Anchor::Centre,
                                                     .size = {120, 1400}, .radius = 60});
    ray->transform().SetRotation(20.0f * static_cast<float>(i));
    ray->SetRaycastTarget(false);
  }
  // Both movements sit on the parent, so the rays keep their spacing while the burst turns and
  // glides as one.
  rays->AddComponent<RotateAroundZRay>(6.0f);
  rays->AddComponent<MoveAheadThenBack>()->duration = 0.9f;
}

// A round button with a white icon and a caption under it.
struct RoundButtonSettings {
  Color color{};
  std::string icon{};
  std::string caption{};
  // Measured from the middle of the screen's top edge, so going down makes y more negative.
  Vec2 position{};
};

// Makes four objects from one name: the button with its icon inside, and a shadow and a caption
// beside it. Those two are children of the home screen and not of the button, so code that hides
// or moves the button must do the same with them.
engine::Button* RoundButton(GameObject* home, const std::string& name, const RoundButtonSettings& look) {
  const Vec2 position = look.position;
  // Created before the button so that it lies behind it, and set 10 lower so that its edge shows.
  // The radius of 82 is half of 164, which makes a full circle; keep that ratio for the button
  // too.
  MakePanel(home, name + "Shadow", {.color = Palette::Shadow, .anchor = Anchor::Top, .size = {164, 164},
                                    .position = position + Vec2{0, -10}, .radius = 82,
                                    .raycastTarget = false});
  engine::Button* button = MakeButton(
      home, name,
      {.color = look.color, .anchor = Anchor::Top, .size = {164, 164}, .position = position, .radius = 82});
  // The icon is a child of the button, so a press that lands on it still counts as the button's in
  // PressLikeAPlayer.
  MakePicture(&button->gameObject(), "Icon",
              {.picture = look.icon, .anchor = Anchor::Centre, .size = {84, 84}});
  // The caption hangs 186 lower than the button, which is 164 tall: for a button at y = -1320 it
  // stands at -1506.
  MakeLabel(home, name + "Caption", {.text = look.caption, .size = 38, .bold = true, .color = Palette::Mist,
                                     .anchor = Anchor::Top, .box = {240, 60},
                                     .position = position + Vec2{0, -186}, .raycastTarget = false});
  return button;
}

// Fills the top row, settings on the left and coins on the right, and stores the settings button
// and the coin text in the view.
void BuildTopRow(GameObject* home, HomeScreenView& view) {
  view.settingsButton = MakeButton(home, "SettingsButton",
                                   {.color = Palette::GlassButton, .anchor = Anchor::TopLeft,
                                    .size = Measure::RoundButton, .position = {44, -52},
                                    .radius = Measure::RoundButton.y / 2});
  view.settingsButton->GetComponent<engine::Image>()->SetOutline(Palette::GlassLine, 2);
  MakePicture(&view.settingsButton->gameObject(), "Icon", {.picture = "icon_gear", .anchor = Anchor::Centre,
                                                           .size = {66, 66}});

  engine::Image* chip = MakePanel(home, "CoinChip", {.color = Palette::GlassFaint, .anchor = Anchor::TopRight,
                                                     .size = Measure::CoinChip, .position = {-44, -60},
                                                     .radius = Measure::CoinChip.y / 2});
  chip->SetOutline(Palette::GlassLine, 2);
  // The chip is only a backing for the number, so it takes no presses.
  chip->SetRaycastTarget(false);
  MakePicture(&chip->gameObject(), "CoinIcon", {.picture = "icon_coin", .anchor = Anchor::Left,
                                                .size = Measure::CoinIcon, .position = {14, 0}});
  // The number is a sibling of the chip and not its child, so it has a position of its own from
  // the same corner: 62 in from the right, against the chip's 44. Whoever moves the chip must move
  // the number too.
  engine::Text* coins = MakeLabel(home, "CoinText", {.text = "0", .size = 50, .bold = true,
                                                     .color = Color::White(), .anchor = Anchor::TopRight,
                                                     .box = {190, 100}, .position = {-62, -60}});
  coins->SetRaycastTarget(false);
  // With the pivot in the middle, any scaling of the number goes evenly to all sides.
  CentrePivot(&coins->gameObject());
  coins->gameObject().AddComponent<CoinsText>();
  view.coinText = &coins->gameObject();
}

void BuildTitle(GameObject* home) {
  MakeTileWord(home, "Tiles", {.letters = "LEXITRO", .marks = TitleMarks(), .tile = 118,
                               .anchor = Anchor::Top, .position = {0, -270}});
  MakeLabel(home, "Title", {.text = "Lexitro", .size = 120, .bold = true, .color = Color::White(),
                            .anchor = Anchor::Top, .box = {1000, 150}, .position = {0, -452},
                            .raycastTarget = false});
  MakeLabel(home, "Subtitle", {.text = "Fun Word Puzzle", .size = 50, .color = Palette::Mist,
                               .anchor = Anchor::Top, .box = {1000, 70}, .position = {0, -590},
                               .raycastTarget = false});
  // The pill and the level text after it share anchor, size and position, which keeps the text on
  // the pill; change them together. The radius of 52 is half the height of 104, for fully round
  // ends.
  engine::Image* pill = MakePanel(home, "LevelPill", {.color = Palette::GlassFaint, .anchor = Anchor::Top,
                                                      .size = {430, 104}, .position = {0, -716}, .radius = 52,
                                                      .raycastTarget = false});
  pill->SetOutline(Palette::GlassLine, 2);
  engine::Text* level = MakeLabel(home, "LevelText", {.text = "LEVEL 1", .size = 52, .bold = true,
                                                      .color = Color::White(), .anchor = Anchor::Top,
                                                      .box = {430, 104}, .position = {0, -716},
                                                      .raycastTarget = false});
  // "LEVEL 1" is only the starting text; this component stands for the player's level.
  level->gameObject().AddComponent<LevelLabel>();
}

void BuildPlayButton(GameObject* home, HomeScreenView& view) {
  // A halo that breathes behind the button, then the button on its darker edge.
  engine::Image* glow = MakePanel(home, "PlayGlow",
                                  {.color = Palette::PlayGlow, .anchor = Anchor::Centre, .size = {660, 200},
                                   .radius = 100, .raycastTarget = false});
  auto* pulse = glow->gameObject().AddComponent<ScalingSometimes>();
  // At rest the halo is 660 by 200, just 20 more each way than the 640 by 180 button. At 1.12 it
  // measures about 739 by 224, so it clearly shows around the button.
  pulse->endScaleValue = 1.12f;
  pulse->scaleDuration = 0.9f;
  // As large as the button and 10 lower, so only a thin dark strip of it is seen below. It must be
  // created before the button, which would otherwise be covered.
  MakePanel(home, "PlayEdge", {.color = Palette::GreenDeep, .anchor = Anchor::Centre, .size = {640, 180},
                               .position = {0, -10}, .radius = 90, .raycastTarget = false});
  // Enter and Space find this button by kHomePlayPath, "MainScreen/PlayButton", so its name and
  // that of the root must match the constant.
  view.playButton = MakePill(home, "PlayButton", {.text = "PLAY", .textSize = 84, .size = {640, 180}});
}

}  // namespace

// Makes the root first, then its parts, and returns the view by value. The view's root is the
// object to show or hide for the whole screen.
HomeScreenView BuildHomeScreen(engine::Scene& scene) {
  HomeScreenView view;
  GameObject* home = scene.CreateObject("MainScreen");
  home->transform().Stretch();
  home->AddComponent<engine::Image>()->SetColor(Palette::Night);  // covers the play screen and takes its taps
  // One group on the root lets the whole screen fade, or stop taking presses, at once.
  home->AddComponent<engine::CanvasGroup>();
  home->AddComponent<SafeAreaCustom>();
  view.root = home;

  // The rays come first so that everything else on the screen is drawn over them.
  BuildRays(home);
  BuildTopRow(home, view);
  BuildTitle(home);
  BuildPlayButton(home, view);
  // The daily word's button under the play button; the daily shows it only when there is one.
  view.dailyButton = MakePill(home, "DailyButton",
                               {.text = "DAILY", .textSize = 50, .color = Palette::GlassButton,
                                .anchor = Anchor::Top, .size = {460, 112}, .position = {0, -1120}});
  view.dailyButton->GetComponent<engine::Image>()->SetOutline(Palette::GlassLine, 2);
  // Starts hidden, so that a game without a daily word needs no further step.
  view.dailyButton->gameObject().SetActive(false);
  // The three round buttons stand 260 apart. At 164 wide they leave 96 between them, but their
  // captions are 240 wide and leave only 20, so a wider caption box needs a wider spacing.
  view.shopButton = RoundButton(
      home, "ShopButton",
      {.color = Palette::ShopBlue, .icon = "icon_bag", .caption = "Shop", .position = {-260, -1320}});
  view.profileButton = RoundButton(
      home, "ProfileButton",
      {.color = Palette::ProfileViolet, .icon = "icon_person", .caption = "Profile", .position = {0, -1320}});
  view.rateButton = RoundButton(
      home, "RateButton",
      {.color = Palette::Amber, .icon = "icon_star", .caption = "Rate", .position = {260, -1320}});
  MakeLabel(home, "Footer", {.text = "Find the hidden word in six tries", .size = 38,
                             .color = Palette::FooterInk, .anchor = Anchor::Top, .box = {1000, 60},
                             .position = {0, -1790}, .raycastTarget = false});
  return view;
}

}  // namespace lexitro
