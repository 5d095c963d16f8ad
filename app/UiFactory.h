#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Math.h"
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
};

// A child object placed at an anchor with a fixed size (reference units, y up from the anchor).
engine::GameObject* MakeObject(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                               engine::Vec2 size, engine::Vec2 position = {});
engine::Image* MakePanel(engine::GameObject* parent, const std::string& name, engine::Color color,
                         engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position = {}, float radius = 0);
engine::Text* MakeLabel(engine::GameObject* parent, const std::string& name, const std::string& text,
                        float size, bool bold, engine::Color color, engine::Vec2 anchor, engine::Vec2 box,
                        engine::Vec2 position = {});

}  // namespace lexitro
