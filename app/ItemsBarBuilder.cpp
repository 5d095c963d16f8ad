#include "app/ItemsBarBuilder.h"

#include <string>

#include "app/MainScenePreload.h"
#include "app/UiFactory.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "items/ItemAnimController.h"
#include "items/ItemManager.h"
#include "items/ItemRules.h"
#include "ui/ButtonAnimation.h"

namespace lexitro {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr float kSide = 120;  // the row of the submit button

engine::Image* Part(GameObject* parent, const std::string& name, Color color, Vec2 size, Vec2 position,
                    float radius) {
  engine::Image* image = MakePanel(parent, name, color, {0.5f, 0.5f}, size, position, radius);
  image->SetRaycastTarget(false);
  return image;
}

void SearchIcon(GameObject* icon) {
  Part(icon, "Lens", Color::Clear(), {52, 52}, {-6, 6}, 26)->SetOutline(Palette::Ink, 8);
  Part(icon, "Handle", Palette::Ink, {30, 11}, {22, -22}, 5)->transform().SetRotation(-45);
}

void TargetIcon(GameObject* icon) {
  Part(icon, "Outer", Color::Clear(), {64, 64}, {0, 0}, 32)->SetOutline(Palette::Ink, 7);
  Part(icon, "Inner", Color::Clear(), {34, 34}, {0, 0}, 17)->SetOutline(Palette::Ink, 6);
  Part(icon, "Bull", Palette::Ink, {10, 10}, {0, 0}, 5);
}

void SkipIcon(GameObject* icon) {
  // Two chevrons, ">>".
  for (float x : {-14.0f, 14.0f}) {
    Part(icon, "Up" + std::to_string(static_cast<int>(x)), Palette::Ink, {30, 9}, {x, 10}, 4)
        ->transform()
        .SetRotation(-45);
    Part(icon, "Down" + std::to_string(static_cast<int>(x)), Palette::Ink, {30, 9}, {x, -10}, 4)
        ->transform()
        .SetRotation(45);
  }
}

ItemManager::ItemView BuildItemButton(GameObject* bar, const std::string& name, Vec2 anchor, Vec2 position,
                                      ItemType type, void (*icon)(GameObject*)) {
  ItemManager::ItemView view;
  GameObject* object = MakeObject(bar, name, anchor, {kSide, kSide}, position);
  auto* face = object->AddComponent<engine::Image>();
  face->SetColor(Palette::Card);
  face->SetCornerRadius(30);
  face->SetOutline(Palette::ChipLine, 3);
  view.button = object->AddComponent<engine::Button>();
  object->AddComponent<ButtonAnimation>();
  icon(MakeObject(object, "Icon", {0.5f, 0.5f}, {80, 80}, {0, 8}));

  // The count badge over the top right corner.
  engine::Image* badge = MakePanel(object, "Count", Palette::CountBadge, {1, 1}, {50, 50}, {12, 12}, 25);
  badge->SetOutline(Color::White(), 3);
  badge->SetRaycastTarget(false);
  view.amountContainer = badge;
  view.amountText =
      MakeLabel(&badge->gameObject(), "Value", "0", 28, true, Color::White(), {0.5f, 0.5f}, {50, 50});

  // The price along the bottom edge, shown when none is left.
  GameObject* price = MakeObject(object, "Price", {0.5f, 0}, {110, 34}, {0, 6});
  engine::Image* coin = Part(price, "Coin", Palette::Gold, {26, 26}, {-32, 0}, 13);
  coin->SetOutline(Palette::GoldRim, 3);
  MakeLabel(price, "Value", std::to_string(PricingOf(type).cost), 26, true, Palette::Ink, {0.5f, 0.5f}, {70, 34},
            {14, 0});
  view.costContainer = price;
  return view;
}

// A dart drawn pointing up and to the right, turned about its centre toward its key.
GameObject* BuildDart(GameObject* layer, int index) {
  GameObject* dart = MakeObject(layer, "Dart_" + std::to_string(index), {0.5f, 0.5f}, {96, 96});
  Part(dart, "Shaft", Palette::Ink, {96, 9}, {-2, -2}, 4)->transform().SetRotation(45);
  Part(dart, "Head", Palette::DartHead, {26, 26}, {32, 32}, 4)->transform().SetRotation(45);
  // Fletching beside the shaft's tail, parallel to it.
  Part(dart, "Feather1", Palette::DartFeather, {30, 8}, {-37, -25}, 4)->transform().SetRotation(45);
  Part(dart, "Feather2", Palette::DartFeather, {30, 8}, {-25, -37}, 4)->transform().SetRotation(45);
  dart->SetActive(false);
  return dart;
}

// The flying key: a key of the keyboard in the found colour, with the lens of the Search item.
GameObject* BuildKeyFire(GameObject* layer) {
  engine::Image* key = MakePanel(layer, "KeyFire", Palette::Green, {0.5f, 0.5f}, {92, 110}, {}, 14);
  key->SetRaycastTarget(false);
  key->SetOutline(Color::White(), 4);
  GameObject* icon = MakeObject(&key->gameObject(), "Icon", {0.5f, 0.5f}, {80, 80}, {0, 0});
  Part(icon, "Lens", Color::Clear(), {44, 44}, {-5, 5}, 22)->SetOutline(Color::White(), 7);
  Part(icon, "Handle", Color::White(), {26, 10}, {18, -18}, 5)->transform().SetRotation(-45);
  key->gameObject().SetActive(false);
  return &key->gameObject();
}

// Above the keyboard and the board, so that what flies is seen over both.
void BuildItemAnims(GameObject* playScreen, const ItemManager& items) {
  GameObject* layer = MakeObject(playScreen, "ItemAnims", {0.5f, 0.5f}, Measure::Screen);
  layer->SetActive(false);
  auto* anims = layer->AddComponent<ItemAnimController>();
  for (int i = 0; i < 3; ++i) anims->darts.emplace_back(BuildDart(layer, i));
  anims->keyFire = BuildKeyFire(layer);
  anims->searchButton = &items.search.button->gameObject();
  anims->targetButton = &items.target.button->gameObject();
  layer->SetActive(true);
}

}  // namespace

ItemManager* BuildItemsBar(GameObject* playScreen) {
  GameObject* bar = MakeObject(playScreen, "Items", {0.5f, 1}, {1080, kSide}, {0, -1215});
  // Inactive until the manager knows its buttons, so that it wires their clicks when it wakes up.
  bar->SetActive(false);
  const GameSounds& sounds = MainSceneSounds();
  auto* items = bar->AddComponent<ItemManager>();
  items->search = BuildItemButton(bar, "SearchButton", {0, 0.5f}, {20, 0}, ItemType::Search, SearchIcon);
  items->target = BuildItemButton(bar, "TargetButton", {0, 0.5f}, {150, 0}, ItemType::Target, TargetIcon);
  items->skip = BuildItemButton(bar, "SkipButton", {1, 0.5f}, {-20, 0}, ItemType::Skip, SkipIcon);
  items->_searchSound = sounds.item;
  items->_targetSound = sounds.item;
  items->_skipSound = sounds.item;
  items->UpdateAllItemUI();
  bar->SetActive(true);
  BuildItemAnims(playScreen, *items);
  return items;
}

}  // namespace lexitro
