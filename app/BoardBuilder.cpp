/*
 * Builds the letter grid and the on-screen keyboard as objects centred in the rectangle they are
 * given. Each builder first derives one base length, a cell's side or a letter key's width, from
 * the tighter of the two directions, and then scales gaps, corners and letters from it. The
 * parent's size is read once during the build, so it must be set beforehand, and a later resize
 * does not move anything. Both return pointers to the components they made, in a fixed order.
 */
#include "app/BoardBuilder.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "app/CellAnimations.h"
#include "app/UiFactory.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/ButtonAnimation.h"
#include "vocab/Const.h"

namespace lexitro {
namespace {

// Proportions of the board, as fractions of a cell's side.
constexpr float kCellGap = 0.085f;
constexpr float kCellRadius = 0.11f;
constexpr float kCellLetter = 0.58f;  // em size of the letter

// Proportions of the keyboard, as fractions of a letter key's width.
constexpr float kKeyGap = 0.13f;
constexpr float kKeyRowGap = 0.24f;
constexpr float kKeyMaxHeight = 1.42f;
constexpr float kKeyRadius = 0.16f;
constexpr float kKeyLetter = 0.5f;
constexpr float kKeyWideLabel = 0.3f;

// The label stretches over its parent, so the parent's size alone decides where the text sits.
engine::Text* AddLabel(engine::GameObject* parent, const std::string& name, float size, engine::Color color) {
  engine::GameObject* object = parent->CreateChild(name);
  object->transform().Stretch();
  auto* text = object->AddComponent<engine::Text>();
  text->SetFontSize(size);
  text->SetBold(true);
  text->SetColor(color);
  text->SetRaycastTarget(false);  // presses belong to the cell or key below
  return text;
}

}  // namespace

Letter* BoardBuilder::BuildCell(engine::GameObject* board, const std::string& name,
                                const CellSettings& settings) {
  const float side = settings.side;
  engine::GameObject* cell = MakeObject(
      board, name, {.anchor = Anchor::Centre, .size = {side, side}, .position = settings.position});
  engine::Text* letter = AddLabel(cell, "Text", side * kCellLetter, Palette::Ink);
  engine::Text* tutText = AddLabel(cell, "TutLetter", side * kCellLetter, Palette::Ink);
  auto* tutGroup = tutText->gameObject().AddComponent<engine::CanvasGroup>();
  // The second letter lies exactly over the first and is invisible until something raises this
  // alpha. Being in its own group, it can fade without touching the cell's real letter.
  tutGroup->SetAlpha(0);
  tutGroup->SetBlocksRaycasts(false);

  auto* background = cell->AddComponent<engine::Image>();
  background->SetCornerRadius(side * kCellRadius);
  background->SetRaycastTarget(false);
  auto* animator = cell->AddComponent<engine::Animator>();
  // Install takes the animator, image and text by reference, so all three must exist before this
  // call.
  CellAnimations::Install(*animator, *background, *letter, settings.flipDuration);

  auto* cellLetter = cell->AddComponent<Letter>();
  cellLetter->tutLetterCanvasGroup = tutGroup;
  cellLetter->tutLetterText = tutText;
  return cellLetter;
}

namespace {

// A key: the code it sends, its rect and its label as the scene has it (empty: the key sets its own).
struct KeySettings {
  int code = 0;
  engine::Vec2 size{};
  engine::Vec2 position{};
  float radius = 0;
  float labelSize = 0;
  std::string label{};
};

// The Key component goes on last, when the image, button and label are already on the object.
Key* BuildKey(engine::GameObject* keyboard, const std::string& name, const KeySettings& key) {
  engine::GameObject* object =
      MakeObject(keyboard, name, {.anchor = Anchor::Centre, .size = key.size, .position = key.position});
  auto* image = object->AddComponent<engine::Image>();
  image->SetColor(Palette::KeyFace);
  image->SetCornerRadius(key.radius);
  object->AddComponent<engine::Button>();
  object->AddComponent<ButtonAnimation>();
  AddLabel(object, "Text", key.labelSize, Palette::Ink)->SetText(key.label);
  return object->AddComponent<Key>(key.code, Palette::Ink);
}

}  // namespace

// Cells come back row by row from the top left, so the cell at row r and column p is at index r *
// columns + p, the same number as in its name. Without a board the list is empty.
std::vector<Letter*> BoardBuilder::BuildBoard(engine::GameObject* board, float letterAnimDuration) {
  std::vector<Letter*> letters;
  if (!board) return letters;
  const int columns = Const::WORD_LENGTH;
  const int rows = Const::AMOUNT_OF_ROWS;
  const engine::Vec2 area = board->transform().size();
  // n cells and n - 1 gaps of kCellGap cells each must fit both ways.
  const auto span = [](int n) { return static_cast<float>(n) + static_cast<float>(n - 1) * kCellGap; };
  // For example, 5 columns span 5 + 4 * 0.085 = 5.34 sides, so a width of 534 allows a side of 100
  // if the height does too. The outer max keeps the side from going negative in an area with a
  // negative size.
  const float side = std::max(0.0f, std::min(area.x / span(columns), area.y / span(rows)));
  const float step = side * (1 + kCellGap);
  // Positions are cell centres measured from the middle of the board: with 5 columns the first
  // lies 2 steps to the left. Y grows upwards, so the top row has the largest y and each row
  // subtracts a step.
  const float left = -step * static_cast<float>(columns - 1) / 2;
  const float top = step * static_cast<float>(rows - 1) / 2;

  letters.reserve(static_cast<std::size_t>(columns * rows));
  for (int r = 0; r < rows; ++r) {
    for (int p = 0; p < columns; ++p) {
      const engine::Vec2 position{left + static_cast<float>(p) * step, top - static_cast<float>(r) * step};
      letters.push_back(BuildCell(board, "Cell_" + std::to_string(r * columns + p),
                                  {.side = side, .position = position, .flipDuration = letterAnimDuration}));
    }
  }
  return letters;
}

// Letters come back in the order of kRows, followed by Enter and then Delete: 26 + 2 = 28 keys.
// Without a keyboard object the list is empty.
std::vector<Key*> BoardBuilder::BuildKeyboard(engine::GameObject* keyboard) {
  std::vector<Key*> keys;
  if (!keyboard) return keys;
  constexpr std::array<std::string_view, 3> kRows = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  const engine::Vec2 area = keyboard->transform().size();

  // Ten keys and nine gaps across with a margin of a gap on each side; three rows and two row gaps
  // down, keys no taller than kKeyMaxHeight.
  const float width = std::max(0.0f, std::min(area.x / (10 + 11 * kKeyGap),
                                               area.y / (3 * kKeyMaxHeight + 2 * kKeyRowGap)));
  // With a width of 100 the gap is 13, the row gap 24 and the height at most 142.
  const float gap = width * kKeyGap;
  const float rowGap = width * kKeyRowGap;
  const float height = std::min(width * kKeyMaxHeight, (area.y - 2 * rowGap) / 3);
  const float rowStep = height + rowGap;
  const float radius = width * kKeyRadius;
  // Seven letters, two wide keys and 8 gaps must equal ten keys and 9 gaps, which leaves 1.5
  // widths and half a gap for each wide key. With a width of 100 and a gap of 13 that is 156.5.
  const float wide = 1.5f * width + 0.5f * gap;  // Enter and Delete: the third row spans ten keys too
  // Centre of key i in a row of `count` keys, with the row centred on 0: the first of 10 keys lies
  // 4.5 steps to the left, the first of 9 lies 4, which gives the usual half-key stagger.
  const auto xOf = [&](int i, int count) {
    return (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * (width + gap);
  };

  keys.reserve(28);
  for (std::size_t r = 0; r < kRows.size(); ++r) {
    // Rows 0, 1 and 2 land at +rowStep, 0 and -rowStep, so the middle row sits on the keyboard's
    // centre.
    const float y = rowStep * (1 - static_cast<float>(r));
    const int count = static_cast<int>(kRows[r].size());
    for (int i = 0; i < count; ++i) {
      const char c = kRows[r][static_cast<std::size_t>(i)];
      // In ASCII, capitals lie 32 below the small letters: 'q' is 113 and 'Q' is 81. Only the
      // object name is capitalised; the code the key sends stays lower case.
      const std::string name = std::string("Key_") + static_cast<char>(c - 32);
      keys.push_back(BuildKey(keyboard, name,
                              {.code = c, .size = {width, height}, .position = {xOf(i, count), y},
                               .radius = radius, .labelSize = width * kKeyLetter}));
    }
  }
  const float bottom = -rowStep;
  // Starts from the centre of the third row's first letter and goes left by half a key, a gap and
  // half a wide key. With a width of 100: -339 - 50 - 13 - 78.25 = -480.25. Delete uses the same
  // distance on the right.
  const float wideX = xOf(0, 7) - width / 2 - gap - wide / 2;
  const float wideLabel = std::max(width * kKeyWideLabel, 28.0f);  // never under the smallest text size
  keys.push_back(
      BuildKey(keyboard, "Key_Enter", {.code = kKeyEnter, .size = {wide, height}, .position = {wideX, bottom},
                                       .radius = radius, .labelSize = wideLabel, .label = "ENTER"}));
  keys.push_back(BuildKey(keyboard, "Key_Delete",
                          {.code = kKeyDelete, .size = {wide, height}, .position = {-wideX, bottom},
                           .radius = radius, .labelSize = width * kKeyLetter}));
  return keys;
}

}  // namespace lexitro
