/*
 * Builds visible elements as children of an object the caller passes in, and hands back the object
 * or component the caller will go on to set up. The makers all place their child through
 * MakeObject; panels add an Image to it, and buttons, pills, badges, bars and tiles are panels
 * with more components or children on top. AddCardFace, AddText and CentrePivot work on an object
 * that exists already. No state is kept between calls. Colours are set as the light look's values,
 * which the theme filter matches by value at draw time, so a colour missing from its tables may
 * stay unchanged in the dark theme.
 */
#include "app/UiFactory.h"

#include "ui/ButtonAnimation.h"

namespace lexitro {

// The parent is used without a check, so it must not be null.
engine::GameObject* MakeObject(engine::GameObject* parent, const std::string& name, const Placement& place) {
  engine::GameObject* object = parent->CreateChild(name);
  object->transform().Place(place.anchor, place.size, place.position);
  return object;
}

void CentrePivot(engine::GameObject* object) {
  engine::RectTransform& rect = object->transform();
  const engine::Vec2 size = rect.size();
  // The offset from the old pivot to the rect's centre. With a size of 76 x 76 and a pivot of
  // (0.5, 1), it is (0, -38), so a position of (0, -50) becomes (0, -88) and the rect stays where
  // it was.
  const engine::Vec2 shift{(0.5f - rect.pivot().x) * size.x, (0.5f - rect.pivot().y) * size.y};
  rect.SetPivot({0.5f, 0.5f});
  rect.SetAnchoredPosition(rect.anchoredPosition() + shift);
}

engine::Image* MakePanel(engine::GameObject* parent, const std::string& name, const PanelSettings& panel) {
  engine::GameObject* object = MakeObject(parent, name, {.anchor = panel.anchor, .size = panel.size,
                                                         .position = panel.position});
  engine::Image* image = object->AddComponent<engine::Image>();
  image->SetColor(panel.color);
  image->SetCornerRadius(panel.radius);
  // Only false is written; true leaves the Image's own setting as it is.
  if (!panel.raycastTarget) image->SetRaycastTarget(false);
  return image;
}

engine::Image* AddCardFace(engine::GameObject* object) {
  auto* face = object->AddComponent<engine::Image>();
  face->SetColor(Palette::Card);
  face->SetCornerRadius(Measure::CardRadius);
  return face;
}

engine::Text* AddText(engine::GameObject* object, const LabelSettings& label) {
  auto* text = object->AddComponent<engine::Text>();
  text->SetText(label.text);
  text->SetFontSize(label.size);
  text->SetBold(label.bold);
  text->SetColor(label.color);
  if (!label.raycastTarget) text->SetRaycastTarget(false);
  return text;
}

// The label is used twice: its box gives the rect's size here, while its size is the font size
// that AddText sets.
engine::Text* MakeLabel(engine::GameObject* parent, const std::string& name, const LabelSettings& label) {
  return AddText(
      MakeObject(parent, name, {.anchor = label.anchor, .size = label.box, .position = label.position}),
      label);
}

engine::GameObject* MakeTileWord(engine::GameObject* parent, const std::string& name,
                                 const TileWordSettings& word) {
  const float tile = word.tile;
  // Tiles are spaced 1.135 sides apart, so the gap is 0.135 of a side. For seven letters at 104,
  // the step is 118.04 and the row 826.28 wide and 130 tall.
  const float step = tile * 1.135f;
  const float count = static_cast<float>(word.letters.size());
  engine::GameObject* row = MakeObject(
      parent, name, {.anchor = word.anchor, .size = {count * step, tile * 1.25f}, .position = word.position});
  for (std::size_t i = 0; i < word.letters.size(); ++i) {
    // The empty test also keeps the modulo from dividing by zero. With three marks, the fourth
    // letter takes the first mark again.
    const engine::Color mark = word.marks.empty() ? Palette::Green : word.marks[i % word.marks.size()];
    engine::Image* face =
        MakePanel(row, std::string("Tile_") + word.letters[i],
                  {.color = mark, .anchor = Anchor::Left, .size = {tile, tile},
                   .position = {(step - tile) / 2 + step * static_cast<float>(i), 0}, .radius = tile * 0.17f,
                   .raycastTarget = false});
    engine::Text* letter = MakeLabel(&face->gameObject(), "Letter",
                                     {.text = std::string(1, word.letters[i]), .size = tile * 0.63f,
                                      .bold = true, .color = engine::Color::White(), .box = {tile, tile},
                                      .raycastTarget = false});
    letter->SetShadow(Palette::MarkLetterShadow);
  }
  return row;
}

engine::Button* MakeButton(engine::GameObject* parent, const std::string& name,
                           const ButtonSettings& button) {
  engine::Image* face = MakePanel(parent, name,
                                  {.color = button.color, .anchor = button.anchor, .size = button.size,
                                   .position = button.position, .radius = button.radius});
  auto* pressable = face->gameObject().AddComponent<engine::Button>();
  face->gameObject().AddComponent<ButtonAnimation>();
  return pressable;
}

engine::Button* MakePill(engine::GameObject* parent, const std::string& name, const PillSettings& pill) {
  engine::Button* button = MakeButton(parent, name,
                                      {.color = pill.color, .anchor = pill.anchor, .size = pill.size,
                                       .position = pill.position, .radius = pill.size.y / 2});
  // The label covers the whole pill, so it must let presses through to the face that carries the
  // Button.
  MakeLabel(&button->gameObject(), "Text",
            {.text = pill.text, .size = pill.textSize, .bold = pill.bold, .color = pill.ink, .box = pill.size,
             .raycastTarget = false});
  return button;
}

engine::Image* MakeBadge(engine::GameObject* parent, const std::string& name, const BadgeSettings& badge) {
  engine::Image* face = MakePanel(parent, name,
                                  {.color = badge.color, .anchor = badge.anchor, .size = badge.size,
                                   .position = badge.position, .radius = badge.size.y / 2,
                                   .raycastTarget = false});
  MakeLabel(&face->gameObject(), "Text",
            {.text = badge.text, .size = badge.textSize, .bold = true, .color = engine::Color::White(),
             .box = badge.size, .raycastTarget = false});
  return face;
}

engine::Slider* MakeBar(engine::GameObject* parent, const std::string& name, const BarSettings& bar) {
  engine::Image* face = MakePanel(parent, name, {.color = bar.track, .anchor = bar.anchor, .size = bar.size,
                                                 .position = bar.position, .radius = bar.size.y / 2,
                                                 .raycastTarget = false});
  engine::Image* filled = MakePanel(&face->gameObject(), "Fill",
                                    {.color = bar.fill, .radius = bar.size.y / 2, .raycastTarget = false});
  // The fill was made with no size; stretching it over the track gives it one.
  filled->transform().Stretch();
  auto* slider = face->gameObject().AddComponent<engine::Slider>();
  slider->SetInteractable(false);
  slider->SetFillRect(&filled->gameObject());
  slider->SetValueWithoutNotify(0);
  return slider;
}

engine::Image* MakePicture(engine::GameObject* parent, const std::string& name,
                           const PictureSettings& picture) {
  engine::Image* image = MakeObject(parent, name, {.anchor = picture.anchor, .size = picture.size,
                                                   .position = picture.position})
                             ->AddComponent<engine::Image>();
  image->SetPicture(picture.picture);
  image->SetRaycastTarget(false);
  return image;
}

}  // namespace lexitro
