// The looks of the local SDK's ads: the full-screen house ad and the bottom banner.
#include <string>

#include "ads/mediation/LocalAdOverlay.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace lexitro::mediation {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color kNight{17, 22, 38, 255};
constexpr Color kInk{33, 37, 48, 255};
constexpr Color kMuted{90, 98, 116, 255};  // the game's pale caption ink, so a theme maps it alike
constexpr Color kSoft{200, 208, 224, 255};
constexpr Color kGreen{47, 221, 146, 255};
constexpr Color kGreenDeep{24, 178, 114, 255};
constexpr Color kGold{255, 195, 13, 255};
constexpr Color kGoldInk{176, 112, 0, 255};  // gold words on the white card: darker, to be read
// White at 34 of 255 alpha, about 13 per cent, so the dark backdrop shows through the countdown
// pill, the close button and the progress track.
constexpr Color kGlass{255, 255, 255, 34};

// Above everything the game draws; the banner sits below the full-screen ads.
constexpr int kOverlayLayer = 1000;
constexpr int kBannerLayer = 900;

// A child whose top edge is `top` units below the parent's top, centred `x` units right of the
// parent's centre line.
GameObject* Place(GameObject* parent, const std::string& name, float x, float top, Vec2 size) {
  // The anchor is the middle of the parent's top edge and y grows upwards, hence the minus sign: a
  // `top` of 340 with a height of 130 covers 340 to 470 units below the parent's top.
  GameObject* object = parent->CreateChild(name);
  object->transform().Place({0.5f, 1}, size, {x, -top});
  return object;
}

// Presses pass through a shape unless the caller asks for them, so decoration laid over a button
// does not block it.
engine::Image* Shape(GameObject* object, Color color, float radius, bool catchesPresses = false) {
  auto* image = object->AddComponent<engine::Image>();
  image->SetColor(color);
  image->SetCornerRadius(radius);
  image->SetRaycastTarget(catchesPresses);
  return image;
}

// The text goes on the object itself and takes no presses, so a label lying over a button leaves
// the press to the button. An object that already has a Shape gets its words through Caption
// instead.
engine::Text* Words(GameObject* object, const std::string& text, float size, bool bold, Color color,
                    engine::TextAlign align = engine::TextAlign::Center) {
  auto* label = object->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetBold(bold);
  label->SetColor(color);
  label->SetAlignment(align);
  label->SetRaycastTarget(false);
  return label;
}

// A text filling its own child of `parent`, so the parent keeps its shape.
engine::Text* Caption(GameObject* parent, const std::string& text, float size, bool bold, Color color) {
  GameObject* holder = parent->CreateChild("Text");
  holder->transform().Stretch();
  return Words(holder, text, size, bold, color);
}

// Two bars of 48 by 8 share the button's centre and are turned 45 degrees either way to form the
// X; a radius of 4, half their thickness, rounds the ends.
void CloseCross(GameObject* button) {
  for (float degrees : {45.0f, -45.0f}) {
    GameObject* arm = button->CreateChild(degrees > 0 ? "ArmA" : "ArmB");
    arm->transform().Place({0.5f, 0.5f}, {48, 8});
    arm->transform().SetRotation(degrees);
    Shape(arm, Color::White(), 4);
  }
}

// The game's own icon: a green tile with its initial. A logo keeps its colours in every look.
void AppIcon(GameObject* parent, float x, float top, float size) {
  // Radii, rim and letter scale with `size`. At 240 the rim starts 196.8 units down and is 43.2
  // high, so it ends exactly on the tile's lower edge.
  GameObject* icon = Place(parent, "Icon", x, top, {size, size});
  Shape(icon, kGreen, size * 0.23f)->SetThemed(false);
  GameObject* rim = Place(icon, "Rim", 0, size * 0.82f, {size, size * 0.18f});
  Shape(rim, kGreenDeep, size * 0.09f)->SetThemed(false);
  Caption(icon, "L", size * 0.7f, true, Color::White())->SetThemed(false);
}

