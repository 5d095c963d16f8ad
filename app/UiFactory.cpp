#include "app/UiFactory.h"

namespace lexitro {

engine::GameObject* MakeObject(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                               engine::Vec2 size, engine::Vec2 position) {
  engine::GameObject* object = parent->CreateChild(name);
  object->transform().Place(anchor, size, position);
  return object;
}

engine::Image* MakePanel(engine::GameObject* parent, const std::string& name, engine::Color color,
                         engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position, float radius) {
  engine::Image* image = MakeObject(parent, name, anchor, size, position)->AddComponent<engine::Image>();
  image->SetColor(color);
  image->SetCornerRadius(radius);
  return image;
}

engine::Text* MakeLabel(engine::GameObject* parent, const std::string& name, const std::string& text,
                        float size, bool bold, engine::Color color, engine::Vec2 anchor, engine::Vec2 box,
                        engine::Vec2 position) {
  engine::Text* label = MakeObject(parent, name, anchor, box, position)->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetBold(bold);
  label->SetColor(color);
  return label;
}

}  // namespace lexitro
