#pragma once

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Slider.h"
#include "engine/Text.h"

namespace lexitro {

// Small builders that keep the scene code readable: one call per visible element. Every colour the
// screens draw is named here, by what it is for; the theme tables (ThemeColors.cpp) map them by value.
struct Palette {
  // Surfaces and ink.
  static constexpr engine::Color Night{27, 34, 51, 255};  // the home and splash screens
  static constexpr engine::Color Paper{238, 241, 246, 255};
  static constexpr engine::Color Card{255, 255, 255, 255};  // cards, bars and item faces
  static constexpr engine::Color Ink{33, 37, 48, 255};
  static constexpr engine::Color Mist{200, 208, 224, 255};
  static constexpr engine::Color Muted{96, 104, 122, 255};
  static constexpr engine::Color MutedPale{90, 98, 116, 255};  // a chip's caption, paler than Muted
  static constexpr engine::Color FooterInk{150, 160, 182, 255};  // the home screen's footer line
  static constexpr engine::Color CellLine{210, 214, 222, 255};
  static constexpr engine::Color ChipLine{222, 226, 234, 255};
  static constexpr engine::Color KeyFace{211, 214, 222, 255};  // keys, and an empty cell's outline
  static constexpr engine::Color TypedOutline{128, 134, 150, 255};
  static constexpr engine::Color SubmitRest{126, 131, 144, 255};  // before a full row; its white word still reads
  // The marks, and the deeper green of the play button's edge and the solved word.
  static constexpr engine::Color Green{47, 221, 146, 255};
  static constexpr engine::Color Yellow{255, 195, 13, 255};
  static constexpr engine::Color Grey{103, 103, 103, 255};
  static constexpr engine::Color GreenDeep{19, 166, 109, 255};
  static constexpr engine::Color PlayGlow{47, 221, 146, 60};
  // Accents.
  static constexpr engine::Color Gold{255, 196, 28, 255};
  static constexpr engine::Color GoldRim{212, 145, 10, 255};
  static constexpr engine::Color GoldShine{255, 226, 120, 255};
  static constexpr engine::Color ShopBlue{28, 112, 224, 255};  // deep enough for white text
  static constexpr engine::Color ProfileViolet{124, 70, 230, 255};  // the home button and the page's header
  static constexpr engine::Color Amber{255, 176, 28, 255};           // the rate button and the FREE badge
  static constexpr engine::Color DevViolet{120, 72, 200, 255};       // the developer panel's buttons
  static constexpr engine::Color CountBadge{66, 110, 240, 255};      // an item's count
  static constexpr engine::Color DartHead{226, 62, 72, 255};
  static constexpr engine::Color DartFeather{255, 176, 59, 255};
  static constexpr engine::Color TagFill{226, 246, 236, 255};  // the part-of-speech tag
  static constexpr engine::Color TagInk{14, 120, 80, 255};
  // A card's edge where no dim sets it apart (the congratulations over the board): white on white in
  // the light look, a line in the dark one.
  static constexpr engine::Color CardEdge{254, 254, 254, 255};
  static constexpr engine::Color NoteFill{255, 246, 214, 255};  // the first-share reward note
  static constexpr engine::Color NoteLine{250, 214, 120, 255};
  // Glass: translucent white over the dark home screen and the coloured headers, faintest first. Each
  // strength is its own on purpose: the rays barely show, the buttons on a header show most.
  static constexpr engine::Color GlassRay{255, 255, 255, 9};
  static constexpr engine::Color GlassFaint{255, 255, 255, 22};   // the home screen's chips
  static constexpr engine::Color GlassButton{255, 255, 255, 30};  // the home screen's settings button
  static constexpr engine::Color GlassTrack{255, 255, 255, 38};   // the splash screen's loading track
  static constexpr engine::Color GlassLine{255, 255, 255, 40};    // the outline of glass on the home screen
  static constexpr engine::Color Glass{255, 255, 255, 60};        // on a page's coloured header
  // Shadows and dims, lightest first.
  static constexpr engine::Color BarShadow{27, 34, 51, 14};
  static constexpr engine::Color CardShadow{27, 34, 51, 22};
  static constexpr engine::Color ButtonShadow{27, 34, 51, 28};
  static constexpr engine::Color Shadow{0, 0, 0, 50};  // under round buttons and the how-to-play card
  static constexpr engine::Color MarkLetterShadow{17, 22, 36, 130};
  static constexpr engine::Color Dim{17, 22, 36, 170};  // behind a popup
  static constexpr engine::Color Toast{27, 34, 51, 250};  // near opaque: it may lie over the keys
};

// Anchors: where in the parent an element's position is measured from (y up from there).
struct Anchor {
  static constexpr engine::Vec2 Top{0.5f, 1};
  static constexpr engine::Vec2 Centre{0.5f, 0.5f};
  static constexpr engine::Vec2 Bottom{0.5f, 0};
  static constexpr engine::Vec2 TopLeft{0, 1};
  static constexpr engine::Vec2 TopRight{1, 1};
  static constexpr engine::Vec2 Left{0, 0.5f};
  static constexpr engine::Vec2 Right{1, 0.5f};
};

// Sizes and radii that several screens share, in reference units.
struct Measure {
  static constexpr engine::Vec2 Screen{1080, 1920};
  static constexpr float CardRadius = 48;            // a popup's or a panel's card
  static constexpr float PopupWidth = 900;
  static constexpr engine::Vec2 Header{1080, 220};   // a full page's coloured header
  static constexpr engine::Vec2 RoundButton{116, 116};  // a header's back button, the home settings button
  static constexpr engine::Vec2 CloseButton{96, 96};    // the X in a card's corner
  static constexpr engine::Vec2 MainPill{560, 130};     // a popup's main button
  static constexpr engine::Vec2 NoThanksPill{400, 90};
  static constexpr engine::Vec2 CoinChip{300, 100};
  static constexpr engine::Vec2 CoinIcon{76, 76};       // the coin on a chip
};

// The marks of the game's name in tiles, shared by the splash and the home screen.
inline const std::vector<engine::Color>& TitleMarks() {
  static const std::vector<engine::Color> marks = {Palette::Green, Palette::Yellow, Palette::Grey, Palette::Green,
                                                   Palette::Green, Palette::Yellow, Palette::Green};
  return marks;
}

// Each builder takes its settings by name, with designated initialisers:
//   MakeLabel(root, "Title", {.text = "SHOP", .size = 72, .bold = true, .color = Palette::Ink,
//                             .anchor = Anchor::Top, .box = {500, 120}, .position = {0, -50}});
// Positions are in reference units, y up from the anchor. A field left out keeps the default here.

// Where a child sits in its parent.
struct Placement {
  engine::Vec2 anchor = Anchor::Centre;
  engine::Vec2 size{};
  engine::Vec2 position{};
};
engine::GameObject* MakeObject(engine::GameObject* parent, const std::string& name, const Placement& place);
// Moves the pivot to the centre of the rect without moving the rect: coin flights aim at the pivot.
void CentrePivot(engine::GameObject* object);

// A filled, optionally rounded rectangle.
struct PanelSettings {
  engine::Color color = Palette::Card;
  engine::Vec2 anchor = Anchor::Centre;
  engine::Vec2 size{};
  engine::Vec2 position{};
  float radius = 0;
  bool raycastTarget = true;  // false: presses go through it
};
engine::Image* MakePanel(engine::GameObject* parent, const std::string& name, const PanelSettings& panel);
// A card's white rounded face on an object placed already (a popup's body at the scene root).
engine::Image* AddCardFace(engine::GameObject* object);

// A pressable rounded panel with press feedback (ButtonAnimation); the Image is its target graphic.
struct ButtonSettings {
  engine::Color color = Palette::Card;
  engine::Vec2 anchor = Anchor::Centre;
  engine::Vec2 size{};
  engine::Vec2 position{};
  float radius = 0;
};
engine::Button* MakeButton(engine::GameObject* parent, const std::string& name, const ButtonSettings& button);

// A button with fully rounded ends and one line of text on it (its child "Text", which lets the
// presses through): a screen's main buttons, "No, thanks", the round close and back buttons.
struct PillSettings {
  std::string text{};
  float textSize = 56;
  bool bold = true;
  engine::Color color = Palette::Green;
  engine::Color ink = engine::Color::White();
  engine::Vec2 anchor = Anchor::Centre;
  engine::Vec2 size{};
  engine::Vec2 position{};
};
engine::Button* MakePill(engine::GameObject* parent, const std::string& name, const PillSettings& pill);

// A line of text in a box.
struct LabelSettings {
  std::string text{};
  float size = 40;  // the font's em size
  bool bold = false;
  engine::Color color = Palette::Ink;
  engine::Vec2 anchor = Anchor::Centre;
  engine::Vec2 box{};
  engine::Vec2 position{};
  bool raycastTarget = true;  // false: presses go through it
};
engine::Text* MakeLabel(engine::GameObject* parent, const std::string& name, const LabelSettings& label);
// The label's look on an object placed already: its anchor, box and position are not used.
engine::Text* AddText(engine::GameObject* object, const LabelSettings& label);

// A rounded tag with a bold white word on it (its child "Text"); it takes no press.
struct BadgeSettings {
  std::string text{};
  float textSize = 38;
  engine::Color color = Palette::Gold;
  engine::Vec2 anchor = Anchor::Centre;
  engine::Vec2 size{};
  engine::Vec2 position{};
};
engine::Image* MakeBadge(engine::GameObject* parent, const std::string& name, const BadgeSettings& badge);

// A word as a row of marked tiles, the way a solved row looks: `marks` gives each tile's colour.
struct TileWordSettings {
  std::string letters{};
  std::vector<engine::Color> marks{};  // repeated along the word; empty: all green
  float tile = 100;                  // a tile's side
  engine::Vec2 anchor = Anchor::Centre;
  engine::Vec2 position{};
};
engine::GameObject* MakeTileWord(engine::GameObject* parent, const std::string& name,
                                 const TileWordSettings& word);

// A picture by name that never takes a press (assets/pictures/NAME.png).
struct PictureSettings {
  std::string picture{};
  engine::Vec2 anchor = Anchor::Centre;
  engine::Vec2 size{};
  engine::Vec2 position{};
};
engine::Image* MakePicture(engine::GameObject* parent, const std::string& name,
                           const PictureSettings& picture);

// A bar that only shows a value of 0 to 1: a rounded track and its fill (the Slider's fill, stretched
// over the track); it takes no press.
struct BarSettings {
  engine::Color track = Palette::Paper;
  engine::Color fill = Palette::Green;
  engine::Vec2 anchor = Anchor::Centre;
  engine::Vec2 size{};
  engine::Vec2 position{};
};
engine::Slider* MakeBar(engine::GameObject* parent, const std::string& name, const BarSettings& bar);

}  // namespace lexitro