void TopRow(GameObject* overlay, LocalAdOverlay* ad) {
  GameObject* badge = Place(overlay, "AdBadge", -420, 78, {120, 64});
  // The ad's own marker: gold with dark ink in every look and palette.
  Shape(badge, kGold, 14)->SetThemed(false);
  Caption(badge, "Ad", 40, true, kNight)->SetThemed(false);
  Words(Place(overlay, "Sponsor", -115, 78, {450, 64}), "Lexitro \xC2\xB7 house ad", 32, false, kSoft,
        engine::TextAlign::Left);

  GameObject* countdown = Place(overlay, "Countdown", 175, 74, {330, 72});
  Shape(countdown, kGlass, 36);
  // Starts empty: the overlay's RefreshCountdown writes the first text through this handle.
  ad->countdownText = Caption(countdown, "", 36, true, Color::White());

  GameObject* close = Place(overlay, "Close", 420, 64, {104, 104});
  Shape(close, kGlass, 52, true);
  CloseCross(close);
  auto* button = close->AddComponent<engine::Button>();
  // The listener holds a handle and tests it at the press, so it does not rely on the overlay
  // still being there.
  engine::Handle<LocalAdOverlay> handle(ad);
  button->onClick.AddListener([handle] {
    if (handle) handle->Close();
  });
}

// The shadow is made before the card so that the card covers it. It is 4 units larger both ways
// and starts 22 lower, which leaves a 2 unit edge at the sides and 26 units below (1526 against
// 1500).
void Card(GameObject* overlay, LocalAdOverlay* ad) {
  Shape(Place(overlay, "CardShadow", 0, 272, {924, 1254}), {0, 0, 0, 70}, 58);
  GameObject* card = Place(overlay, "Card", 0, 250, {920, 1250});
  Shape(card, Color::White(), 56, true);

  AppIcon(card, 0, 70, 240);
  Words(Place(card, "Title", 0, 340, {860, 130}), "Lexitro", 120, true, kInk);
  Words(Place(card, "Subtitle", 0, 468, {860, 70}), "Fun Word Puzzle", 54, false, kMuted);

  const std::string word = "WORDS";
  for (int i = 0; i < 5; ++i) {
    // Centres fall at -312, -156, 0, 156 and 312; with tiles 140 wide that leaves gaps of 16 and
    // keeps the row centred.
    GameObject* tile = Place(card, "Tile" + std::to_string(i), static_cast<float>((i - 2) * 156), 590, {140, 140});
    // Tiles and letters are added in the same left-to-right order, because ShowFrame uses one
    // index for both lists and for the column of its frame table.
    ad->tiles.emplace_back(Shape(tile, Color::White(), 18));
    ad->tileLetters.emplace_back(Caption(tile, std::string(1, word[static_cast<std::size_t>(i)]), 84, true, kInk));
  }

  Words(Place(card, "Tagline", 0, 770, {820, 64}), "Guess the hidden word in six tries", 44, false, kInk);
  Words(Place(card, "Rating", 0, 850, {820, 60}), "\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85  4.8  \xC2\xB7  Free",
        42, true, kGoldInk);

  // Lies 10 units lower than the button and is made first, so a darker green lip shows under it.
  Shape(Place(card, "PlayFreeShadow", 0, 1000, {760, 150}), kGreenDeep, 75);
  GameObject* cta = Place(card, "PlayFree", 0, 990, {760, 150});
  Shape(cta, kGreen, 75, true);
  Caption(cta, "PLAY FREE", 60, true, Color::White());
  auto* button = cta->AddComponent<engine::Button>();
  engine::Handle<LocalAdOverlay> handle(ad);
  button->onClick.AddListener([handle] {
    if (handle) handle->Click();
  });
  // The overlay's Update scales this object for the pulse. The shadow is a sibling, not a child,
  // so it keeps still meanwhile.
  ad->callToAction = cta;
  Words(Place(card, "FinePrint", 0, 1170, {820, 44}), "A house ad of Lexitro. No purchase needed.", 30, false, kMuted);
}

