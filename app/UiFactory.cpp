#include "app/UiFactory.h"

#include "ui/ButtonAnimation.h"

namespace lexitro {

engine::GameObject* MakeObject(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                               engine::Vec2 size, engine::Vec2 position) {
  engine::GameObject* object = parent->CreateChild(name);
  object->transform().Place(anchor, size, position);
  return object;
}

void CentrePivot(engine::GameObject* object) {
  engine::RectTransform& rect = object->transform();
  const engine::Vec2 size = rect.size();
  const engine::Vec2 shift{(0.5f - rect.pivot().x) * size.x, (0.5f - rect.pivot().y) * size.y};
  rect.SetPivot({0.5f, 0.5f});
  rect.SetAnchoredPosition(rect.anchoredPosition() + shift);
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

engine::GameObject* MakeTileWord(engine::GameObject* parent, const std::string& name, const std::string& letters,
                                 const std::vector<engine::Color>& marks, float tile, engine::Vec2 anchor,
                                 engine::Vec2 position) {
  const float step = tile * 1.135f;
  const float count = static_cast<float>(letters.size());
  engine::GameObject* row = MakeObject(parent, name, anchor, {count * step, tile * 1.25f}, position);
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const engine::Color mark = marks.empty() ? Palette::Green : marks[i % marks.size()];
    engine::Image* face = MakePanel(row, std::string("Tile_") + letters[i], mark, {0, 0.5f}, {tile, tile},
                                    {(step - tile) / 2 + step * static_cast<float>(i), 0}, tile * 0.17f);
    face->SetRaycastTarget(false);
    engine::Text* letter = MakeLabel(&face->gameObject(), "Letter", std::string(1, letters[i]), tile * 0.63f, true,
                                     engine::Color::White(), {0.5f, 0.5f}, {tile, tile});
    letter->SetRaycastTarget(false);
    letter->SetShadow(Palette::MarkLetterShadow);
  }
  return row;
}

engine::Button* MakeButton(engine::GameObject* parent, const std::string& name, engine::Color color,
                           engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position, float radius) {
  engine::Image* face = MakePanel(parent, name, color, anchor, size, position, radius);
  auto* button = face->gameObject().AddComponent<engine::Button>();
  face->gameObject().AddComponent<ButtonAnimation>();
  return button;
}

engine::Slider* MakeBar(engine::GameObject* parent, const std::string& name, engine::Color track,
                        engine::Color fill, engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position) {
  engine::Image* face = MakePanel(parent, name, track, anchor, size, position, size.y / 2);
  face->SetRaycastTarget(false);
  engine::Image* filled =
      MakePanel(&face->gameObject(), "Fill", fill, {0.5f, 0.5f}, {0, 0}, {}, size.y / 2);
  filled->transform().Stretch();
  filled->SetRaycastTarget(false);
  auto* bar = face->gameObject().AddComponent<engine::Slider>();
  bar->SetInteractable(false);
  bar->SetFillRect(&filled->gameObject());
  bar->SetValueWithoutNotify(0);
  return bar;
}

engine::Image* MakePicture(engine::GameObject* parent, const std::string& name, const std::string& picture,
                           engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position) {
  engine::Image* image = MakeObject(parent, name, anchor, size, position)->AddComponent<engine::Image>();
  image->SetPicture(picture);
  image->SetRaycastTarget(false);
  return image;
}

}  // namespace lexitro
