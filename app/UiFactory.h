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

// Small builders that keep the scene code readable: one call per visible element.
struct Palette {
  static constexpr engine::Color Night{27, 34, 51, 255};
  static constexpr engine::Color Paper{238, 241, 246, 255};
  static constexpr engine::Color Ink{33, 37, 48, 255};
  static constexpr engine::Color Mist{200, 208, 224, 255};
  static constexpr engine::Color CellLine{210, 214, 222, 255};
  static constexpr engine::Color Green{47, 221, 146, 255};
  static constexpr engine::Color Yellow{255, 195, 13, 255};
  static constexpr engine::Color Grey{103, 103, 103, 255};
  static constexpr engine::Color Muted{96, 104, 122, 255};
  static constexpr engine::Color ChipLine{222, 226, 234, 255};
  static constexpr engine::Color Gold{255, 196, 28, 255};
  static constexpr engine::Color GoldRim{212, 145, 10, 255};
  static constexpr engine::Color Dim{17, 22, 36, 170};  // behind a popup
  static constexpr engine::Color ShopBlue{64, 156, 255, 255};
};

// Under white letters on marked tiles, as on the board's cells and keys.
inline constexpr engine::Color kMarkLetterShadow{17, 22, 36, 130};

// The marks of the game's name in tiles, shared by the splash and the home screen.
inline const std::vector<engine::Color>& TitleMarks() {
  static const std::vector<engine::Color> marks = {Palette::Green, Palette::Yellow, Palette::Grey, Palette::Green,
                                                   Palette::Green, Palette::Yellow, Palette::Green};
  return marks;
}

// A child object placed at an anchor with a fixed size (reference units, y up from the anchor).
engine::GameObject* MakeObject(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                               engine::Vec2 size, engine::Vec2 position = {});
// Moves the pivot to the centre of the rect without moving the rect: coin flights aim at the pivot.
void CentrePivot(engine::GameObject* object);
engine::Image* MakePanel(engine::GameObject* parent, const std::string& name, engine::Color color,
                         engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position = {}, float radius = 0);
// A word as a row of marked tiles, the way a solved row looks: `marks` gives each tile's colour.
engine::GameObject* MakeTileWord(engine::GameObject* parent, const std::string& name, const std::string& letters,
                                 const std::vector<engine::Color>& marks, float tile, engine::Vec2 anchor,
                                 engine::Vec2 position);
// A pressable rounded panel with press feedback (ButtonAnimation); the Image is its target graphic.
engine::Button* MakeButton(engine::GameObject* parent, const std::string& name, engine::Color color,
                           engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position, float radius);
// A picture by name that never takes a press (assets/pictures/NAME.png).
engine::Image* MakePicture(engine::GameObject* parent, const std::string& name, const std::string& picture,
                           engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position = {});
// A bar that only shows a value of 0 to 1: a rounded track and its fill (the Slider's fill, stretched
// over the track); it takes no press.
engine::Slider* MakeBar(engine::GameObject* parent, const std::string& name, engine::Color track,
                        engine::Color fill, engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position);
engine::Text* MakeLabel(engine::GameObject* parent, const std::string& name, const std::string& text,
                        float size, bool bold, engine::Color color, engine::Vec2 anchor, engine::Vec2 box,
                        engine::Vec2 position = {});

}  // namespace lexitro