void Footer(GameObject* overlay, LocalAdOverlay* ad, LocalAdOverlay::Kind kind) {
  const bool rewarded = kind == LocalAdOverlay::Kind::Rewarded;
  // This is the opening text: on a rewarded ad the overlay later swaps it for the locked hint when
  // the button is pressed too early, and for the earned hint once the countdown ends.
  ad->hintText = Words(Place(overlay, "Hint", 0, 1575, {960, 64}),
                       rewarded ? LocalAdOverlay::kRewardHint : "Close the ad to keep playing", 42,
                       false, kSoft);
  GameObject* track = Place(overlay, "Progress", 0, 1680, {760, 18});
  Shape(track, kGlass, 9);
  GameObject* fill = track->CreateChild("Fill");
  fill->transform().Stretch();
  // The fill covers the whole track and is revealed by its fill amount, which RefreshCountdown
  // raises from 0 to 1 as the time runs out.
  ad->progressFill = Shape(fill, rewarded ? kGold : kGreen, 9);
  ad->progressFill->SetFillAmount(0);
}

}  // namespace

// The LocalAdOverlay component has to exist before the three layout helpers run, since they store
// their parts in it and bind their buttons to it. The scene's object owns the returned component,
// and Close destroys that object, so callers should keep a handle and not the bare pointer.
LocalAdOverlay* BuildAdOverlay(engine::Scene& scene, LocalAdOverlay::Kind kind, double seconds,
                               LocalAdOverlay::Callbacks callbacks) {
  GameObject* overlay = scene.CreateObject("AdOverlay");
  overlay->transform().Stretch();
  overlay->AddComponent<engine::Canvas>()->SetSortingLayer(kOverlayLayer);
  // The backdrop catches every press: nothing of the game can be touched while the ad shows.
  Shape(overlay, kNight, 0, true);
  // The radius is half the side, which turns both squares into circles; alphas of 22 and 18 leave
  // a faint tint.
  Shape(Place(overlay, "GlowA", -330, 120, {900, 900}), {47, 221, 146, 22}, 450);
  Shape(Place(overlay, "GlowB", 360, 1180, {760, 760}), {255, 195, 13, 18}, 380);

  auto* ad = overlay->AddComponent<LocalAdOverlay>(kind, seconds, std::move(callbacks));
  TopRow(overlay, ad);
  Card(overlay, ad);
  Footer(overlay, ad, kind);
  return ad;
}

// The strip is anchored to the bottom edge and is one single button: its children take no presses,
// so a press on "PLAY" or the icon reaches the strip too. A click leaves the banner in place.
engine::GameObject* BuildAdBanner(engine::Scene& scene, std::function<void()> clicked) {
  GameObject* banner = scene.CreateObject("AdBanner");
  banner->transform().Place({0.5f, 0}, {engine::kReferenceWidth, kBannerHeight});
  banner->AddComponent<engine::Canvas>()->SetSortingLayer(kBannerLayer);
  Shape(banner, Color::White(), 0, true);
  Shape(Place(banner, "Edge", 0, 0, {engine::kReferenceWidth, 3}), {27, 34, 51, 40}, 0);

  AppIcon(banner, -450, 25, 100);
  Words(Place(banner, "Title", -60, 30, {560, 50}), "Lexitro \xE2\x80\x94 Fun Word Puzzle", 38, true, kInk,
        engine::TextAlign::Left);
  Words(Place(banner, "Subtitle", -60, 82, {560, 40}), "A new five-letter puzzle every level", 30, false, kMuted,
        engine::TextAlign::Left);
  GameObject* cta = Place(banner, "Play", 400, 33, {190, 84});
  Shape(cta, kGreen, 42);
  Caption(cta, "PLAY", 40, true, Color::White());
  // Made last so that it lies over the corner of the icon: it spans -532 to -468 across, the icon
  // -500 to -400.
  GameObject* badge = Place(banner, "AdBadge", -500, 8, {64, 40});
  Shape(badge, kGold, 10);
  Caption(badge, "Ad", 28, true, kInk);

  auto* button = banner->AddComponent<engine::Button>();
  // The strip is white already, so a press does not change its look.
  button->pressedTint = engine::Color::White();
  button->onClick.AddListener(std::move(clicked));
  return banner;
}

}  // namespace lexitro::mediation
